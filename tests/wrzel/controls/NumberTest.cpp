/*
 * Tests fields that hold numbers: how a value turns into text with a unit and back, when typed
 * text is checked and refused, and how keys and arrows step it. A value is kept in points and
 * shown in the field's unit, and typed text becomes the value when it is read or the field is
 * left. Refusals go to a global error procedure, which the fixture points at a shared list so that
 * tests can see who was reported and how often. The last tests treat the spin edit as one control
 * made of a pane, a field and arrows.
 */
#include <cmath>

#include "tests/wrzel/controls/ControlSuiteTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class NumberTest : public ControlSuiteTest {
 protected:
  NumberTest() {
    // The list is static and outlives a test, so what an earlier one left must go.
    sErrors.clear();
    EXPECT_OK(texts_->SetGlobalNumberErrorHandler(
        [](ZELItemRef field, int32_t error) { sErrors.emplace_back(field, error); }));
  }

  float ValueOf(ZELTextControlRef field) { return Read(texts_->GetFloatValue, field); }
  // A spin edit's first child is a pane, whose children are the field at 0 and the arrows at 1.
  ZELItemRef InnerField(ZELTextControlRef spin_edit) { return ChildOf(ChildOf(spin_edit, 0), 0); }
  static GtkWidget* UpArrow() { return FindWidget(nullptr, GTK_TYPE_BUTTON, 0); }
  static GtkWidget* DownArrow() { return FindWidget(nullptr, GTK_TYPE_BUTTON, 1); }

  // Static because the error procedure is a plain function and cannot reach the test object.
  static inline std::vector<std::pair<ZELItemRef, int32_t>> sErrors;
};

TEST_F(NumberTest, AValueIsRoundedThroughItsTextAndTypedUnitsAreConverted) {
  const ZELTextControlRef field = NewSpinEdit(0, 1000, 10, kKIVUnits_Millimeter);
  ShowWindow();
  // 10 points are 3.5278 mm, shown as 3.53. Reading that text back gives 3.53 * 72 / 25.4 =
  // 10.0063, which is the value from then on.
  EXPECT_EQ(ShownText(Entry()), "3.53 mm");
  EXPECT_FLOAT_EQ(ValueOf(field), 10.006299f);

  Watch(field, {kZELEvent_Commit});
  // One inch is 72 points, or 25.4 mm, and the text is rewritten in the field's own unit.
  Retype("1in");
  PressKey(GDK_Return);
  EXPECT_EQ(ShownText(Entry()), "25.4 mm");
  EXPECT_FLOAT_EQ(ValueOf(field), 72);
  EXPECT_THAT(TakeSeen(), ElementsAre(kZELEvent_Commit));
}

// The spin edit's pane hides the field and the arrows and moves the focus on; the spin edit must
// not move it again.
TEST_F(NumberTest, HidingTheFocusedSpinEditMovesTheFocusToTheNextField) {
  const ZELTextControlRef spin_edit = NewSpinEdit(0, 9, 5, kKIVUnits_None);
  NewField(u"b");
  // A second move of the focus would end here and not on b.
  NewField(u"c");
  ShowWindow();
  ASSERT_EQ(Read(windows_->GetCurrentFocusItem, window_), InnerField(spin_edit));
  GtkWidget* arrows_pane = gtk_widget_get_ancestor(UpArrow(), GTK_TYPE_LAYOUT);
  ASSERT_TRUE(gtk_widget_get_mapped(arrows_pane));
  EXPECT_OK(Hide(spin_edit));
  EXPECT_EQ(FocusedText(), u"b");
  EXPECT_FALSE(gtk_widget_get_mapped(arrows_pane)) << "the arrows stay on the screen";
}

TEST_F(NumberTest, EachUnitCodeHasItsOwnText) {
  // The texts stand in the order of the unit codes. For 150 points: 150 / 72 = 2.08 in, 150 = 12 *
  // 12 + 6 gives 12p6, and 0x96 is 150. As a time, 150 frames at 30 a second are 5 seconds. A new
  // code without a text would be compared with an empty string and fail.
  const std::u16string texts[kKIVUnits_Count] = {
      u"150",  u"150 pt", u"2.08 in",  u"52.92 mm", u"5.29 cm", u"12p6",
      u"150%", u"150°",   u"211.67 Q", u"96",       u"150 px",  u"+00:00:05:00"};
  for (KIVUnits units = 0; units < kKIVUnits_Count; ++units) {
    EXPECT_EQ(TextOf(NewSpinEdit(0, 1000, 150, units)), texts[units]);
  }
}

