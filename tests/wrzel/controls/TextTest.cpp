/*
 * Tests text fields of each shape: static labels, entries, multi-line views and spin edits. A test
 * makes fields from a style, acts on them as a program through the suites or as a user through
 * keys and clicks, and compares the text, selection, focus and recorded events with what the GTK
 * widgets show. Typing is reported at once as a change, but it is committed only by Return in a
 * field of one line or when the focus moves on. Widgets are found by type and index, so the order
 * in which a test makes its fields matters.
 */
#include "kiv/ZELScrollingViewSuite.h"
#include "kiv/legacy/ZELTextControlSuite.h"
#include "tests/wrzel/controls/ControlSuiteTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TextTest : public ControlSuiteTest {
 protected:
  std::pair<int32_t, int32_t> SelectionOf(ZELTextControlRef field) {
    // Starts at -1, so that a range the call did not write cannot pass for an empty selection at
    // 0.
    std::pair range{-1, -1};
    EXPECT_OK(texts_->GetSelectionRange(field, &range.first, &range.second));
    return range;
  }

  // How far from the widget's left edge its first ink lies.
  static int InkOffset(GtkWidget* widget) {
    // The layout's offset is measured from the same origin as the widget's allocation, so the
    // allocation's x is taken off at the end. ink.x adds the blank between the layout's edge and
    // the first glyph.
    int x = 0;
    gtk_label_get_layout_offsets(GTK_LABEL(widget), &x, nullptr);
    PangoRectangle ink{};
    pango_layout_get_pixel_extents(gtk_label_get_layout(GTK_LABEL(widget)), &ink, nullptr);
    return x + ink.x - widget->allocation.x;
  }
};

TEST_F(TextTest, StylesChooseTheWidget) {
  // Watching the pane before the fields are made shows that making and showing them sends neither
  // event.
  Watch(pane_, {kZELEvent_TextChanged, kZELEvent_Commit});
  NewField(u"&Static && more", {.read_only = true, .multi_line = true});
  NewField(u"fixed", {.read_only = true, .selectable = true});
  NewField(u"secret", {.password = true});
  NewField(u"one\ntwo", {.multi_line = true});
  NewField(u"scrolls", {.multi_line = true, .scroll_bar = true});
  const WRZELRect wide = NextRow();
  // The fourth flag makes the field multi-line, the fifth asks for the scroll bar across and the
  // sixth, false here, for the one down.
  Read(texts_->Create, pane_, &wide, W(u"wide"), false, false, false, true, true, false, -1);
  NewField(u"to copy", {.read_only = true, .selectable = true, .multi_line = true});
  NewField(u"right", {.multi_line = true, .justification = kZELJustify_Right});
  GtkWidget* window = ShowWindow();
  EXPECT_THAT(TakeSeen(), IsEmpty());

  EXPECT_NE(FindLabel(window, "Static & more"), nullptr);
  // Among the entries, 0 is the read-only "fixed" and 1 the password; the static text is a label
  // and does not count.
  EXPECT_EQ(ShownText(Entry(0)), "fixed");
  EXPECT_FALSE(gtk_widget_get_sensitive(Entry(0)));
  EXPECT_FALSE(gtk_entry_get_visibility(GTK_ENTRY(Entry(1))));
  const std::vector<GtkWidget*> views = FindWidgets(window, GTK_TYPE_TEXT_VIEW);
  // The views stand in the order they were made: "one\ntwo", "scrolls", "wide", "to copy",
  // "right". The indexes below rely on there being five.
  ASSERT_EQ(views.size(), 5u);
  // Read-only text that may be selected: no caret, and typing changes nothing.
  EXPECT_FALSE(gtk_text_view_get_editable(GTK_TEXT_VIEW(views[3])));
  EXPECT_FALSE(gtk_text_view_get_cursor_visible(GTK_TEXT_VIEW(views[3])));
  EXPECT_EQ(ShownText(views[0]), "one\ntwo");
  EXPECT_EQ(gtk_text_view_get_wrap_mode(GTK_TEXT_VIEW(views[0])), GTK_WRAP_WORD);
  EXPECT_EQ(gtk_text_view_get_justification(GTK_TEXT_VIEW(views[4])), GTK_JUSTIFY_RIGHT);
  EXPECT_TRUE(GTK_IS_FRAME(views[0]->parent));
  EXPECT_TRUE(GTK_IS_SCROLLED_WINDOW(views[1]->parent));
  // Each scroll bar that the style asks for, and only that one.
  ASSERT_TRUE(GTK_IS_SCROLLED_WINDOW(views[2]->parent));
  // Both start at a policy other than the expected one, so values left unwritten would fail the
  // comparison.
  GtkPolicyType across = GTK_POLICY_NEVER;
  GtkPolicyType down = GTK_POLICY_ALWAYS;
  gtk_scrolled_window_get_policy(GTK_SCROLLED_WINDOW(views[2]->parent), &across, &down);
  EXPECT_EQ(std::pair(across, down), std::pair(GTK_POLICY_AUTOMATIC, GTK_POLICY_NEVER));
}

