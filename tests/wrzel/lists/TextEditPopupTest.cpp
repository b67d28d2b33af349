/*
 * Tests a text field with a drop-down list, where the text may be typed, chosen from a row or set
 * by the program. The fixture places the pop-up between two buttons, so that Tab can leave it
 * either way, and clicks into its text. The tests then follow which of these routes send
 * TextChanged or Commit, and how the text, the selected entry and the numeric value can differ
 * from one another.
 */
#include "kiv/ZELTextControlSuite.h"
#include "kiv/ZELTextEditPopupSuite.h"
#include "tests/support/ShownLists.h"
#include "tests/support/ToolkitTest.h"

namespace {

constexpr uint32_t kCommit = kZELEvent_Commit;
constexpr uint32_t kChanged = kZELEvent_TextChanged;

class TextEditPopupTest : public ToolkitTest {
 protected:
  TextEditPopupTest() {
    NewButton(pane_, u"Before");
    popup_ = NewPopup(u"");
    NewButton(pane_, u"After");
    shown_ = ShowWindow();
    Focus();
  }

  // Also called by tests that need a further pop-up once the window is shown. The index -1 puts
  // each entry last, so rows 0, 1 and 2 are 10, 20 and 30.
  ZELTextEditPopupRef NewPopup(const char16_t* text) {
    const WRZELRect bounds = NextRow();
    const ZELTextEditPopupRef popup = Read(popups_->Create, pane_, &bounds, W(text));
    for (const char16_t* entry : {u"10", u"20", u"30"}) {
      EXPECT_OK(popups_->InsertPopupListEntry(popup, W(entry), -1, false, true));
    }
    return popup;
  }
  // Settles before clicking, since a pop-up made after the window was shown needs its place on the
  // screen before a click can hit it.
  void Focus() {
    Settle();
    Click(FindWidget(shown_, GTK_TYPE_TEXT_VIEW));
  }
  // Control+A selects the old text, so the first character typed replaces it.
  void Retype(const char* text) {
    PressKey(GDK_a, GDK_CONTROL_MASK);
    Type(text);
  }
  std::string Focused() { return ShownText(gtk_window_get_focus(GTK_WINDOW(shown_))); }

