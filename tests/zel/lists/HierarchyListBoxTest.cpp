/*
 * Drives the hierarchical list box by mouse, keyboard and program, and compares the rows GTK
 * shows, the selection the box reports and the events its handlers get. Many tests start from the
 * same small tree and collect events in row_events_. Take() returns them and empties the record,
 * so calling it before an action drops what the preparation caused. Rows are addressed by GTK tree
 * paths, where "1:0" is the first child of the second row. Some tests go through the suite's
 * function table, and the last ones delete rows or destroy the list inside a handler.
 */
#include "zel/source/common/HierarchyListBox.h"

#include "kiv/ZELHierarchyListBoxSuite.h"
#include "kiv/ZELImageSuite.h"
#include "tests/support/ShownLists.h"
#include "tests/support/ToolkitTest.h"
#include "wrzel/source/APIRefUtil.h"
#include "zel/source/common/PushButton.h"
#include "zel/source/common/Window.h"

namespace {

using WRZEL::APIRefUtil::APIRefToPointer;
using WRZEL::APIRefUtil::PointerToAPIRef;
using Box = ZEL::HierarchyListBox;
using RowEvents = std::vector<std::pair<uint32_t, void*>>;

// The list is 200 wide and 160 high, so the 30 to 50 rows that some tests add do not fit and it
// has to scroll.
constexpr NRect kBounds{10, 100, 210, 260};
constexpr uint32_t kSelected = ZEL::kEvent_SelectionChanged;
constexpr uint32_t kMoved = ZEL::kEvent_CursorMoved;

class HierarchyListBoxTest : public ToolkitTest {
 protected:
  // a, b {b1, b2 {x}}, c, d
  void Make(const std::vector<ZEL::ID>& styles) {
    box_ = new Box(APIRefToPointer(pane_), kBounds, styles);
    a_ = Add(nullptr, L"a");
    b_ = Add(nullptr, L"b");
    b1_ = Add(b_, L"b1");
    b2_ = Add(b_, L"b2");
    x_ = Add(b2_, L"x");
    d_ = Add(nullptr, L"d");
    // Added last but placed third, so the order of adding differs from the order on screen. The
    // top-level paths are 0 for a, 1 for b, 2 for c and 3 for d.
    c_ = box_->InsertListItem(nullptr, L"c", 2);
    view_ = FindTreeView(ShowWindow());
    // Connected after the tree is built and shown, so neither leaves an event behind. A test that
    // sets its own handler for one of these numbers takes the place of this one.
    for (const uint32_t event : Events{kSelected, kMoved, ZEL::kEvent_RowActivated}) {
      box_->SetEventHandler(event, [this](ZEL::EventInfo& info) {
        row_events_.emplace_back(info.GetEvent(), info.GetMenuItem());
      });
    }
  }
  void MakeSingle() { Make({Box::kStyle_SingleSelection}); }
  void* Add(void* parent, const wchar_t* text) { return box_->InsertListItem(parent, text, -1); }
  // Leaves the record empty, so the next call returns just what has happened since.
  RowEvents Take() { return std::exchange(row_events_, {}); }

