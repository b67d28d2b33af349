/*
 * Drives number fields built from a text field, optional step buttons and an optional popup, and
 * checks the value, the focus and the notifications that result. A test opens an item, mostly with
 * OpenCounter, acts on one of its parts through a tracker or a direct call, and reads the outcome
 * from the compound item. Repeats depend on time, so Wait moves them on. TakeLog hands over what
 * was logged since its last call, which is why some tests call it just to drop earlier entries.
 */
#include "source/common/runtime/KIV.h"
#include "tests/source/common/items/popups/CompoundItemTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr NPoint kOnButton = {3, 3};
// The log writes the item's ID, a colon and the notifier; 7 is the item under test, and a second
// item in a later test logs as 8.
constexpr char kIntermediate[] = "7: Intermediate Changed";
constexpr char kUserChanged[] = "7: User Changed";

class SpinEditTest : public CompoundItemTest {
 protected:
  // Without units the texts are plain numbers, and steps of 1 and 10 can be told apart in the
  // value. Loops call this again to start each case from 0.
  void OpenCounter(const char* type = kKIVItemType_SpinEdit) {
    Open(type);
    items_->SetUnits(item_, kKIVUnits_None);
    items_->SetSmallIncrement(item_, 1);
    items_->SetLargeIncrement(item_, 10);
    items_->SetFloatValue(item_, 0);
  }
  NRect BoundsOf(KIVItemRef item) {
    NRect bounds = {};
    items_->GetBoundsRect(item, &bounds);
    return bounds;
  }
};

TEST_F(SpinEditTest, EachKindAsksForItsOwnParts) {
  const struct {
    const char* type;
    bool buttons;
    std::string popup;
  } kinds[] = {{kKIVItemType_SpinEdit, true, ""},
               {kKIVItemType_SpinEditPopup, true, kKIVItemType_PopupMenu},
               {kKIVItemType_SpinEditScrollingPopup, true, kKIVItemType_PopupMenu},
               {kKIVItemType_PopupControl, false, kKIVItemType_PopupControl},
               {kKIVItemType_PopupSpinEditControl, true, kKIVItemType_PopupControl},
               {kKIVItemType_TextEditPopup, false, kKIVItemType_PopupMenu},
               {kKIVItemType_TextEditScrollingPopup, false, kKIVItemType_PopupMenu}};
  for (const auto& [type, buttons, popup] : kinds) {
    SCOPED_TRACE(type);
    EXPECT_STREQ(items_->GetItemType(Open(type)), type);
    EXPECT_EQ(Up() && Down(), buttons);
    EXPECT_TRUE(Edit());
    EXPECT_EQ(Popup() ? items_->GetItemType(Popup()) : "", popup);
    // The popup is child 4 elsewhere in these tests; the indexes 0 and 5 around the parts give
    // nothing.
    EXPECT_FALSE(items_->GetChildItem(item_, 0) || items_->GetChildItem(item_, 5));
  }
}

TEST_F(SpinEditTest, AHeldButtonStepsOnceThenRepeatsAndSpeedsUp) {
  OpenCounter();
  WindowlessTracker hand(&Classic(Up()));
  hand.Step(kKIVAction_ButtonDown, kOnButton);
  EXPECT_EQ(Value(), 1);
  // One short of the first delay of 600, so the value must still be that of the press.
  Wait(599);
  EXPECT_EQ(Value(), 1);
  TakeLog();
  Wait(1);
  EXPECT_EQ(Value(), 2);
  EXPECT_THAT(TakeLog(), ElementsAre(kIntermediate));
  // From here a repeat comes every 200, and the wait of 199 shows that none comes early. The press
  // and nine repeats count up to 10 by the small step; after that the large step of 10 leads to 20
  // and 30.
  for (const float next : {3, 4, 5, 6, 7, 8, 9, 10, 20, 30}) {
    const float before = Value();
    Wait(199);
    EXPECT_EQ(Value(), before);
    Wait(1);
    EXPECT_EQ(Value(), next);
  }
  EXPECT_EQ(TextOf(item_), "30");
  EXPECT_TRUE(items_->IsActive(item_));

  TakeLog();
  hand.Step(kKIVAction_ButtonUp, kOnButton);
  EXPECT_THAT(TakeLog(), testing::Contains(kIntermediate)) << "the button reports the repeats";
  EXPECT_FALSE(items_->IsActive(item_));
  // Long enough for several more repeats, had the release left the timer running.
  Wait(1000);
  EXPECT_EQ(Value(), 30);

  // In a modal dialog the field keeps the focus.
  Classic(dialog_).SetIsModal(true);
  items_->Activate(item_, true);
  hand.Click(kOnButton);
  EXPECT_TRUE(items_->IsActive(item_));
}