TEST_F(NumberTest, ATimeOfManyHoursIsShownWholeAndReadsBack) {
  const ZELTextControlRef field = NewSpinEdit(0, 1e30f, 0, kKIVUnits_Time);
  // 3e9 frames are 1e8 seconds, or 27777 hours, 46 minutes and 40 seconds. The hours of the second
  // case do not fit into 64 bits.
  const std::pair<float, std::u16string> cases[] = {
      {3e9f, u"+27777:46:40:00"}, {1e30f, u"+9259259398587650184043415:19:28:00"}};
  for (const auto& [frames, text] : cases) {
    EXPECT_OK(texts_->SetFloatValue(field, frames));
    EXPECT_EQ(TextOf(field), text);
    EXPECT_EQ(ValueOf(field), frames);
    // Clears the value, so that the next answer can only come from the text.
    EXPECT_OK(texts_->SetFloatValue(field, 0));
    EXPECT_OK(SetText(field, text.c_str()));
    EXPECT_EQ(ValueOf(field), frames) << "typed";
  }
}

TEST_F(NumberTest, ARefusedTextKeepsTheWindowOpenIsReportedOnceAndIsReplaced) {
  const ZELTextControlRef field = NewSpinEdit(0, 100, 20, kKIVUnits_Point);
  const ZELPushButtonRef button = NewButton(pane_, u"Next");
  ShowWindow();
  // Each refusal puts the last good text back.
  const std::pair<std::function<ZELErr()>, ZELErr> refusals[] = {
      {[&] { return Hide(window_); }, kZELErr_VisibilityNotValidated},
      {[&] { return items_->Enable(AsItem(pane_), false); }, kZELErr_EnableNotValidated},
      {[&] { return items_->SetFocus(AsItem(button), true); }, kZELErr_FocusNotValidated}};
  Watch(field, {kZELEvent_Commit});
  // The first text is no number, and the second is one above the limit of 100.
  for (const auto& [typed, error] :
       {std::pair{"abc", kZELNumberError_Invalid}, {"101", kZELNumberError_OutOfRange}}) {
    for (const auto& [refused, code] : refusals) {
      Retype(typed);
      // Asking for the value does not take the bad text over: the last good value stays, and no
      // error is reported yet.
      EXPECT_EQ(ValueOf(field), 20);
      EXPECT_EQ(refused(), code);
      // One refusal gives one report, which names the field inside the spin edit. Taking the list
      // empties it for the next refusal.
      EXPECT_THAT(std::exchange(sErrors, {}), ElementsAre(Pair(InnerField(field), error)));
      EXPECT_EQ(ShownText(Entry()), "20 pt");
    }
    // The refused attempt to disable the pane must not have taken effect.
    EXPECT_TRUE(IsEnabled(pane_));
  }
  // Only what takes the focus away validates: enabling and showing the pane that holds the field
  // leave a typed text alone.
  Retype("abc");
  EXPECT_OK(items_->Enable(AsItem(pane_), true));
  EXPECT_OK(Show(pane_));
  EXPECT_THAT(sErrors, IsEmpty());
  EXPECT_EQ(ShownText(Entry()), "abc");
  // No text was accepted so far, so no commit may have been sent.
  EXPECT_THAT(TakeSeen(), IsEmpty());

  // Without a procedure the text is still refused, but nothing is told.
  EXPECT_OK(texts_->SetGlobalNumberErrorHandler(nullptr));
  Retype("abc");
  EXPECT_EQ(Hide(window_), kZELErr_VisibilityNotValidated);
  EXPECT_THAT(sErrors, IsEmpty());
  // An empty text counts as 0, which is within the limits, so the window may close.
  Retype("");
  EXPECT_OK(Hide(window_));
  EXPECT_EQ(TextOf(field), u"0 pt");
}

