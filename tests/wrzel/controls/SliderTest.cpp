/*
 * Tests sliders through GTK's own scale widgets: the pointer and keys move the thumb, and the
 * tests compare the toolkit's value, the thumb's place and the recorded events. The toolkit's
 * value and the thumb can differ, so the tests read them separately.
 */
#include "kiv/ZELSliderSuite.h"
#include "tests/wrzel/controls/ControlSuiteTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SliderTest : public ControlSuiteTest {
 protected:
  ZELSliderRef NewSlider(int32_t value, int32_t minimum, int32_t maximum, uint16_t ticks = 0,
                         WRZELRect bounds = {0, 0, 200, 20}) {
    const ZELSliderRef slider =
        Read(sliders_->Create, pane_, &bounds, value, minimum, maximum, ticks, 1);
    Watch(slider, {kZELEvent_ValueChanging, kZELEvent_Commit});
    return slider;
  }
  int32_t ValueOf(ZELSliderRef slider) { return Read(sliders_->GetValue, slider); }
  static GtkWidget* Scale(size_t index = 0) { return FindWidget(nullptr, GTK_TYPE_SCALE, index); }
  static double Thumb() { return gtk_range_get_value(GTK_RANGE(Scale())); }

  const ZELSliderSuite* const sliders_ = NEWEST(ZELSliderSuite);
};

TEST_F(SliderTest, DraggingReportsEachChangeAndThenCommits) {
  const ZELSliderRef slider = NewSlider(0, 0, 100);
  ShowWindow();
  // The slider is 200 wide, so a drag to 250 ends past it and the value stops at the maximum, 100.
  Drag(PointIn(Scale(), 5, 10), PointIn(Scale(), 250, 10));
  Events expected(4, kZELEvent_ValueChanging);
  expected.push_back(kZELEvent_Commit);
  EXPECT_EQ(TakeSeen(), expected);
  EXPECT_EQ(ValueOf(slider), 100);
  // Released, the thumb no longer follows the pointer.
  MovePointer(PointIn(Scale(), 5, 10));
  EXPECT_EQ(Thumb(), 100);
  EXPECT_THAT(TakeSeen(), IsEmpty());
}

TEST_F(SliderTest, TheShapeGivesTheDirectionAndTheTicksTheStep) {
  const ZELSliderRef slider = NewSlider(0, 0, 100, 4, {0, 0, 50, 50});
  // 20 wide and 100 high, so it stands upright; the square one above counts as horizontal.
  NewSlider(0, 0, 100, 0, {60, 0, 80, 100});
  ShowWindow();
  EXPECT_TRUE(GTK_IS_HSCALE(Scale(0)));
  EXPECT_TRUE(GTK_IS_VSCALE(Scale(1)));
  int thumb_length = 0;
  gtk_widget_style_get(Scale(0), "slider-length", &thumb_length, nullptr);
  EXPECT_EQ(thumb_length, 9);

  // Four ticks divide the range into steps: 100 / 4 = 25 takes 0 to 25. With the maximum at 200 a
  // step is 50, which gives 75.
  PressKey(GDK_Right);
  EXPECT_EQ(ValueOf(slider), 25);
  EXPECT_OK(sliders_->SetMaximum(slider, 200));
  PressKey(GDK_Right);
  EXPECT_EQ(ValueOf(slider), 75);
}

TEST_F(SliderTest, APageIsTenStepsAlsoOnceALimitHasChanged) {
  const ZELSliderRef slider = NewSlider(50, 0, 50);
  ShowWindow();
  EXPECT_OK(sliders_->SetMaximum(slider, 100));
  // Page Up lowers the value by ten steps of 1, from 50 to 40.
  PressKey(GDK_Page_Up);
  EXPECT_EQ(ValueOf(slider), 40);
}

TEST_F(SliderTest, AProgramsValueIsSilentAndKeptUntilALimitPushesTheThumb) {
  const ZELSliderRef slider = NewSlider(0, 0, 100);
  ShowWindow();
  EXPECT_OK(sliders_->SetValue(slider, 500));
  EXPECT_OK(sliders_->SetMinimum(slider, -10));
  EXPECT_EQ(Thumb(), 100);
  EXPECT_EQ(ValueOf(slider), 500);
  EXPECT_THAT(TakeSeen(), IsEmpty());
  // The thumb stands at 100, so this limit moves it, and only then does the value of 500 give way
  // to 50. The move reports a change but no commit.
  EXPECT_OK(sliders_->SetMaximum(slider, 50));
  EXPECT_EQ(ValueOf(slider), 50);
  EXPECT_THAT(TakeSeen(), ElementsAre(kZELEvent_ValueChanging));
}

TEST_F(SliderTest, LimitsThatLeaveNoRangeWaitUntilTheyDo) {
  const ZELSliderRef slider = NewSlider(15, 10, 10, 4);
  ShowWindow();
  EXPECT_OK(sliders_->SetMinimum(slider, INT32_MAX));
  EXPECT_EQ(Read(sliders_->GetMinimum, slider), INT32_MAX);
  EXPECT_OK(sliders_->SetMaximum(slider, 20));
  EXPECT_EQ(Read(sliders_->GetMaximum, slider), 20);
  // The earlier limits, 10 to 10 and INT32_MAX to 20, leave no range. This one does, and the thumb
  // takes the 15 given at creation. The range is wider than an int32_t can hold.
  EXPECT_OK(sliders_->SetMinimum(slider, INT32_MIN));
  EXPECT_EQ(Thumb(), 15);
  EXPECT_THAT(TakeSeen(), IsEmpty());
}

}  // namespace
