// What the two drop-down controls offer beyond their suites.

#include "tests/support/ShownLists.h"
#include "tests/support/ToolkitTest.h"
#include "wrzel/source/APIRefUtil.h"
#include "zel/source/common/PopupList.h"
#include "zel/source/common/PushButton.h"
#include "zel/source/common/TextEditPopup.h"
#include "zel/source/common/Window.h"

namespace {

using WRZEL::APIRefUtil::APIRefToPointer;

// Keeps the control's entry handles in the order they were added, and the shown window. Tests work
// the real GTK widgets through shown_ and compare them with what the control reports.
class ComboTest : public ToolkitTest {
 protected:
  // An index of -1 appends, so entries_[0] to entries_[2] stand for A, B and C. The entries are
  // added before the window is shown, and nothing is selected yet.
  template <class Control>
  Control& Make() {
    auto* control = new Control(APIRefToPointer(pane_), NextRow(), L"");
    for (const wchar_t* text : {L"A", L"B", L"C"})
      entries_.push_back(control->InsertListItem(nullptr, text, -1));
    shown_ = ShowWindow();
    return *control;
  }
  // Opens the list afresh, so sizes set since the last time take effect. The allocation is copied
  // before Escape closes the pop-up it belongs to.
  GtkAllocation OpenAndMeasure() {
    ClickComboArrow(shown_);
    const GtkAllocation size = OpenPopup()->allocation;
    PressKey(GDK_Escape);
    return size;
  }

