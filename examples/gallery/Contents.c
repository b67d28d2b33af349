/* A tree whose selection fills in a field, and a list box with multiple selection. */
#include "Gallery.h"

enum { kCaptionHeight = 20, kBoxHeight = 160, kTreeWidth = 166 };

/* Parents come before their children. */
static const struct {
  /* 0 for the root, and at most one more than the depth of the line before, since FillTree looks
     for the parent one level up. */
  int depth;
  const char* title;
  const char* pages;
} kOutline[] = {{0, "Annual report", "1-12"}, {1, "Summary", "1-2"},    {1, "Results", "3-8"},
                {2, "By region", "3-5"},      {2, "By product", "6-8"}, {1, "Outlook", "9-12"}};

/* kOutlineDepth is the number of levels, one more than the largest depth above; FillTree has a
   slot for each level. */
enum { kOutlineLength = sizeof kOutline / sizeof kOutline[0], kOutlineDepth = 3 };

static const char* const kLayers[] = {"Text", "Pictures", "Comments", "Guides", NULL};

static KIVItemRef sLayers, sPages;

static void ShowPages(KIVListEntryRef node, KIVNotifierRef notifier) {
  (void)notifier;
  /* FillTree made the node's ID its index in kOutline, so ID 3, "By region", leads to "3-5". */
  gItems->SetText(sPages, kOutline[gNodes->GetID(node)].pages);
}

/* Returns the root. */
static KIVListEntryRef FillTree(KIVHierarchyListRef top) {
  /* The last entry made at each depth. "By product", at depth 2, goes under latest[1], which is
     "Results" until "Outlook" takes that slot. */
  KIVListEntryRef latest[kOutlineDepth] = {NULL};
  for (int i = 0; i < kOutlineLength; ++i) {
    const int depth = kOutline[i].depth;
    KIVHierarchyListRef level = depth == 0 ? top : gNodes->GetChildList(latest[depth - 1]);
    /* The first child of an entry finds no list and makes one; its later siblings find that list. */
    if (!level) level = gNodes->CreateChildList(latest[depth - 1]);
    latest[depth] = gLevels->InsertEntry(level, kKIVEntryIndex_End);
    gNodes->SetText(latest[depth], kOutline[i].title);
    gNodes->SetID(latest[depth], i);
  }
  /* Still the root, because the outline has a single entry of depth 0. */
  return latest[0];
}

static KIVItemRef AddBox(const Area* area, const char* type, KIVRect place, const char* caption) {
  const KIVRect above = {place.left, place.top, place.right, place.top + kCaptionHeight};
  AddItem(area, kKIVItemType_TextStatic, above, caption);
  /* The box follows its caption without a gap: of a place 180 high, 20 go to the caption and 160
     to the box. */
  place.top = above.bottom;
  return AddItem(area, type, place, NULL);
}

static void Fill(Area* area) {
  KIVRect row = NextRow(area, kCaptionHeight + kBoxHeight);
  const KIVHierarchyListRef top = gItems->GetHierarchyList(
      AddBox(area, kKIVItemType_HierarchyListBox, TakeLeft(&row, kTreeWidth), "Section:"));
  const KIVListEntryRef root = FillTree(top);
  gNodes->ExpandHierarchy(root, 1);
  gNodes->Select(root, 1);
  /* ShowPages writes to sPages, which is created further down. The first text therefore comes from
     the direct call at the end, not from the selection above. */
  gLevels->SetNotifyProc(top, ShowPages);

  sLayers = AddBox(area, kKIVItemType_ListBox, row, "Layers:");
  /* Comes before the selections, as FillList selects "Text" and the next call names "Pictures". */
  gItems->SetItemStyle(sLayers, kKIVListStyle_MultiSelect);
  gLists->SelectByText(FillList(sLayers, kLayers), "Pictures");

  /* This type has a text, but neither a list nor a value. */
  sPages = AddPopup(area, kKIVItemType_SpinEditPopup, "Pa&ges:", NULL);
  ShowPages(root, NULL);
}

static void Print(void) {
  PrintText("pages", sPages);
  PrintSelection("layers", sLayers);
}

/* 20 + 160 + 36 = 216: the boxes with their captions, a gap of 8, and the popup's row of 28. */
const Section kContentsSection = {"Contents", kCaptionHeight + kBoxHeight + kRowPitch, Fill, Print};