TEST_F(TextTest, TakingTheFocusFromAFieldThatHasNoneLeavesItWhereItIs) {
  NewField(u"first");
  const ZELTextControlRef second = NewField(u"second");
  ShowWindow();
  ASSERT_EQ(FocusedText(), u"first");
  // The false asks the second field to give up a focus it does not have; the first must not lose
  // its own through that.
  EXPECT_OK(items_->SetFocus(AsItem(second), false));
  EXPECT_EQ(FocusedText(), u"first");
  EXPECT_TRUE(gtk_widget_has_focus(Entry(0)));
}

TEST_F(TextTest, StaticTextBreaksItsLinesAtItsWidth) {
  NewField(u"a text of many words that is far too long for one line of its item", kStatic);
  GtkWidget* label = FindWidget(ShowWindow(), GTK_TYPE_LABEL);
  EXPECT_GT(pango_layout_get_line_count(gtk_label_get_layout(GTK_LABEL(label))), 1);
}

TEST_F(TextTest, StaticTextStartsAtTheTopOfATallItem) {
  const WRZELRect tall{10, 10, 160, 110};
  Read(texts_->Create, pane_, &tall, W(u"top"), true, false, false, false, false, false, -1);
  GtkWidget* label = FindWidget(ShowWindow(), GTK_TYPE_LABEL);
  int top = 0;
  gtk_label_get_layout_offsets(GTK_LABEL(label), nullptr, &top);
  // The item is 100 high, so a line centred in it would start far below the 3 pixels allowed here.
  EXPECT_LT(top - label->allocation.y, 3);
}

TEST_F(TextTest, StaticTextIsJustified) {
  // 3 is none of the named justifications below it and must come out like left. The unary plus
  // turns the constants into integers, since the elements of the list need one type.
  for (int32_t justification : {3, +kZELJustify_Left, +kZELJustify_Center, +kZELJustify_Right}) {
    NewField(u"mm", {.read_only = true, .justification = justification});
  }
  const std::vector<GtkWidget*> labels = FindWidgets(ShowWindow(), GTK_TYPE_LABEL);
  EXPECT_LT(InkOffset(labels.at(0)), 5);
  EXPECT_LT(InkOffset(labels.at(1)), 5);
  // The free space beside "mm" lies half before it when centred and wholly before it when at the
  // right, hence 62 and twice that, 124. The tolerances leave room for differences between fonts.
  EXPECT_NEAR(InkOffset(labels.at(2)), 62, 8);
  EXPECT_NEAR(InkOffset(labels.at(3)), 124, 12);
}

