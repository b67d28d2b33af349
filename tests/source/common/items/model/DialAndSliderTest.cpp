/*
 * Checks dials and sliders by pointer events, keys and client calls, and reads back the value, the
 * notifications, the redraw requests and the recorded drawing. The long step table runs on three
 * shared items, so each row starts from the state that earlier rows left and the order of the rows
 * matters. Dial values count degrees counterclockwise from the right edge, and slider values
 * follow from how far the pointer is along the thumb's travel.
 */
#include "source/common/items/FixedMath.h"
#include "source/common/items/KIVDial.h"
#include "source/common/items/KIVSlider.h"
#include "tests/source/common/items/model/ClassicItemTest.h"

namespace {

constexpr NRect kFace = {0, 0, 100, 100};
// The thumb travels 100 pixels, from 5 to 105.
constexpr NRect kTrack = {0, 0, 111, 20};

class DialAndSliderTest : public ClassicItemTest {
 protected:
  // The cast to a reference throws if the item is not a slider, so a wrong type cannot go
  // unnoticed.
  static KIVSlider& Slider(KIVItemRef item) { return dynamic_cast<KIVSlider&>(Classic(item)); }
};

TEST(DialGeometryTest, TheNeedlePointsWhereThePointerWas) {
  // PointToAngle counts clockwise from the right edge and AngleToPoint the other way, hence the
  // minus sign below. The point 85,15 lies 35 right of the centre and 35 above it, which is 315
  // clockwise.
  const std::pair<NPoint, int16_t> cases[] = {
      {{100, 50}, 0}, {{50, 100}, 90}, {{0, 50}, 180}, {{50, 0}, 270}, {{85, 15}, 315}};
  for (const auto& [point, clockwise] : cases) {
    // An angle that no case expects, so a call that writes nothing fails.
    int16_t angle = -1;
    KIVDial::PointToAngle(kFace, point, &angle);
    EXPECT_EQ(angle, clockwise);
    NPoint tip = {};
    KIVDial::AngleToPoint(KIVX2Fix(-clockwise), kFace, {50, 50}, &tip);
    EXPECT_EQ(tip, point);
  }
}

TEST_F(DialAndSliderTest, DialKeepsToItsRangeAndCountsTurns) {
  // Named by the dial value they stand for: 75,93 lies 25 right of the centre and 43 below it,
  // about 60 degrees clockwise, so 300 counterclockwise.
  constexpr NPoint k90 = {50, 0}, k300 = {75, 93}, k340 = {97, 67};
  // A range of 270 leaves a gap up to 360. From 100, a press at 300 goes to the nearer end, 270,
  // and one at 340 to 0, but a dial already at an end stays there. With a range of 1080 the turns
  // count: 400 is one turn and 40, so 90 gives 450, and from 359 the short way to 90 leads into
  // the next turn. From 1080 it would lead to 1170, past the maximum, and the result is 0.
  const struct {
    float max, from;
    NPoint point;
    float to;
  } cases[] = {{360, 0, k90, 90},     {270, 100, k300, 270}, {270, 0, k300, 0},
               {270, 100, k340, 0},   {270, 270, k340, 270}, {1080, 400, k90, 450},
               {1080, 359, k90, 450}, {1080, 1080, k90, 0}};
  for (const auto& [max, from, point, to] : cases) {
    KIVItemRef dial = NewRange(kKIVItemType_Dial, kFace, 0, max, from);
    // One tracker serves both events, so the drag continues the press.
    WindowlessTracker tracker(&Classic(dial));
    tracker.Step(kKIVAction_ButtonDown, point);
    EXPECT_EQ(ValueOf(dial), to) << "from " << from << " of " << max;
    // Every second event is passed over.
    tracker.Step(kKIVAction_Drag, {0, 50});
    EXPECT_EQ(ValueOf(dial), to);
  }
}

// Each key, press, drag and release of the user and each value and limit of a client, and after it
// the value, whether it is known, whether the tracker reports a change, whether the item is
// redrawn, whether its dialog is active, and whether it draws its face (the dial's white circle,
// the slider's thumb).
TEST_F(DialAndSliderTest, EachStepOfADialOrSliderSetsReportsAndRedraws) {
  constexpr int32_t kThumbPicture = 16000;
  // The thumb is drawn from this picture, and its size of 11 by 6 is what marks it in the recorded
  // shapes.
  WindowlessPictures()[kThumbPicture] = PNGFile::Solid(11, 6).Write();
  KIVItemRef dial = NewRange(kKIVItemType_Dial, kFace, 0, 360, 0);
  KIVItemRef slider = NewRange(kKIVItemType_Slider, kTrack, 0, 100, 20);
  KIVDialogRef popup = NewDialog(kKIVDialogStyle_PopupControl);
  KIVItemRef popup_slider = Add(popup, 1, kKIVItemType_Slider, kTrack);
  items_->SetMinFloatValue(popup_slider, 0);
  items_->SetMaxFloatValue(popup_slider, 100);
  for (KIVItemRef item : {dial, slider, popup_slider}) {
    // The key strokes are added to the mask, so the actions the item already takes stay in it.
    items_->SetMask(item, items_->GetMask(item) | kKIVActionMask_KeyStroke);
    LogNotifications(item);
  }
  using Act = std::function<void(KIVItemRef)>;
  // Shared by all pointer steps, so a press, its drags and its release form one gesture across
  // rows. Each key gets a tracker of its own.
  WindowlessTracker hand(nullptr);
  const auto step = [&](KIVAction action, NPoint point) -> Act {
    return [&, action, point](KIVItemRef item) {
      hand.SetTarget(&Classic(item));
      hand.Step(action, point);
    };
  };
  const auto key = [](uint16_t code, KIVModifiers modifiers = kKIVModifier_None) -> Act {
    return [=](KIVItemRef item) { WindowlessTracker(&Classic(item), modifiers).Key(code); };
  };
  // The setters are function pointers held in the suite, so a row names one by its member and it
  // is called through items_.
  const auto set = [&](auto setter, float value) -> Act {
    return [=, this](KIVItemRef item) { (items_->*setter)(item, value); };
  };
  const Act forget = [&](KIVItemRef item) { items_->Known(item, false); };
  const Act disable = [&](KIVItemRef item) { items_->Enable(item, false); };
  constexpr auto kValue = &KIVItemSuite10::SetFloatValue;
  constexpr NPoint k90 = {50, 0}, k180 = {0, 50}, kMiddle = {55, 5};
  // A press at 55 is 50 pixels into the slider's travel and gives 50, and Extend steps it by 10.
  // The slider's release reports again though the value stays, while the dial's is silent. The
  // maximum of 360 is the one already set and redraws nothing, but the minimum of 10 is new.
  // Forgetting keeps the number: the unknown dial still gives 500.
  const struct {
    KIVItemRef item;
    Act act;
    float value;
    bool known, reported, redrawn, dialog_active, face;
  } steps[] = {
      {dial, key(kKIVKey_Right), 1, true, true, true, false, true},
      {dial, key(kKIVKey_Left), 0, true, true, true, false, true},
      // At its limit a key changes nothing and is not taken.
      {dial, key(kKIVKey_Left), 0, true, false, false, false, true},
      // Of a run of changing pointer events, every second one is passed over; one at the value
      // starts the run again.
      {dial, step(kKIVAction_ButtonDown, k90), 90, true, true, true, false, true},
      {dial, step(kKIVAction_Drag, k90), 90, true, false, false, false, true},
      {dial, step(kKIVAction_Drag, k180), 180, true, true, true, false, true},
      {dial, step(kKIVAction_Drag, k90), 180, true, false, false, false, true},
      {dial, step(kKIVAction_ButtonUp, k90), 180, true, false, false, false, true},
      // A client's value is not clamped; an unknown dial becomes known by it.
      {dial, set(kValue, 500), 500, true, false, true, false, true},
      {dial, forget, 500, false, false, true, false, true},
      {dial, set(kValue, 500), 500, true, false, true, false, true},
      {dial, set(kValue, 500), 500, true, false, false, false, true},
      {dial, set(&KIVItemSuite10::SetMaxFloatValue, 360), 500, true, false, false, false, true},
      {dial, set(&KIVItemSuite10::SetMinFloatValue, 10), 500, true, false, true, false, true},
      {dial, disable, 500, true, false, true, false, false},

      {slider, step(kKIVAction_ButtonDown, kMiddle), 50, true, true, true, false, true},
      {slider, step(kKIVAction_ButtonUp, kMiddle), 50, true, true, false, false, true},
      // With the button up the pointer moves no thumb.
      {slider, step(kKIVAction_Drag, {25, 5}), 50, true, false, false, false, true},
      {slider, key(kKIVKey_Right, kKIVModifier_Extend), 60, true, true, true, false, true},
      {slider, key(kKIVKey_Left, kKIVModifier_Extend), 50, true, true, true, false, true},
      {slider, forget, 50, false, false, true, false, false},
      {slider, set(kValue, 150), 150, true, false, true, false, true},
      {slider, disable, 150, true, false, true, false, false},

      // A press on a slider of a popup control's dialog makes that dialog active.
      {popup_slider, step(kKIVAction_ButtonDown, kMiddle), 50, true, true, true, true, true},
  };
  // Drops what the setup logged, so the first row sees its own reports alone.
  TakeLog();
  for (size_t row = 0; row < std::size(steps); ++row) {
    const auto& [item, act, value, known, reported, redrawn, dialog_active, face] = steps[row];
    // Drops earlier redraw requests, such as those of the setup, so that only the act counts.
    TakeRedraw(item);
    act(item);
    EXPECT_EQ(ValueOf(item), value) << "row " << row;
    EXPECT_EQ(items_->IsKnown(item), known) << "row " << row;
    EXPECT_EQ(!TakeLog().empty(), reported) << "row " << row;
    EXPECT_EQ(TakeRedraw(item), redrawn) << "row " << row;
    EXPECT_EQ(dialogs_->IsActive(items_->GetDialog(item)), dialog_active) << "row " << row;
    const Log drawn = Drawn(item);
    // The dial's face is matched by its exact oval, the thumb by its size alone, since its place
    // moves with the value.
    const bool drew_face = std::ranges::any_of(drawn, [](const std::string& shape) {
      return shape == "fill oval 0,0 100,100" || shape.starts_with("icon 11x6");
    });
    EXPECT_EQ(drew_face, face) << "row " << row;
  }
}

TEST_F(DialAndSliderTest, DialDrawsItsGapNeedleAndTurns) {
  // The quarter from 270 to 360 is out of range and drawn as a pie from the bottom, 50,100, to the
  // right, 100,50. At 90 the needle runs from the centre straight up.
  KIVItemRef partial = NewRange(kKIVItemType_Dial, kFace, 0, 270, 90);
  EXPECT_THAT(Drawn(partial),
              testing::IsSupersetOf({"fill oval 0,0 100,100", "oval 0,0 100,100", "line 50,50 50,0",
                                     "pie 0,0 100,100 from 50,100 to 100,50 start 90 arc 90",
                                     "image 100x100 0,0"}));

  // 800 is two turns and 80 degrees. The click at 90 degrees makes it 810, still two full turns,
  // so the number drawn is 2.
  KIVItemRef wound = NewRange(kKIVItemType_Dial, kFace, 0, 1080, 800);
  items_->SetUnits(wound, kKIVUnits_None);
  WindowlessTracker(&Classic(wound)).Click({50, 0});
  EXPECT_THAT(Drawn(wound), testing::IsSupersetOf({"image 100x110 0,0", "text 17,44 2"}));
}

TEST_F(DialAndSliderTest, ArrowKeysStepWithinTheLimits) {
  // With Extend the dial steps by 10, so 45 would reach 55 and stops at the maximum of 50. The
  // slider steps by 1, or by 0.5 when fractional, and a letter moves nothing.
  const struct {
    const char* type;
    int32_t style;
    KIVModifiers modifiers;
    uint16_t key;
    float from, to;
  } cases[] = {{kKIVItemType_Dial, 0, kKIVModifier_Extend, kKIVKey_Right, 5, 15},
               {kKIVItemType_Dial, 0, kKIVModifier_Extend, kKIVKey_Up, 45, 50},
               {kKIVItemType_Slider, 0, 0, kKIVKey_Left, 5, 4},
               {kKIVItemType_Slider, KIVSlider::kStyle_Fractional, 0, kKIVKey_Down, 5, 4.5},
               {kKIVItemType_Slider, 0, 0, 'x', 5, 5}};
  for (const auto& [type, style, modifiers, key, from, to] : cases) {
    KIVItemRef item = NewRange(type, kTrack, 0, 50, from);
    items_->SetItemStyle(item, style);
    items_->SetMask(item, kKIVActionMask_KeyStroke);
    WindowlessTracker(&Classic(item), modifiers).Key(key);
    EXPECT_EQ(ValueOf(item), to) << type << ' ' << key;
  }
}

TEST_F(DialAndSliderTest, SliderFollowsADragAndReportsAReleaseThatChangedIt) {
  KIVItemRef slider = NewRange(kKIVItemType_Slider, kTrack, 0, 100, 20);
  LogNotifications(slider);
  WindowlessTracker tracker(&Classic(slider));
  tracker.Step(kKIVAction_ButtonDown, {55, 5});
  EXPECT_EQ(ValueOf(slider), 50);
  // 0 and 200 lie outside the travel and give the limits. 25 brings back the 20 that the slider
  // had before the press.
  for (const auto& [h, value] : {std::pair{0, 0}, {200, 100}, {25, 20}}) {
    tracker.Step(kKIVAction_Drag, {h, 5});
    EXPECT_EQ(ValueOf(slider), value);
  }
  TakeLog();
  // The gesture ends on the value it began with, so the release has nothing to report.
  tracker.Step(kKIVAction_ButtonUp, {25, 5});
  EXPECT_THAT(TakeLog(), IsEmpty());

  // From 20 to 50 the click reports once at the press and once at the release.
  WindowlessTracker(&Classic(slider)).Click({55, 5});
  EXPECT_THAT(TakeLog(), Contains("1: Intermediate Changed").Times(2));
}

// On a slider from 0 to 10 each pixel of the track is a tenth.
TEST_F(DialAndSliderTest, AClickTakesTheNearestWholeValueUnlessTheSliderIsFractional) {
  // The value is the distance from 5 divided by ten: 39 gives 3.4 and so 3, 40 gives 3.5 and goes
  // up to 4, and 41 gives 3.6, which the fractional slider keeps.
  const struct {
    int32_t style;
    int16_t h;
    float value;
  } cases[] = {{KIVSlider::kStyle_Whole, 39, 3},
               {KIVSlider::kStyle_Whole, 40, 4},
               {KIVSlider::kStyle_Whole, 41, 4},
               {KIVSlider::kStyle_Fractional, 41, 3.6f}};
  for (const auto& [style, h, value] : cases) {
    KIVItemRef slider = NewRange(kKIVItemType_Slider, kTrack, 0, 10, 0);
    items_->SetItemStyle(slider, style);
    WindowlessTracker(&Classic(slider)).Click({h, 5});
    EXPECT_FLOAT_EQ(ValueOf(slider), value) << style << " " << h;
  }
}

TEST_F(DialAndSliderTest, BentSliderDrawsItsThumbWhereAClickGivesThatValue) {
  constexpr int32_t kThumbPicture = 16000;
  WindowlessPictures()[kThumbPicture] = PNGFile::Solid(11, 6).Write();
  KIVItemRef slider = NewRange(kKIVItemType_Slider, kTrack, 0, 1000, 0);
  // The expected pairs fit a track of three straight parts: the first 10 pixels run up to the
  // small increment, the next 10 up to the large one and the other 80 up to 1000. So 15 is halfway
  // from 10 to 100, which is 55, and 60 is halfway from 100 to 1000, which is 550.
  items_->SetItemStyle(slider, KIVSlider::kStyle_Bent);
  items_->SetSmallIncrement(slider, 10);
  items_->SetLargeIncrement(slider, 100);
  for (const auto& [position, value] :
       {std::pair{5, 5.f}, {15, 55.f}, {60, 550.f}, {100, 1000.f}}) {
    // The pointer stands for the middle of the thumb, 5 pixels right of the edge where its icon is
    // drawn. The icon's top of 14 is the height of 20 less the thumb's 6.
    EXPECT_FLOAT_EQ(Slider(slider).PointToValue({position + 5, 0}), value);
    items_->SetFloatValue(slider, value);
    EXPECT_EQ(Drawn(slider).back(), "icon 11x6 " + std::to_string(position) + ",14");
  }
  items_->Known(slider, false);
  // The thumb is the last thing drawn, so another last shape shows that an unknown slider has
  // none.
  EXPECT_EQ(Drawn(slider).back(), "fill 0,15 111,20");
}

TEST_F(DialAndSliderTest, SliderWithoutRoomOrRangeGivesItsMinimum) {
  // This one is as wide as the thumb, which leaves no travel to divide by. The other holds 50, far
  // above its maximum of 0, and both must draw before the click takes them to 3 and -3.
  KIVItemRef narrow = NewRange(kKIVItemType_Slider, {0, 0, 11, 20}, 3, 100, 50);
  KIVItemRef flat = NewRange(kKIVItemType_Slider, kTrack, -3, 0, 50);
  items_->SetItemStyle(flat, KIVSlider::kStyle_Bent);
  for (KIVItemRef slider : {narrow, flat}) {
    EXPECT_THAT(Drawn(slider), testing::Not(IsEmpty()));
    WindowlessTracker(&Classic(slider)).Click({9, 5});
    EXPECT_EQ(ValueOf(slider), items_->GetMinFloatValue(slider));
  }
}

}  // namespace
