/* A tab group with multi-line texts, a table and a scrolling view. Tabs and rows are made through
 * the toolkit suites, on the references that the Conversion suite gives. */
#include "Gallery.h"

enum {
  kHeight = 326,
  kStripHeight = 16,
  kNameWidth = 170,
  kLongestCell = 31,
  kSheetWidth = 120,
  kSummaryHeight = 44
};

static const char* const kFonts[][2] = {
    {"Sans", "Regular"}, {"Sans", "Bold"}, {"Serif", "Italic"}, {"Monospace", "Regular"}};

static KIVItemRef sNotes;

/* Valid until the next call. */
static const uint16_t* Wide(const char* ascii) {
  static uint16_t text[kLongestCell + 1];
  int length = 0;
  for (; ascii[length] && length < kLongestCell; ++length) text[length] = (uint16_t)ascii[length];
  text[length] = 0;
  return text;
}

/* A tab is a pane, so it can be given an item reference and serve as a parent. */
static Area AddTab(KIVItemRef group, const char* title) {
  ZELTabRef tab = NULL;
  gTabs->Create((ZELTabGroupRef)gConversion->GetZELItemRef(group), &tab);
  Area page = {gConversion->CreateAdapterForUnadaptedItem((ZELItemRef)tab, kKIVItemID_Unique, NULL),
               {0}};
  gItems->SetText(page.parent, title);
  gItems->Show(page.parent, 1);

  /* A tab's pane is wider than its group, and shorter. */
  KIVRect pane;
  gItems->GetBoundsRect(page.parent, &pane);
  gItems->GetBoundsRect(group, &page.free);
  page.free.top = pane.top + kGap / 2;
  page.free.bottom = pane.bottom;
  return page;
}

static void AddFontTable(Area page) {
  const KIVItemRef item = AddItem(&page, kKIVItemType_MultiColumnListView, page.free, NULL);
  const ZELMultiColumnListViewRef table =
      (ZELMultiColumnListViewRef)gConversion->GetZELItemRef(item);
  uint32_t family, style, row;
  gTables->AddColumn(table, 0, Wide("Family"), kZELColumnJustify_Left, kNameWidth, kNameWidth, 0,
                     kZELColumnKind_Text, &family);
  gTables->AddColumn(table, 1, Wide("Style"), kZELColumnJustify_Left, 0, kZELColumnWidth_NoLimit, 0,
                     kZELColumnKind_Text, &style);
  for (unsigned i = 0; i < sizeof kFonts / sizeof kFonts[0]; ++i) {
    gTables->AddRow(table, &row);
    gTables->SetCellText(table, row, family, Wide(kFonts[i][0]));
    gTables->SetCellText(table, row, style, Wide(kFonts[i][1]));
  }
}

/* A scrolling view cannot be named as a parent: its content is made elsewhere and moved in. */
static void AddPreview(Area page) {
  const KIVItemRef view = AddItem(&page, kKIVItemType_ScrollingView, page.free, NULL);
  const int32_t left = (page.free.left + page.free.right - kSheetWidth) / 2;
  const KIVRect place = {left, page.free.top + kRowHeight, left + kSheetWidth,
                         page.free.bottom - kRowHeight};
  const Area sheet = {AddItem(&page, kKIVItemType_ItemGroup, place, NULL), place};
  gItems->SetPictureID(AddItem(&sheet, kKIVItemType_PictureStatic, place, NULL), kPicture_Export,
                       NULL);
  gToolkitItems->ChangeParent(gConversion->GetZELItemRef(sheet.parent),
                              gConversion->GetZELItemRef(view));
}

static void Fill(Area* area) {
  /* The group leaves a band as high as its strip empty at the bottom. */
  area->free.bottom += kStripHeight;
  const KIVItemRef group = AddItem(area, kKIVItemType_TabGroup, area->free, NULL);

  Area page = AddTab(group, "Notes");
  NextLabelledRow(&page, "Add a &note:");
  page.free.top -= kGap;
  sNotes = AddItem(&page, kKIVItemType_TextEditMultiLine, page.free, NULL);

  AddFontTable(AddTab(group, "Fonts"));
  AddPreview(AddTab(group, "Preview"));

  page = AddTab(group, "Log");
  AddItem(&page, kKIVItemType_TextStaticMultiLine, NextRow(&page, kSummaryHeight),
          "The document was checked before export. What was found is listed below.");
  AddItem(&page, kKIVItemType_TextEditMultiLineReadOnly, page.free,
          "12 pages checked.\n4 fonts found.\nNo problems.");
}

static void Print(void) { PrintText("notes", sNotes); }

const Section kDetailsSection = {NULL, kHeight, Fill, Print};