// A click steps once, by the large step with the extend key; the field has the focus while the
// button is held, and keeps it after the release only in a modal dialog.
TEST_F(SpinEditTest, AClickStepsOnceAndItsReleaseKeepsTheFocusOnlyInAModalDialog) {
  const struct {
    bool modal;
    bool up;
    KIVModifiers keys;
    float value;
  } clicks[] = {{false, true, kKIVModifier_None, 1},
                {false, false, kKIVModifier_None, -1},
                {false, true, kKIVModifier_Extend, 10},
                {true, true, kKIVModifier_None, 1},
                {true, false, kKIVModifier_Extend, -10}};
  for (const auto& [modal, up, keys, value] : clicks) {
    SCOPED_TRACE(testing::Message() << "modal " << modal << ", up " << up << ", keys " << keys);
    // The value is 0 again for each row, so the expected value is the size and direction of one
    // step.
    OpenCounter();
    Classic(dialog_).SetIsModal(modal);
    WindowlessTracker hand(&Classic(up ? Up() : Down()), keys);
    hand.Step(kKIVAction_ButtonDown, kOnButton);
    EXPECT_EQ(Value(), value);
    EXPECT_TRUE(items_->IsActive(item_));
    hand.Step(kKIVAction_ButtonUp, kOnButton);
    EXPECT_EQ(items_->IsActive(item_), modal);
    EXPECT_THAT(TakeLog(), ElementsAre(kIntermediate));
    // This exceeds the first delay of 600, so a repeat still pending would show up as a second
    // step.
    Wait(1000);
    EXPECT_EQ(Value(), value);
  }
}

