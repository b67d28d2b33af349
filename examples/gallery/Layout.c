/* What the sections share. */
#include <stdio.h>

#include "Gallery.h"

/* A static text starts at the top of its bounds; this puts it on a field's base line. */
enum { kLabelDrop = 5, kMaxRadioGroups = 8, kLongestText = 255 };

/* The first sGroupCount elements are the groups that DestroyRadioGroups still has to destroy. */
static KIVRadioGroupRef sGroups[kMaxRadioGroups];
static int sGroupCount;

KIVItemRef AddItem(const Area* area, const char* type, KIVRect bounds, const char* text) {
  const KIVItemRef item =
      area->parent ? gDialogs->CreateNestedItem(gDialog, area->parent, kKIVItemID_Unique, type,
                                                &bounds, NULL, NULL, 0)
                   : gDialogs->CreateItem(gDialog, kKIVItemID_Unique, type, &bounds, NULL, NULL, 0);
  /* A failure is reported on stderr but does not stop the dialog from being built; the caller gets
     the null reference. */
  if (!item) fprintf(stderr, "gallery: could not create a \"%s\"\n", type);
  if (text) gItems->SetText(item, text);
  return item;
}

/* With free.top at 16 and a height of 28, the row spans 16 to 44 and the next one starts at 52.
   Nothing is compared with free.bottom, so a section's declared height has to cover its rows. */
KIVRect NextRow(Area* area, int32_t height) {
  KIVRect row = area->free;
  row.bottom = row.top + height;
  area->free.top = row.bottom + kGap;
  return row;
}

KIVRect NextLabelledRow(Area* area, const char* label) {
  KIVRect row = NextRow(area, kRowHeight);
  /* The label is 88 wide, and TakeLeft adds a gap of 8, so the field starts exactly kLabelWidth
     from the left. */
  KIVRect place = TakeLeft(&row, kLabelWidth - kGap);
  place.top += kLabelDrop;
  AddItem(area, kKIVItemType_TextStatic, place, label);
  return row;
}

KIVRect TakeLeft(KIVRect* row, int32_t width) {
  KIVRect piece = *row;
  piece.right = piece.left + width;
  row->left = piece.right + kGap;
  return piece;
}

void GroupRadioButtons(const KIVItemRef* buttons, int count) {
  /* Once eight groups exist, a further call does nothing: the buttons stay ungrouped and none is
     turned on. */
  if (sGroupCount == kMaxRadioGroups) return;
  KIVRadioGroupRef group = NULL;
  gRadioGroups->Create(gDialog, &group);
  sGroups[sGroupCount++] = group;
  for (int i = 0; i < count; ++i) gRadioGroups->Add(group, buttons[i]);
  /* Reads buttons[0] whatever the count, so a group needs at least one button. */
  gItems->SetBooleanValue(buttons[0], 1);
}

/* Needs gDialog to exist still, so it has to run before the dialog is destroyed. It leaves the
   count at 0, which makes a second call harmless. */
void DestroyRadioGroups(void) {
  while (sGroupCount > 0) gRadioGroups->Destroy(gDialog, sGroups[--sGroupCount]);
}

void PrintText(const char* name, KIVItemRef item) {
  /* A text that fills the size given gets no terminator, so the last byte is kept back. */
  char text[kLongestText + 1] = "";
  gItems->GetText(item, text, kLongestText);
  printf("%s: %s\n", name, text);
}

void PrintYesOrNo(const char* name, KIVItemRef item) {
  printf("%s: %s\n", name, gItems->GetBooleanValue(item) ? "yes" : "no");
}
