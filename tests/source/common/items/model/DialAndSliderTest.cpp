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
  static KIVSlider& Slider(KIVItemRef item) { return dynamic_cast<KIVSlider&>(Classic(item)); }
};

TEST(DialGeometryTest, TheNeedlePointsWhereThePointerWas) {
  const std::pair<NPoint, int16_t> cases[] = {
      {{100, 50}, 0}, {{50, 100}, 90}, {{0, 50}, 180}, {{50, 0}, 270}, {{85, 15}, 315}};
  for (const auto& [point, clockwise] : cases) {
    int16_t angle = -1;
    KIVDial::PointToAngle(kFace, point, &angle);
    EXPECT_EQ(angle, clockwise);
    NPoint tip = {};
    KIVDial::AngleToPoint(KIVX2Fix(-clockwise), kFace, {50, 50}, &tip);
    EXPECT_EQ(tip, point);
  }
}

TEST_F(DialAndSliderTest, DialKeepsToItsRangeAndCountsTurns) {
  constexpr NPoint k90 = {50, 0}, k300 = {75, 93}, k340 = {97, 67};
  const struct {
    float max, from;
    NPoint point;
    float to;
  } cases[] = {{360, 0, k90, 90},     {270, 100, k300, 270}, {270, 0, k300, 0},
               {270, 100, k340, 0},   {270, 270, k340, 270}, {1080, 400, k90, 450},
               {1080, 359, k90, 450}, {1080, 1080, k90, 0}};
  for (const auto& [max, from, point, to] : cases) {
    KIVItemRef dial = NewRange(kKIVItemType_Dial, kFace, 0, max, from);
    WindowlessTracker tracker(&Classic(dial));
    tracker.Step(kKIVAction_ButtonDown, point);
    EXPECT_EQ(ValueOf(dial), to) << "from " << from << " of " << max;
    // Every second event is passed over.
    tracker.Step(kKIVAction_Drag, {0, 50});
    EXPECT_EQ(ValueOf(dial), to);
  }
}

TEST_F(DialAndSliderTest, DialDrawsItsGapNeedleAndTurns) {
  KIVItemRef partial = NewRange(kKIVItemType_Dial, kFace, 0, 270, 90);
  EXPECT_THAT(Drawn(partial),
              testing::IsSupersetOf({"fill oval 0,0 100,100", "oval 0,0 100,100", "line 50,50 50,0",
                                     "pie 0,0 100,100 from 50,100 to 100,50 start 90 arc 90",
                                     "image 100x100 0,0"}));

  KIVItemRef wound = NewRange(kKIVItemType_Dial, kFace, 0, 1080, 800);
  items_->SetUnits(wound, kKIVUnits_None);
  WindowlessTracker(&Classic(wound)).Click({50, 0});
  EXPECT_THAT(Drawn(wound), testing::IsSupersetOf({"image 100x110 0,0", "text 17,44 2"}));
}

TEST_F(DialAndSliderTest, ArrowKeysStepWithinTheLimits) {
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
  for (const auto& [h, value] : {std::pair{0, 0}, {200, 100}, {25, 20}}) {
    tracker.Step(kKIVAction_Drag, {h, 5});
    EXPECT_EQ(ValueOf(slider), value);
  }
  TakeLog();
  tracker.Step(kKIVAction_ButtonUp, {25, 5});
  EXPECT_THAT(TakeLog(), IsEmpty());

  WindowlessTracker(&Classic(slider)).Click({55, 5});
  EXPECT_THAT(TakeLog(), Contains("1: Intermediate Changed").Times(2));
}

TEST_F(DialAndSliderTest, BentSliderDrawsItsThumbWhereAClickGivesThatValue) {
  constexpr int32_t kThumbPicture = 16000;
  WindowlessPictures()[kThumbPicture] = PNGFile::Solid(11, 6).Write();
  KIVItemRef slider = NewRange(kKIVItemType_Slider, kTrack, 0, 1000, 0);
  items_->SetItemStyle(slider, KIVSlider::kStyle_Bent);
  items_->SetSmallIncrement(slider, 10);
  items_->SetLargeIncrement(slider, 100);
  for (const auto& [position, value] :
       {std::pair{5, 5.f}, {15, 55.f}, {60, 550.f}, {100, 1000.f}}) {
    EXPECT_FLOAT_EQ(Slider(slider).PointToValue({position + 5, 0}), value);
    items_->SetFloatValue(slider, value);
    EXPECT_EQ(Drawn(slider).back(), "icon 11x6 " + std::to_string(position) + ",14");
  }
  items_->Known(slider, false);
  EXPECT_EQ(Drawn(slider).back(), "fill 0,15 111,20");
}

TEST_F(DialAndSliderTest, SliderWithoutRoomOrRangeGivesItsMinimum) {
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
