/*
 * Drives a multi-column list table through its suite of function pointers and compares what the
 * suite reports with what the GTK tree view behind it holds and paints. The fixture creates one
 * table per test in the base class's pane, and its helpers add columns and rows, show the window
 * and read texts and the selection back. Sort and draw procedures are plain functions, so they
 * forward to std::function objects that each test fills in. The later tests destroy the table, its
 * window or its contents from inside callbacks and then count the widgets left alive.
 */
#include <set>

#include "kiv/ZELImageSuite.h"
#include "kiv/ZELPictureStaticSuite.h"
#include "kiv/legacy/ZELMultiColumnListViewSuite.h"
#include "tests/support/ShownLists.h"
#include "tests/support/ToolkitTest.h"

namespace {

using IDs = std::vector<uint32_t>;
using Table = ZELMultiColumnListViewRef;

// The table spans 10 to 310 across and 10 to 170 down, so it is 300 wide and 160 high. The tests
// of scrolling and drawing depend on that height.
constexpr WRZELRect kBounds{10, 10, 310, 170};
constexpr uint32_t kRed = 0xFF0000;
constexpr int kIconSide = 8;

class MultiColumnListViewTest : public ToolkitTest {
 protected:
  // gdk_pixbuf_fill takes RGBA, so 0xFF0000 shifted left by 8 with a full alpha becomes
  // 0xFF0000FF. The pixbuf exists by now because default member initializers run before this body.
  MultiColumnListViewTest() { gdk_pixbuf_fill(red_, kRed << 8 | 0xFF); }
  ~MultiColumnListViewTest() override { g_object_unref(red_); }

  // The three numbers are the width, the maximum and the minimum, in that order: 80, at most 200,
  // at least 10. The result is the new column's ID.
  uint32_t AddColumn(uint32_t kind = kZELColumnKind_Text, const char16_t* title = u"Title") {
    return Read(tables_->AddColumn, table_, 0, W(title), kZELColumnJustify_Left, 80, 200, 10, kind);
  }
  // The texts go to the columns from 1025 on.
  uint32_t AddRow(std::initializer_list<const char16_t*> texts = {}) {
    const uint32_t row = Read(tables_->AddRow, table_);
    uint32_t column = 1025;
    for (const char16_t* text : texts)
      EXPECT_OK(tables_->SetCellText(table_, row, column++, W(text)));
    return row;
  }
  // Builds the table that many tests start from: rows 1025, 1026 and 1027 hold b/1, c/2 and a/3.
  // The names are out of order while the sizes rise with the IDs, so sorting by one column or the
  // other gives different orders.
  GtkTreeView* FillAndShow() {
    AddColumn(kZELColumnKind_Text, u"Name");
    AddColumn(kZELColumnKind_Text, u"Size");
    AddRow({u"b", u"1"});
    AddRow({u"c", u"2"});
    AddRow({u"a", u"3"});
    return FindTreeView(ShowWindow());
  }
  std::u16string Cell(uint32_t row, uint32_t column) {
    // Holds seven characters and the terminator, so test texts read through here must stay that
    // short. The zeros make a failed read come back as an empty string.
    uint16_t buffer[8] = {};
    EXPECT_OK(tables_->GetCellText(table_, row, column, std::size(buffer), buffer));
    return FromW(buffer);
  }
  // Walks the selection as a client would, from the first selected row to the next after it, and
  // checks that the separate count agrees with the walk.
  IDs Selection() {
    IDs rows;
    // An ID of 0 ends the walk. It cannot be mistaken for a row, since row IDs start at 1025.
    for (uint32_t row = Read(tables_->GetFirstRowSelected, table_); row != 0;
         row = Read(tables_->GetNextRowSelected, table_, row)) {
      rows.push_back(row);
    }
    EXPECT_EQ(Read(tables_->GetNumberOfSelectedRows, table_), rows.size());
    return rows;
  }

  // A sort procedure has no user data.
  static inline std::function<int32_t(Table, uint32_t column, uint32_t a, uint32_t b)> sCompare;
  // Has the plain signature that SetSortHandler takes and passes the call on. sCompare must be
  // filled before a sort runs, because calling an empty std::function throws.
  static int32_t Compare(Table table, uint32_t column, uint32_t a, uint32_t b) {
    return sCompare(table, column, a, b);
  }

  using Painter = std::function<void(uint32_t column, uint32_t row)>;
  // The table that a draw procedure was last called for.
  static inline Table sPainted = nullptr;
  // The last argument is the pointer given to SetCustomDrawHandler, here the address of a Painter.
  // The context is expected to be null and the cell's rectangle all zeros, so a painter learns its
  // cell from the two IDs alone.
  static void Paint(Table table, uint32_t column, uint32_t row, void* context,
                    const WRZELRect* cell, void* painter) {
    sPainted = table;
    EXPECT_EQ(context, nullptr);
    EXPECT_EQ(*cell, WRZELRect{});
    (*static_cast<Painter*>(painter))(column, row);
  }