  const ZELTextEditPopupSuite* const popups_ = NEWEST(ZELTextEditPopupSuite);
  ZELTextEditPopupRef popup_ = nullptr;
  GtkWidget* shown_ = nullptr;
};

TEST_F(TextEditPopupTest, TypingIsReportedAndCommittedByReturnOrLeaving) {
  Watch(popup_, {kChanged, kCommit});
  Type("é1");
  PressKey(GDK_Return);
  // One TextChanged for each character typed, then the Commit.
  EXPECT_EQ(TakeSeen(), (Events{kChanged, kChanged, kCommit}));
  EXPECT_EQ(TextOf(popup_), u"é1");
  // The keypad's Enter is a Return too, and breaks no line.
  Type("3");
  PressKey(GDK_KP_Enter);
  EXPECT_EQ(TakeSeen(), (Events{kChanged, kCommit}));
  EXPECT_EQ(TextOf(popup_), u"é13");

  // Enter has committed the text and nothing was typed since, so leaving by Tab sends no second
  // Commit. After the "2" below, leaving does commit.
  PressKey(GDK_Tab);
  EXPECT_EQ(Focused(), "After");
  PressKey(GDK_Tab, GDK_SHIFT_MASK);
  EXPECT_EQ(TakeSeen(), Events{});
  // Back in the text, the caret shows again.
  EXPECT_TRUE(
      gtk_text_view_get_cursor_visible(GTK_TEXT_VIEW(FindWidget(shown_, GTK_TYPE_TEXT_VIEW))));
  Type("2");
  PressKey(GDK_Tab, GDK_SHIFT_MASK);
  EXPECT_EQ(Focused(), "Before");
  EXPECT_EQ(TakeSeen(), (Events{kChanged, kCommit}));
}

TEST_F(TextEditPopupTest, TextSetByProgramSelectsItsEntryAndCommitsNothing) {
  Watch(pane_, {kChanged, kCommit});
  EXPECT_EQ(TextOf(NewPopup(u"initial")), u"initial");
  EXPECT_EQ(TakeSeen(), Events{});
  EXPECT_EQ(Read(popups_->GetSelectedMenuTextLength, popup_), 0U);

  EXPECT_OK(SetText(popup_, u"20"));
  EXPECT_EQ(TakeSeen(), Events{kChanged});
  EXPECT_OK(SetText(popup_, u"other"));
  // Return commits what the user typed. This text came from the program, so no Commit follows.
  PressKey(GDK_Return);
  EXPECT_EQ(TakeSeen(), (Events{kChanged, kChanged}));

  // The entry stays selected, and its text is cut without complaint.
  EXPECT_EQ(Read(popups_->GetSelectedMenuTextLength, popup_), 2U);
  // The size given below is 2, which "20" fills without room for a terminator. The third unit
  // therefore stays 'x', and the buffer's own 0 ends the string.
  uint16_t buffer[] = {'x', 'x', 'x', 0};
  EXPECT_OK(popups_->GetSelectedMenuText(popup_, 2, buffer));
  EXPECT_EQ(FromW(buffer), u"20x");
}

// A text that no entry has leaves the selection as it was.
TEST_F(TextEditPopupTest, AnEntryIsDeletedByItsIndex) {
  EXPECT_OK(popups_->DeletePopupListEntry(popup_, 0));
  EXPECT_OK(SetText(popup_, u"30"));
  // The entry "10" was deleted above, so this changes only the text, and 30 stays selected.
  EXPECT_OK(SetText(popup_, u"10"));
  uint16_t buffer[4] = {};
  EXPECT_OK(popups_->GetSelectedMenuText(popup_, 4, buffer));
  EXPECT_EQ(FromW(buffer), u"30");
}

TEST_F(TextEditPopupTest, ClosingTheListKeepsTypedTextUnlessARowWasChosen) {
  EXPECT_OK(SetText(popup_, u"20"));
  Watch(popup_, {kCommit});
  Retype("typed");
  GtkTextView* text = GTK_TEXT_VIEW(FindWidget(shown_, GTK_TYPE_TEXT_VIEW));
  // On a closed list, Down only opens it. The Return that follows chose no row, so it keeps
  // "typed" and commits that.
  PressKey(GDK_Down);
  // The caret hides while the list is open.
  EXPECT_FALSE(gtk_text_view_get_cursor_visible(text));
  PressKey(GDK_Return);
  EXPECT_EQ(TextOf(popup_), u"typed");
  EXPECT_EQ(TakeSeen(), Events{kCommit});

  // Even the row that is still selected from before can be chosen.
  Retype("more");
  ClickComboArrow(shown_);
  // Row 1 is 20, selected since the start of the test. Choosing it must still replace "more", so
  // an unchanged selection is no reason to skip the update.
  Click(PointOnRow(FindTreeView(OpenPopup()), "1"));
  EXPECT_EQ(TextOf(popup_), u"20");
  EXPECT_EQ(TakeSeen(), Events{kCommit});

  // The first Down opens the list at row 1, the second moves to row 2, and Return commits its
  // text, 30.
  PressKey(GDK_Down);
  PressKey(GDK_Down);
  PressKey(GDK_Return);
  EXPECT_EQ(TextOf(popup_), u"30");
  EXPECT_EQ(TakeSeen(), Events{kCommit});
}

TEST_F(TextEditPopupTest, ANumericFieldCommitsOnlyNumbersInRange) {
  EXPECT_OK(popups_->SetMaxIntValue(popup_, 25));
  EXPECT_OK(popups_->SetIntValue(popup_, 7));
  EXPECT_EQ(Read(popups_->GetIntValue, popup_), 7);
  EXPECT_EQ(Read(popups_->GetMaxIntValue, popup_), 25);
  // Taken as the control itself wrote it, so that the test does not depend on how a number is
  // formatted.
  const std::u16string seven = TextOf(popup_);
  Watch(popup_, {kCommit});
  Retype("abc");
  PressKey(GDK_Return);
  EXPECT_EQ(TextOf(popup_), seven);
  ClickComboArrow(shown_);
  // Row 2 is 30, above the maximum of 25. It is refused like "abc" was: the last good text comes
  // back and nothing is committed.
  Click(PointOnRow(FindTreeView(OpenPopup()), "2"));
  EXPECT_EQ(TextOf(popup_), seven);
  EXPECT_EQ(TakeSeen(), Events{});

  Retype("12.5");
  PressKey(GDK_Return);
  EXPECT_EQ(TakeSeen(), Events{kCommit});
  EXPECT_EQ(Read(popups_->GetFloatValue, popup_), 12.5F);
  const auto* fields = NEWEST(ZELTextControlSuite);
  // The same control also answers through the general text suite, once cast down from its item,
  // and both must give the same number.
  EXPECT_EQ(Read(fields->GetFloatValue, Read(fields->DownCast, AsItem(popup_))), 12.5F);

  EXPECT_OK(popups_->SetMinIntValue(popup_, 5));
  EXPECT_EQ(Read(popups_->GetMinIntValue, popup_), 5);
  // Below the new minimum of 5, so the value stays at 12.5.
  Retype("3");
  PressKey(GDK_Return);
  EXPECT_EQ(TakeSeen(), Events{});
  EXPECT_EQ(Read(popups_->GetFloatValue, popup_), 12.5F);

  EXPECT_OK(SetText(popup_, u"abc"));
  // The program may set a text that is no number; the value is then still the last valid one.
  EXPECT_EQ(Read(popups_->GetFloatValue, popup_), 12.5F);
}

TEST_F(TextEditPopupTest, RefusesNullArgumentsAndWritesNothingToAnEmptyBuffer) {
  EXPECT_EQ(popups_->InsertPopupListEntry(popup_, nullptr, -1, false, true), kZELErr_BadArgument);
  EXPECT_EQ(popups_->SetSelectedMenuText(popup_, nullptr), kZELErr_BadArgument);
  EXPECT_EQ(popups_->GetSelectedMenuTextLength(popup_, nullptr), kZELErr_BadArgument);
  EXPECT_EQ(popups_->GetSelectedMenuText(popup_, 4, nullptr), kZELErr_BadArgument);
  EXPECT_OK(popups_->SetSelectedMenuText(popup_, W(u"20")));
  uint16_t buffer[] = {'x', 0};
  // With a size of 0 not even a terminator is written, so the 'x' survives.
  EXPECT_OK(popups_->GetSelectedMenuText(popup_, 0, buffer));
  EXPECT_EQ(FromW(buffer), u"x");
}

TEST_F(TextEditPopupTest, TheFontReachesTheTextAndTheList) {
  EXPECT_OK(objects_->SetFont(AsObject(popup_), 1));
  GtkWidget* text = FindWidget(shown_, GTK_TYPE_TEXT_VIEW);
  EXPECT_EQ(pango_font_description_get_weight(gtk_widget_get_style(text)->font_desc),
            PANGO_WEIGHT_BOLD);
  ClickComboArrow(shown_);
  EXPECT_EQ(TextWeightOf(FindTreeView(OpenPopup())), PANGO_WEIGHT_BOLD);
  PressKey(GDK_Escape);
}

TEST_F(TextEditPopupTest, AHandlerMayDestroyItWhateverTheUserIsDoing) {
  // Each action runs until the named event reaches a handler that destroys the pop-up, often with
  // keys or an open list still in play. The last one reads popup_ when it is run, and so gets the
  // pop-up of its own round.
  const struct {
    const char* name;
    uint32_t event;
    std::function<void()> act;
  } cases[] = {
      {"typing", kChanged, [] { Type("x"); }},
      {"Return", kCommit, [] { Type("x"), PressKey(GDK_Return); }},
      {"Tab", kCommit, [] { Type("x"), PressKey(GDK_Tab); }},
      {"moving in the list", kChanged, [] { PressKey(GDK_Down), PressKey(GDK_Page_Down); }},
      {"clicking a row", kChanged,
       [] { PressKey(GDK_Down), Click(PointOnRow(FindTreeView(OpenPopup()), "1")); }},
      {"closing the list", kCommit,
       [] { PressKey(GDK_Down), PressKey(GDK_Down), PressKey(GDK_Return); }},
      {"setting the text", kChanged, [this] { SetText(popup_, u"20"), Settle(); }},
  };
  // Removes the fixture's pop-up before counting, so the count stands for a window without one, to
  // which each round must return.
  EXPECT_OK(popups_->Destroy(popup_));
  const size_t widgets = LiveWidgetCount();
  for (const auto& [name, event, act] : cases) {
    SCOPED_TRACE(name);
    popup_ = NewPopup(u"old");
    Focus();
    int calls = 0;
    On(popup_, event, [&](auto) {
      ++calls;
      EXPECT_OK(popups_->Destroy(popup_));
    });
    act();
    // Exactly one call: the event must occur, and nothing may be sent again for a pop-up that is
    // gone.
    EXPECT_EQ(calls, 1);
    // Some rounds destroy the pop-up while its list is open, and the pointer must be released then
    // too.
    EXPECT_FALSE(gdk_pointer_is_grabbed());
    EXPECT_EQ(LiveWidgetCount(), widgets);
  }
}

}  // namespace
