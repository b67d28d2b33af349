/* Popups, fields with a list of usual values, and a spin edit. */
#include <stdio.h>

#include "Gallery.h"

/* Builds the printing controls in five labelled rows and prints four of their values. Fill keeps
   the items in static variables that ApplySetup and Print use, so it has to run before them.
   Choosing a setup overwrites the device and the copies, but leaves the stock and the bleed alone. */
enum {
  kCopiesWidth = 90,
  kMaxCopies = 999,
  kMaxBleedPoints = 72,
  kProofCopies = 1,
  kRunCopies = 50
};

/* NULL marks the end, as no count goes with the list. ApplySetup relies on "Proof" being first. */
static const char* const kSetups[] = {"Proof", "Print run", NULL};
/* ApplySetup selects by text, so its two device names must match these exactly. */
static const char* const kDevices[] = {"Office laser", "Inkjet proofer", "Offset press", NULL};
static const char* const kStocks[] = {"Plain", "Coated", "Recycled", NULL};
static const char* const kBleeds[] = {"0 mm", "3 mm", "5 mm", "10 mm", NULL};

static KIVItemRef sDevice, sStock, sBleed, sCopies;

/* A popup notifies its item, not its list. Selecting by program notifies nobody. */
static void ApplySetup(KIVItemRef popup, KIVNotifierRef notifier) {
  (void)notifier;
  /* Index 0 gives the office laser and 1 copy; any other gives the offset press and 50. */
  const int isProof = gEntries->GetIndex(gLists->GetActiveEntry(gItems->GetList(popup))) == 0;
  gLists->SelectByText(gItems->GetList(sDevice), isProof ? "Office laser" : "Offset press");
  gItems->SetIntValue(sCopies, isProof ? kProofCopies : kRunCopies);
}

static void Fill(Area* area) {
  gItems->SetNotifyProc(AddPopup(area, kKIVItemType_PopupMenu, "Set&up:", kSetups), ApplySetup);
  sDevice = AddPopup(area, kKIVItemType_PopupList, "De&vice:", kDevices);
  sStock = AddPopup(area, kKIVItemType_TextEditPopup, "Stoc&k:", kStocks);

  sBleed = AddPopup(area, kKIVItemType_TextEditScrollingPopup, "Blee&d:", kBleeds);
  gItems->SetUnits(sBleed, kKIVUnits_Millimeter);
  gItems->SetMinFloatValue(sBleed, 0);
  /* Values are in points, whatever unit the field shows: 72 points are 25.4 mm. */
  gItems->SetMaxFloatValue(sBleed, kMaxBleedPoints);
  gItems->SetFloatValue(sBleed, 0);

  KIVRect row = NextLabelledRow(area, "&Copies:");
  sCopies = AddItem(area, kKIVItemType_SpinEdit, TakeLeft(&row, kCopiesWidth), NULL);
  gItems->SetIntValue(sCopies, kProofCopies);
  gItems->SetMinIntValue(sCopies, 1);
  gItems->SetMaxIntValue(sCopies, kMaxCopies);
}

static void Print(void) {
  PrintSelection("device", sDevice);
  PrintText("stock", sStock);
  printf("bleed: %.1f points\n", gItems->GetFloatValue(sBleed));
  printf("copies: %d\n", gItems->GetIntValue(sCopies));
}

/* Five rows, less the gap below the last one. A row added in Fill must be counted here too. */
const Section kPrintingSection = {"Printing", 5 * kRowPitch - kGap, Fill, Print};