  // Must stay ahead of table_, whose initializer calls through it: members are initialized in the
  // order of their declaration.
  const ZELMultiColumnListViewSuite* const tables_ = NEWEST(ZELMultiColumnListViewSuite);
  Table table_ = Read(tables_->Create, pane_, &kBounds, 0);
  GdkPixbuf* const red_ = gdk_pixbuf_new(GDK_COLORSPACE_RGB, false, 8, kIconSide, kIconSide);
  // Tests hand out the address of this member, so assigning a new function changes what is drawn
  // without setting the handler again.
  Painter painter_;
};

TEST_F(MultiColumnListViewTest, CellsAreNamedByRowThenColumn) {
  // Braces evaluate their elements from left to right, so the IDs are sure to be given out in the
  // order compared here.
  EXPECT_EQ((IDs{AddColumn(), AddColumn()}), (IDs{1025, 1026}));
  EXPECT_EQ((IDs{AddRow(), AddRow(), AddRow()}), (IDs{1025, 1026, 1027}));
  EXPECT_EQ(Read(tables_->GetNumberOfColumns, table_), 2U);
  EXPECT_OK(tables_->SetCellText(table_, 1027, 1026, W(u"abc")));
  // The length counts the terminator: three characters and one more make 4. That is why the buffer
  // of 3 below is refused.
  EXPECT_EQ(Read(tables_->GetCellTextBufferLength, table_, 1027, 1026), 4U);
  EXPECT_EQ(Cell(1027, 1026), u"abc");
  EXPECT_EQ(Cell(1026, 1026), u"");
  uint16_t buffer[3];
  EXPECT_EQ(tables_->GetCellText(table_, 1027, 1026, 3, buffer), kZELErr_BufferTooSmall);
  GtkTreeView* view = FindTreeView(ShowWindow());
  // The 2 picks the second column that the view has, counted from 1; it is not an ID.
  EXPECT_EQ(StoreTexts(view, 2), (Texts{"", "", "abc"}));

  EXPECT_OK(tables_->DeleteRow(table_, 1025));
  EXPECT_EQ(StoreTexts(view, 2), (Texts{"", "abc"}));
  EXPECT_EQ(Read(tables_->GetNumberOfRows, table_), 2U);
  // Deleting a single row does not free its ID, so the row after 1027 is 1028 although 1025 is
  // gone.
  EXPECT_EQ(AddRow(), 1028U);
  EXPECT_OK(tables_->DeleteAllRows(table_));
  EXPECT_EQ(Read(tables_->GetNumberOfRows, table_), 0U);
  EXPECT_EQ(StoreTexts(view), Texts{});
  // Deleting all rows starts the row IDs again at 1025. The column IDs are not affected and go on
  // from 1026 to 1027.
  EXPECT_EQ(AddRow(), 1025U);
  EXPECT_EQ(AddColumn(), 1027U);
}

TEST_F(MultiColumnListViewTest, UnknownIDsFail) {
  AddColumn();
  AddRow();
  // An arbitrary mark: it must still be 77 after the failed calls, which shows that they leave
  // their output alone.
  uint32_t out = 77;
  const ZELErr results[] = {
      tables_->SetCellText(table_, 1026, 1025, W(u"")),
      tables_->SetCellText(table_, 1025, 1026, W(u"")),
      tables_->GetCellTextBufferLength(table_, 1025, 0, &out),
      tables_->DeleteRow(table_, 1),
      tables_->DeleteColumn(table_, 1),
      tables_->SetColumnWidth(table_, 1, 10),
      tables_->GetColumnWidth(table_, 1, &out),
      tables_->GetMaxColumnWidth(table_, 1, &out),
      tables_->IsRowSelected(table_, 1, &out),
      tables_->MakeRowSelected(table_, 1),
      tables_->ClearRowSelection(table_, 1),
      tables_->MakeRowVisible(table_, 1),
  };
  // The parentheses matter: they select the constructor that copies a range, where braces would
  // make a vector of two pointers.
  EXPECT_EQ(std::vector(results, std::end(results)),
            std::vector<ZELErr>(std::size(results), kZELErr_Failed));
  EXPECT_EQ(out, 77U);
  // Handlers may be set for a column that does not exist, unlike the calls above. A null handler
  // is refused even for column 1025, which does exist.
  EXPECT_OK(tables_->SetSortHandler(table_, 1, Compare));
  EXPECT_OK(tables_->SetCustomDrawHandler(table_, 1, Paint, nullptr));
  EXPECT_EQ(tables_->SetSortHandler(table_, 1025, nullptr), kZELErr_BadArgument);
  EXPECT_EQ(tables_->SetCustomDrawHandler(table_, 1025, nullptr, nullptr), kZELErr_BadArgument);
  EXPECT_EQ(tables_->GetCurrentSortColumn(table_, &out, nullptr), kZELErr_BadArgument);
  EXPECT_EQ(tables_->AddColumn(table_, 0, W(u""), 0, 0, 0, 0, 1, nullptr), kZELErr_BadArgument);
  EXPECT_EQ(tables_->AddImageState(table_, 7, nullptr), kZELErr_BadArgument);
  EXPECT_EQ(tables_->AddColumn(table_, 0, nullptr, 0, 0, 0, 0, 1, &out), kZELErr_BadArgument);
  EXPECT_EQ(Read(tables_->GetNumberOfColumns, table_), 1U);
}

// On a table whose row and column exist, so that only the null pointer can be at fault.
TEST_F(MultiColumnListViewTest, NullPointersAreRefusedAndChangeNothing) {
  const uint32_t column = AddColumn();
  const uint32_t row = AddRow({u"x"});
  // Remembered so that the call below can ask for mode + 1 with a null output. If the mode were
  // stored before the pointer is checked, the comparison at the end would show it.
  const uint32_t mode = Read(tables_->GetRowSelectionMode, table_);
  // Gives GetCurrentSortColumn one valid output, so that the null column pointer alone can cause
  // its refusal.
  KIVBoolean ascending = 0;
  const ZELErr results[] = {
      tables_->AddRow(table_, nullptr),
      tables_->SetCellText(table_, row, column, nullptr),
      tables_->GetCellText(table_, row, column, 8, nullptr),
      tables_->GetCellTextBufferLength(table_, row, column, nullptr),
      tables_->GetCellImage(table_, row, column, nullptr),
      tables_->SetRowSelectionMode(table_, mode + 1, nullptr),
      tables_->GetRowSelectionMode(table_, nullptr),
      tables_->IsRowSelected(table_, row, nullptr),
      tables_->GetNumberOfSelectedRows(table_, nullptr),
      tables_->GetFirstRowSelected(table_, nullptr),
      tables_->GetNextRowSelected(table_, row, nullptr),
      tables_->GetNumberOfRows(table_, nullptr),
      tables_->GetNumberOfColumns(table_, nullptr),
      tables_->GetColumnWidth(table_, column, nullptr),
      tables_->GetMinColumnWidth(table_, column, nullptr),
      tables_->GetMaxColumnWidth(table_, column, nullptr),
      tables_->GetRowHeight(table_, nullptr),
      tables_->GetUserCanSort(table_, nullptr),
      tables_->GetCurrentSortColumn(table_, nullptr, &ascending),
  };
  EXPECT_EQ(std::vector(results, std::end(results)),
            std::vector<ZELErr>(std::size(results), kZELErr_BadArgument));
  EXPECT_EQ(Read(tables_->GetNumberOfRows, table_), 1U);
  EXPECT_EQ(Cell(row, column), u"x");
  EXPECT_EQ(Read(tables_->GetRowSelectionMode, table_), mode);
}

TEST_F(MultiColumnListViewTest, OnlyTheOldCreateLetsTheUserSortByDefault) {
  const auto* old = Suite<ZELMultiColumnListViewSuite2>(kZELMultiColumnListViewSuite, 2);
  EXPECT_TRUE(Read(tables_->GetUserCanSort, Read(old->CreateV2, pane_, &kBounds)));
  EXPECT_FALSE(Read(tables_->GetUserCanSort, table_));
  // Only the lowest bit of the style word lets the user sort.
  EXPECT_EQ(Read(tables_->GetUserCanSort, Read(tables_->Create, pane_, &kBounds, 2)), 0);
  // In binary, 3 is 11 and has the lowest bit set, while 2 is 10 and has not.
  EXPECT_EQ(Read(tables_->GetUserCanSort, Read(tables_->Create, pane_, &kBounds, 3)), 1);
}

TEST_F(MultiColumnListViewTest, TextsSurviveChangesOfTheColumns) {
  // A row without any column builds no view, as the search for one shows. Deleting it again makes
  // the rows added next start at 1025.
  AddRow();
  GtkWidget* window = ShowWindow();
  EXPECT_FALSE(FindTreeView(window));
  EXPECT_OK(tables_->DeleteAllRows(table_));

  for (int i = 0; i < 3; ++i) AddColumn();
  AddRow({u"a1", u"a2", u"a3"});
  AddRow({u"b1", u"b2", u"b3"});
  EXPECT_OK(tables_->MakeRowSelected(table_, 1026));
  // The view is not renewed on the spot. Until Settle has run, texts can be read and the old
  // selection is still reported, but selecting another row fails.
  EXPECT_OK(tables_->DeleteColumn(table_, 1026));
  EXPECT_EQ(Cell(1025, 1027), u"a3");
  EXPECT_EQ(tables_->MakeRowSelected(table_, 1025), kZELErr_Failed);
  EXPECT_EQ(Read(tables_->IsRowSelected, table_, 1026), 1U);

  Settle();
  EXPECT_EQ(Cell(1025, 1027), u"a3");
  // With column 1026 gone, the second column in the view is 1027, so its texts have moved up one
  // place and kept their values.
  EXPECT_EQ(StoreTexts(FindTreeView(window), 2), (Texts{"a3", "b3"}));
  // The renewed view starts without a selection, so the row selected before the column was deleted
  // is no longer reported.
  EXPECT_EQ(Selection(), IDs{});
  EXPECT_EQ(Cell(1025, AddColumn()), u"");

  // Removes the first column, by which the table sorts at the start. The sort moves to the first
  // column left, 1027, and is ascending.
  EXPECT_OK(tables_->DeleteColumn(table_, 1025));
  uint32_t sort_column = 0;
  EXPECT_EQ(Read(tables_->GetCurrentSortColumn, table_, &sort_column), 1);
  EXPECT_EQ(sort_column, 1027U);
}

TEST_F(MultiColumnListViewTest, WidthsHeadersAndRowHeightReachTheScreen) {
  // Asks for width 10, maximum 5 and minimum 20. The minimum wins over both, so the width and the
  // maximum read 20.
  const uint32_t clamped =
      Read(tables_->AddColumn, table_, 0, W(u"A"), 0, 10, 5, 20, kZELColumnKind_Text);
  // A column of kind 0 has an ID and a width but does not appear in the view. Five columns are
  // added here, two of them of kind 0, so the view ends up with three.
  const uint32_t hidden = AddColumn(0);
  // The width of 300 is cut to the maximum of 100.
  const uint32_t narrowed = Read(tables_->AddColumn, table_, 0, W(u"W"), 0, 300, 100, 10, 0);
  AddColumn();
  AddColumn(kZELColumnKind_Image, u"");
  EXPECT_EQ(Read(tables_->GetMaxColumnWidth, table_, clamped), 20U);
  EXPECT_EQ(Read(tables_->GetColumnWidth, table_, narrowed), 100U);
  EXPECT_OK(tables_->HideColumnHeaders(table_));
  // Setting the mode returns the one in force before, which is how a client can restore it.
  EXPECT_EQ(Read(tables_->SetRowSelectionMode, table_, kZELRowSelection_Multiple),
            kZELRowSelection_Single);
  AddRow({u"wider than its column"});
  // Once a row has been added the maximum no longer reads 20 but no limit, while the width stays
  // at 20 despite the longer text. Setting the width to 60 further down relies on this.
  EXPECT_EQ(Read(tables_->GetColumnWidth, table_, clamped), 20U);
  EXPECT_EQ(Read(tables_->GetMaxColumnWidth, table_, clamped), kZELColumnWidth_NoLimit);
  EXPECT_EQ(Read(tables_->GetRowHeight, table_), 18U);

  GtkTreeView* view = FindTreeView(ShowWindow());
  EXPECT_FALSE(gtk_tree_view_get_headers_visible(view)) << "hidden before the view was built";
  EXPECT_EQ(gtk_tree_selection_get_mode(gtk_tree_view_get_selection(view)), GTK_SELECTION_MULTIPLE);
  EXPECT_OK(tables_->ShowColumnHeaders(table_));
  EXPECT_TRUE(gtk_tree_view_get_headers_visible(view));
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(gtk_tree_view_get_column(view, i), nullptr) << i;
    EXPECT_TRUE(gtk_tree_view_column_get_resizable(gtk_tree_view_get_column(view, i))) << i;
  }
  EXPECT_EQ(gtk_tree_view_get_column(view, 3), nullptr);
  EXPECT_EQ(gtk_scrolled_window_get_shadow_type(
                GTK_SCROLLED_WINDOW(gtk_widget_get_parent(GTK_WIDGET(view)))),
            GTK_SHADOW_IN);
  EXPECT_EQ(Read(tables_->GetColumnWidth, table_, hidden), 80U);
  // Settle comes before the reading so that GTK has laid the columns out and the width is the one
  // on the screen.
  const auto width_after = [&](auto set, uint32_t width) {
    EXPECT_OK(set(table_, clamped, width));
    Settle();
    return Read(tables_->GetColumnWidth, table_, clamped);
  };
  EXPECT_EQ(width_after(tables_->SetColumnWidth, 60), 60U);
  // Lowering the maximum to 50 pulls the width down from 60. Raising the minimum to 70 then pushes
  // it up past that maximum, so the minimum wins here too.
  EXPECT_EQ(width_after(tables_->SetMaxColumnWidth, 50), 50U);
  EXPECT_EQ(Read(tables_->GetMinColumnWidth, table_, clamped), 20U);
  EXPECT_EQ(width_after(tables_->SetMinColumnWidth, 70), 70U);