TEST_F(NumberTest, TheErrorProcedureMayRunAnAlertWhileTheFocusIsMoving) {
  NewSpinEdit(0, 100, 20, kKIVUnits_Point);
  const ZELTextControlRef next = NewField(u"");
  const ZELWindowRef alert = NewModalWindow(u"Alert");
  On(NewButton(MainPane(alert), u"OK"), kZELEvent_Commit, [&](ZELEventInfoRef) { Hide(alert); });
  // The procedure has no context, so it finds the alert through a static.
  static std::function<void()> sRunAlert;
  sRunAlert = [&] { EXPECT_OK(Show(alert)); };
  EXPECT_OK(texts_->SetGlobalNumberErrorHandler([](ZELItemRef, int32_t) { sRunAlert(); }));
  GtkWidget* window = ShowWindow();

  Retype("abc");
  // Must be arranged before the key is pressed, because the key press does not return until the
  // alert has been closed.
  WhileModal([] { Click(FindButton(nullptr, "OK")); });
  PressKey(GDK_Tab);
  // The alert was the active window, and the typing below has to reach the first one.
  Activate(window);
  Type("on");
  // The bad text was replaced, and the focus still arrived in the next field, which received the
  // typing.
  EXPECT_EQ(ShownText(Entry()), "20 pt");
  EXPECT_EQ(TextOf(next), u"on");
}

TEST_F(NumberTest, AValuesOwnTextIsAcceptedEvenIfItDoesNotReadBack) {
  const struct {
    float minimum, maximum, value;
    KIVUnits units;
    std::u16string text;
  } cases[] = {{0, 10, 10, kKIVUnits_Millimeter, u"3.53 mm"},
               {-5, 5, -1, kKIVUnits_Base16, u"FFFFFFFF"},
               {-5, 1e10f, -1, kKIVUnits_Base16, u"FFFFFFFF"},
               {40000, 50000, 45000, kKIVUnits_None, u"45000"},
               {-12, 0, -6, kKIVUnits_Pica, u"-0p6"}};
  for (const auto& [minimum, maximum, value, units, text] : cases) {
    const ZELTextControlRef field = NewSpinEdit(minimum, maximum, value, units);
    ShowWindow();
    // Return and hiding the window both check the text, so each text passes twice.
    PressKey(GDK_Return);
    EXPECT_OK(Hide(window_));
    EXPECT_EQ(TextOf(field), text);
    EXPECT_EQ(ValueOf(field), value);
    // The next round looks at a field of its own, so this one has to go.
    EXPECT_OK(texts_->Destroy(field));
  }
  EXPECT_THAT(sErrors, IsEmpty());
}

TEST_F(NumberTest, APercentageIsAppliedOnce) {
  const ZELTextControlRef field = NewSpinEdit(0, 100, 20, kKIVUnits_Point);
  ShowWindow();
  Retype("50%");
  // Half of 20 is 10. A second reading must not halve it again to 5, though the text still says
  // 50%.
  EXPECT_EQ(ValueOf(field), 10);
  EXPECT_EQ(ValueOf(field), 10);
  EXPECT_EQ(ShownText(Entry()), "50%");
  PressKey(GDK_Return);
  EXPECT_EQ(ShownText(Entry()), "10 pt");

  // Half of the present 10 is 5, and the step up adds 1 to that.
  EXPECT_OK(SetText(field, u"50%"));
  PressKey(GDK_Up);
  EXPECT_EQ(ShownText(Entry()), "6 pt");
}

TEST_F(NumberTest, AProgramCannotSetABadNumber) {
  const ZELTextControlRef field = NewField(u"7");
  // A field that has not been used as a number takes any text.
  EXPECT_OK(SetText(field, u"abc"));
  EXPECT_OK(SetText(field, u"7"));
  EXPECT_EQ(ValueOf(field), 7) << "this makes the field numeric";

  // Neither 40000 nor a value that is not a number is stored or reported: the calls succeed, and
  // the text is still 7 at the end.
  EXPECT_OK(texts_->SetFloatValue(field, 40000));
  EXPECT_OK(texts_->SetFloatValue(field, NAN));
  EXPECT_THAT(sErrors, IsEmpty());
  EXPECT_EQ(SetText(field, u"abc"), kZELErr_Failed);
  // A field outside a spin edit is reported under its own reference.
  EXPECT_THAT(sErrors, ElementsAre(Pair(AsItem(field), kZELNumberError_Invalid)));
  EXPECT_EQ(TextOf(field), u"7");
}