TEST_F(TextTest, ATextSetByAProgramIsCommittedIfItIsNew) {
  const struct {
    FieldStyle style;
    Events events;
  } shapes[] = {{kPlain, {kZELEvent_TextChanged, kZELEvent_Commit}},
                {{.multi_line = true}, {kZELEvent_Commit}},
                {kStatic, {kZELEvent_Commit}}};
  for (const auto& [style, events] : shapes) {
    const ZELTextControlRef field = NewField(u"first", style);
    Watch(field, {kZELEvent_TextChanged, kZELEvent_Commit});
    // The same text again is no change, so neither event is sent.
    EXPECT_OK(SetText(field, u"first"));
    EXPECT_THAT(TakeSeen(), IsEmpty());
    // The second character lies beyond 16 bits, so the text read back ends in the surrogate pair
    // D83D DE00.
    EXPECT_OK(SetText(field, u"é\U0001F600"));
    EXPECT_EQ(TakeSeen(), events);
    EXPECT_EQ(TextOf(field), u"é\xD83D\xDE00");
  }
}

// Characters of each width of UTF-8, in texts on both sides of the length up to which the toolkit
// converts a text without memory of its own, and invalid UTF-16, which GTK gets as no text.
TEST_F(TextTest, GTKShowsTheTextWholeWhateverItsLengthAndCharacters) {
  // One field serves all cases, so for the invalid texts GTK must also drop what the case before
  // had shown.
  const ZELTextControlRef field = NewField(u"");
  const auto repeated = [](size_t count, std::u16string_view text) {
    std::u16string whole;
    for (size_t i = 0; i < count; ++i) whole += text;
    return whole;
  };
  const auto repeated8 = [](size_t count, std::string_view text) {
    std::string whole;
    for (size_t i = 0; i < count; ++i) whole += text;
    return whole;
  };
  // In UTF-8 the repeats come to 63 and 64 bytes of "a", 31 * 2 + 1 = 63 and 32 * 2 = 64 bytes
  // with "é", and 21 * 3 = 63 and 20 * 3 + 2 = 62 bytes with "€". The last two cases are a high
  // surrogate with nothing after it and a low one with nothing before it. The latter's literal is
  // split because "b" is a hexadecimal digit and would otherwise join the escape.
  const struct {
    std::u16string text;
    std::string shown;
  } cases[] = {
      {u"Entry 7", "Entry 7"},
      {repeated(63, u"a"), repeated8(63, "a")},
      {repeated(64, u"a"), repeated8(64, "a")},
      {repeated(31, u"é") + u"a", repeated8(31, "\xC3\xA9") + "a"},
      {repeated(32, u"é"), repeated8(32, "\xC3\xA9")},
      {repeated(21, u"€"), repeated8(21, "\xE2\x82\xAC")},
      {repeated(20, u"€") + u"ab", repeated8(20, "\xE2\x82\xAC") + "ab"},
      {u"a\U0001F600", "a\xF0\x9F\x98\x80"},
      {repeated(300, u"b"), repeated8(300, "b")},
      {u"a\xD83D", ""},
      {u"\xDE00"
       u"b",
       ""},
  };
  ShowWindow();
  for (const auto& [text, shown] : cases) {
    EXPECT_OK(SetText(field, text.c_str()));
    EXPECT_EQ(ShownText(Entry()), shown) << text.size();
  }
}