  EXPECT_OK(tables_->SetRowHeight(table_, 40));
  EXPECT_OK(tables_->HideColumnHeaders(table_));
  Settle();
  // The height comes from laid out rows and may differ from the request by a pixel or two.
  EXPECT_NEAR(Read(tables_->GetRowHeight, table_), 40, 2);
  EXPECT_FALSE(gtk_tree_view_get_headers_visible(view));
}

// A client may set the height as it sets up the columns, before there is a row or a view.
TEST_F(MultiColumnListViewTest, ARowHeightSetBeforeTheFirstRowIsKept) {
  AddColumn();
  EXPECT_OK(tables_->SetRowHeight(table_, 30));
  AddRow({u"a"});
  ShowWindow();
  EXPECT_NEAR(Read(tables_->GetRowHeight, table_), 30, 2);
}

TEST_F(MultiColumnListViewTest, TheFontReachesTheTitlesAndTheRowsAndHidingTheTable) {
  GtkTreeView* view = FillAndShow();
  const auto weights = [&] {
    // gtk_tree_view_column_get_widget returns null unless the column was given a widget of its
    // own, so the titles must be such widgets for this to work.
    GtkWidget* title = gtk_tree_view_column_get_widget(gtk_tree_view_get_column(view, 0));
    return std::pair{TextWeightOf(view),
                     pango_font_description_get_weight(gtk_widget_get_style(title)->font_desc)};
  };
  EXPECT_EQ(weights(), std::pair(PANGO_WEIGHT_BOLD, PANGO_WEIGHT_BOLD));
  EXPECT_OK(objects_->SetFont(AsObject(table_), 0));
  EXPECT_EQ(weights(), std::pair(PANGO_WEIGHT_NORMAL, PANGO_WEIGHT_NORMAL));

  // Hiding the table must hide the scrolled window around the view, or an empty frame with scroll
  // bars would stay behind.
  EXPECT_OK(Hide(table_));
  EXPECT_FALSE(gtk_widget_get_visible(gtk_widget_get_parent(GTK_WIDGET(view))));
}