TEST_F(NumberTest, LimitsAndPrecisionShowWhenTheValueMoves) {
  const ZELTextControlRef field = NewSpinEdit(0, 10, 1.26f, kKIVUnits_None);
  // Neither the new precision nor a maximum above the value touches the text. The raised minimum
  // moves the value, and only then is it written anew, with one decimal: 2.46 becomes 2.5.
  EXPECT_OK(texts_->SetPrecision(field, 1));
  EXPECT_OK(texts_->SetMaxFloatValue(field, 9));
  EXPECT_EQ(TextOf(field), u"1.26");
  EXPECT_OK(texts_->SetMinFloatValue(field, 2.46f));
  EXPECT_EQ(TextOf(field), u"2.5");
  EXPECT_EQ(Read(texts_->GetPrecision, field), 1);
  // The limit itself is kept as given and is not rounded to the precision.
  EXPECT_EQ(Read(texts_->GetMinFloatValue, field), 2.46f);
  EXPECT_EQ(Read(texts_->GetMaxFloatValue, field), 9);
}

TEST_F(NumberTest, KeysStepTheStoredValue) {
  const ZELTextControlRef field = NewSpinEdit(0, 100, 10, kKIVUnits_Point);
  EXPECT_OK(texts_->SetSmallIncrement(field, 2));
  EXPECT_OK(texts_->SetLargeIncrement(field, 50));
  EXPECT_EQ(Read(texts_->GetSmallIncrement, field), 2);
  EXPECT_EQ(Read(texts_->GetLargeIncrement, field), 50);
  ShowWindow();
  // The text is typed but not committed. The first step starts from the stored 10 and gives 8, not
  // 75.
  Retype("77");
  Watch(field, {kZELEvent_Commit});
  const struct {
    unsigned key, modifiers;
    std::string shown;
  } steps[] = {{GDK_Down, 0, "8 pt"},
               {GDK_Up, GDK_SHIFT_MASK, "50 pt"},
               {GDK_Up, 0, "52 pt"},
               {GDK_Down, GDK_SHIFT_MASK, "0 pt"}};
  for (const auto& [key, modifiers, shown] : steps) {
    PressKey(key, modifiers);
    EXPECT_EQ(ShownText(Entry()), shown);
    EXPECT_THAT(TakeSeen(), ElementsAre(kZELEvent_Commit));
  }
  // A step past a limit stops at it, shows it and is not reported.
  EXPECT_OK(texts_->SetMaxFloatValue(field, 9));
  PressKey(GDK_Up, GDK_SHIFT_MASK);
  EXPECT_EQ(ShownText(Entry()), "9 pt");
  EXPECT_THAT(sErrors, IsEmpty());
}

TEST_F(NumberTest, TheArrowsStepInTheSpinEditsName) {
  const ZELTextControlRef field = NewSpinEdit(0, 6, 5, kKIVUnits_None);
  ShowWindow();
  Watch(field, {kZELEvent_ValueChanging, kZELEvent_TextChanged, kZELEvent_Commit});
  // The commit that reaches the pane must name the spin edit and not the field or arrow inside it.
  On(pane_, kZELEvent_Commit, [&](ZELEventInfoRef event) { EXPECT_EQ(TargetOf(event), field); });
  Click(UpArrow());
  // The value rises from 5 to its maximum of 6. One click sends two commits, and the second click
  // finds nothing left to change, so it sends no TextChanged and one commit.
  EXPECT_THAT(TakeSeen(), ElementsAre(kZELEvent_ValueChanging, kZELEvent_TextChanged,
                                      kZELEvent_Commit, kZELEvent_Commit));
  EXPECT_EQ(ValueOf(field), 6);
  Click(UpArrow());
  EXPECT_THAT(TakeSeen(), ElementsAre(kZELEvent_ValueChanging, kZELEvent_Commit));
  Click(DownArrow());
  EXPECT_EQ(ValueOf(field), 5);
  EXPECT_THAT(sErrors, IsEmpty());
  // Clicking an arrow must not take the focus from the field.
  EXPECT_TRUE(gtk_widget_has_focus(Entry()));

  constexpr uint32_t kGrey = 0x7F7F7F;
  // Grey appears in the arrows only while the spin edit is disabled, so it can serve to pick out
  // their shape.
  EXPECT_EQ(CountPixels(UpArrow(), kGrey), 0);
  EXPECT_OK(items_->Enable(AsItem(field), false));
  EXPECT_GT(CountPixels(UpArrow(), kGrey), 5);

  // The arrows span the middle thirds of their buttons, widened to an even size: 15 wide gives
  // corners at 4 and 10, and X fills the rows from the tip to the row above the base.
  ASSERT_EQ(UpArrow()->allocation.width, 15);
  ASSERT_EQ(UpArrow()->allocation.height, 13);
  using Rows = std::vector<std::string>;
  // Builds the expected picture: blank rows on top, then the arrow's rows, then blank rows up to
  // the button's height of 13.
  const auto arrow = [](size_t top, const Rows& rows) {
    Rows picture(top, std::string(15, '.'));
    picture.insert(picture.end(), rows.begin(), rows.end());
    picture.resize(13, std::string(15, '.'));
    return picture;
  };
  EXPECT_EQ(PixelMap(UpArrow(), kGrey),
            arrow(5, {".......#.......", "......###......", ".....#####....."}));
  EXPECT_EQ(PixelMap(DownArrow(), kGrey),
            arrow(4, {".....#####.....", "......###......", ".......#......."}));
}