  Box* box_ = nullptr;
  GtkTreeView* view_ = nullptr;
  void *a_, *b_, *b1_, *b2_, *x_, *c_, *d_;
  RowEvents row_events_;
};

TEST_F(HierarchyListBoxTest, KeepsATreeOfTexts) {
  MakeSingle();
  // A surrogate pair, which must reach GTK as one UTF-8 character and come back as the same two
  // units.
  box_->SetListItemText(b1_, L"\xD83D\xDE00");
  // Any negative index appends, not just -1.
  box_->InsertListItem(b_, L"last", -7);
  EXPECT_EQ(StoreTexts(view_), (Texts{"a", "b", "\U0001F600", "b2", "x", "last", "c", "d"}));
  std::wstring text;
  box_->GetListItemText(b1_, text);
  EXPECT_EQ(text, L"\xD83D\xDE00");
  EXPECT_EQ(box_->GetParentListItem(x_), b2_);
  EXPECT_EQ(box_->GetParentListItem(a_), nullptr);
  EXPECT_EQ(box_->GetListItem(b_, 1), b2_);
  EXPECT_EQ(box_->GetListItem(b_, 3), nullptr);
  // An index outside the children, on either side, gives null and does not throw.
  EXPECT_EQ(box_->GetListItem(b_, -1), nullptr);

  box_->DeleteListItem(b_, 0, false);
  // Deleting b took its whole branch along, so x_ is a stale handle by now. Deleting it again does
  // nothing, while reading its text throws.
  box_->DeleteListItem(x_, 0, false);
  EXPECT_EQ(StoreTexts(view_), (Texts{"a", "c", "d"}));
  EXPECT_EQ(box_->GetListItem(nullptr, 1), c_);
  EXPECT_THROW(box_->GetListItemText(x_, text), std::runtime_error);
}

TEST_F(HierarchyListBoxTest, AClickSendsTheSelectionThenTheCursor) {
  MakeSingle();
  // Puts the selection on another row first, so that the click on b is a change and sends events.
  Click(PointOnRow(view_, "0"));
  for (const bool multiple : {false, true}) {
    box_->SetMultipleSelectionStyle(multiple);
    Take();
    Click(PointOnRow(view_, "1"));
    EXPECT_EQ(Take(), (RowEvents{{kSelected, b_}, {kMoved, b_}}));
    // The branch of b is closed, so the next row down is c and not b1.
    PressKey(GDK_Down);
    EXPECT_EQ(Take(), (RowEvents{{kSelected, c_}, {kMoved, c_}}));
    DoubleClick(PointOnRow(view_, "3"));
    // The double click selects the row as well, so only the last event is compared.
    EXPECT_EQ(Take().back(), RowEvents::value_type(ZEL::kEvent_RowActivated, d_));
  }
}

// A list made for one row keeps it, as GTK's browse mode does. Switched to one row later, it lets
// a Control-click take the row away.
TEST_F(HierarchyListBoxTest, AControlClickTakesTheOnlySelectedRowAwayOnlyOnceSwitchedToOne) {
  MakeSingle();
  const auto control_click_on_selected = [&] {
    box_->SelectListItem(a_, true);
    Click(PointOnRow(view_, "0"), GDK_CONTROL_MASK);
    return SelectedTexts(view_);
  };
  EXPECT_EQ(control_click_on_selected(), Texts{"a"});
  // The list takes one row already. The call still counts as a switch and changes what a
  // Control-click does.
  box_->SetMultipleSelectionStyle(false);
  EXPECT_EQ(control_click_on_selected(), Texts{});
}

TEST_F(HierarchyListBoxTest, SeveralRowsStaySelectedTogether) {
  Make({});
  // Opens b but not b2, so x stays out of sight throughout this test.
  box_->ExpandHierarchy(b_, true);
  box_->SelectListItem(c_, true);
  box_->SelectListItem(b2_, true);
  Take();
  box_->SelectListItem(a_, true);
  EXPECT_EQ(Take(), (RowEvents{{kSelected, a_}, {kMoved, a_}}));
  // The rows come back in the order of the tree, not in the order they were selected: a was
  // selected last but comes first.
  EXPECT_EQ(box_->GetSelectedListItems(), (std::vector{a_, b2_, c_}));

  // The range runs from the cursor, which the last selection left on a, to b1. It replaces the old
  // selection, so b2 and c drop out.
  Click(PointOnRow(view_, "1:0"), GDK_SHIFT_MASK);
  EXPECT_EQ(SelectedTexts(view_), (Texts{"a", "b", "b1"}));
  // Of the rows selected together, the one added last is named.
  EXPECT_EQ(Take(), (RowEvents{{kMoved, b1_}, {kSelected, b1_}}));
  box_->EnableListItem(c_, false);
  PressKey(GDK_a, GDK_CONTROL_MASK);
  // Selecting everything passes over c, which is disabled, and x, whose branch is closed.
  EXPECT_EQ(box_->GetSelectedListItems(), (std::vector{a_, b_, b1_, b2_, d_}));

  Take();
  box_->DeleteListItem(b_, 0, false);
  // Three selected rows go with the branch, b, b1 and b2, but one event is sent. It names a row
  // that is still selected.
  EXPECT_EQ(Take(), (RowEvents{{kSelected, a_}}));
  EXPECT_EQ(SelectedTexts(view_), (Texts{"a", "d"}));
}

TEST_F(HierarchyListBoxTest, ADeletedRowLeavesTheSelectionThatTheCursorReports) {
  Make({});
  Click(PointOnRow(view_, "0"));
  // Control moves the cursor alone.
  PressKey(GDK_Down, GDK_CONTROL_MASK);
  // Now a is selected while the cursor stands on b.
  Take();
  box_->DeleteListItem(a_, 0, false);
  EXPECT_EQ(SelectedTexts(view_), Texts{});
  // The selection has become empty, yet no event tells of it until the cursor moves.
  EXPECT_EQ(Take(), RowEvents{});
  PressKey(GDK_Down, GDK_CONTROL_MASK);
  // The cursor went from b to c with nothing selected, so there is no selection event.
  EXPECT_EQ(Take(), (RowEvents{{kMoved, c_}}));
}

TEST_F(HierarchyListBoxTest, SomeSelectionsAreRefused) {
  MakeSingle();
  box_->SelectListItem(a_, true);
  Take();
  // The branch that holds x is closed, so the call is refused and a stays selected.
  box_->SelectListItem(x_, true);
  box_->Enable(false);
  // A disabled list refuses both selecting and deselecting by program.
  box_->SelectListItem(c_, true);
  box_->DeSelectAll();
  box_->Enable(true);
  EXPECT_EQ(SelectedTexts(view_), Texts{"a"});
  EXPECT_EQ(Take(), RowEvents{});

  // The index is that of the disabled row in the order of adding, and means nothing to a tree.
  box_->EnableListItem(b_, false);
  box_->DeleteListItem(c_, 2, false);
  Click(PointOnRow(view_, "1"));
  // A click on a disabled row does not select it, and it also takes the selection away from a.
  EXPECT_EQ(SelectedTexts(view_), Texts{});
  box_->EnableListItem(b_, true);
  Click(PointOnRow(view_, "1"));
  EXPECT_TRUE(box_->IsListItemSelected(b_));

  // Only the list's own state counts: a disabled pane around it leaves selecting by program alone.
  APIRefToPointer(pane_)->Enable(false);
  box_->SelectListItem(a_, true);
  APIRefToPointer(pane_)->Enable(true);
  EXPECT_EQ(SelectedTexts(view_), Texts{"a"});
}

TEST_F(HierarchyListBoxTest, DeletingTheSelectedRowSelectsItsNextSibling) {
  MakeSingle();
  box_->SelectListItem(c_, true);
  Take();
  box_->DeleteListItem(c_, 0, false);
  // More events may follow, but the first must name the row that takes over.
  EXPECT_EQ(Take().front(), RowEvents::value_type(kSelected, d_));
  EXPECT_EQ(SelectedTexts(view_), Texts{"d"});
  box_->DeleteListItem(d_, 0, false);
  // No sibling follows d, and the selection does not fall back to a row above it.
  EXPECT_EQ(SelectedTexts(view_), Texts{});
}

TEST_F(HierarchyListBoxTest, ArrowsOpenAndCloseBranchesAndReturnGoesToTheDefaultButton) {
  MakeSingle();
  const ZELPushButtonRef button = NewButton(pane_, u"OK");
  APIRefToPointer(window_)->SetDefaultItem(APIRefToPointer(button));
  Watch(button, {ZEL::kEvent_Commit});

  Click(PointOnRow(view_, "1"));
  PressKey(GDK_Right);
  // Right opens the whole branch below b, not just its first level.
  EXPECT_TRUE(box_->IsHierarchyExpanded(b2_));
  Click(PointOnRow(view_, "1:1"));
  // The first Left closes b2 and leaves it selected. The next one finds b2 closed already, so it
  // closes the parent and selects it. On b, closed and at the top level, Left does nothing more.
  PressKey(GDK_Left);
  EXPECT_FALSE(box_->IsHierarchyExpanded(b2_));
  EXPECT_TRUE(box_->IsListItemSelected(b2_));
  PressKey(GDK_Left);
  EXPECT_FALSE(box_->IsHierarchyExpanded(b_));
  EXPECT_EQ(SelectedTexts(view_), Texts{"b"});
  PressKey(GDK_Left);
  EXPECT_FALSE(box_->IsHierarchyExpanded(b_));
  EXPECT_EQ(SelectedTexts(view_), Texts{"b"});

  Take();
  PressKey(GDK_Return);
  EXPECT_TRUE(WaitUntil([&] { return !TakeSeen().empty(); }));
  // Return goes to the default button and does not activate the row.
  EXPECT_EQ(Take(), RowEvents{});
  // The keypad keys must do the same as the main ones. Right opens b2 again, although it was
  // closed on its own before.
  PressKey(GDK_KP_Right);
  EXPECT_TRUE(box_->IsHierarchyExpanded(b2_));
  PressKey(GDK_KP_Left);
  EXPECT_FALSE(box_->IsHierarchyExpanded(b_));
  EXPECT_EQ(SelectedTexts(view_), Texts{"b"});
  PressKey(GDK_KP_Enter);
  EXPECT_TRUE(WaitUntil([&] { return !TakeSeen().empty(); }));
  EXPECT_EQ(Take(), RowEvents{});
}

TEST_F(HierarchyListBoxTest, StaysAtItsTopUntilItIsScrolled) {
  MakeSingle();
  void* last = nullptr;
  for (int i = 0; i < 50; ++i) last = Add(nullptr, L"more");
  Settle();
  Click(PointOnRow(view_, "0"), 0, kWheelDown);
  EXPECT_FALSE(box_->IsListItemVisible(a_));
  // Row a is out of sight, so the wheel is turned over the middle of the view. Back at the top,
  // the list must stay there when a row is put in front.
  Click(CenterOf(GTK_WIDGET(view_)), 0, kWheelUp);
  void* first = box_->InsertListItem(nullptr, L"first", 0);
  Settle();
  EXPECT_TRUE(box_->IsListItemVisible(first));
  EXPECT_GT(box_->GetListItemHeight(), 0);
  EXPECT_TRUE(box_->IsListItemVisible(a_));
  // Its branch is closed, so x has no place on screen at all.
  EXPECT_FALSE(box_->IsListItemVisible(x_));
  EXPECT_FALSE(box_->IsListItemVisible(last));

  Watch(box_, {ZEL::kEvent_Scrolled});
  box_->MakeListItemVisible(last);
  Settle();
  EXPECT_FALSE(box_->IsListItemVisible(a_));
  EXPECT_TRUE(box_->IsListItemVisible(last));
  // Scrolling by program is reported as well.
  EXPECT_FALSE(TakeSeen().empty());
}

TEST_F(HierarchyListBoxTest, ARowSelectedBeforeShowingComesIntoSight) {
  box_ = new Box(APIRefToPointer(pane_), kBounds, {Box::kStyle_SingleSelection});
  std::vector<void*> rows;
  for (int i = 0; i < 50; ++i) rows.push_back(Add(nullptr, L"row"));
  // The list has no place on screen yet, so bringing row 30 into sight has to wait until the
  // window is shown.
  box_->SelectListItem(rows[30], true);
  ShowWindow();
  EXPECT_TRUE(box_->IsListItemVisible(rows[30]));
}

// Measuring the list again, as a new row makes it do, scrolls it down towards a selected row that
// lies below the view.
TEST_F(HierarchyListBoxTest, ASelectedRowBelowTheViewScrollsTheListDownWhenItGrows) {
  MakeSingle();
  std::vector<void*> rows;
  for (int i = 0; i < 40; ++i) rows.push_back(Add(nullptr, L"row"));
  box_->SelectListItem(rows[30], true);
  Settle();
  // Scrolls back to the top behind the list's back, which leaves the selected row selected but
  // below the view.
  gtk_adjustment_set_value(gtk_tree_view_get_vadjustment(view_), 0);
  Settle();
  EXPECT_FALSE(box_->IsListItemVisible(rows[30]));
  Add(nullptr, L"one more");
  Settle();
  // The test asks only that the list has moved down, not that the selected row is in sight again.
  EXPECT_GT(gtk_adjustment_get_value(gtk_tree_view_get_vadjustment(view_)), 0);
}

TEST_F(HierarchyListBoxTest, TheSuiteMakesListsWithEditableLabelsButNoImages) {
  const auto* lists = NEWEST(ZELHierarchyListBoxSuite);
  ZELHierarchyListBoxIDConstants1 ids{};
  // A record of 32-bit references is too short for this one.
  EXPECT_EQ(lists->GetIDConstants(&ids, 1, sizeof ids / 2), kZELErr_BadArgument);
  // The refused call has written nothing into the record.
  EXPECT_EQ(ids.kStyle_ShowSelection, nullptr);
  EXPECT_OK(lists->GetIDConstants(&ids, 1, 32));
  EXPECT_EQ(*APIRefToPointer(ids.kStyle_EditLabels), ZEL::ID("Style_HierarchyListBoxEditLabels"));

  const ZELHierarchyListBoxRef list = Read(lists->Create, pane_, &kBounds, false, true);
  // This list was made without images, so it cannot be given an image list later.
  EXPECT_EQ(lists->CreateImageList(list, kZELImageFormat_Pixbuf, 8, 8, 24), kZELErr_Failed);
  box_ = APIRefToPointer(list);
  Add(nullptr, L"old label");
  view_ = FindTreeView(ShowWindow());
  Click(PointOnRow(view_, "0"));
  // The first click may just select the row. Editing then starts with a click on the row that is
  // already selected.
  if (!FindWidget(nullptr, GTK_TYPE_ENTRY)) Click(PointOnRow(view_, "0"));
  Type("new");
  PressKey(GDK_Return);
  // The typed text replaces the old label and is not added to it.
  EXPECT_EQ(StoreTexts(view_), Texts{"new"});
}

TEST_F(HierarchyListBoxTest, EntriesShowImagesAndTheSuiteChecksItsNumbers) {
  Make({Box::kStyle_TextImageStyle});
  const auto* lists = NEWEST(ZELHierarchyListBoxSuite);
  const ZELHierarchyListBoxRef list = PointerToAPIRef(box_);
  // The suite takes row handles as integers.
  const auto entry = reinterpret_cast<uintptr_t>(c_);
  GdkPixbuf* red = gdk_pixbuf_new(GDK_COLORSPACE_RGB, false, 8, 8, 8);
  gdk_pixbuf_fill(red, 0xFF0000FF);
  // Neither adding an image nor assigning one works until the image list exists.
  EXPECT_EQ(lists->AddImageState(list, 5, red), kZELErr_Failed);
  EXPECT_EQ(lists->SetImage(list, entry, 5), kZELErr_Failed);
  EXPECT_OK(lists->CreateImageList(list, kZELImageFormat_Pixbuf, 8, 8, 24));
  EXPECT_EQ(lists->AddImageState(list, 5, nullptr), kZELErr_BadArgument);
  EXPECT_OK(lists->AddImageState(list, 5, red));
  // The test drops its reference here, so the list must be able to draw the image without it.
  g_object_unref(red);

  EXPECT_EQ(Read(lists->GetImage, list, entry), 0U);
  EXPECT_OK(lists->SetImage(list, entry, 5));
  EXPECT_OK(lists->SetImage(list, entry, 6));
  // State 6 was never added. Setting it reports success but leaves the row with image 5.
  EXPECT_EQ(Read(lists->GetImage, list, entry), 5U);
  EXPECT_EQ(lists->GetImage(list, entry, nullptr), kZELErr_BadArgument);
  // All 8 by 8 pixels of the red image are on screen, once and unscaled.
  EXPECT_EQ(CountPixels(GTK_WIDGET(view_), 0xFF0000), 64);
  EXPECT_EQ(PictureLeadsText(view_, 0xFF0000), true);
  // The number 1 is not the handle of a row.
  EXPECT_EQ(lists->SetImage(list, 1, 5), kZELErr_Failed);
}

TEST_F(HierarchyListBoxTest, RowsShowTheListsFontAndHideWithIt) {
  MakeSingle();
  box_->SetFont(1);
  EXPECT_EQ(TextWeightOf(view_), PANGO_WEIGHT_BOLD);
  EXPECT_EQ(gtk_frame_get_shadow_type(GTK_FRAME(FindWidget(nullptr, GTK_TYPE_FRAME))),
            GTK_SHADOW_IN);

  box_->SetVisibility(false);
  // The frame is a widget around the list, and it must not stay behind empty.
  EXPECT_FALSE(gtk_widget_get_visible(FindWidget(nullptr, GTK_TYPE_FRAME)));
}

TEST_F(HierarchyListBoxTest, AListWithoutRowsRefusesTheFocus) {
  box_ = new Box(APIRefToPointer(pane_), kBounds, {Box::kStyle_SingleSelection});
  const auto item = AsItem(PointerToAPIRef(static_cast<ZEL::Item*>(box_)));
  ShowWindow();
  EXPECT_EQ(items_->SetFocus(item, 1), kZELErr_FocusRefused);
  Add(nullptr, L"a");
  // One row is enough for the list to take the focus.
  EXPECT_OK(items_->SetFocus(item, 1));
}

TEST_F(HierarchyListBoxTest, AHandlerMayDeleteTheRowOrDestroyTheList) {
  // Three ways to change the selection: by mouse, by key and by program. GTK or the list is still
  // at work when the handler runs in each of them.
  const std::function<void()> actions[] = {
      [&] { Click(PointOnRow(view_, "1")); },
      [&] { PressKey(GDK_Page_Down); },
      [&] { box_->SelectListItem(b_, true), Settle(); },
  };
  // Counted before the first list exists. Each round has to come back to this number, so a widget
  // left behind fails the test.
  const size_t widgets = LiveWidgetCount();
  for (const bool multiple : {false, true}) {
    for (const bool destroy : {false, true}) {
      for (const auto& act : actions) {
        SCOPED_TRACE(testing::Message() << multiple << destroy << &act - actions);
        MakeSingle();
        box_->SetMultipleSelectionStyle(multiple);
        // Every action then moves the selection away from this row and so sends the event.
        Click(PointOnRow(view_, "0"));
        bool done = false;
        box_->SetEventHandler(kSelected, [&](ZEL::EventInfo& info) {
          // Deleting the selected row selects another one, which calls this handler again. Without
          // the guard it would go on deleting rows. The flag is set before the list may go.
          if (std::exchange(done, true)) return;
          destroy ? box_->Destroy() : box_->DeleteListItem(info.GetMenuItem(), 0, false);
        });
        act();
        ASSERT_TRUE(done);
        if (!destroy) box_->Destroy();
        Settle();
        EXPECT_EQ(LiveWidgetCount(), widgets);
      }
    }
  }
}

// The scroll bar pages from inside its own handler of the press, and goes on with it afterwards.
TEST_F(HierarchyListBoxTest, AHandlerOfAScrollBarsPageMayDestroyTheListOrItsWindow) {
  // The fixture's own window goes first, so that the count does not include it. Each round makes a
  // new window and destroys it.
  DestroyWindow(window_);
  const size_t widgets = LiveWidgetCount();
  for (const bool whole_window : {false, true}) {
    SCOPED_TRACE(whole_window);
    window_ = NewWindow(window_ids_.kStyle_DocumentWindow, u"Test");
    pane_ = MainPane(window_);
    MakeSingle();
    for (int i = 0; i < 30; ++i) Add(nullptr, L"more");
    Settle();
    int calls = 0;
    box_->SetEventHandler(ZEL::kEvent_Scrolled, [&](ZEL::EventInfo&) {
      // The window pointer is cleared as the window goes, so the check after the click does not
      // destroy it twice.
      if (calls++ == 0)
        whole_window ? DestroyWindow(std::exchange(window_, nullptr)) : box_->Destroy();
    });
    DoubleClick(CenterOf(gtk_scrolled_window_get_vscrollbar(
        GTK_SCROLLED_WINDOW(gtk_widget_get_parent(GTK_WIDGET(view_))))));
    // The second press of the double click comes after the list has gone and must not reach the
    // handler.
    EXPECT_EQ(calls, 1);
    if (window_) DestroyWindow(window_);
    Settle();
    EXPECT_EQ(LiveWidgetCount(), widgets);
  }
  // No window is left after the loop, so the fixture gets one back.
  window_ = NewWindow(window_ids_.kStyle_DocumentWindow, u"Test");
}

// BackSpace selects the parent row, which the client hears of before GTK has finished the key.
TEST_F(HierarchyListBoxTest, AHandlerMayEmptyTheListThatBackSpaceMovesUpIn) {
  MakeSingle();
  void* last = nullptr;
  for (int i = 0; i < 50; ++i) last = Add(b_, L"more");
  box_->ExpandHierarchy(b_, true);
  box_->MakeListItemVisible(last);
  Settle();
  // Two children come before the 50 new ones, so the last has index 51.
  Click(PointOnRow(view_, "1:51"));
  ASSERT_TRUE(box_->IsListItemSelected(last));
  // With b out of sight, BackSpace has to scroll to it as well as select it, which gives GTK more
  // to do with rows that the handler is about to delete.
  ASSERT_FALSE(box_->IsListItemVisible(b_));

  bool emptied = false;
  box_->SetEventHandler(kSelected, [&](ZEL::EventInfo& info) {
    // The deletions below can change the selection again, so only the first event that names b is
    // acted on.
    if (info.GetMenuItem() != b_ || std::exchange(emptied, true)) return;
    for (void* row : {a_, b_, c_, d_}) box_->DeleteListItem(row, 0, false);
  });
  PressKey(GDK_BackSpace);
  Settle();
  EXPECT_TRUE(emptied);
  EXPECT_EQ(StoreTexts(view_), Texts{});
}

}  // namespace