TEST_F(MultiColumnListViewTest, ATableWithoutRowsRefusesTheFocus) {
  AddColumn();
  ShowWindow();
  EXPECT_EQ(items_->SetFocus(AsItem(table_), 1), kZELErr_FocusRefused);
  AddRow();
  EXPECT_OK(items_->SetFocus(AsItem(table_), 1));
}

TEST_F(MultiColumnListViewTest, EachJustificationAlignsTheColumnsText) {
  // The last case, 7, is none of the three named justifications and falls back to left.
  const std::pair<uint32_t, float> cases[] = {{kZELColumnJustify_Left, 0.0F},
                                              {kZELColumnJustify_Center, 0.5F},
                                              {kZELColumnJustify_Right, 1.0F},
                                              {7, 0.0F}};
  for (auto [justification, alignment] : cases) {
    Read(tables_->AddColumn, table_, 0, W(u"T"), justification, 80, 200, 10, kZELColumnKind_Text);
  }
  AddRow({u"a", u"b", u"c", u"d"});
  GtkTreeView* view = FindTreeView(ShowWindow());
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    GList* renderers =
        gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(gtk_tree_view_get_column(view, i)));
    int texts = 0;
    for (GList* each = renderers; each; each = each->next) {
      // A column may also hold a renderer for pictures, so others are skipped and exactly one
      // renderer of text is expected.
      if (!GTK_IS_CELL_RENDERER_TEXT(each->data)) continue;
      ++texts;
      // No alignment is negative, so a property that was never read would fail the comparison,
      // even for the left columns, whose alignment is 0.
      float xalign = -1;
      g_object_get(each->data, "xalign", &xalign, nullptr);
      EXPECT_EQ(xalign, cases[i].second) << cases[i].first;
    }
    EXPECT_EQ(texts, 1);
    // The list belongs to the caller but the renderers belong to the column, so the list alone is
    // freed.
    g_list_free(renderers);
  }
}