TEST_F(NumberTest, ASpinEditsFontIsItsFields) {
  constexpr int32_t kBold = 1;
  const ZELTextControlRef field = NewSpinEdit(0, 9, 5, kKIVUnits_None);
  // Set on the spin edit as a whole, the font must reach the entry inside it.
  EXPECT_OK(objects_->SetFont(AsObject(field), kBold));
  ShowWindow();
  EXPECT_EQ(pango_font_description_get_weight(gtk_widget_get_style(Entry())->font_desc),
            PANGO_WEIGHT_BOLD);
}

// A tag for the tools that find widgets by their data goes on each widget of the spin edit.
TEST_F(NumberTest, ASpinEditsTagIsOnItsFieldAndItsArrows) {
  const ZELTextControlRef field = NewSpinEdit(0, 9, 5, kKIVUnits_None);
  EXPECT_OK(items_->AddQtagAttribute(AsItem(field), W(u"qtag"), W(u"size")));
  ShowWindow();
  // The two arrows share a parent, and that widget carries the tag for both.
  for (GtkWidget* widget : {Entry(), gtk_widget_get_parent(UpArrow())}) {
    const auto* tag = static_cast<const wchar_t*>(g_object_get_data(G_OBJECT(widget), "qtag"));
    ASSERT_NE(tag, nullptr) << G_OBJECT_TYPE_NAME(widget);
    EXPECT_STREQ(tag, L"size");
  }
}

TEST_F(NumberTest, ASpinEditIsLaidOutInItsPaneAndMovesAsOne) {
  const ZELTextControlRef field = NewSpinEdit(0, 9, 5, kKIVUnits_None);
  EXPECT_EQ(BoundsOf(field), (WRZELRect{10, 10, 160, 36}));
  // The inner rectangles count from the spin edit's pane. The arrows take 3 to 18 on the left, 15
  // wide and 26 high, which makes two buttons of 13. The field begins at 21, behind them.
  EXPECT_EQ(BoundsOf(InnerField(field)), (WRZELRect{21, 2, 150, 24}));
  EXPECT_EQ(BoundsOf(ChildOf(ChildOf(field, 0), 1)), (WRZELRect{3, 0, 18, 26}));
  EXPECT_EQ(Read(texts_->DownCast, AsItem(field)), field);

  const ZELPaneRef first = NewPane(pane_, {0, 50, 200, 100});
  const ZELPaneRef second = NewPane(pane_, {0, 100, 200, 150});
  // Moved twice, so that the first pane is a former parent. Destroying it must not take the spin
  // edit along.
  EXPECT_OK(items_->ChangeParent(AsItem(field), AsItem(first)));
  EXPECT_OK(items_->ChangeParent(AsItem(field), AsItem(second)));
  EXPECT_EQ(Read(items_->GetParent, AsItem(field)), AsItem(second));
  EXPECT_OK(panes_->Destroy(first));
  GtkWidget* window = ShowWindow();
  // 112 is the pane's top at 100, plus 10 for the spin edit in it and 2 for the field in that.
  EXPECT_EQ(PointIn(Entry(), 0, 0).y, PointIn(window, 0, 112).y);
  // The arrows must still be joined to their field after the moves.
  Click(UpArrow());
  EXPECT_EQ(ValueOf(field), 6);

  // Bounds count from the parent's corner, so the pane's own offset of 150 must not show up in
  // them.
  const ZELPaneRef inner = NewPane(pane_, {0, 150, 200, 200});
  const WRZELRect bounds{10, 5, 160, 31};
  EXPECT_EQ(BoundsOf(Read(texts_->CreateSpinEdit, inner, &bounds, false, false, kZELJustify_Left,
                          0.f, 9.f, 1.f, kKIVUnits_None)),
            bounds)
      << "in a pane away from the window's corner";
}

}  // namespace
