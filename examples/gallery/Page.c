/* Lengths with units, radio buttons, and picture buttons. */
#include <stdio.h>

#include "Gallery.h"

enum {
  kUnitsCount = 3,
  kRadioHeight = 22,
  kButtonSide = 40,
  kFieldWidth = 136,
  kMaxPoints = 14400
};

/* The first line is the initial choice twice over: AddLength gives the fields its units, and
   GroupRadioButtons turns its button on. */
static const struct {
  const char* label;
  KIVUnits units;
} kUnits[kUnitsCount] = {{"&Inches", kKIVUnits_Inch},
                         {"&Millimetres", kKIVUnits_Millimeter},
                         {"P&oints", kKIVUnits_Point}};

static KIVItemRef sWidth, sHeight, sPortrait, sLandscape;
/* Parallel to kUnits: ChangeUnits finds the button here and uses its index there. */
static KIVItemRef sUnitButtons[kUnitsCount];

/* A field holds its length in points, whichever units it shows. */
static KIVItemRef AddLength(Area* area, const char* label, float points) {
  KIVRect row = NextLabelledRow(area, label);
  const KIVItemRef field = AddItem(area, kKIVItemType_TextEdit, TakeLeft(&row, kFieldWidth), NULL);
  gItems->SetUnits(field, kUnits[0].units);
  /* The limits are in points, like the value, so a change of units leaves them as they are. */
  gItems->SetMinFloatValue(field, 1);
  gItems->SetMaxFloatValue(field, kMaxPoints);
  gItems->SetFloatValue(field, points);
  return field;
}

static void ChangeUnits(KIVItemRef button, KIVNotifierRef notifier) {
  (void)notifier;
  for (int i = 0; i < kUnitsCount; ++i) {
    if (button != sUnitButtons[i]) continue;
    /* Only the units are set. The lengths stay in points, so SwapLengths and Print need not know
       which button is on. */
    gItems->SetUnits(sWidth, kUnits[i].units);
    gItems->SetUnits(sHeight, kUnits[i].units);
  }
}

static void AddUnitButtons(Area* area) {
  KIVRect place = NextLabelledRow(area, "Units:");
  for (int i = 0; i < kUnitsCount; ++i) {
    /* The first button is centred in its row of 28 and the others follow without gaps, so their
       tops are 3, 25 and 47 below the top of the row. */
    place.top += i == 0 ? (kRowHeight - kRadioHeight) / 2 : kRadioHeight;
    place.bottom = place.top + kRadioHeight;
    sUnitButtons[i] = AddItem(area, kKIVItemType_TextRadioButton, place, kUnits[i].label);
    gItems->SetNotifyProc(sUnitButtons[i], ChangeUnits);
  }
  GroupRadioButtons(sUnitButtons, kUnitsCount);
  /* NextLabelledRow reserved a single row, so the area is moved on below the last button. */
  area->free.top = place.bottom + kGap;
}

static void SwapLengths(KIVItemRef button, KIVNotifierRef notifier) {
  (void)button;
  (void)notifier;
  /* Kept aside because the next line overwrites it. */
  const float width = gItems->GetFloatValue(sWidth);
  gItems->SetFloatValue(sWidth, gItems->GetFloatValue(sHeight));
  gItems->SetFloatValue(sHeight, width);
}

static KIVItemRef AddPictureButton(const Area* area, const char* type, KIVRect* row,
                                   int32_t picture) {
  /* TakeLeft moves the row's left edge on, so calls with the same row put their buttons side by
     side. */
  const KIVItemRef button = AddItem(area, type, TakeLeft(row, kButtonSide), NULL);
  gItems->SetPictureID(button, picture, NULL);
  return button;
}

/* To the right of the two fields, halfway between them. */
static void AddSwapButton(const Area* area) {
  /* Counts back from below the two fields. If they start at 0, free.top is 72 and the button spans
     12 to 52; its middle, 32, is that of the gap between the fields. It has to run before another
     row is taken. */
  const int32_t top = area->free.top - kRowPitch - (kGap + kButtonSide) / 2;
  /* The right edge can be 0 because TakeLeft works it out from the left one. */
  KIVRect row = {area->free.left + kLabelWidth + kFieldWidth + kGap, top, 0, top + kButtonSide};
  gItems->SetNotifyProc(AddPictureButton(area, kKIVItemType_PicturePushButton, &row, kPicture_Swap),
                        SwapLengths);
}

static void AddOrientationButtons(Area* area) {
  KIVRect row = NextLabelledRow(area, "Ori&entation:");
  /* The buttons are taller than a row, and the area is not moved on for them, so this has to stay
     the last row of the section. */
  row.bottom = row.top + kButtonSide;
  sPortrait = AddPictureButton(area, kKIVItemType_PictureRadioButton, &row, kPicture_Portrait);
  sLandscape = AddPictureButton(area, kKIVItemType_PictureRadioButton, &row, kPicture_Landscape);
  /* Setting a picture turns the button off, so the pictures come before the value. */
  gItems->SetSelectedPictureID(sPortrait, kPicture_PortraitOn, NULL);
  gItems->SetSelectedPictureID(sLandscape, kPicture_LandscapeOn, NULL);
  /* Portrait comes first and so starts turned on, in keeping with the initial 612 x 792. */
  GroupRadioButtons((KIVItemRef[]){sPortrait, sLandscape}, 2);
}

static void Fill(Area* area) {
  sWidth = AddLength(area, "&Width:", 612);
  sHeight = AddLength(area, "&Height:", 792);
  AddSwapButton(area);
  AddUnitButtons(area);
  AddOrientationButtons(area);
}

static void Print(void) {
  printf("page: %.0f x %.0f points\n", gItems->GetFloatValue(sWidth),
         gItems->GetFloatValue(sHeight));
  /* The field's own text, in the units chosen, whereas the line before is in points. */
  PrintText("width as shown", sWidth);
  PrintYesOrNo("landscape", sLandscape);
}

/* 108 + 44 + 40 = 192: three rows, two more radio buttons, and the orientation buttons. */
const Section kPageSection = {
    "Page", 3 * kRowPitch + (kUnitsCount - 1) * kRadioHeight + kButtonSide, Fill, Print};