TEST_F(MultiColumnListViewTest, TheUsersSelectionIsReportedAndWalkedInOrderOfAdding) {
  GtkTreeView* view = FillAndShow();
  // Sorts by size in descending order, which puts the rows on the screen as 1027, 1026, 1025. Path
  // 1 is therefore row 1026, path 0 is 1027 and path 2 is 1025.
  EXPECT_OK(tables_->SetCurrentSortColumn(table_, 1026, false));
  IDs rows;
  for (const uint32_t event : {kZELEvent_CursorMoved, kZELEvent_RowActivated}) {
    On(table_, event, [&](auto info) { rows.push_back(Read(events_->GetListEventRowID, info)); });
  }
  Watch(table_, {kZELEvent_SelectionChanged, kZELEvent_CursorMoved, kZELEvent_RowActivated});
  Click(PointOnRow(view, "1"));
  EXPECT_EQ(TakeSeen().back(), kZELEvent_SelectionChanged);
  EXPECT_EQ(Selection(), IDs{1026});
  // Clicks another place in the row that is already selected: the cursor event comes again, but no
  // change of the selection is reported.
  Click(ScreenPoint{CenterOf(GTK_WIDGET(view)).x, PointOnRow(view, "1").y});
  EXPECT_EQ(TakeSeen(), Events{kZELEvent_CursorMoved});
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back(), 1026U);
  Click(PointOnRow(view, "1"), GDK_CONTROL_MASK);
  EXPECT_EQ(Selection(), IDs{});
  DoubleClick(PointOnRow(view, "0"));
  EXPECT_EQ(TakeSeen().back(), kZELEvent_RowActivated);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back(), 1027U);

  // Changing the mode drops the selection, here row 1027 from the double click.
  EXPECT_EQ(Read(tables_->SetRowSelectionMode, table_, kZELRowSelection_Multiple),
            kZELRowSelection_Single);
  EXPECT_EQ(Read(tables_->GetRowSelectionMode, table_), kZELRowSelection_Multiple);
  EXPECT_EQ(Selection(), IDs{});
  EXPECT_OK(tables_->MakeRowSelected(table_, 1027));
  // Neither the change of mode nor a selection made by the program sends an event; those are kept
  // for what the user does.
  EXPECT_EQ(TakeSeen(), Events{});
  Click(PointOnRow(view, "2"), GDK_CONTROL_MASK);
  // Row 1025 was selected last and stands lowest on the screen, yet comes first, since the walk
  // follows the order of adding.
  EXPECT_EQ(Selection(), (IDs{1025, 1027}));
  EXPECT_OK(tables_->MakeRowSelected(table_, 1026));
  EXPECT_EQ(Selection(), (IDs{1025, 1026, 1027}));
  // The mode that the table has already changes nothing.
  EXPECT_EQ(Read(tables_->SetRowSelectionMode, table_, kZELRowSelection_Multiple),
            kZELRowSelection_Multiple);
  EXPECT_EQ(Selection(), (IDs{1025, 1026, 1027}));
  EXPECT_OK(tables_->ClearRowSelection(table_, 1026));
  EXPECT_OK(tables_->DeleteRow(table_, 1025));
  EXPECT_EQ(Selection(), IDs{1027});
  // A walk that deletes the row it stands on ends there.
  EXPECT_EQ(Read(tables_->GetNextRowSelected, table_, 1025), 0U);
  EXPECT_OK(tables_->ClearAllRowSelections(table_));
  EXPECT_EQ(Selection(), IDs{});
  // Clearing a row that is not selected succeeds and changes nothing.
  EXPECT_OK(tables_->ClearRowSelection(table_, 1027));
  EXPECT_FALSE(Read(tables_->IsRowSelected, table_, 1027));
  EXPECT_EQ(Read(tables_->SetRowSelectionMode, table_, kZELRowSelection_None),
            kZELRowSelection_Multiple);
  Click(PointOnRow(view, "1"));
  EXPECT_EQ(SelectedTexts(view), Texts{});
}

// Row IDs start again once all rows are deleted, so the new row has an ID that was used before.
// The old selection must be forgotten with the rows, or the click could pass for no change.
TEST_F(MultiColumnListViewTest, AfterAllRowsHaveGoneAClickSelectsAnew) {
  GtkTreeView* view = FillAndShow();
  Click(PointOnRow(view, "0"));
  EXPECT_OK(tables_->DeleteAllRows(table_));
  AddRow({u"new"});
  Watch(table_, {kZELEvent_SelectionChanged, kZELEvent_CursorMoved});
  Click(PointOnRow(view, "0"));
  EXPECT_EQ(TakeSeen().back(), kZELEvent_SelectionChanged);
  EXPECT_EQ(Selection(), IDs{1025});
}

TEST_F(MultiColumnListViewTest, ASortProcedureOrdersTheRowsByTheirIDs) {
  GtkTreeView* view = FillAndShow();
  std::set<uint32_t> columns;
  sCompare = [&](Table table, uint32_t column, uint32_t a, uint32_t b) {
    EXPECT_EQ(table, table_);
    columns.insert(column);
    // The operands are swapped, so this procedure turns the order of the texts round: its
    // ascending order is c, b, a. That tells it apart from a plain comparison of texts.
    return Cell(b, column).compare(Cell(a, column));
  };
  EXPECT_OK(tables_->SetSortHandler(table_, 1025, Compare));
  EXPECT_OK(tables_->SetSortHandler(table_, 1026, Compare));
  EXPECT_OK(tables_->SetCurrentSortColumn(table_, 1025, true));
  // The table already sorts by its first column in ascending order, so asking for that again sorts
  // nothing and the procedure is not called.
  EXPECT_TRUE(columns.empty());
  EXPECT_OK(tables_->SetCurrentSortColumn(table_, 1025, false));
  // Descending by a reversed comparison gives a, b, c.
  EXPECT_EQ(StoreTexts(view), (Texts{"a", "b", "c"}));
  EXPECT_EQ(std::exchange(columns, {}), std::set{1025U});

  Click(FindLabel(GTK_WIDGET(view), "Size"));
  EXPECT_EQ(StoreTexts(view, 2), (Texts{"3", "2", "1"}));
  EXPECT_EQ(columns, std::set{1026U});
  uint32_t sort_column = 0;
  // A sort by a click on a header is not reported here: the answer is still the program's last
  // choice, column 1025 descending.
  EXPECT_FALSE(Read(tables_->GetCurrentSortColumn, table_, &sort_column));
  EXPECT_EQ(sort_column, 1025U);

  // An exception from the procedure must not escape through the table and GTK; the call still
  // reports success.
  sCompare = [](auto...) -> int32_t { throw 1; };
  EXPECT_OK(tables_->SetCurrentSortColumn(table_, 1025, true));
}

