/*
 * Drives a numeric and plain text field through typing, stepping, clipboard commands and its
 * context menu, and checks what it shows, stores and reports. Most tests first give the field a
 * range with Hold, then type with Enter, which ends in TextChanged, the call that reads the text
 * and accepts or rejects it. Notices gather in a shared log that TakeLog empties, while alerts,
 * beeps and the clipboard are kept by the windowless platform. A test therefore has to drain the
 * log between steps, or notices of its own setup would be counted as results.
 */
#include "kiv/KIVBasicSuite.h"
#include "source/common/items/KIVTextEdit.h"
#include "source/common/lists/KIVList.h"
#include "source/common/runtime/KIV.h"
#include "tests/source/common/items/model/ClassicItemTest.h"

namespace {

// Each pair of list and index is a key into the host's strings, from which the field takes its
// alert texts.
constexpr std::pair<int16_t, int16_t> kRangeMessage = {kKIVStringList_Messages, 2};
constexpr std::pair<int16_t, int16_t> kIllegalMessage = {kKIVStringList_Messages, 3};
constexpr std::pair<int16_t, int16_t> kClampedMessage = {kKIVStringList_Messages, 5};
constexpr std::pair<int16_t, int16_t> kSelectAllKey = {kKIVStringList_Messages, 9};

class ClassicTextEditTest : public ClassicItemTest {
 protected:
  explicit ClassicTextEditTest(void (*prepare)(KIVHost::Host&) = nullptr)
      : ClassicItemTest(prepare) {
    host_.strings[kRangeMessage] = u"%s to %s";
    host_.strings[kIllegalMessage] = u"Not a number";
    host_.strings[kClampedMessage] = u"Moved into %s to %s";
    // field_ is initialized before this body runs, so it can be logged here. Its notices appear in
    // the log with the prefix "1: ".
    LogNotifications(field_);
  }

  static KIVTextEdit& Edit(KIVItemRef item) { return dynamic_cast<KIVTextEdit&>(Classic(item)); }

  // A plain number from 1 to 10.
  void Hold(float value) {
    // The limits go in before the value because the field clamps a value as it is set: Hold(20)
    // leaves 10.
    items_->SetUnits(field_, kKIVUnits_None);
    items_->SetMinFloatValue(field_, 1);
    items_->SetMaxFloatValue(field_, 10);
    items_->SetFloatValue(field_, value);
  }
  // Types into a field that lacks the focus. True when the text is rejected.
  bool Enter(const char* text) {
    // Focus is dropped first, because a focused field reports each new text as an intermediate
    // change and a rejected text gives the focus back; each entry must start without it.
    items_->Activate(field_, false);
    items_->SetText(field_, text);
    Edit(field_).SetTextChanged(false);
    // Drops whatever the setup reported, so that the log afterwards holds only what TextChanged
    // sends.
    TakeLog();
    return Edit(field_).TextChanged(true);
  }