TEST_F(TextTest, TypingIsCommittedByReturnOrByMovingOnAndUndoneByEscape) {
  // Has the focus at first, so that the click on the second field brings it a FocusIn, and takes
  // the focus again on Tab.
  NewField(u"");
  const ZELTextControlRef field = NewField(u"");
  ShowWindow();
  Watch(field, {kZELEvent_MouseDown, kZELEvent_FocusIn, kZELEvent_TextChanged, kZELEvent_Commit});
  Click(Entry(1));
  Type("😀");
  PressKey(GDK_Return);
  PressKey(GDK_Up);
  EXPECT_THAT(TakeSeen(), ElementsAre(kZELEvent_MouseDown, kZELEvent_FocusIn, kZELEvent_TextChanged,
                                      kZELEvent_Commit));
  EXPECT_TRUE(gtk_widget_has_focus(Entry(1))) << "Up does not move the focus";

  Type("x");
  PressKey(GDK_Escape);
  EXPECT_EQ(TextOf(field), u"\xD83D\xDE00");
  // Positions count characters, not UTF-16 units: the emoji is two units, but the selection of the
  // whole text ends at 1.
  EXPECT_EQ(SelectionOf(field), std::pair(0, 1));
  // One change for the "x" and one for Escape, which brings back the text last committed.
  EXPECT_THAT(TakeSeen(), ElementsAre(kZELEvent_TextChanged, kZELEvent_TextChanged));

  Retype("y");
  TakeSeen();
  NewHostWindow();
  EXPECT_THAT(TakeSeen(), IsEmpty()) << "another window does not end the editing";
  Activate(FindWindow("Test"));
  // Selects "y" backwards from the caret, so that there is a selection for Tab to drop.
  PressKey(GDK_Home, GDK_SHIFT_MASK);
  PressKey(GDK_Tab);
  // The "y" typed before the window changed is still uncommitted and is committed only now, as the
  // focus goes to another field.
  EXPECT_THAT(TakeSeen(), ElementsAre(kZELEvent_FocusIn, kZELEvent_Commit));
  EXPECT_EQ(SelectionOf(field), std::pair(1, 1)) << "leaving drops the selection";
}

// The input method has the first claim on Return: the Return that ends a character typed by its
// code is not the field's.
TEST_F(TextTest, TheKeyThatEndsAComposedCharacterIsTheInputMethods) {
  const ZELTextControlRef field = NewField(u"");
  ShowWindow();
  Watch(field, {kZELEvent_Commit});
  Type("a");
  // Ctrl+Shift+U starts GTK's entry of a character by its hexadecimal code; "e9" and Return make
  // it "é".
  PressKey(GDK_u, GDK_CONTROL_MASK | GDK_SHIFT_MASK);
  Type("e9");
  PressKey(GDK_Return);
  EXPECT_EQ(TextOf(field), u"a\u00E9");
  EXPECT_THAT(TakeSeen(), IsEmpty());
  // The composition is over, so this Return reaches the field and commits.
  PressKey(GDK_Return);
  EXPECT_THAT(TakeSeen(), ElementsAre(kZELEvent_Commit));
}

// A typed character is reported once GTK has done with the key, the very first one included.
TEST_F(TextTest, EachTypedKeyIsReportedWhenGTKHasDoneWithIt) {
  for (const FieldStyle& style : {kPlain, FieldStyle{.multi_line = true}}) {
    const ZELTextControlRef field = NewField(u"", style);
    ShowWindow();
    Watch(field, {kZELEvent_TextChanged});
    for (const char* typed : {"a", "b"}) {
      Type(typed);
      Settle();
      // Taking the events after each key shows one change per key; a report that came a key late
      // would leave the first list empty.
      EXPECT_THAT(TakeSeen(), ElementsAre(kZELEvent_TextChanged)) << typed;
    }
    // The next round's field is then the only one, and typing goes to it.
    EXPECT_OK(texts_->Destroy(field));
  }
}

TEST_F(TextTest, InAMultiLineFieldReturnIsALineBreak) {
  const ZELTextControlRef notes = NewField(u"", {.multi_line = true});
  NewField(u"");
  ShowWindow();
  Watch(notes, {kZELEvent_TextChanged, kZELEvent_Commit});
  Type("a");
  PressKey(GDK_Return);
  Type("b");
  PressKey(GDK_Up);
  // The caret goes from behind "b", position 3, to the same column of the line above, position 1.
  EXPECT_EQ(SelectionOf(notes), std::pair(1, 1));
  // "a", the line break and "b" are three changes, and Return has committed nothing.
  EXPECT_EQ(TakeSeen(), Events(3, kZELEvent_TextChanged));
  Click(Entry());
  EXPECT_THAT(TakeSeen(), ElementsAre(kZELEvent_Commit));
  EXPECT_EQ(TextOf(notes), u"a\nb");
}