TEST_F(MultiColumnListViewTest, ASortProcedureSetBeforeTheRowsIsUsed) {
  AddColumn();
  // Compares the IDs instead of the texts, with the higher ID first. They are small, so the
  // difference cannot overflow.
  sCompare = [](Table, uint32_t, uint32_t a, uint32_t b) { return int32_t(b) - int32_t(a); };
  EXPECT_OK(tables_->SetSortHandler(table_, 1025, Compare));
  AddRow({u"a"});
  AddRow({u"b"});
  AddRow({u"c"});
  GtkTreeView* view = FindTreeView(ShowWindow());
  // Moves away from the ascending order first, so that the next call is a real change and has to
  // sort.
  EXPECT_OK(tables_->SetCurrentSortColumn(table_, 1025, false));
  // Any flag other than 0 sorts ascending.
  EXPECT_OK(tables_->SetCurrentSortColumn(table_, 1025, 2));
  EXPECT_EQ(StoreTexts(view), (Texts{"c", "b", "a"}));
}

TEST_F(MultiColumnListViewTest, CellsShowPixbufsFromTheImageList) {
  FillAndShow();
  uint32_t state = 0;
  EXPECT_EQ(tables_->AddImageState(table_, 7, red_), kZELErr_Failed);
  EXPECT_EQ(tables_->GetCellImage(table_, 1025, 1026, &state), kZELErr_Failed);
  EXPECT_OK(
      tables_->CreateImageList(table_, kZELImageFormat_ClientDrawn, kIconSide, kIconSide, 24));
  EXPECT_OK(tables_->AddImageState(table_, 7, &state));
  // A list whose pictures the client draws accepts a state, but a cell cannot show one from it.
  EXPECT_EQ(tables_->SetCellImage(table_, 1025, 1026, 7), kZELErr_Failed);

  // Takes the place of the first list, so state 7 has to be added again, this time with a pixbuf.
  EXPECT_OK(tables_->CreateImageList(table_, kZELImageFormat_Pixbuf, kIconSide, kIconSide, 24));
  EXPECT_OK(tables_->AddImageState(table_, 7, red_));
  // Makes a new view necessary, so the picture set next must also survive the rebuilding.
  AddColumn();
  EXPECT_OK(tables_->SetCellImage(table_, 1025, 1026, 7));
  // State 8 was never added. The call succeeds and the cell keeps state 7.
  EXPECT_OK(tables_->SetCellImage(table_, 1025, 1026, 8));
  EXPECT_EQ(Read(tables_->GetCellImage, table_, 1025, 1026), 7U);
  EXPECT_EQ(Read(tables_->GetCellImage, table_, 1026, 1025), 0U);
  // Exactly 8 * 8 = 64 red pixels, so the picture is painted once, whole and in no other cell.
  EXPECT_EQ(CountPixels(FindWindow("Test"), kRed), kIconSide * kIconSide);

  // In a column of texts alone the picture follows the text.
  GtkTreeView* view = FindTreeView(nullptr);
  GtkTreePath* first = gtk_tree_path_new_first();
  GdkRectangle cell{};
  gtk_tree_view_get_cell_area(view, first, gtk_tree_view_get_column(view, 1), &cell);
  gtk_tree_path_free(first);
  EXPECT_EQ(PictureLeadsText(view, kRed, cell.x), false);
}

TEST_F(MultiColumnListViewTest, ADrawProcedureIsAskedOnlyForTheRowsInSight) {
  const uint32_t drawn = AddColumn(kZELColumnKind_CustomDrawn);
  for (int i = 0; i < 100; ++i) AddRow();
  std::set<uint32_t> rows;
  painter_ = [&](uint32_t column, uint32_t row) {
    EXPECT_EQ(column, drawn);
    rows.insert(row);
    // A painter delivers its picture by leaving a pixbuf on the window under this key.
    g_object_set_data(G_OBJECT(FindWindow("Test")), kZELCurrentPixbufKey, red_);
  };
  EXPECT_OK(tables_->SetCustomDrawHandler(table_, drawn, Paint, &painter_));
  EXPECT_OK(tables_->SetRowHeight(table_, 40));
  GtkWidget* window = ShowWindow();
  // 160 pixels of table at 40 a row leave room for four rows, the last of them partly cut off by
  // the header. Emptying the set here makes the next checks count from the scroll on.
  EXPECT_EQ(std::exchange(rows, {}), (std::set{1025U, 1026U, 1027U, 1028U}));
  EXPECT_EQ(sPainted, table_);
  EXPECT_GE(CountPixels(window, kRed), 3 * kIconSide * kIconSide);

  Watch(table_, {kZELEvent_Scrolled});
  // Row 1075 has index 50, far outside the first rows. The row before it must be painted too, as
  // the target comes to the middle and not to the upper edge.
  EXPECT_OK(tables_->MakeRowVisible(table_, 1075));
  EXPECT_GE(CountPixels(window, kRed), 3 * kIconSide * kIconSide);
  EXPECT_TRUE(rows.contains(1075));
  EXPECT_TRUE(rows.contains(1074)) << "the row is centred";
  EXPECT_LE(rows.size(), 5U);
  EXPECT_FALSE(TakeSeen().empty());
  // The old painter refers to the local set of rows, while painter_ outlives this function.
  // Replacing it keeps a later drawing from touching a set that is gone.
  painter_ = [](auto...) {};
}