  const KIVItemRef field_ = New(kKIVItemType_TextEdit);
};

TEST_F(ClassicTextEditTest, CutsItsTextAndClampsItsValue) {
  items_->SetMaxTextLength(field_, 3);
  items_->SetText(field_, "abcdef");
  EXPECT_EQ(TextOf(field_), "abc");
  // The value 20 is clamped to the upper limit, 10, whose two characters fit in the length limit
  // of 3 set above.
  Hold(20);
  EXPECT_EQ(TextOf(field_), "10");
  // With both limits at 0 the initial value 5 is clamped to 0; equal limits do not mean that there
  // is no range.
  EXPECT_EQ(ValueOf(NewRange(kKIVItemType_TextEdit, {}, 0, 0, 5)), 0);
}

TEST_F(ClassicTextEditTest, CutsAKeyedTextAfterLookingItUp) {
  client_->dictionary["$$$/Title"] = u"Der Titel";
  // This entry is a trap: the first six characters of the text set below are "$$$/Ti", so cutting
  // at 6 before the lookup would show "Kurz" and not "Der Ti".
  client_->dictionary["$$$/Ti"] = u"Kurz";
  for (const auto& [limit, shown] : {std::pair{20, "Der Titel"}, {6, "Der Ti"}, {4, "Der "}}) {
    items_->SetMaxTextLength(field_, limit);
    items_->SetText(field_, "$$$/Title=Title");
    EXPECT_EQ(TextOf(field_), shown) << limit;
  }
}

TEST_F(ClassicTextEditTest, AGoodNumberIsStoredAndReportedWhenItIsNew) {
  Hold(5);
  EXPECT_FALSE(Enter("3 + 4"));
  EXPECT_THAT(TakeLog(), ElementsAre("1: User Changed"));
  EXPECT_EQ(TextOf(field_), "7");
  // "7.00" is the value already stored, so nothing is reported, yet the text is still rewritten in
  // its usual form, "7".
  EXPECT_FALSE(Enter("7.00"));
  EXPECT_THAT(TakeLog(), IsEmpty());
  EXPECT_EQ(TextOf(field_), "7");
}

TEST_F(ClassicTextEditTest, ABadNumberBringsBackTheOldOne) {
  Hold(5);
  // Both entries are rejected and send the same notice; only the alert tells a text that is no
  // number from a number outside 1 to 10.
  for (const auto& [text, alert] : {std::pair{"abc", "Not a number"}, {"11", "1 to 10"}}) {
    EXPECT_TRUE(Enter(text));
    EXPECT_THAT(TakeLog(), ElementsAre("1: Number Out Of Bounds"));
    EXPECT_EQ(TextOf(field_), "5");
    EXPECT_EQ(ValueOf(field_), 5);
    // The exchange empties the alerts, so each round sees only its own.
    EXPECT_THAT(std::exchange(Windowless().alerts, {}), ElementsAre(alert));
    EXPECT_TRUE(items_->IsActive(field_));
    // A whole selection reads back as 0 to 255 and not as the length of the text, which here is
    // the single character "5".
    EXPECT_EQ(SelectionOf(field_), std::pair(0, 255));
  }
}

TEST_F(ClassicTextEditTest, AnUnknownFieldKeepsWhatWasTypedUntilItGetsANumber) {
  Hold(5);
  // Hold set the lower limit to 1, which would make the 0 typed last illegal.
  items_->SetMinFloatValue(field_, 0);
  items_->Known(field_, false);
  // Its old value counts as 0, so a typed 0 is news only because the field becomes known.
  const std::tuple<const char*, bool, const char*> entries[] = {
      {"abc", true, "Number Out Of Bounds"},
      {"11", true, "Number Out Of Bounds"},
      {"0", false, "User Changed"}};
  // The order of the entries matters: the two rejected ones leave the field unknown, so the typed
  // 0 still meets an unknown field.
  for (const auto& [text, rejected, notified] : entries) {
    Windowless().alerts.clear();
    EXPECT_EQ(Enter(text), rejected) << text;
    EXPECT_EQ(TextOf(field_), text);
    EXPECT_EQ(items_->IsKnown(field_), !rejected) << text;
    EXPECT_THAT(TakeLog(), ElementsAre(std::string("1: ") + notified)) << text;
  }
}

// The focus and a whole selection come before the notice only to a field that held a number and
// was given one out of its range; every other rejected field gets them only after it.
TEST_F(ClassicTextEditTest, OnlyAFieldThatHeldANumberIsFocusedWhenItHearsOfOneOutOfRange) {
  const std::tuple<bool, const char*, bool> cases[] = {
      {true, "11", true}, {true, "abc", false}, {false, "11", false}, {false, "abc", false}};
  for (const auto& [known, text, focused_at_notice] : cases) {
    Hold(5);
    // Let go first: an empty field refuses to.
    items_->Activate(field_, false);
    items_->Known(field_, known);
    // Left empty until the notice comes, so a notice that was never sent is told apart from one
    // that came without the focus.
    std::optional<bool> focused;
    items_->SetNotifyProc(field_, ClientProc([&](KIVItemRef self, KIVNotifierRef notifier) {
                            // Other notices are passed over, since the state at those moments is
                            // not in question.
                            if (Describe(notifier) != "Number Out Of Bounds") return;
                            focused =
                                items_->IsActive(self) && SelectionOf(self) == std::pair(0, 255);
                          }));
    EXPECT_TRUE(Enter(text)) << known << text;
    EXPECT_EQ(focused, focused_at_notice) << known << text;
    EXPECT_TRUE(items_->IsActive(field_)) << known << text;
    EXPECT_EQ(SelectionOf(field_), std::pair(0, 255)) << known << text;
  }
}

// What the field shows, stores and reports, whether it holds the focus and whether all its text is
// selected while it has the focus, after each thing that the client, the user or the clock does to
// it. While the field holds the focus, each new text that it shows is an intermediate change.
TEST_F(ClassicTextEditTest, EachChangeOfItsTextIsShownStoredOrPutBack) {
  items_->SetUnits(field_, kKIVUnits_None);
  items_->SetMinFloatValue(field_, 1);
  items_->SetMaxFloatValue(field_, 100);
  items_->SetFloatValue(field_, 5);
  items_->Activate(field_, true);
  TakeLog();
  // A step with the Extend modifier takes the large step. From 6 it lands on 10, a multiple of
  // that step, rather than adding the step to 6.
  const auto large_step_up = [&] {
    WindowlessTracker tracker(&Classic(field_), kKIVModifier_Extend);
    tracker.Key(kKIVKey_Up);
    Edit(field_).IncrementNumericText(tracker);
  };
  // Making the field unknown empties its text but leaves the stored value alone, which is why row
  // 4 shows nothing and still stores 10.
  const auto forget = [&] {
    items_->Known(field_, false);
    Edit(field_).SetTextChanged(false);
  };
  // The text is captured by copy because the returned closure outlives the parameter; a reference
  // to it would dangle by the time the row is run.
  const auto enter = [&](const char* text) { return [&, text] { Enter(text); }; };
  constexpr char kIntermediate[] = "1: Intermediate Changed";
  constexpr char kUser[] = "1: User Changed";
  constexpr char kOutOfBounds[] = "1: Number Out Of Bounds";
  // Each row starts from the state the previous one left, so rows cannot be moved or dropped
  // singly. Rows 0 and 1 show the two stages of an edit: setting "6" changes only what is shown,
  // with 5 still stored, and TextChanged then stores 6 and reports it.
  const struct {
    std::function<void()> act;
    const char* shown;
    float stored;
    bool focused, selected;
    Log reports;
  } steps[] = {
      {[&] { items_->SetText(field_, "6"); }, "6", 5, true, false, {kIntermediate}},
      {[&] { Edit(field_).TextChanged(true); }, "6", 6, true, false, {kIntermediate, kUser}},
      // The large step, from the grid of its multiples; the value waits for the keys to rest.
      {large_step_up, "10", 6, true, false, {kIntermediate, kIntermediate, kIntermediate}},
      {[] { Wait(400); }, "10", 10, true, false, {kIntermediate, kUser}},
      {forget, "", 10, true, false, {kIntermediate}},
      // Not known, a rejected text stays as typed, and the alert gives it the focus.
      {enter("200"), "200", 10, true, true, {kOutOfBounds}},
      // A field that is not numeric takes each text, the same one too.
      {[&] { items_->SetItemStyle(field_, 0); }, "200", 10, true, true, {}},
      {enter("word"), "word", 10, false, false, {kUser}},
      {enter("word"), "word", 10, false, false, {kUser}},
  };
  for (size_t row = 0; row < std::size(steps); ++row) {
    const auto& [act, shown, stored, focused, selected, reports] = steps[row];
    act();
    EXPECT_EQ(TextOf(field_), shown) << "row " << row;
    EXPECT_EQ(ValueOf(field_), stored) << "row " << row;
    EXPECT_EQ(items_->IsActive(field_), focused) << "row " << row;
    // Whole selection is only looked at in rows that expect the focus; the others must simply
    // expect false.
    EXPECT_EQ(focused && SelectionOf(field_) == std::pair(0, 255), selected) << "row " << row;
    // Taking the log also empties it for the next row, so it must be read in every row.
    EXPECT_EQ(TakeLog(), reports) << "row " << row;
  }
}

TEST_F(ClassicTextEditTest, AnglesAreReducedByWholeTurns) {
  items_->SetUnits(field_, kKIVUnits_Degree);
  items_->SetMinFloatValue(field_, 0);
  items_->SetMaxFloatValue(field_, 360);
  // 370 less one turn of 360 is 10, which lies in the range. -370 stays below 0 however it is
  // reduced, so it is rejected, and 360 is kept as it is and not turned into 0, because the upper
  // limit allows it.
  EXPECT_FALSE(Enter("370"));
  EXPECT_EQ(ValueOf(field_), 10);
  EXPECT_TRUE(Enter("-370"));
  EXPECT_FALSE(Enter("360"));
  EXPECT_EQ(ValueOf(field_), 360);
}

TEST_F(ClassicTextEditTest, ABareNumberMeansPointsOnlyInAPicaField) {
  Suite<KIVBasicSuite8>(kKIVBasicSuite, 8)->SetNumbersArePoints(true);
  // In inches the bare 2 is still 2 times 72, or 144 points. In picas the setting makes it 2
  // points, where it would otherwise be 2 times 12, or 24.
  for (const auto& [units, points] : {std::pair{kKIVUnits_Inch, 144.0f}, {kKIVUnits_Pica, 2.0f}}) {
    items_->SetUnits(field_, units);
    EXPECT_FALSE(Enter("2"));
    EXPECT_EQ(ValueOf(field_), points) << units;
  }
}

TEST_F(ClassicTextEditTest, APercentageChangeLastsForItsNotification) {
  items_->SetFloatValue(field_, 20);
  bool relative = false;
  // The flag is read inside the notice, the one time when it holds: 50% of the stored 20 gives 10
  // and sets it, and it is clear again once TextChanged has returned.
  items_->SetNotifyProc(field_, ClientProc([&](KIVItemRef self, KIVNotifierRef) {
                          relative = items_->WasPercentageChange(self);
                        }));
  EXPECT_FALSE(Enter("50%"));
  EXPECT_EQ(ValueOf(field_), 10);
  EXPECT_TRUE(relative);
  EXPECT_FALSE(items_->WasPercentageChange(field_));
}

TEST_F(ClassicTextEditTest, WithoutValidationNothingIsRejected) {
  Hold(5);
  // With validation off, "abc" is accepted without an alert or a notice, and the value ends at the
  // lower limit, 1.
  Classic(dialog_).SetEntryValidation(false);
  EXPECT_FALSE(Enter("abc"));
  EXPECT_EQ(ValueOf(field_), 1);
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(ClassicTextEditTest, AClientRefusesATextByLeavingAnAlert) {
  items_->SetNotifyProc(field_, [](KIVItemRef, KIVNotifierRef) {
    // The client's way to refuse is to leave an alert text during the notice. TextChanged still
    // returns false, but the alert is shown and the field gets the focus back.
    Runtime().SetTextChangeAlertText(KIVUIString("Taken"));
  });
  EXPECT_FALSE(Enter("name"));
  EXPECT_THAT(Windowless().alerts, ElementsAre("Taken"));
  EXPECT_TRUE(items_->IsActive(field_));
}

TEST_F(ClassicTextEditTest, MayBeDestroyedFromAnyNotification) {
  // The three texts lead through three paths: an accepted number, a text that is no number and a
  // number out of range. On each of them TextChanged must cope with its own field being gone when
  // the notice returns.
  for (const char* text : {"7", "abc", "11"}) {
    KIVItemRef field = NewRange(kKIVItemType_TextEdit, {}, 1, 10, 5);
    items_->SetText(field, text);
    // Set only after the text, so that the field dies in a notice from TextChanged and not from
    // the setup.
    DestroyOnNotify(field);
    Edit(field).TextChanged(true);
    EXPECT_FALSE(IsLive(field)) << text;
    // A rejected text normally returns the focus to its field; here that must not leave a
    // destroyed item as the active one.
    EXPECT_EQ(KIVDialog::GetCurrentActiveItem(), nullptr) << text;
  }
  DestroyOnNotify(field_);
  items_->SetText(field_, "kept");
  // The notice before the copy destroys the field, so no text may reach the clipboard afterwards.
  Edit(field_).CopyText();
  EXPECT_TRUE(Windowless().clipboard.empty());
}

class ClampingTextEditTest : public ClassicTextEditTest {
 protected:
  ClampingTextEditTest()
      : ClassicTextEditTest(
            [](KIVHost::Host& host) { host.options |= kKIVHostOption_ClampTypedNumbers; }) {}
};

TEST_F(ClampingTextEditTest, StoresTheNearestLimitAndReportsIt) {
  Hold(5);
  // The entry still counts as rejected, although 10, the limit nearest to 11, is stored. Two
  // notices follow in this order, the bad number first and then the change of value.
  EXPECT_TRUE(Enter("11"));
  EXPECT_EQ(ValueOf(field_), 10);
  EXPECT_THAT(TakeLog(), ElementsAre("1: Number Out Of Bounds", "1: User Changed"));
  EXPECT_THAT(Windowless().alerts, ElementsAre("Moved into 1 to 10"));
}

TEST_F(ClassicTextEditTest, TheRangeMessageIsNoPrintfFormat) {
  // Only %s, numbered or not, and %% are replaced; %n and %d stay as text, and so does a third %s,
  // for which there is no argument. The last format has 255 characters and is cut to 254 before it
  // is read, which leaves a lone % where %s began.
  const std::pair<std::u16string, std::string> cases[] = {
      {u"%2$s over %1$s", "9 over 1"},
      {u"%s%% %n %d %s %s", "1% %n %d 9 %s"},
      {std::u16string(253, u'x') + u"%s", std::string(253, 'x') + "%"}};
  for (const auto& [format, expected] : cases) {
    host_.strings[kRangeMessage] = format;
    KIVUIString message;
    KIVTextEdit::CreateNumberRangeMsg(KIVUIString("1"), KIVUIString("9"), message);
    EXPECT_EQ(message.c_str(), expected);
  }
}

TEST_F(ClassicTextEditTest, TheFirstSelectAllKeyIsKept) {
  host_.strings[kSelectAllKey] = u"";
  EXPECT_EQ(KIVTextEdit::GetSelectAllKey(0), 0);
  host_.strings[kSelectAllKey] = u"e";
  EXPECT_EQ(KIVTextEdit::GetSelectAllKey('a'), 'e');
  // A key once read from the host is kept, so this later string changes nothing, and the argument
  // 'a' does not replace the kept key either.
  host_.strings[kSelectAllKey] = u"z";
  EXPECT_EQ(KIVTextEdit::GetSelectAllKey('a'), 'e');
}

TEST_F(ClassicTextEditTest, AnArrowKeyStepIsStoredWhenTheKeysRest) {
  Hold(5);
  WindowlessTracker tracker(&Classic(field_));
  tracker.Key(kKIVKey_Down);
  TakeLog();
  ASSERT_TRUE(Edit(field_).IncrementNumericText(tracker));
  EXPECT_EQ(TextOf(field_), "4");
  // The step shows 4 at once, but the value waits until 400 have passed without a further key. One
  // short of that, 5 is still stored and only the intermediate change has been reported.
  Wait(399);
  EXPECT_EQ(ValueOf(field_), 5);
  EXPECT_THAT(TakeLog(), ElementsAre("1: Intermediate Changed"));
  Wait(1);
  EXPECT_EQ(ValueOf(field_), 4);
  // Storing the value may also bring intermediate changes, so only the number of final ones is
  // checked.
  EXPECT_THAT(TakeLog(), Contains("1: User Changed").Times(1));
}

TEST_F(ClassicTextEditTest, ClipboardCommandsAreAnnouncedAndMayBeSkipped) {
  items_->SetText(field_, "word");
  Edit(field_).CutText();
  EXPECT_EQ(TextOf(field_), "");
  Edit(field_).PasteText();
  EXPECT_EQ(TextOf(field_), "word");
  EXPECT_THAT(TakeLog(), ElementsAre("1: Pre Clipboard Cut", "1: Post Clipboard Cut",
                                     "1: Pre Clipboard Paste", "1: Post Clipboard Paste"));

  items_->SetNotifyProc(field_, ClientProc([this](KIVItemRef, KIVNotifierRef notifier) {
                          log_.push_back(Describe(notifier));
                          // The flag is set in both notices, and the one after the command comes
                          // even though the command was skipped.
                          notifiers_->SkipNextClipboardOperation(notifier, true);
                        }));
  Edit(field_).ClearText();
  EXPECT_EQ(TextOf(field_), "word");
  EXPECT_THAT(TakeLog(), ElementsAre("Pre Clipboard Clear", "Post Clipboard Clear"));
}

TEST_F(ClassicTextEditTest, PasswordAndReadOnlyFieldsRefuseCommandsInSilence) {
  items_->SetItemStyle(field_, kTextStyle_Password);
  Windowless().clipboard = KIVUIString("\x82\x50", kKIVScript_Japanese);
  Edit(field_).CutText();
  Edit(field_).CopyText();
  Edit(field_).PasteText();
  // The three commands together beep once. That the password field also sends no notice is checked
  // at the end, where the log holds only entries of item 2.
  EXPECT_EQ(Windowless().beeps, 1);

  KIVItemRef fixed = New(kKIVItemType_TextEdit, {}, kTextEditOption_ReadOnly);
  LogNotifications(fixed);
  Edit(fixed).CutText();
  Edit(fixed).PasteText();
  Edit(fixed).ClearText();
  Edit(fixed).CopyText();
  // Copying is the one command that a read-only field announces, since it leaves the text alone.
  EXPECT_THAT(TakeLog(), ElementsAre("2: Pre Clipboard Copy", "2: Post Clipboard Copy"));
}

TEST_F(ClassicTextEditTest, TheContextMenuOffersAndRunsTheCommands) {
  KIVList& menu = *Classic(field_).GetList();
  for (int32_t id = KIVTextEdit::kCommand_Cut; id <= KIVTextEdit::kCommand_Clear; ++id) {
    KIVEntry* const entry = menu.InsertEntry(-1);
    entry->SetID(id);
    entry->SetText(KIVUIString("unnamed"));
    // Only Cut gets a name from the host; the other entries show that a command without one keeps
    // the text it had.
    host_.strings[{kKIVStringList_EditCommands, id}] =
        id == KIVTextEdit::kCommand_Cut ? u"Cut" : u"";
  }
  const auto offered = [&] {
    Edit(field_).UpdateContextMenu();
    Log names;
    for (KIVEntry* entry : menu.Entries()) {
      // A disabled entry is listed as an empty string, so one list checks both the names and the
      // state.
      names.push_back(entry->IsEnabled() ? RecordingDrawer::Readable(entry->GetText()) : "");
    }
    return names;
  };
  items_->SetText(field_, "word");
  items_->SelectAll(field_);
  // With all text selected and nothing on the clipboard, every command but the third is offered.
  // After the cut below it is the other way round: no text is left, and the clipboard has
  // something to paste.
  EXPECT_THAT(offered(), ElementsAre("Cut", "unnamed", "", "unnamed"));

  LogNotifications(dialog_);
  menu.ActivateEntry(menu.GetEntry(KIVTextEdit::kCommand_Cut));
  // Activating an entry does not run it; this notice does. The field then clears the active entry,
  // so the same command can be picked again, and keeps the notice from the dialog.
  items_->SendNotify(field_, kKIVNotifier_ContextMenuChanged);
  EXPECT_EQ(TextOf(field_), "");
  EXPECT_EQ(menu.GetActiveEntry(), nullptr);
  EXPECT_THAT(TakeLog(), Contains("dialog: Context Menu Changed").Times(0));

  items_->SetSelectionRange(field_, 0, 0);
  EXPECT_THAT(offered(), ElementsAre("", "", "unnamed", ""));
}

}  // namespace
