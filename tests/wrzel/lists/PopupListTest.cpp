/*
 * Drives a pop-up list from both sides: the suite's procedures change it as a client would, while
 * simulated keys and clicks act on the GTK widgets that show it. The fixture builds one pop-up
 * with the entries A, B and C and shows its window before a test body runs. Tests then open the
 * list and compare three things that can differ: the text in the box, the entry that the suite
 * reports as selected, and the events sent.
 */
#include "kiv/ZELPopupListSuite.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/ShownLists.h"
#include "tests/support/ToolkitTest.h"

// Last, because its macros clash with names in GoogleTest.
#include <X11/Xlib.h>

namespace {

// Lies past the end of the list, and an insert there goes last, so the three inserts of the
// fixture leave A, B, C in that order.
constexpr uint32_t kAppend = 0xFFFFFFFF;
constexpr uint32_t kCommit = kZELEvent_Commit;

class PopupListTest : public ToolkitTest {
 protected:
  // The default member initialisers have already run here, so popups_ is ready for Create. The
  // text given to Create does not reach the box, which stays empty until an entry is chosen or
  // set.
  PopupListTest() {
    const WRZELRect bounds = NextRow();
    popup_ = Read(popups_->Create, pane_, &bounds, W(u"not shown"));
    for (const char16_t* text : {u"A", u"B", u"C"}) Insert(text, kAppend);
    shown_ = ShowWindow();
  }

  void Insert(const char16_t* text, uint32_t index) {
    EXPECT_OK(popups_->InsertPopupListEntry(popup_, W(text), index, false, true));
  }
  void Select(const char16_t* text) { EXPECT_OK(popups_->SetSelectedMenuText(popup_, W(text))); }
  // The '?' is there so that an empty answer has to be written: a call that left the buffer alone
  // would return "?" and fail the comparisons with an empty string.
  std::u16string Selected() {
    uint16_t buffer[8] = {'?', 0};
    EXPECT_OK(popups_->GetSelectedMenuText(popup_, buffer));
    return FromW(buffer);
  }
  GtkTreeView* Open() {
    ClickComboArrow(shown_);
    return FindTreeView(OpenPopup());
  }
  // The handler takes the event without asking for it to propagate, so no SelectionChanged follows
  // a commit that is counted here.
  void CountCommits() {
    On(popup_, kCommit, [this](auto) { ++commits_; });
  }

