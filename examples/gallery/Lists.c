/* What the sections with popups and lists share. */
#include <stdio.h>

#include "Gallery.h"

/* A popup does not centre its text, and draws a little beyond its right edge. */
enum { kPopupInset = 3, kLongestEntry = 63 };

KIVListRef FillList(KIVItemRef item, const char* const* texts) {
  const KIVListRef list = gItems->GetList(item);
  for (; *texts; ++texts) gEntries->SetText(gLists->InsertEntry(list, kKIVEntryIndex_End), *texts);
  gEntries->Select(gLists->IndexEntry(list, 0), 1);
  return list;
}

KIVItemRef AddPopup(Area* area, const char* type, const char* label, const char* const* texts) {
  KIVRect row = NextLabelledRow(area, label);
  row.top += kPopupInset;
  row.bottom -= kPopupInset;
  row.right -= kPopupInset;
  const KIVItemRef popup = AddItem(area, type, row, NULL);
  if (texts) FillList(popup, texts);
  return popup;
}

void PrintSelection(const char* name, KIVItemRef item) {
  const KIVListRef list = gItems->GetList(item);
  printf("%s:", name);
  for (int32_t n = 0; n < gLists->NumberOfSelectedEntries(list); ++n) {
    char text[kLongestEntry + 1] = "";
    gEntries->GetText(gLists->IndexSelectedEntry(list, n), text, kLongestEntry);
    printf("%s %s", n > 0 ? "," : "", text);
  }
  printf("\n");
}
