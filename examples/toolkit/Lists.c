/* A popup list that fills in a combo box, a table that sorts by its headers, and a tree list. */
#include <stdio.h>

#include "Example.h"
#include "kiv/ZELHierarchyListBoxSuite.h"
#include "kiv/ZELMultiColumnListViewSuite.h"
#include "kiv/ZELPopupListSuite.h"
#include "kiv/ZELTextEditPopupSuite.h"

/* Shows the planets in a popup list, a combo box and a table, with a tree list below. AddLists
   stacks the controls from the top down, and kPlanets supplies the entries, the cells and the
   numbers to sort by. Choosing from the popup copies the text to the combo box, while sorting by
   moons leads back from a row ID to kPlanets through sFirstRow. */
static const struct {
  const char* name;
  int32_t moons;
} kPlanets[] = {{"Mercury", 0},  {"Venus", 0},    {"Earth", 1},   {"Mars", 2},
                {"Jupiter", 95}, {"Saturn", 146}, {"Uranus", 28}, {"Neptune", 16}};

enum {
  kPlanetCount = sizeof kPlanets / sizeof kPlanets[0],
  kLongestText = 16,
  kTableHeight = 240,
  kNameWidth = 110,
  kMinColumnWidth = 30
};

static const ZELPopupListSuite* sPopups;
static ZELPopupListRef sPopup;
static uint32_t sFirstRow;

static void CopyChoice(ZELEventInfoRef event) {
  ZELVisualObjectIDConstants1 ids;
  /* GetSelectedMenuText is given no size, so this must hold the longest entry with its final zero.
     "Mercury" needs 8 of the 16 units. */
  uint16_t choice[kLongestText];
  gVisual->GetIDConstants(&ids, kZELIDConstantsVersion, sizeof ids);
  sPopups->GetSelectedMenuText(sPopup, choice);
  gVisual->SetText(UserDataOf(event), ids.kText_Title, choice);
}

static void AddPopups(ZELPaneRef pane, int32_t* top, int32_t width) {
  const ZELTextEditPopupSuite* combos = ACQUIRE(ZELTextEditPopupSuite);
  const WRZELRect popupBounds = NextRow(top, width);
  const WRZELRect comboBounds = NextRow(top, width);
  ZELTextEditPopupRef combo;
  sPopups = ACQUIRE(ZELPopupListSuite);
  CHECK(sPopups->Create(pane, &popupBounds, Wide(""), &sPopup));
  CHECK(combos->Create(pane, &comboBounds, Wide("Type or choose"), &combo));

  for (int i = 0; i < kPlanetCount; ++i) {
    CHECK(sPopups->InsertPopupListEntry(sPopup, Wide(kPlanets[i].name), i, 0, 1));
    CHECK(combos->InsertPopupListEntry(combo, Wide(kPlanets[i].name), i, 0, 1));
  }
  /* The entry is found by its text, so it must have been inserted first. Selecting it before the
     handler is set leaves "Type or choose" in the combo box. */
  CHECK(sPopups->SetSelectedMenuText(sPopup, Wide("Earth")));
  OnEvent(sPopup, kZELEvent_Commit, CopyChoice, combo);
}

/* By number, where the table by itself would compare the texts. Row IDs count up from the first. */
static int32_t CompareMoons(ZELMultiColumnListViewRef table, uint32_t column, uint32_t rowA,
                            uint32_t rowB) {
  (void)table;
  (void)column;
  /* The result is negative if row A has fewer moons: Earth and Mars give 1 - 2 = -1. Counts from 0
     to 146 cannot overflow the subtraction. Compared as texts, "146" would come before "2". */
  return kPlanets[rowA - sFirstRow].moons - kPlanets[rowB - sFirstRow].moons;
}

static void AddTable(ZELPaneRef pane, const WRZELRect* bounds) {
  const ZELMultiColumnListViewSuite* tables = ACQUIRE(ZELMultiColumnListViewSuite);
  ZELMultiColumnListViewRef table;
  uint32_t name, moons, previousMode;
  CHECK(tables->Create(pane, bounds, kZELListViewStyle_UserCanSort, &table));
  CHECK(tables->AddColumn(table, 0, Wide("Planet"), kZELColumnJustify_Left, kNameWidth,
                          kZELColumnWidth_NoLimit, kMinColumnWidth, kZELColumnKind_Text, &name));
  CHECK(tables->AddColumn(table, 1, Wide("Moons"), kZELColumnJustify_Right, 0,
                          kZELColumnWidth_NoLimit, kMinColumnWidth, kZELColumnKind_Text, &moons));
  /* Only the moons need this; the names are left to the table's own comparison of texts. */
  CHECK(tables->SetSortHandler(table, moons, CompareMoons));
  CHECK(tables->SetRowSelectionMode(table, kZELRowSelection_Multiple, &previousMode));
  /* A new table draws its titles and rows in bold italic; font 0 is that of the other controls. */
  CHECK(gVisual->SetFont((ZELVisualObjectRef)table, 0));

  for (int i = 0; i < kPlanetCount; ++i) {
    uint32_t row;
    char count[kLongestText];
    snprintf(count, sizeof count, "%d", (int)kPlanets[i].moons);
    CHECK(tables->AddRow(table, &row));
    /* Rows must be added in the order of kPlanets for CompareMoons to work. If the first ID were
       5, Mars would get 8, and 8 - 5 = 3 is its index. */
    if (i == 0) sFirstRow = row;
    CHECK(tables->SetCellText(table, row, name, Wide(kPlanets[i].name)));
    CHECK(tables->SetCellText(table, row, moons, Wide(count)));
  }
}

void AddLists(ZELPaneRef pane, int32_t width) {
  int32_t top = 0;
  AddPopups(pane, &top, width);

  /* Two rows have moved the top to 72, so the table ends at 312 and the tree gets 320 to 420. */
  const WRZELRect tableBounds = {0, top, width, top + kTableHeight};
  AddTable(pane, &tableBounds);

  /* It stays empty: only the dialog manager's list suites make entries. */
  const WRZELRect treeBounds = {0, tableBounds.bottom + kGap, width, kColumnHeight};
  ZELHierarchyListBoxRef tree;
  CHECK(ACQUIRE(ZELHierarchyListBoxSuite)->Create(pane, &treeBounds, 1, 0, &tree));
}