TEST_F(MultiColumnListViewTest, ARowMadeVisibleBeforeItsTableIsBuiltIsInSight) {
  // Rows added before any column wait for the view; making one visible builds it.
  for (int i = 0; i < 100; ++i) AddRow();
  AddColumn();
  EXPECT_OK(tables_->MakeRowVisible(table_, 1100));
  GtkTreeView* view = FindTreeView(ShowWindow());
  GtkTreePath* first = nullptr;
  GtkTreePath* last = nullptr;
  ASSERT_TRUE(gtk_tree_view_get_visible_range(view, &first, &last));
  const int shown[] = {gtk_tree_path_get_indices(first)[0], gtk_tree_path_get_indices(last)[0]};
  gtk_tree_path_free(first);
  gtk_tree_path_free(last);
  // Row 1100 has index 1100 - 1025 = 75, which must lie between the first and the last index in
  // sight.
  EXPECT_LE(shown[0], 75);
  EXPECT_GE(shown[1], 75);
}

TEST_F(MultiColumnListViewTest, ItsWindowMayBeDestroyedWhileTheUserTypesAhead) {
  Click(PointOnRow(FillAndShow(), "1"));
  // Typing on a focused tree view opens GTK's search entry in a window of its own, which must
  // disappear together with the table's window.
  Type("a");
  ASSERT_NE(FindWidget(nullptr, GTK_TYPE_ENTRY), nullptr);
  DestroyWindow(window_);
  EXPECT_EQ(FindWidget(nullptr, GTK_TYPE_ENTRY), nullptr);
}

TEST_F(MultiColumnListViewTest, ACustomDrawnColumnIsFilledAgainAfterARebuild) {
  const uint32_t drawn = AddColumn(kZELColumnKind_CustomDrawn);
  GtkWidget* shown = ShowWindow();
  painter_ = [&](auto...) { g_object_set_data(G_OBJECT(shown), kZELCurrentPixbufKey, red_); };
  EXPECT_OK(tables_->SetCustomDrawHandler(table_, drawn, Paint, &painter_));
  // Calls for a new view after the handler was set, and the row then builds it. The handler and
  // its pointer must be carried over, or the single cell would stay blank.
  AddColumn();
  AddRow();
  EXPECT_EQ(CountPixels(shown, kRed), kIconSide * kIconSide);
}

// Putting a view into a shown window repaints the window on the spot, so a picture beside the
// table that is waiting to be drawn would be drawn while the view is built; its client may end the
// window there.
TEST_F(MultiColumnListViewTest, ItsWindowMayBeDestroyedByADrawingDueWhenItsViewIsBuilt) {
  // Static, so that the procedure below can use it without capturing: a lambda with captures does
  // not convert to a plain function pointer.
  static std::function<void()> sDraw;
  // The picture may be drawn while the table is being set up, and calling an empty std::function
  // would throw.
  sDraw = [] {};
  const ZELPictureStaticSuite* pictures = NEWEST(ZELPictureStaticSuite);
  const WRZELRect beside{320, 10, 340, 30};
  const ZELPictureStaticRef picture = Read(pictures->Create, pane_, &beside);
  EXPECT_OK(pictures->CreateImageList(picture, kZELImageFormat_ClientDrawn, 16, 16, 8));
  EXPECT_OK(pictures->AddImageState(picture, kZELImageState_Normal, red_));
  const ZELEventProc draw = [](ZELEventInfoRef) { sDraw(); };
  Read(pictures->SetImageListEventHandler, picture, kZELEvent_DrawImageState, draw, nullptr);
  FillAndShow();

  // A new column calls for a new view, which the next row builds.
  AddColumn();
  int draws = 0;
  sDraw = [&] {
    if (++draws == 1) DestroyWindow(window_);
  };
  EXPECT_OK(pictures->RefreshControl(picture));
  AddRow();
  // Adding the row must not paint the waiting picture on the spot. The drawing, and with it the
  // end of the window, comes in Settle.
  EXPECT_EQ(draws, 0);
  Settle();
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(FindWidget(nullptr, GTK_TYPE_TREE_VIEW), nullptr);
  // The function refers to the local counter and must not outlast it.
  sDraw = nullptr;
}

// Every kind of callback, with every kind of damage that it can do.
enum class From {
  kClick,
  kPageDown,
  kScroll,
  kScrollBar,
  kHeaderSort,
  kProgramSort,
  kDraw,
  kResize
};
enum class Damage { kDestroyTable, kDestroyWindow, kDeleteRows, kDeleteColumn };