// Coming back to a long multi-line field shows its caret, wherever the view was scrolled to.
TEST_F(TextTest, AMultiLineFieldShowsItsCaretWhenItTakesTheFocus) {
  NewField(u"");
  const WRZELRect bounds = RectAt(10, 40, 150, 60);
  std::u16string lines;
  // Makes 20 lines, far more than a field 60 high can show.
  for (char16_t digit = u'0'; digit <= u'9'; ++digit) lines += {digit, u'\n', digit, u'\n'};
  const ZELTextControlRef notes = Read(texts_->Create, pane_, &bounds, W(lines.c_str()), false,
                                       false, false, true, false, true, -1);
  // Puts the caret at the end of the text, so that the scroll to 0 below leaves it out of view.
  EXPECT_OK(Suite<ZELTextControlSuite2>(kZELTextControlSuite, 2)->SetSelectionRange(notes, -1, -1));
  GtkWidget* view = FindWidget(ShowWindow(), GTK_TYPE_TEXT_VIEW);
  GtkAdjustment* scroll = gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(view->parent));
  gtk_adjustment_set_value(scroll, 0);
  PressKey(GDK_Tab);
  ASSERT_TRUE(gtk_widget_has_focus(view));
  Settle();
  // The value less than a page below the upper end is the furthest scroll down, where the last
  // line and the caret are.
  EXPECT_EQ(gtk_adjustment_get_value(scroll),
            gtk_adjustment_get_upper(scroll) - gtk_adjustment_get_page_size(scroll));
}

// A client may move the focus on as the field that has it goes; the field says nothing more.
TEST_F(TextTest, AFieldThatIsGoingCommitsNothingWhenTheFocusLeavesIt) {
  const ZELTextControlRef field = NewField(u"");
  const ZELTextControlRef next = NewField(u"");
  ShowWindow();
  Type("a");
  // Runs while the field is being destroyed. The typed "a" is uncommitted, and a focus that leaves
  // would normally commit it.
  On(field, kZELEvent_Destroy, [&](ZELEventInfoRef) { items_->SetFocus(AsItem(next), true); });
  Watch(field, {kZELEvent_Destroy, kZELEvent_Commit});
  EXPECT_OK(texts_->Destroy(field));
  // The destroyed field's entry is gone, so index 0 is now the field made second.
  EXPECT_TRUE(gtk_widget_has_focus(Entry(0)));
  EXPECT_THAT(TakeSeen(), ElementsAre(kZELEvent_Destroy));
}

TEST_F(TextTest, SelectionAndLengthDependOnTheShape) {
  const auto* old_texts = Suite<ZELTextControlSuite2>(kZELTextControlSuite, 2);
  const struct {
    // A function rather than a field, so that each shape is made only when its turn comes.
    std::function<ZELTextControlRef()> make;
    std::pair<int32_t, int32_t> selection;
    std::u16string text;
  } shapes[] = {{[&] { return NewField(u"abcdefg"); }, {2, 7}, u"abcde"},
                {[&] { return NewField(u"abcdefg", {.multi_line = true}); }, {2, 7}, u"abcdefg"},
                {[&] { return NewField(u"abcdefg", kStatic); }, {0, 0}, u"abcdefg"},
                {[&] { return NewSpinEdit(0, 1e7f, 1234567, kKIVUnits_None); }, {2, 7}, u"12345"}};
  for (const auto& [make, selection, text] : shapes) {
    const ZELTextControlRef field = make();
    // The -1 stands for the end of the text, so 2 to 7 is selected; static text has no selection
    // and reports 0 and 0.
    EXPECT_OK(old_texts->SetSelectionRange(field, 2, -1));
    EXPECT_EQ(SelectionOf(field), selection);
    EXPECT_OK(texts_->SetMaxTextLength(field, 5));
    EXPECT_EQ(Read(texts_->GetMaxTextLength, field), 5);
    // The limit cuts the text of an entry and of a spin edit to 5 characters. A multi-line field
    // and a static text remember the limit but keep their text.
    EXPECT_EQ(TextOf(field), text);
  }
}

