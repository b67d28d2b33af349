/* Scrolling popups, a slider that drives a read-out and a progress bar, and check boxes. */
#include <stdio.h>

#include "Gallery.h"

/* Builds the output controls and keeps the quality slider, its percentage text and the file size
   bar in step. Fill stores the items in static variables, ShowQuality copies the slider's value to
   the other two, and Print reads the settings back. Fill must therefore run before the others. */
enum { kReadOutWidth = 40, kReadOutDrop = 5, kBarInset = 10, kBoxHeight = 22, kUsualQuality = 80 };

enum { kUsualResolution = 300, kMaxResolution = 2400 };

static const char* const kColours[] = {"Full colour", "Two inks", "Greyscale", "Black only", NULL};
static const char* const kResolutions[] = {"72", "150", "300", "600", "1200", NULL};

static KIVItemRef sColour, sResolution, sSlider, sReadOut, sFileSize, sEmbedFonts, sThumbnails;

static void ShowQuality(KIVItemRef slider, KIVNotifierRef notifier) {
  (void)notifier;
  const int32_t percent = gItems->GetIntValue(slider);
  char text[16];
  /* Sixteen bytes hold any 32-bit number with its sign, the percent sign and the final zero: 13 at
     the longest. */
  snprintf(text, sizeof text, "%d%%", percent);
  gItems->SetText(sReadOut, text);
  gItems->SetIntValue(sFileSize, percent);
}

static void Fill(Area* area) {
  sColour = AddPopup(area, kKIVItemType_ScrollingPopupList, "Co&lour:", kColours);
  sResolution = AddPopup(area, kKIVItemType_SpinEditScrollingPopup, "&Resolution:", kResolutions);
  gItems->SetMaxIntValue(sResolution, kMaxResolution);
  gItems->SetIntValue(sResolution, kUsualResolution);
  gItems->SetMinIntValue(sResolution, 1);

  KIVRect row = NextLabelledRow(area, "&Quality:");
  /* The slider gets the row less 40 for the read-out and one gap; what TakeLeft leaves in the row
     goes to the read-out. */
  sSlider = AddItem(area, kKIVItemType_Slider,
                    TakeLeft(&row, row.right - row.left - kReadOutWidth - kGap), NULL);
  row.top += kReadOutDrop;
  sReadOut = AddItem(area, kKIVItemType_TextStatic, row, NULL);
  gItems->SetJustify(sReadOut, kKIVJustify_Right);

  row = NextLabelledRow(area, "File size:");
  /* Taking 10 off the top and 10 off the bottom makes the bar thinner than a full row. */
  row.top += kBarInset;
  row.bottom -= kBarInset;
  sFileSize = AddItem(area, kKIVItemType_ProgressBar, row, NULL);

  gItems->SetIntValue(sSlider, kUsualQuality);
  gItems->SetNotifyProc(sSlider, ShowQuality);
  /* Setting a value by program notifies nobody, so the first "80%" and the bar's 80 need this
     direct call. It comes after both items exist, and the NULL does no harm because ShowQuality
     ignores its notifier. */
  ShowQuality(sSlider, NULL);

  sEmbedFonts = AddItem(area, kKIVItemType_TextCheckBox, NextRow(area, kBoxHeight), "Embed &fonts");
  gItems->SetBooleanValue(sEmbedFonts, 1);
  sThumbnails =
      AddItem(area, kKIVItemType_PictureCheckBox, NextRow(area, kBoxHeight), "Include thum&bnails");
}

static void Print(void) {
  PrintSelection("colour", sColour);
  printf("resolution: %d\n", gItems->GetIntValue(sResolution));
  printf("quality: %d\n", gItems->GetIntValue(sSlider));
  PrintYesOrNo("embed fonts", sEmbedFonts);
  PrintYesOrNo("thumbnails", sThumbnails);
}

/* Four labelled rows, then two check boxes with one gap between them and none below. */
const Section kQualitySection = {"Output", 4 * kRowPitch + 2 * kBoxHeight + kGap, Fill, Print};