class TableDamageTest : public MultiColumnListViewTest, public testing::WithParamInterface<From> {
 protected:
  static GtkWidget* ScrollBarOf(GtkTreeView* view) {
    return gtk_scrolled_window_get_vscrollbar(
        GTK_SCROLLED_WINDOW(gtk_widget_get_parent(GTK_WIDGET(view))));
  }
  // Sets the callback up for the parameter's kind of event and then causes that event. It expects
  // the table of IsSurvived, with a drawn column 1027 and more rows than fit.
  void Provoke(GtkTreeView* view, const std::function<void()>& callback) {
    const auto handler = [callback](auto...) { callback(); };
    // The comma runs the callback first and then returns 1, a valid result for a comparison even
    // if the table has ended meanwhile.
    sCompare = [callback](auto...) { return callback(), 1; };
    EXPECT_OK(tables_->SetSortHandler(table_, 1026, Compare));
    switch (GetParam()) {
      case From::kClick:
        On(table_, kZELEvent_SelectionChanged, handler);
        return Click(PointOnRow(view, "1"));
      case From::kPageDown:
        // Selects a row before the handler is attached, so that the key press is what provokes the
        // callback.
        Click(PointOnRow(view, "1"));
        On(table_, kZELEvent_SelectionChanged, handler);
        return PressKey(GDK_Page_Down);
      case From::kScroll:
        On(table_, kZELEvent_Scrolled, handler);
        return Click(PointOnRow(view, "1"), 0, kWheelDown);
      case From::kScrollBar:
        // The scroll bar pages down from inside its own handler of the press.
        On(table_, kZELEvent_Scrolled, handler);
        return DoubleClick(CenterOf(ScrollBarOf(view)));
      case From::kHeaderSort: return Click(FindLabel(GTK_WIDGET(view), "Size"));
      case From::kProgramSort:
        EXPECT_OK(tables_->SetCurrentSortColumn(table_, 1026, true));
        return Settle();
      case From::kResize:
        // Scrolls away from the top first. Growing to 2000 pixels then makes room for all 33 rows,
        // some 600 pixels at 18 each, so the view has to scroll back while it is being resized.
        Click(PointOnRow(view, "1"), 0, kWheelDown);
        On(table_, kZELEvent_Scrolled, handler);
        gtk_widget_set_size_request(gtk_widget_get_parent(GTK_WIDGET(view)), 300, 2000);
        return Settle();
      case From::kDraw:
        painter_ = handler;
        EXPECT_OK(tables_->SetCustomDrawHandler(table_, 1027, Paint, &painter_));
        gtk_widget_queue_draw(gtk_widget_get_parent(GTK_WIDGET(view)));
        return Settle();
    }
  }

  void Do(Damage damage) {
    if (damage == Damage::kDestroyTable) tables_->Destroy(table_);
    // window_ is emptied before the window ends, which tells the test afterwards that there is
    // nothing left to destroy.
    if (damage == Damage::kDestroyWindow) DestroyWindow(std::exchange(window_, nullptr));
    if (damage == Damage::kDeleteRows) tables_->DeleteAllRows(table_);
    if (damage == Damage::kDeleteColumn) tables_->DeleteColumn(table_, 1026);
  }
};

TEST_P(TableDamageTest, IsSurvived) {
  // Ends the fixture's own window so that the count below is taken without one. Each round then
  // makes its own window and table and must return to that count.
  DestroyWindow(window_);
  const size_t widgets = LiveWidgetCount();
  for (const Damage damage : {Damage::kDestroyTable, Damage::kDestroyWindow, Damage::kDeleteRows,
                              Damage::kDeleteColumn}) {
    SCOPED_TRACE(static_cast<int>(damage));
    window_ = NewWindow(window_ids_.kStyle_DocumentWindow, u"Test");
    table_ = Read(tables_->Create, MainPane(window_), &kBounds, 0);
    const WRZELRect below{10, 200, 200, 230};
    // Gives GTK another widget to paint after the table, so a drawing pass goes on after the
    // damage is done.
    Read(NEWEST(ZELPushButtonSuite)->Create, MainPane(window_), &below, W(u"Next to be painted"));
    FillAndShow();
    AddColumn(kZELColumnKind_CustomDrawn);
    // More rows than fit, since paging and scrolling need somewhere to go.
    for (int i = 0; i < 30; ++i) AddRow();
    Settle();

    Watch(table_, {kZELEvent_Destroy});
    int calls = 0;
    Provoke(FindTreeView(nullptr), [&] {
      // Does the damage in the first call and merely counts the later ones, which may still come
      // when the table itself has survived.
      if (calls++ == 0) Do(damage);
    });
    // Without a single call the damage was never done and the checks below would prove nothing.
    EXPECT_GT(calls, 0);
    // Nothing is heard of a table after its end.
    if (damage == Damage::kDestroyTable || damage == Damage::kDestroyWindow) {
      EXPECT_EQ(calls, 1);
    }
    if (window_) DestroyWindow(window_);
    Settle();
    // The table reports its end exactly once, whether it ended in the callback or with the window
    // afterwards.
    EXPECT_EQ(TakeSeen(), Events{kZELEvent_Destroy});
    EXPECT_EQ(LiveWidgetCount(), widgets);
  }
}

INSTANTIATE_TEST_SUITE_P(InCallbacks, TableDamageTest,
                         testing::Values(From::kClick, From::kPageDown, From::kScroll,
                                         From::kScrollBar, From::kHeaderSort, From::kProgramSort,
                                         From::kDraw, From::kResize));

}  // namespace

namespace {

// A handler other than the table's own, such as a host's, ends the window while GTK has yet to
// handle the click on the table: the view must stay whole until GTK has finished with the click.
TEST_F(MultiColumnListViewTest, ItsWindowMayBeDestroyedByAnotherHandlerOfAClickOnIt) {
  GtkTreeView* view = FillAndShow();
  std::function<void()> destroy_window = [this] { DestroyWindow(window_); };
  // The plus turns the lambda into a plain function pointer, which G_CALLBACK can cast. The
  // function to call arrives as the signal's user data, so it must live until the click is over.
  const auto destroy = +[](GtkWidget* clicked, GdkEvent*, std::function<void()>* destroy) {
    (*destroy)();
    // Right after the window's end the view is hidden but still realized: GTK goes on to use its
    // windows for this click. It is gone once Settle has run.
    EXPECT_FALSE(gtk_widget_get_visible(clicked));
    EXPECT_TRUE(gtk_widget_get_realized(clicked));
    // FALSE lets the signal go on to GTK's own handling of the press, which is the part that needs
    // the view whole.
    return FALSE;
  };
  g_signal_connect(view, "button-press-event", G_CALLBACK(destroy), &destroy_window);
  Click(PointOnRow(view, "1"));
  Settle();
  EXPECT_EQ(FindWidget(nullptr, GTK_TYPE_TREE_VIEW), nullptr);
}

}  // namespace
