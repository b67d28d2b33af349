// The picture items and the radio group.

#include "kiv/KIVRadioGroupSuite.h"
#include "source/common/items/KIVPictureItems.h"
#include "tests/source/common/items/model/ClassicItemTest.h"

namespace {

constexpr NPoint kInside = {10, 10};
constexpr NPoint kOutside = {30, 10};

class ClassicButtonTest : public ClassicItemTest {
 protected:
  KIVItemRef NewRadio() { return New(kKIVItemType_PictureRadioButton); }
  KIVRadioGroupRef NewGroup(std::initializer_list<KIVItemRef> members) {
    KIVRadioGroupRef group = nullptr;
    EXPECT_EQ(groups_->Create(dialog_, &group), kWRErr_None);
    for (KIVItemRef member : members) EXPECT_EQ(groups_->Add(group, member), kWRErr_None);
    return group;
  }
  KIVRadioGroupRef GroupOf(KIVItemRef item) {
    KIVRadioGroupRef group = nullptr;
    groups_->GetForItem(item, &group);
    return group;
  }
  static size_t SizeOf(KIVRadioGroupRef group) {
    return Trellis::ReferenceFromAPIRef<KIVSpace::RadioGroupRefTarget>(group)
        .GetKIVRadioGroup()
        ->Size();
  }
  static void Click(KIVItemRef item) { WindowlessTracker(&Classic(item)).Click(kInside); }