  std::vector<void*> entries_;
  GtkWidget* shown_ = nullptr;
};

TEST_F(ComboTest, APopupListKeepsRecordsOfItsEntries) {
  auto& popup = Make<ZEL::PopupList>();
  // Handles here are numbers stored as pointers: the entry at index 2 has the handle 2. An index
  // past the end gives a pointer with all bits set, not null.
  EXPECT_EQ(popup.GetListItem(nullptr, 2), reinterpret_cast<void*>(2));
  EXPECT_EQ(popup.GetListItem(nullptr, 3), reinterpret_cast<void*>(~uintptr_t{0}));
  popup.EnableListItem(entries_[1], false);
  EXPECT_TRUE(popup.IsListItemEnabled(entries_[0]));
  EXPECT_FALSE(popup.IsListItemEnabled(entries_[1]));
  popup.SetListItemHeight(20);
  popup.InsertListItem(nullptr, L"D", 99);
  // The height set before the insertion does not last: it reads 15 again. Index 99 lies past the
  // end and is accepted.
  EXPECT_EQ(popup.GetListItemHeight(), 15);

  popup.SetListItemText(entries_[0], L"unselected");
  // Nothing is selected, so renaming an entry must not put its text into the box.
  EXPECT_EQ(ComboText(shown_), "");
  popup.SelectListItem(entries_[1], true);
  // Deselecting changes nothing in this control: entry 1 stays selected, which is why its new text
  // shows up in the box.
  popup.SelectListItem(entries_[1], false);
  popup.SetListItemText(entries_[1], L"renamed");
  EXPECT_EQ(ComboText(shown_), "renamed");
  EXPECT_EQ(TextOf(&popup), u"renamed");
  EXPECT_EQ(popup.GetSelectedListItems(), std::vector{entries_[1]});
  EXPECT_THROW(popup.SetText(ZEL::ID("other"), L"C"), ZEL::InvalidID);
  // A handle whose entry has gone names no record, so it is not enabled.
  popup.DeleteListItem(nullptr, 0, false);
  EXPECT_FALSE(popup.IsListItemEnabled(entries_[0]));
}

TEST_F(ComboTest, ATextEditPopupsEntriesAreFoundByIndexAndByText) {
  auto& popup = Make<ZEL::TextEditPopup>();
  popup.SelectListItem(entries_[1], true);
  // Deselecting an entry that is not the current one does nothing. Deselecting the current one
  // moves on to the next, from B to C, and from the last entry back to the one before it, from C
  // to B.
  popup.SelectListItem(entries_[0], false);
  EXPECT_EQ(ComboText(shown_), "B");
  popup.SelectListItem(entries_[1], false);
  EXPECT_EQ(ComboText(shown_), "C");
  popup.SelectListItem(entries_[0], false);
  EXPECT_EQ(ComboText(shown_), "C");
  popup.SelectListItem(entries_[2], false);
  EXPECT_EQ(ComboText(shown_), "B");
  // Renaming by handle leaves the box alone, even for the current entry. Renaming by index, just
  // below, updates the box.
  popup.SetListItemText(entries_[1], L"quiet");
  EXPECT_EQ(ComboText(shown_), "B");
  popup.SetMenuItemText(1, L"shown");
  // No entry has this index, so the call is ignored.
  popup.SetMenuItemText(9, L"nowhere");
  EXPECT_EQ(ComboText(shown_), "shown");

  // Of two entries with one text the older goes, wherever it stands.
  popup.InsertPopupListEntry(L"C", 0, /*separator=*/true, true);
  popup.DeletePopupListEntry(L"C");
  popup.DeletePopupListEntry(L"missing");
  std::wstring text;
  popup.GetMenuItemText(0, text);
  EXPECT_EQ(text, L"C");
  popup.DeletePopupListEntry(1);
  ClickComboArrow(shown_);
  // The list was C, A, shown, C, with the new C in front as a separator. Deleting by text took the
  // C at the end, and deleting index 1 took A. A separator's row holds a blank, although its text
  // still reads "C".
  EXPECT_EQ(StoreTexts(FindTreeView(OpenPopup())), (Texts{" ", "shown"}));
}

TEST_F(ComboTest, EscapeRevertsAndTabStaysInAWindowWithNothingElse) {
  auto& popup = Make<ZEL::TextEditPopup>();
  popup.SetTextContents(L"kept");
  APIRefToPointer(window_)->SetCurrentFocus(&popup);
  // No other item can take the focus, so Tab neither leaves the box nor types anything, and the x
  // lands behind "kept". The button is made afterwards, as it would give Tab somewhere to go.
  PressKey(GDK_Tab);
  Type("x");
  ASSERT_EQ(ComboText(shown_), "keptx");
  // The key goes on to the window, which presses its cancel item.
  const ZELPushButtonRef cancel = NewButton(pane_, u"Cancel");
  APIRefToPointer(window_)->SetCancelItem(APIRefToPointer(cancel));
  Watch(cancel, {ZEL::kEvent_Commit});
  PressKey(GDK_Escape);
  EXPECT_EQ(ComboText(shown_), "kept");
  EXPECT_TRUE(WaitUntil([&] { return !TakeSeen().empty(); }));
}

// Until the user commits, Escape goes back to the text the control was made with.
TEST_F(ComboTest, ATextEditPopupStartsWithItsTextCommitted) {
  // Make() gives its controls an empty text, so this one is built by hand.
  auto& popup = *new ZEL::TextEditPopup(APIRefToPointer(pane_), NextRow(), L"initial");
  shown_ = ShowWindow();
  std::wstring committed;
  popup.GetTextCommitted(committed);
  EXPECT_EQ(committed, L"initial");
  APIRefToPointer(window_)->SetCurrentFocus(&popup);
  // Moves the caret to the end, so that the x is appended.
  PressKey(GDK_End, GDK_CONTROL_MASK);
  Type("x");
  ASSERT_EQ(ComboText(shown_), "initialx");
  PressKey(GDK_Escape);
  EXPECT_EQ(ComboText(shown_), "initial");
}

TEST_F(ComboTest, ReturnInATextEditPopupCommitsAndThenPressesTheDefaultItem) {
  auto& popup = Make<ZEL::TextEditPopup>();
  const ZELPushButtonRef button = NewButton(pane_, u"OK");
  APIRefToPointer(window_)->SetDefaultItem(APIRefToPointer(button));
  int commits = 0;
  popup.SetEventHandler(ZEL::kEvent_Commit, [&](ZEL::EventInfo&) { ++commits; });
  Watch(button, {ZEL::kEvent_Commit});
  APIRefToPointer(window_)->SetCurrentFocus(&popup);
  Type("x");
  PressKey(GDK_Return);
  EXPECT_TRUE(WaitUntil([&] { return !TakeSeen().empty(); }));
  // The button's event has arrived by now, so the control's own commit must have been counted, and
  // just once.
  EXPECT_EQ(commits, 1);

  // A number out of range is refused, and Return still presses the default item.
  popup.SetMaxIntValue(25);
  popup.SetIntValue(7);
  // Setting the number is not what is tested, so the count starts again here.
  commits = 0;
  // Selects the old 7, so that the typed digits replace it. The result, 99, is above the limit of
  // 25.
  PressKey(GDK_a, GDK_CONTROL_MASK);
  Type("99");
  PressKey(GDK_Return);
  EXPECT_TRUE(WaitUntil([&] { return !TakeSeen().empty(); }));
  EXPECT_EQ(commits, 0);
}

// Another modifier held with Shift, as in Control+Shift+Tab, makes it a Tab forward.
TEST_F(ComboTest, TabGoesBackOnlyWithShiftAlone) {
  // One list is made before the middle one and one after it, so index 0 means that the focus went
  // back and 2 that it went forward.
  new ZEL::PopupList(APIRefToPointer(pane_), NextRow(), L"");
  auto& middle = Make<ZEL::PopupList>();
  new ZEL::PopupList(APIRefToPointer(pane_), NextRow(), L"");
  const std::vector<GtkWidget*> texts = FindWidgets(shown_, GTK_TYPE_TEXT_VIEW);
  ASSERT_EQ(texts.size(), 3u);
  const auto focused_after = [&](unsigned modifiers) {
    APIRefToPointer(window_)->SetCurrentFocus(&middle);
    PressKey(GDK_Tab, modifiers);
    // Gives the index of the text view that has the focus, or 3 if none of them has it.
    return std::ranges::find_if(texts, gtk_widget_has_focus) - texts.begin();
  };
  EXPECT_EQ(focused_after(GDK_SHIFT_MASK), 0);
  EXPECT_EQ(focused_after(GDK_SHIFT_MASK | GDK_CONTROL_MASK), 2);
  // Caps Lock is no modifier.
  PressKey(GDK_Caps_Lock);
  EXPECT_EQ(focused_after(GDK_SHIFT_MASK), 0);
  PressKey(GDK_Caps_Lock);
}

TEST_F(ComboTest, RightToLeftTheArrowKeepsItsSideAndThePopupItsPlace) {
  gtk_widget_set_default_direction(GTK_TEXT_DIR_RTL);
  GtkWidget* combo = Make<ZEL::PopupList>().GetWindowRef();
  // The arrow stays on the right even when the direction is right to left.
  EXPECT_GT(CenterOf(FindWidget(combo, GTK_TYPE_BUTTON)).x, CenterOf(combo).x);
  ClickComboArrow(shown_);
  // The left edges are compared, so the list must open flush with the box.
  EXPECT_EQ(PointIn(OpenPopup(), 0, 0).x, PointIn(combo, 0, 0).x);
}

// Moving the cursor scrolls the open list, which GTK repaints at once unless the window that holds
// the view, the pop-up's and not the dialog's, is held.
TEST_F(ComboTest, TheOpenListRepaintsOnlyOnceTheCursorHasMoved) {
  // Enough rows that the last lies beyond the open list.
  constexpr int kMoreRows = 40;
  // The rows are added before the list opens, and the last of them is selected later, so the
  // cursor has to scroll to reach it.
  auto& popup = Make<ZEL::PopupList>();
  for (int i = 0; i < kMoreRows; ++i) {
    entries_.push_back(popup.InsertListItem(nullptr, L"more", -1));
  }
  ClickComboArrow(shown_);
  GtkTreeView* view = FindTreeView(OpenPopup());
  int paints = 0;
  const auto count = +[](int* paints) -> gboolean {
    ++*paints;
    return false;
  };
  g_signal_connect_swapped(view, "expose-event", G_CALLBACK(count), &paints);
  Settle();
  // Opening the list paints it too, and those paints must not count.
  paints = 0;
  popup.SelectListItem(entries_.back(), true);
  // The call has returned without a paint. The repaint comes from the main loop.
  EXPECT_EQ(paints, 0);
  EXPECT_TRUE(WaitUntil([&] { return paints > 0; }));
}

TEST_F(ComboTest, ThePopupFitsItsRowsWithinItsLimits) {
  auto& popup = Make<ZEL::TextEditPopup>();
  ClickComboArrow(shown_);
  GtkTreeView* list = FindTreeView(OpenPopup());
  EXPECT_EQ(GTK_WIDGET(list)->allocation.height, RowsHeight(list));
  EXPECT_FALSE(ScrollsVertically(list));
  EXPECT_EQ(OpenPopup()->allocation.width, FindWidget(shown_, GTK_TYPE_HBOX)->allocation.width);
  PressKey(GDK_Escape);

  for (int i = 0; i < 27; ++i) popup.InsertListItem(nullptr, L"more", -1);
  // Thirty rows would need more room than this, so the height stops at 200.
  EXPECT_EQ(OpenAndMeasure().height, 200);
  popup.SetListItemWidth(90);
  popup.SetListItemHeight(4);
  EXPECT_EQ(popup.GetListItemWidth(), 90);
  const GtkAllocation size = OpenAndMeasure();
  EXPECT_EQ(size.width, 90);
  // Thirty rows of 4 make 120, which is below the limit, so the list is exactly as high as its
  // rows.
  EXPECT_EQ(size.height, 120);
  // A width of 0 is none: the box's own width is back.
  popup.SetListItemWidth(0);
  EXPECT_EQ(OpenAndMeasure().width, FindWidget(shown_, GTK_TYPE_HBOX)->allocation.width);
}

}  // namespace
