/* The plug-in's entry, and the dialog around the sections. */
#include <stdio.h>
#include <string.h>

#include "Gallery.h"
#include "kiv/WRPlugin.h"

/* From the top of the first column to the bottom of the last. */
static const struct {
  /* From 0 to kColumnCount - 1, because LongestColumn uses it as an index. */
  int column;
  const Section* section;
} kSections[] = {
    {0, &kPageSection},    {0, &kQualitySection},  {1, &kDocumentSection},
    {1, &kDetailsSection}, {2, &kPrintingSection}, {2, &kContentsSection},
};

/* un_main fills these pointers before it runs the dialog and releases the suites after it, so the
   sections can use them without a check of their own. */
const KIVZELConversionSuite2* gConversion;
const KIVDialogSuite9* gDialogs;
const KIVItemSuite10* gItems;
const KIVListSuite4* gLists;
const KIVEntrySuite6* gEntries;
const KIVHierarchyListSuite5* gLevels;
const KIVListEntrySuite4* gNodes;
const KIVRadioGroupSuite1* gRadioGroups;
const KIVCustomResourceSuite3* gResources;
const ZELItemSuite* gToolkitItems;
const ZELTabSuite* gTabs;
const ZELMultiColumnListViewSuite* gTables;
/* Set at the start of Init, because AddItem and GroupRadioButtons create things in it. */
KIVDialogRef gDialog;

static const struct {
  const char* name;
  int32_t version;
  /* The pointers above differ in type, so their addresses are kept as void* and un_main copies the
     tables in as bytes. */
  void* pointer; /* the address of one of the pointers above */
} kSuites[] = {
    {kKIVZELConversionSuite, kKIVZELConversionSuiteVersion, &gConversion},
    {kKIVDialogSuite, kKIVDialogSuiteVersion, &gDialogs},
    {kKIVItemSuite, kKIVItemSuiteVersion, &gItems},
    {kKIVListSuite, kKIVListSuiteVersion, &gLists},
    {kKIVEntrySuite, kKIVEntrySuiteVersion, &gEntries},
    {kKIVHierarchyListSuite, kKIVHierarchyListSuiteVersion, &gLevels},
    {kKIVListEntrySuite, kKIVListEntrySuiteVersion, &gNodes},
    {kKIVRadioGroupSuite, kKIVRadioGroupSuiteVersion, &gRadioGroups},
    {kKIVCustomResourceSuite, kKIVCustomResourceSuiteVersion, &gResources},
    {kZELItemSuite, kZELItemSuiteVersion, &gToolkitItems},
    {kZELTabSuite, kZELTabSuiteVersion, &gTabs},
    {kZELMultiColumnListViewSuite, kZELMultiColumnListViewSuiteVersion, &gTables},
};

enum {
  kSectionCount = sizeof kSections / sizeof kSections[0],
  kSuiteCount = sizeof kSuites / sizeof kSuites[0],
  kMargin = 16,
  kColumnCount = 3,
  kColumnWidth = 310,
  kFrameTitleHeight = 26,
  kFramePadding = 12,
  kHeaderHeight = 48,
  kButtonWidth = 88
};

static void AddHeader(Area* area) {
  KIVRect row = NextRow(area, kHeaderHeight);
  const KIVItemRef logo =
      AddItem(area, kKIVItemType_PictureStatic, TakeLeft(&row, kHeaderHeight), NULL);
  gItems->SetPictureID(logo, kPicture_Export, NULL);

  /* A second area over the rest of the row, so that the two texts can be stacked beside the logo
     without moving the dialog's own area. */
  Area beside = {NULL, row};
  gItems->SetFont(
      AddItem(area, kKIVItemType_TextStatic, NextRow(&beside, kHeaderHeight / 2 - kGap / 2),
              "Export the document for print"),
      kKIVFont_LargeBold);
  /* The first text is 20 high and NextRow leaves 8 after it. Taking back 4 starts the second text
     at 24, the middle of the header. */
  beside.free.top -= kGap / 2;
  AddItem(area, kKIVItemType_TextStatic, beside.free,
          "Lengths can be typed in any units, such as 210 mm. Nothing is written to disk.");
}

/* With its frame, if it has one. */
static int32_t HeightOf(const Section* section) {
  /* A frame costs 26 + 12 = 38 more, which AddSection takes off again, so the items are left with
     exactly section->height. */
  return section->height + (section->title ? kFrameTitleHeight + kFramePadding : 0);
}

static void AddSection(const Section* section, Area* column) {
  Area area = {column->parent, NextRow(column, HeightOf(section))};
  const KIVRect frame = area.free;
  /* Replaces the smaller gap that NextRow left. LongestColumn counts the same kFramePadding
     between sections, so the two have to change together. */
  column->free.top = frame.bottom + kFramePadding;
  if (section->title) {
    /* The items of a titled section become children of its frame; without a title they go straight
       into the column's group. Their bounds stay in window coordinates either way. */
    area.parent = AddItem(&area, kKIVItemType_Frame, frame, section->title);
    area.free = (KIVRect){frame.left + kFramePadding, frame.top + kFrameTitleHeight,
                          frame.right - kFramePadding, frame.bottom - kFramePadding};
  }
  section->fill(&area);
}