  const ZELPopupListSuite* const popups_ = NEWEST(ZELPopupListSuite);
  ZELPopupListRef popup_ = nullptr;
  GtkWidget* shown_ = nullptr;
  int commits_ = 0;
};

TEST_F(PopupListTest, TheKeyboardChoosesAndCommitsOnce) {
  CountCommits();
  Watch(popup_, {kZELEvent_SelectionChanged});
  Select(u"A");
  Open();
  PressKey(GDK_Down);
  // Moving in the open list already changes the box from A to B, but the entry is not committed
  // before Return.
  EXPECT_EQ(ComboText(shown_), "B");
  EXPECT_EQ(commits_, 0);
  PressKey(GDK_Return);
  EXPECT_FALSE(OpenPopup());
  EXPECT_EQ(ComboText(shown_), "B");
  EXPECT_EQ(Selected(), u"B");
  EXPECT_EQ(commits_, 1);

  // Return has two roles: it commits in an open list and opens a closed one. Escape closes the
  // list without a commit, so the count stays at 1.
  for (const unsigned opener : {GDK_Down, GDK_Return}) {
    PressKey(opener);
    ASSERT_TRUE(OpenPopup());
    PressKey(GDK_Escape);
    EXPECT_FALSE(OpenPopup());
  }
  EXPECT_EQ(commits_, 1);
  EXPECT_EQ(TakeSeen(), Events{});
}

TEST_F(PopupListTest, ItsTextIsAComboBoxForAssistiveTechnology) {
  GtkWidget* text = FindWidget(shown_, GTK_TYPE_TEXT_VIEW);
  EXPECT_EQ(atk_object_get_role(gtk_widget_get_accessible(text)), ATK_ROLE_COMBO_BOX);
}

// A click on the arrow brings the keyboard to the text, which shows no caret.
TEST_F(PopupListTest, TheArrowTakesTheFocusToTheText) {
  const ZELPushButtonRef other = NewButton(pane_, u"Other");
  EXPECT_OK(items_->SetFocus(AsItem(other), true));
  Open();
  PressKey(GDK_Escape);
  GtkWidget* text = FindWidget(shown_, GTK_TYPE_TEXT_VIEW);
  EXPECT_TRUE(gtk_widget_has_focus(text));
  EXPECT_FALSE(gtk_text_view_get_cursor_visible(GTK_TEXT_VIEW(text)));
  // A dotted ring shows while the text has the focus, and only then.
  const auto ring = [text] { return PixelAt(PointIn(text, 1, 1)); };
  EXPECT_EQ(ring(), 0x000000u);
  EXPECT_OK(items_->SetFocus(AsItem(other), true));
  EXPECT_NE(ring(), 0x000000u);
}

TEST_F(PopupListTest, AnUnhandledCommitIsFollowedBySelectionChanged) {
  Watch(popup_, {kCommit, kZELEvent_SelectionChanged});
  Click(CenterOf(FindWidget(shown_, GTK_TYPE_TEXT_VIEW)));
  // Rows are named by their index from 0, so "2" is C.
  Click(PointOnRow(FindTreeView(OpenPopup()), "2"));
  EXPECT_FALSE(OpenPopup());
  EXPECT_EQ(Selected(), u"C");
  EXPECT_EQ(TakeSeen(), (Events{kCommit, kZELEvent_SelectionChanged}));

  Open();
  // A click outside the list closes it as Escape does, with no event.
  Click(PointIn(shown_, 300, 300));
  EXPECT_FALSE(OpenPopup());
  EXPECT_EQ(TakeSeen(), Events{});
}

TEST_F(PopupListTest, OpeningSelectsNothingByItself) {
  CountCommits();
  EXPECT_EQ(ComboText(shown_), "");
  EXPECT_EQ(SelectedTexts(Open()), Texts{});
  // No row is highlighted, so this Return has nothing to commit. The box shows A afterwards while
  // the suite still reports an empty selection; it takes a Down onto A before Return commits it.
  PressKey(GDK_Return);
  EXPECT_EQ(ComboText(shown_), "A");
  EXPECT_EQ(Selected(), u"");
  EXPECT_EQ(commits_, 0);

  Open();
  PressKey(GDK_Down);
  PressKey(GDK_Return);
  EXPECT_EQ(Selected(), u"A");
  EXPECT_EQ(commits_, 1);
}

TEST_F(PopupListTest, TheCommittedEntryIsFollowedThroughInsertsAndDeletes) {
  CountCommits();
  Select(u"B");
  Insert(u"D", 0);
  // As a uint32_t, -3 is 0xFFFFFFFD, far past the end, so E goes last.
  Insert(u"E", -3);
  EXPECT_EQ(StoreTexts(Open()), (Texts{"D", "A", "B", "C", "E"}));
  PressKey(GDK_Escape);
  EXPECT_EQ(commits_, 0);

  // C takes over the index that B had.
  EXPECT_OK(popups_->DeletePopupListEntry(popup_, 0));
  // D's insert moved B from index 1 to 2, and D's deletion moved it back to 1, with C now at 2. A
  // control that had kept the number 2 would take this click for the entry already selected and
  // commit nothing.
  Click(PointOnRow(Open(), "2"));
  EXPECT_EQ(Selected(), u"C");
  EXPECT_EQ(commits_, 1);
}

TEST_F(PopupListTest, DeletingTheSelectedEntrySelectsTheOldest) {
  // The list is now Z, A, B, C, with Z first in position but last in age. Age decides which entry
  // replaces a deleted selection: A follows C, then B, and Z only once it is alone.
  Insert(u"Z", 0);
  Select(u"C");
  // Only an entry's whole text, in its own case, selects it.
  Select(u"c");
  Select(u"");
  // The last index is 3, so 4 names no entry; the call still succeeds and changes nothing.
  EXPECT_OK(popups_->DeletePopupListEntry(popup_, 4));
  EXPECT_EQ(Selected(), u"C");
  EXPECT_OK(popups_->DeletePopupListEntry(popup_, 3));
  EXPECT_EQ(Selected(), u"A");
  EXPECT_EQ(ComboText(shown_), "A");

  EXPECT_OK(popups_->DeletePopupListEntry(popup_, 1));
  EXPECT_EQ(Selected(), u"B");
  EXPECT_OK(popups_->DeletePopupListEntry(popup_, 1));
  EXPECT_EQ(Selected(), u"Z") << "the last entry left";
  EXPECT_OK(popups_->DeletePopupListEntry(popup_, 0));
  Open();
  PressKey(GDK_Return);
  EXPECT_EQ(ComboText(shown_), " ");
}

TEST_F(PopupListTest, StaysClosedWhileAnotherProgramHoldsThePointer) {
  Select(u"A");
  EXPECT_OK(items_->SetFocus(AsItem(popup_), true));
  Display* other = PrivateDisplay::ForGtk().Connection();
  // The X server lets one client at a time hold the pointer, so the pop-up cannot get its own
  // grab. The keyboard is not grabbed, which is why the Down below still arrives.
  ASSERT_EQ(XGrabPointer(other, DefaultRootWindow(other), False, 0, GrabModeAsync, GrabModeAsync,
                         None, None, CurrentTime),
            GrabSuccess);
  PressKey(GDK_Down);
  EXPECT_FALSE(OpenPopup());
  XUngrabPointer(other, CurrentTime);
  // Xlib only queues the ungrab. Without this round trip, the next key could reach the pop-up
  // while the server still counts the pointer as taken.
  XSync(other, False);
  PressKey(GDK_Down);
  EXPECT_TRUE(OpenPopup());
}

TEST_F(PopupListTest, DestroyingItWhileOpenLetsGoOfTheInput) {
  const ZELPushButtonRef button = NewButton(pane_, u"OK");
  Watch(button, {kCommit});
  Watch(popup_, {kCommit, kZELEvent_Destroy});
  Open();
  PressKey(GDK_Down);
  // Down has already moved to a row, yet destroying the pop-up commits nothing: Destroy is the one
  // event seen.
  EXPECT_OK(popups_->Destroy(popup_));
  Settle();
  EXPECT_EQ(TakeSeen(), Events{kZELEvent_Destroy});
  EXPECT_FALSE(OpenPopup());
  EXPECT_FALSE(gdk_pointer_is_grabbed());
  Click(FindButton(shown_, "OK"));
  EXPECT_EQ(TakeSeen(), Events{kCommit});
}

TEST_F(PopupListTest, ItsCommitHandlerMayDestroyIt) {
  // The fixture's own pop-up goes first, so that the widget count taken below is one that each
  // round can return to.
  EXPECT_OK(popups_->Destroy(popup_));
  Watch(pane_, {kZELEvent_SelectionChanged});
  const size_t widgets = LiveWidgetCount();
  for (const bool by_mouse : {true, false}) {
    const WRZELRect bounds = NextRow();
    popup_ = Read(popups_->Create, pane_, &bounds, W(u""));
    Insert(u"A", kAppend);
    On(popup_, kCommit, [this](ZELEventInfoRef event) {
      EXPECT_OK(popups_->Destroy(popup_));
      // Letting the commit go on would normally bring a SelectionChanged. The pop-up is gone by
      // then, so the watch on the pane must stay empty.
      events_->SetPropagate(event, true);
    });
    Settle();
    GtkTreeView* list = Open();
    if (by_mouse) {
      Click(PointOnRow(list, "0"));
    } else {
      PressKey(GDK_Down);
      PressKey(GDK_Return);
    }
    EXPECT_EQ(TakeSeen(), Events{});
    EXPECT_EQ(LiveWidgetCount(), widgets);
  }
}

// The open list shows every row whole while they fit in the limit of the pop-up's height, also
// above the scroll bar that a row wider than the pop-up brings, and scrolls once they do not fit.
TEST_F(PopupListTest, TheOpenListIsAsTallAsItsRowsUpToItsLimit) {
  constexpr int kLimit = 200;
  constexpr int kManyRows = 12;
  const char16_t* const kWide = u"an entry far wider than the box that it drops down from";
  struct Case {
    int rows;
    const char16_t* added;
    bool fits;
  };
  // Carried from case to case, starting at the fixture's three. Nine rows are added to reach 12,
  // eleven are deleted from the front to leave one, and the wide one makes two.
  int rows = 3;
  for (const Case& c : {Case{3, u"", true}, Case{kManyRows, u"more", false}, Case{1, u"", true},
                        Case{2, kWide, true}}) {
    SCOPED_TRACE(c.rows);
    for (; rows < c.rows; ++rows) Insert(c.added, kAppend);
    for (; rows > c.rows; --rows) EXPECT_OK(popups_->DeletePopupListEntry(popup_, 0));
    GtkTreeView* list = Open();
    const int rows_height = RowsHeight(list);
    // Just below the box, so that the box stays in sight.
    GtkWidget* text = FindWidget(shown_, GTK_TYPE_TEXT_VIEW);
    gint text_y = 0;
    gint list_y = 0;
    gdk_window_get_origin(gtk_widget_get_window(text), nullptr, &text_y);
    gdk_window_get_origin(gtk_widget_get_window(OpenPopup()), nullptr, &list_y);
    EXPECT_EQ(list_y, text_y + text->allocation.height);
    if (c.fits) {
      const int list_height = GTK_WIDGET(list)->allocation.height;
      EXPECT_EQ(list_height, rows_height);
      EXPECT_FALSE(ScrollsVertically(list));
    } else {
      // Makes sure that twelve rows really exceed the limit; otherwise the checks below would
      // prove nothing about scrolling.
      EXPECT_GT(rows_height, kLimit);
      EXPECT_EQ(OpenPopup()->allocation.height, kLimit);
      EXPECT_TRUE(ScrollsVertically(list));
    }
    // The next case changes the rows and clicks the arrow again, so it has to start from a closed
    // list.
    PressKey(GDK_Escape);
  }
}

TEST_F(PopupListTest, RefusesNullArguments) {
  EXPECT_EQ(popups_->InsertPopupListEntry(popup_, nullptr, 0, 0, 0), kZELErr_BadArgument);
  EXPECT_EQ(popups_->SetSelectedMenuText(popup_, nullptr), kZELErr_BadArgument);
  EXPECT_EQ(popups_->GetSelectedMenuText(popup_, nullptr), kZELErr_BadArgument);
  // These three accept a 0 as second argument and refuse only a null pop-up. They share one
  // signature, without which the braced list would not compile.
  for (const auto getter :
       {popups_->GetSelectionGlyph, popups_->GetMenuItemWidth, popups_->GetMenuItemHeight}) {
    EXPECT_OK(getter(popup_, 0));
    EXPECT_EQ(getter(nullptr, 0), kZELErr_BadArgument);
  }
}

}  // namespace