// The caret of a selection that the client made is at its end in a field of one line, at its start
// in a multi-line one, and Shift+Right moves that end.
TEST_F(TextTest, ShiftRightMovesTheCaretsEndOfASelectionThatTheClientMade) {
  const auto* old_texts = Suite<ZELTextControlSuite2>(kZELTextControlSuite, 2);
  const struct {
    FieldStyle style;
    std::pair<int32_t, int32_t> selection;
  } shapes[] = {{kPlain, {1, 4}}, {{.multi_line = true}, {2, 3}}};
  for (const auto& [style, selection] : shapes) {
    const ZELTextControlRef field = NewField(u"abcdef", style);
    ShowWindow();
    EXPECT_OK(items_->SetFocus(AsItem(field), true));
    EXPECT_OK(old_texts->SetSelectionRange(field, 1, 3));
    // From the selection 1 to 3, the caret at the end goes from 3 to 4, which gives 1 to 4; the
    // caret at the start goes from 1 to 2, which gives 2 to 3.
    PressKey(GDK_Right, GDK_SHIFT_MASK);
    EXPECT_EQ(SelectionOf(field), selection);
  }
}

TEST_F(TextTest, AMnemonicFocusesTheFieldAfterItsLabel) {
  NewField(u"");
  NewField(u"&Name", kStatic);
  NewField(u"named");
  NewField(u"&Size", kStatic);
  NewSpinEdit(0, 9, 1, kKIVUnits_None);
  NewField(u"&Key", kStatic);
  NewField(u"a second label, passed over", kStatic);
  NewField(u"keyed");
  ShowWindow();
  // GDK_MOD1_MASK is Alt. Labels are no entries, so the entries are 0 the empty field, 1 "named",
  // 2 the spin edit and 3 "keyed".
  PressKey(GDK_s, GDK_MOD1_MASK);
  EXPECT_TRUE(gtk_widget_has_focus(Entry(2)));
  PressKey(GDK_k, GDK_MOD1_MASK);
  EXPECT_TRUE(gtk_widget_has_focus(Entry(3)));
  PressKey(GDK_n, GDK_MOD1_MASK);
  EXPECT_TRUE(gtk_widget_has_focus(Entry(1)));

  // The set comes with a reference that the caller must drop, hence the unref below.
  AtkRelationSet* relations = atk_object_ref_relation_set(gtk_widget_get_accessible(Entry(1)));
  EXPECT_TRUE(atk_relation_set_contains(relations, ATK_RELATION_LABELLED_BY));
  g_object_unref(relations);
}

// Any other kind of control made between a label and a field ends the label's claim.
TEST_F(TextTest, AControlBetweenALabelAndAFieldLeavesTheFieldUnlabelled) {
  NewField(u"");
  NewField(u"&Name", kStatic);
  const WRZELRect bounds = NextRow();
  Read(NEWEST(ZELScrollingViewSuite)->Create, pane_, &bounds);
  NewField(u"");
  ShowWindow();
  PressKey(GDK_n, GDK_MOD1_MASK);
  // With no field to go to, the mnemonic leaves the focus on the first field.
  EXPECT_TRUE(gtk_widget_has_focus(Entry(0)));
  AtkRelationSet* relations = atk_object_ref_relation_set(gtk_widget_get_accessible(Entry(1)));
  EXPECT_FALSE(atk_relation_set_contains(relations, ATK_RELATION_LABELLED_BY));
  g_object_unref(relations);
}