  const KIVRadioGroupSuite1* const groups_ =
      Suite<KIVRadioGroupSuite1>(kKIVRadioGroupSuite, kKIVRadioGroupSuiteVersion);
};

// Each press, drag and release of the pointer, or a client's value of 0, and the value that the
// button shows after it. A release that ends a press is reported as an intermediate change.
TEST_F(ClassicButtonTest, EachPictureButtonFollowsThePointerByItsKind) {
  constexpr KIVAction kClientSetsZero = kKIVAction_None;
  struct Step {
    KIVAction action;
    NPoint point;
    float value;
  };
  const struct {
    const char* type;
    int32_t style;
    std::vector<Step> steps;
    size_t reports;
  } cases[] = {
      {kKIVItemType_PicturePushButton,
       0,
       {{kKIVAction_ButtonDown, kInside, 1}, {kKIVAction_ButtonUp, kInside, 0}},
       1},
      {kKIVItemType_PicturePushButton,
       0,
       {{kKIVAction_ButtonDown, kInside, 1},
        {kKIVAction_Drag, kOutside, 0},
        {kKIVAction_ButtonUp, kOutside, 0}},
       0},
      {kKIVItemType_PicturePushButton,
       0,
       {{kKIVAction_ButtonDown, kOutside, 0},
        {kKIVAction_Drag, kInside, 1},
        {kKIVAction_ButtonUp, kInside, 0}},
       1},
      {kKIVItemType_PicturePushButton,
       0,
       {{kKIVAction_ButtonDown, kInside, 1},
        {kClientSetsZero, kInside, 0},
        {kKIVAction_ButtonUp, kInside, 0}},
       0},
      {kKIVItemType_PictureCheckBox,
       0,
       {{kKIVAction_ButtonDown, kInside, 0}, {kKIVAction_ButtonUp, kInside, 1}},
       1},
      {kKIVItemType_PictureCheckBox,
       0,
       {{kKIVAction_ButtonDown, kInside, 0}, {kKIVAction_ButtonUp, kOutside, 0}},
       0},
      {kKIVItemType_PictureCheckBox,
       0,
       {{kKIVAction_ButtonDown, kInside, 0},
        {kKIVAction_Drag, kOutside, 0},
        {kKIVAction_Drag, kInside, 0},
        {kKIVAction_ButtonUp, kInside, 1}},
       1},
      {kKIVItemType_PictureRadioButton,
       0,
       {{kKIVAction_ButtonDown, kOutside, 0},
        {kKIVAction_ButtonDown, kInside, 1},
        {kKIVAction_ButtonUp, kInside, 1},
        {kKIVAction_ButtonDown, kInside, 1}},
       3},
      {kKIVItemType_PictureRadioButton,
       KIVPictureRadioButton::kStyle_Toggles,
       {{kKIVAction_ButtonDown, kInside, 1},
        {kKIVAction_ButtonUp, kInside, 1},
        {kKIVAction_ButtonDown, kInside, 0}},
       2},
  };
  size_t row = 0;
  for (const auto& [type, style, steps, reports] : cases) {
    SCOPED_TRACE("row " + std::to_string(row++));
    KIVItemRef button = New(type);
    items_->SetItemStyle(button, style);
    LogNotifications(button);
    WindowlessTracker tracker(&Classic(button));
    for (size_t step = 0; step < steps.size(); ++step) {
      const auto& [action, point, value] = steps[step];
      if (action == kClientSetsZero) {
        items_->SetFloatValue(button, 0);
      } else {
        tracker.Step(action, point);
      }
      EXPECT_EQ(ValueOf(button), value) << "step " << step;
    }
    EXPECT_EQ(TakeLog().size(), reports);
  }
}

TEST_F(ClassicButtonTest, PushButtonIsOnWhileHeldAndFiresOnARelease) {
  KIVItemRef button = New(kKIVItemType_PicturePushButton);
  LogNotifications(button);
  WindowlessTracker tracker(&Classic(button));
  tracker.Step(kKIVAction_ButtonDown, kInside);
  EXPECT_EQ(ValueOf(button), 1);
  tracker.Step(kKIVAction_Drag, kOutside);
  EXPECT_EQ(ValueOf(button), 0);
  tracker.Step(kKIVAction_ButtonUp, kOutside);
  EXPECT_THAT(TakeLog(), IsEmpty());

  Click(button);
  EXPECT_EQ(ValueOf(button), 0);
  EXPECT_THAT(TakeLog(), ElementsAre("1: Intermediate Changed"));

  // A value of 0 from the client lets the press go, so its release fires nothing.
  tracker.Step(kKIVAction_ButtonDown, kInside);
  items_->SetFloatValue(button, 0);
  tracker.Step(kKIVAction_ButtonUp, kInside);
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(ClassicButtonTest, AReleaseTakesTheHighlightFromTheItemThatHadIt) {
  KIVItemRef button = New(kKIVItemType_PicturePushButton);
  items_->SetHasRollOverProperty(button, true);
  items_->SetMask(button, UINT32_MAX);
  WindowlessTracker tracker(&Classic(button));
  const std::tuple<KIVAction, bool> steps[] = {{kKIVAction_Move, true},
                                               {kKIVAction_ButtonDown, true},
                                               {kKIVAction_ButtonUp, false},
                                               {kKIVAction_ButtonDown, false},
                                               {kKIVAction_ButtonUp, true}};
  for (const auto& [action, highlighted] : steps) {
    tracker.Step(action, kInside);
    EXPECT_EQ(items_->IsInRollOverState(button), highlighted) << action;
  }
}

TEST_F(ClassicButtonTest, CheckBoxTogglesOnceForAPressThatEndsInside) {
  KIVItemRef box = New(kKIVItemType_PictureCheckBox);
  LogNotifications(box);
  Click(box);
  EXPECT_EQ(ValueOf(box), 1);
  EXPECT_THAT(TakeLog(), ElementsAre("1: Intermediate Changed"));
  {
    WindowlessTracker tracker(&Classic(box));
    tracker.Step(kKIVAction_ButtonDown, kInside);
    tracker.Step(kKIVAction_ButtonUp, kOutside);
  }
  EXPECT_EQ(ValueOf(box), 1);
  Click(box);
  EXPECT_EQ(ValueOf(box), 0);
}

TEST_F(ClassicButtonTest, CheckBoxIsHighlightedAwayFromItsEdges) {
  KIVItemRef box = New(kKIVItemType_PictureCheckBox);
  items_->SetHasRollOverProperty(box, true);
  items_->SetMask(box, UINT32_MAX);
  WindowlessTracker tracker(&Classic(box));
  const std::tuple<KIVAction, NPoint, bool> steps[] = {{kKIVAction_Enter, {1, 10}, false},
                                                       {kKIVAction_Move, {2, 10}, true},
                                                       {kKIVAction_Leave, {2, 10}, false}};
  for (const auto& [action, point, highlighted] : steps) {
    tracker.Step(action, point);
    EXPECT_EQ(items_->IsInRollOverState(box), highlighted) << action;
  }
}

TEST_F(ClassicButtonTest, RadioButtonTogglesOnlyInThatStyle) {
  KIVItemRef radio = NewRadio();
  Click(radio);
  Click(radio);
  EXPECT_EQ(ValueOf(radio), 1);
  items_->SetBooleanValue(radio, false);
  items_->SetItemStyle(radio, KIVPictureRadioButton::kStyle_Toggles);
  Click(radio);
  EXPECT_EQ(ValueOf(radio), 1);
  Click(radio);
  EXPECT_EQ(ValueOf(radio), 0);
}

TEST_F(ClassicButtonTest, RadioButtonsExcludeTheirGroupOrElseTheirNeighbours) {
  KIVItemRef first = NewRadio();
  New(kKIVItemType_User);
  KIVItemRef second = NewRadio();
  KIVItemRef loose = NewRadio();
  KIVItemRef neighbour = NewRadio();
  New(kKIVItemType_User);
  KIVItemRef third = NewRadio();
  for (KIVItemRef radio : {first, third}) items_->SetBooleanValue(radio, true);
  NewGroup({first, second, third});

  for (KIVItemRef radio : {loose, second, neighbour}) Click(radio);
  std::vector<float> values;
  for (KIVItemRef radio : {first, second, third, loose, neighbour})
    values.push_back(ValueOf(radio));
  EXPECT_THAT(values, ElementsAre(0, 1, 0, 0, 1));
}

TEST_F(ClassicButtonTest, RadioGroupListsWhatItIsGivenUntilThatIsDestroyed) {
  KIVItemRef twice = NewRadio();
  KIVItemRef other = NewRadio();
  KIVRadioGroupRef group = NewGroup({twice, twice, twice, other, New(kKIVItemType_User)});
  EXPECT_EQ(SizeOf(group), 4u);
  groups_->Remove(group, twice);
  EXPECT_EQ(SizeOf(group), 3u);
  EXPECT_EQ(GroupOf(twice), nullptr);

  KIVRadioGroupRef second = NewGroup({twice});
  EXPECT_EQ(GroupOf(twice), second);
  items_->Destroy(twice);
  EXPECT_EQ(SizeOf(group), 1u);
  EXPECT_EQ(SizeOf(second), 0u);
}

TEST_F(ClassicButtonTest, RadioGroupIsDestroyedOnceAndOnlyByItsOwnDialog) {
  KIVItemRef radio = NewRadio();
  KIVRadioGroupRef group = NewGroup({radio});
  groups_->Destroy(NewDialog(kKIVDialogStyle_Floating, "Other"), group);
  EXPECT_EQ(GroupOf(radio), group);
  EXPECT_EQ(groups_->Destroy(dialog_, group), kWRErr_None);
  EXPECT_EQ(GroupOf(radio), nullptr);
  EXPECT_NE(groups_->Add(group, radio), kWRErr_None);

  Trellis::ReferenceFromAPIRef<KIVSpace::RadioGroupRefTarget>(NewGroup({radio})).Destroy();
  EXPECT_EQ(GroupOf(radio), nullptr);
  dialogs_->Destroy(dialog_);
}

TEST_F(ClassicButtonTest, PictureIsGreyedWhenItHasNoDisabledForm) {
  WindowlessPictures() = {{1, PNGFile::Solid(4, 4).Write()}, {2, PNGFile::Solid(6, 6).Write()}};
  KIVItemRef picture = New(kKIVItemType_PictureStatic);
  EXPECT_THAT(Drawn(picture), IsEmpty());
  const auto shown = [&] {
    const DrawCall call = Painted(picture).back();
    return std::pair(call.what, call.style);
  };
  items_->SetPictureID(picture, 1, nullptr);
  EXPECT_THAT(shown(), testing::Pair("icon 4x4 0,0 20,20", kKIVRecolor_None));
  items_->Enable(picture, false);
  EXPECT_THAT(shown(), testing::Pair("icon 4x4 0,0 20,20", kKIVRecolor_Disabled));
  items_->SetDisabledPictureID(picture, 2, nullptr);
  EXPECT_THAT(shown(), testing::Pair("icon 6x6 0,0 20,20", kKIVRecolor_None));
  EXPECT_FALSE(items_->IsTipEnabled(picture));
}

TEST_F(ClassicButtonTest, PictureActsAsTheLabelOfTheNearestField) {
  KIVItemRef before = New(kKIVItemType_TextEdit);
  KIVItemRef picture = New(kKIVItemType_PictureStatic);
  Add(dialog_, kKIVItemID_UniqueNegative, kKIVItemType_TextEdit);
  KIVItemRef next = New(kKIVItemType_TextEdit);
  KIVItemRef label = New(kKIVItemType_TextStatic);
  KIVItemRef far = New(kKIVItemType_TextEdit);
  // The platform reports the end of a press that the item has taken.
  const auto click = [&] { items_->SendNotify(picture, kKIVNotifier_UserChanged); };
  for (KIVItemRef expected : {next, before, far}) {
    click();
    EXPECT_TRUE(items_->IsActive(expected)) << items_->GetID(expected);
    EXPECT_EQ(SelectionOf(expected), std::pair(0, 255));
    items_->Destroy(expected);
  }
  click();
  EXPECT_FALSE(items_->IsActive(label));

  // A list box has its own selection, which the label leaves as it is.
  for (const char* type : {kKIVItemType_ListBox, kKIVItemType_HierarchyListBox}) {
    KIVItemRef listed = New(kKIVItemType_TextEdit);
    items_->SetItemType(listed, type);
    items_->SetSelectionRange(listed, 1, 2);
    click();
    EXPECT_TRUE(items_->IsActive(listed)) << type;
    EXPECT_EQ(SelectionOf(listed), std::pair(1, 2)) << type;
    items_->Destroy(listed);
  }
}

}  // namespace