TEST_F(SpinEditTest, LargeStepsPauseOffTheButtonAndGoQuietAtTheLimit) {
  OpenCounter();
  // The press leads to -10 and the first repeat to -20. The next step would reach -30 and is cut
  // off at -25.
  items_->SetMinFloatValue(item_, -25);
  WindowlessTracker hand(&Classic(Down()), kKIVModifier_Extend);
  hand.Step(kKIVAction_ButtonDown, kOnButton);
  Wait(600);
  EXPECT_EQ(Value(), -20);
  // The point is off the button while the mouse stays down: the repeats pause, and go on once the
  // drag is back.
  hand.Step(kKIVAction_Drag, {50, 50});
  Wait(1000);
  EXPECT_EQ(Value(), -20);
  hand.Step(kKIVAction_Drag, kOnButton);
  Wait(600);
  EXPECT_EQ(Value(), -25);
  TakeLog();
  // One more repeat falls due at the limit; as the value cannot change, nothing may be reported.
  Wait(200);
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(SpinEditTest, ATimeCodeStepsInTheFieldOfTheCaret) {
  OpenCounter();
  items_->SetUnits(item_, kKIVUnits_Time);
  // The hour cases reach 108000, so the maximum has to lie above that or it would clamp them.
  items_->SetMaxFloatValue(item_, 1e6);
  // The text is "+00:01:00:00".
  const struct {
    float fps;
    int32_t caret;
    float expected;
  } cases[] = {{30, 11, 1801}, {30, 8, 1830},     {30, 5, 3600},   {30, 2, 108000},
               {25, 8, 1825},  {29.97f, 8, 1830}, {30, 900, 1801}, {30, -4, 108000}};
  // The caret picks the unit: a frame, a second (25 frames, or 30 at 29.97), a minute or an hour.
  // The result lands on a whole unit, so an hour step at 30 leads from 1800 to 108000, not to
  // 109800. A caret outside the text counts as the nearest field: 900 steps the frames, -4 the
  // hours.
  for (const auto& [fps, caret, expected] : cases) {
    Runtime().SetFPS(fps);
    items_->SetFloatValue(item_, 1800);
    items_->SetSelectionRange(Edit(), caret, caret);
    WindowlessTracker(&Classic(Up())).Click(kOnButton);
    EXPECT_EQ(Value(), expected) << fps << " at " << caret;
    // The step writes a new text, yet the selection must come back just as it was set, even at 900
    // and -4.
    EXPECT_EQ(Selection(), std::pair(caret, caret));
  }
}

TEST_F(SpinEditTest, TheValueIsClampedUnlessBothLimitsAreZero) {
  OpenCounter();
  items_->SetMinFloatValue(item_, 0);
  items_->SetMaxFloatValue(item_, 10);
  items_->SetFloatValue(item_, 12);
  EXPECT_EQ(Value(), 10);
  // With the minimum already 0 this lifts the limits altogether; it does not make a range that
  // holds only 0.
  items_->SetMaxFloatValue(item_, 0);
  items_->SetFloatValue(item_, 12);
  EXPECT_EQ(Value(), 12);
  EXPECT_EQ(items_->GetFloatValue(Edit()), 0) << "a field alone is forced to 0";
}

TEST_F(SpinEditTest, SettingsReachThePartsAndConversionsFollowTheField) {
  OpenCounter(kKIVItemType_SpinEditPopup);
  items_->SetUnits(item_, kKIVUnits_Inch);
  items_->SetPrecision(item_, 1);
  items_->SetTipString(item_, "tip");
  items_->Show(item_, false);
  // The number settings are looked up where a number is kept; visibility and the tip concern the
  // buttons too.
  for (KIVItemRef item : {item_, Edit(), Popup()}) {
    EXPECT_EQ(items_->GetUnits(item), kKIVUnits_Inch);
    EXPECT_EQ(items_->GetPrecision(item), 1);
    EXPECT_EQ(items_->GetLargeIncrement(item), 10);
  }
  for (KIVItemRef item : {item_, Up(), Down(), Edit(), Popup()}) {
    EXPECT_FALSE(items_->IsVisible(item));
    EXPECT_GT(items_->GetTipStringLength(item), 0);
  }

  // These calls go to the field alone. If the compound item converted by its own inches, 36 would
  // turn into half an inch and "2" into 144; since it asks the field, both numbers stay as they
  // are.
  items_->SetUnits(Edit(), kKIVUnits_Point);
  items_->ShowUnits(Edit(), false);
  char text[32] = {};
  items_->DefaultFloatToText(item_, 36, text, sizeof text);
  EXPECT_STREQ(text, "36");
  float value = 0;
  EXPECT_TRUE(items_->DefaultTextToFloat(item_, "2", &value));
  EXPECT_EQ(value, 2);

  // This kind has no buttons to step with, so the small increment goes to the popup only and reads
  // 0 in the item and in the field.
  items_->SetSmallIncrement(Open(kKIVItemType_PopupControl), 5);
  EXPECT_EQ(items_->GetSmallIncrement(Popup()), 5);
  EXPECT_EQ(items_->GetSmallIncrement(item_) + items_->GetSmallIncrement(Edit()), 0);
}

TEST_F(SpinEditTest, ThePartsFollowTheBounds) {
  Open(kKIVItemType_SpinEditPopup);
  const KIVRect bounds = {10, 20, 90, 50};
  items_->SetBoundsRect(item_, &bounds);
  items_->Move(item_, 110, 20);
  // The move keeps the size of 80 by 30. The buttons share a column 10 wide, each with half the
  // height, the popup takes 16 at the right, and the field gets the 54 between them.
  EXPECT_EQ(BoundsOf(item_), (NRect{110, 20, 190, 50}));
  EXPECT_EQ(BoundsOf(Up()), (NRect{110, 20, 120, 35}));
  EXPECT_EQ(BoundsOf(Down()), (NRect{110, 35, 120, 50}));
  EXPECT_EQ(BoundsOf(Edit()), (NRect{120, 20, 174, 50}));
  EXPECT_EQ(BoundsOf(Popup()), (NRect{174, 20, 190, 50}));
}

TEST_F(SpinEditTest, TheButtonsAreOffWhileTheValueIsUnknown) {
  OpenCounter(kKIVItemType_SpinEditPopup);
  items_->Known(item_, false);
  EXPECT_FALSE(items_->IsKnown(Edit()) || items_->IsKnown(Popup()));
  EXPECT_FALSE(items_->IsEnabled(Up()) || items_->IsEnabled(Down()));
  // A value given to the field alone is enough to make the number known and to bring the buttons
  // back.
  items_->SetFloatValue(Edit(), 4);
  EXPECT_TRUE(items_->IsEnabled(Up()) && items_->IsEnabled(Down()));
  items_->Enable(item_, false);
  // Being known does not outweigh being disabled, so the buttons stay off.
  items_->Known(item_, true);
  EXPECT_FALSE(items_->IsEnabled(Up()) || items_->IsKnown(Popup()));
}

TEST_F(SpinEditTest, OnlyAFinishedEditBecomesTheValue) {
  OpenCounter();
  items_->Activate(item_, true);
  items_->SetText(Edit(), "42");
  // A notification that precedes a paste says nothing about a finished edit, so it is not passed
  // on and 42 is not taken over yet.
  items_->SendNotify(Edit(), kKIVNotifier_PreClipboardPaste);
  EXPECT_THAT(TakeLog(), IsEmpty());
  EXPECT_EQ(Value(), 0);
  // Losing the activation ends the edit: now the text is read into the value and reported once.
  items_->Activate(item_, false);
  EXPECT_THAT(TakeLog(), ElementsAre(kUserChanged));
  EXPECT_EQ(Value(), 42);
}

TEST_F(SpinEditTest, TheMenuAndTheValueFollowEachOther) {
  OpenCounter(kKIVItemType_SpinEditPopup);
  Offer({"8", "12", "Other"});
  // Entries count from 0, so 1 is "12" and 2 is "Other".
  Choose(1);
  EXPECT_EQ(Value(), 12);
  EXPECT_EQ(TextOf(item_), "12");
  Choose(2);
  EXPECT_EQ(Value(), 12) << "an entry that is no number";
  // The second choice left the value at 12 but is reported all the same.
  EXPECT_THAT(TakeLog(), ElementsAre(kUserChanged, kUserChanged));

  items_->SetFloatValue(item_, 8);
  EXPECT_EQ(TextOf(Popup()), "8");
  EXPECT_TRUE(items_->IsKnown(Popup()));
  // No entry reads 9, so the popup has nothing to show and becomes unknown, while the item still
  // knows its value.
  items_->SetFloatValue(item_, 9);
  EXPECT_FALSE(items_->IsKnown(Popup()));
  EXPECT_TRUE(items_->IsKnown(item_));
}

TEST_F(SpinEditTest, APopupControlReportsAChoiceOnlyWhenItChangedTheValue) {
  OpenCounter(kKIVItemType_PopupSpinEditControl);
  // Stands in for the user's hand on the popup: it sets the popup's value, sends the notifier that
  // goes with it, and returns what the compound item passed on.
  const auto slide = [this](float value, const char* notifier) {
    items_->SetFloatValue(Popup(), value);
    items_->SendNotify(Popup(), notifier);
    return TakeLog();
  };
  EXPECT_THAT(slide(3, kKIVNotifier_IntermediateChanged), ElementsAre(kIntermediate));
  EXPECT_THAT(slide(5, kKIVNotifier_UserChanged), ElementsAre(kUserChanged));
  EXPECT_EQ(TextOf(item_), "5");
  // 5 was the last value seen, so choosing it again is no change; the 6 after it is one.
  EXPECT_THAT(slide(5, kKIVNotifier_UserChanged), IsEmpty());
  EXPECT_THAT(slide(6, kKIVNotifier_UserChanged), ElementsAre(kUserChanged));
}

// A choice counts against the value last seen only in the control that saw it; in another one it
// counts against what that control held when it was pressed.
TEST_F(SpinEditTest, AChoiceInAnotherControlCountsAgainstItsOwnFirstValue) {
  OpenCounter(kKIVItemType_PopupSpinEditControl);
  const KIVItemRef first = item_;
  // The ID 8 keeps its entries in the log apart from those of the first item.
  const KIVItemRef second = Add(dialog_, 8, kKIVItemType_PopupSpinEditControl, {0, 30, 100, 50});
  LogNotifications(second);
  As<KIVPopupControl>(items_->GetChildItem(second, 4)).SetFirstValue(5);
  const struct {
    KIVItemRef owner;
    float value;
    const char* notifier;
    std::vector<std::string> reported;
  } slides[] = {
      {first, 3, kKIVNotifier_IntermediateChanged, {kIntermediate}},
      {first, 5, kKIVNotifier_UserChanged, {kUserChanged}},
      {second, 8, kKIVNotifier_UserChanged, {}},
      {second, 9, kKIVNotifier_UserChanged, {"8: User Changed"}},
      {first, 9, kKIVNotifier_UserChanged, {kUserChanged}},
  };
  for (const auto& [owner, value, notifier, reported] : slides) {
    KIVItemRef popup = items_->GetChildItem(owner, 4);
    items_->SetFloatValue(popup, value);
    items_->SendNotify(popup, notifier);
    EXPECT_EQ(TakeLog(), reported) << items_->GetID(owner) << " to " << value;
  }
}

TEST_F(SpinEditTest, AClientMayDestroyAnythingDuringARepeat) {
  // 0 destroys the dialog, 1 the compound item and 2 only its text field.
  for (const int32_t victim : {0, 1, 2}) {
    OpenCounter();
    // Taken while the item still lives, because the check below needs the button after the item
    // may be gone.
    KIVItemRef up = Up();
    WindowlessTracker hand(&Classic(up));
    hand.Step(kKIVAction_ButtonDown, kOnButton);
    // The field tells the dialog of its new text in the middle of a step.
    dialogs_->SetNotifyProc(dialog_, ClientProc([&, edit = Edit()](KIVDialogRef, KIVNotifierRef) {
                              if (victim == 0) dialogs_->Destroy(dialog_);
                              if (victim > 0) items_->Destroy(victim == 1 ? item_ : edit);
                            }));
    Wait(600);
    Wait(200);
    // Without its field the item keeps counting: 1 at the press, 2 after 600, 3 after 200 more. In
    // the other cases the item itself is gone and its value reads 0.
    EXPECT_EQ(Value(), victim == 2 ? 3 : 0);
    EXPECT_EQ(IsLive(up), victim != 0) << "the parts belong to the dialog";
    // The release arrives after the destruction, so tracking has to end without the things it
    // began with.
    hand.Step(kKIVAction_ButtonUp, kOnButton);
  }
}

TEST_F(SpinEditTest, WithoutPartsItKeepsItsOwnTextAndValue) {
  Windowless().makes_platform_items = false;
  OpenCounter(kKIVItemType_SpinEditPopup);
  items_->SetText(item_, "alone");
  items_->Size(item_, 30, 10);
  // With no field to rewrite, the step changes the item's own number from 0 to 2 and leaves the
  // text alone.
  As<KIVSpinEditPopup>(item_).Increment(2);
  EXPECT_EQ(TextOf(item_), "alone");
  EXPECT_EQ(Value(), 2);
  EXPECT_EQ(items_->GetList(item_), nullptr);
}

}  // namespace