TEST_F(TextTest, FieldsWorkInAHostsWidgetWithoutAToolkitWindow) {
  const WRZELRect bounds{0, 0, 300, 200};
  // The pane lies directly in a GTK window of the host; the mnemonic, the focus and the commit
  // must work there as well.
  const ZELPaneRef pane = Read(panes_->CreateInPlatformWindow, NewHostWindow(), &bounds);
  const ZELTextControlRef first = NewField(u"", kPlain, pane);
  NewField(u"&Second", kStatic, pane);
  NewField(u"", kPlain, pane);
  Watch(first, {kZELEvent_Commit});
  Click(Entry(0));
  Type("a");
  PressKey(GDK_s, GDK_MOD1_MASK);
  EXPECT_TRUE(gtk_widget_has_focus(Entry(1)));
  EXPECT_THAT(TakeSeen(), ElementsAre(kZELEvent_Commit));
  // The test made this pane itself, beside the fixture's pane_, and so destroys it.
  EXPECT_OK(panes_->Destroy(pane));
}

// A spin edit needs a toolkit window. Without one the field made first stays in the pane, alone.
TEST_F(TextTest, ASpinEditThatCannotBeMadeLeavesOnlyItsField) {
  const WRZELRect bounds{0, 0, 300, 200};
  GtkWidget* host = NewHostWindow();
  const ZELPaneRef pane = Read(panes_->CreateInPlatformWindow, host, &bounds);
  const WRZELRect place{10, 10, 100, 24};
  ZELTextControlRef spin_edit = nullptr;
  EXPECT_EQ(texts_->CreateSpinEdit(pane, &place, 0, 0, 0, 0, 9, 1, 0, &spin_edit), kZELErr_Failed);
  EXPECT_EQ(spin_edit, nullptr);
  // The call fails and returns no field, yet the pane has one child, which the cast and the bounds
  // below show to be the text field.
  ASSERT_EQ(Read(items_->GetChildCount, AsItem(pane)), 1u);
  ZELTextControlRef field = nullptr;
  EXPECT_OK(texts_->DownCast(ChildOf(pane, 0), &field));
  EXPECT_EQ(BoundsOf(field), place);
  // The same check on GTK's side: the pane's container holds one entry and no second widget for
  // the arrows. The list belongs to the caller, the widgets in it do not.
  GList* widgets = gtk_container_get_children(GTK_CONTAINER(gtk_bin_get_child(GTK_BIN(host))));
  ASSERT_EQ(g_list_length(widgets), 1u);
  EXPECT_TRUE(GTK_IS_ENTRY(widgets->data));
  g_list_free(widgets);
  EXPECT_OK(panes_->Destroy(pane));
}

TEST_F(TextTest, BadArgumentsCreateNothing) {
  const WRZELRect bounds = NextRow();
  ZELTextControlRef field = nullptr;
  EXPECT_EQ(texts_->Create(pane_, &bounds, nullptr, 0, 0, 0, 0, 0, 0, 0, &field),
            kZELErr_BadArgument);
  // The values just outside the valid units on either side: -1, and the count, which is one past
  // the last.
  for (KIVUnits units : {-1, +kKIVUnits_Count}) {
    EXPECT_EQ(texts_->CreateSpinEdit(pane_, &bounds, 0, 0, 0, 0, 9, 1, units, &field),
              kZELErr_BadArgument);
  }
  EXPECT_EQ(texts_->CreateSpinEdit(pane_, nullptr, 0, 0, 0, 0, 9, 1, 0, &field),
            kZELErr_BadArgument);
  EXPECT_EQ(texts_->CreateSpinEdit(pane_, &bounds, 0, 0, 0, 0, 9, 1, 0, nullptr),
            kZELErr_BadArgument);
  // The arguments are checked before anything is made, so unlike the failure in a host's window
  // these calls leave no field behind.
  EXPECT_EQ(Read(items_->GetChildCount, AsItem(pane_)), 0u);
  // A pane is an item too, but no text field, so the cast is refused.
  EXPECT_EQ(texts_->DownCast(AsItem(pane_), &field), kZELErr_BadCast);
}

}  // namespace