/* Adds up the sections of each column with a padding after each, then drops the last padding.
   Column 1 comes to 138 + 12 for the document fields and 326 + 12 for the details, less 12, which
   is 476. */
static int32_t LongestColumn(void) {
  int32_t longest = 0;
  int32_t heights[kColumnCount] = {0};
  for (int i = 0; i < kSectionCount; ++i) {
    int32_t* height = &heights[kSections[i].column];
    *height += HeightOf(kSections[i].section) + kFramePadding;
    /* Heights only grow, so comparing after each addition finds the largest total. */
    if (*height > longest) longest = *height;
  }
  return longest - kFramePadding;
}

/* Tab visits the children of a container by the height of their middles, then from left to right.
 * With each column in an item group of the same height, it goes down one column after the other. */
static void AddSections(Area* area) {
  const KIVRect row = NextRow(area, LongestColumn());
  for (int number = 0; number < kColumnCount; ++number) {
    /* Columns are 326 apart: with the row starting at 16, they begin at 16, 342 and 668. */
    const int32_t left = row.left + number * (kColumnWidth + kMargin);
    const KIVRect bounds = {left, row.top, left + kColumnWidth, row.bottom};
    Area column = {AddItem(area, kKIVItemType_ItemGroup, bounds, NULL), bounds};
    /* Goes through the whole list for each column, so sections stack in the order in which
       kSections names them. */
    for (int i = 0; i < kSectionCount; ++i) {
      if (kSections[i].column == number) AddSection(kSections[i].section, &column);
    }
  }
}

/* The items with the IDs of OK and Cancel end the run, and answer to Return and Escape. */
static void AddButton(int32_t id, const char* text, int32_t right, int32_t top) {
  const KIVRect bounds = {right - kButtonWidth, top, right, top + kRowHeight};
  /* Created directly, since AddItem hands out unique IDs and RunDialog compares the dialog's
     result with kKIVItemID_OK. */
  gItems->SetText(gItems->Create(gDialog, id, kKIVItemType_TextPushButton, &bounds, NULL, NULL, 0),
                  text);
}

static WRErr Init(KIVDialogRef dialog) {
  /* The right edge of the last column: 3 * (310 + 16) = 978, which is the left margin, three
     columns and the two margins between them. */
  const int32_t right = kColumnCount * (kColumnWidth + kMargin);
  /* The bottom is a placeholder; the rows are cut from the top and do not look at it. */
  Area area = {NULL, {kMargin, kMargin, right, kMargin}};
  gDialog = dialog;
  gDialogs->SetText(dialog, "Export Document");
  AddHeader(&area);
  AddSections(&area);
  /* NextRow has already left one gap below the columns, so the buttons stand 16 beneath them. */
  const int32_t buttonsTop = area.free.top + kGap;
  AddButton(kKIVItemID_Cancel, "Cancel", right - kButtonWidth - kGap, buttonsTop);
  AddButton(kKIVItemID_OK, "OK", right, buttonsTop);
  /* Comes last, as the height follows from where the buttons ended up. */
  gDialogs->Size(dialog, right + kMargin, buttonsTop + kRowHeight + kMargin);
  return kWRErr_None;
}

/* ModalZELWindow would destroy the dialog before its values could be read. */
static WRErr RunDialog(WRPlugin* self) {
  /* Init gives items their pictures by ID, so the pictures are registered before the dialog is
     created and removed after it is gone. */
  RegisterPictures(self);
  const KIVDialogRef dialog =
      gConversion->CreateZELWindow(self, "Gallery", 0, kKIVDialogStyle_Modal, Init, NULL, 0, NULL);
  if (gDialogs->DisplayAsModal(dialog) == kKIVItemID_OK) {
    for (int i = 0; i < kSectionCount; ++i) kSections[i].section->print();
  } else if (dialog) {
    puts("cancelled");
  }
  /* The groups are destroyed through gDialog, so this precedes the dialog's own destruction. */
  DestroyRadioGroups();
  gDialogs->Destroy(dialog);
  UnregisterPictures(self);
  return dialog ? kWRErr_None : kWRErr_Unimplemented;
}

KIV_EXPORT WRErr un_main(const char* caller, const char* selector, void* message);

/* Acts on the host's "started" message alone and answers others with no error. The dialog is
   modal, so the whole run, from acquiring the suites to releasing them, takes place within that
   one call. */
WRErr un_main(const char* caller, const char* selector, void* message) {
  if (strcmp(caller, kKIVCaller_Host) != 0 || strcmp(selector, kKIVSelector_Started) != 0) {
    return kWRErr_None;
  }
  const WRMessageHeader* header = message;
  WRErr error = kWRErr_None;
  int acquired = 0;
  /* `acquired` counts the suites held so far. If the one at index 3 fails, it stays 3, the dialog
     is skipped, and the loop at the end releases 2, 1 and 0, the reverse of the order of
     acquiring. */
  for (; acquired < kSuiteCount; ++acquired) {
    const void* table = NULL;
    error = header->basic->AcquireSuite(kSuites[acquired].name, kSuites[acquired].version, &table);
    if (error) break;
    memcpy(kSuites[acquired].pointer, &table, sizeof table);
  }
  if (!error) error = RunDialog(header->self);
  while (acquired-- > 0)
    header->basic->ReleaseSuite(kSuites[acquired].name, kSuites[acquired].version);
  return error;
}
