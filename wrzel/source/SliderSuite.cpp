/*
 * Publishes version 2 of the slider suite: creation with a value, a range, ticks and an
 * orientation, then access to the value and the two limits. The procedures keep no state of their
 * own; the numbers live in the ZEL::Slider behind the reference.
 */
#include "kiv/ZELSliderSuite.h"
#include "wrzel/source/SuiteShell.h"
#include "zel/source/common/Slider.h"

namespace WRZEL {
namespace {

struct SliderProcs : ControlProcs<ZELSliderRef> {
  static ZELErr Create(ZELPaneRef parent, const WRZELRect* bounds, int32_t value, int32_t minimum,
                       int32_t maximum, uint16_t tick_count, uint16_t orientation,
                       ZELSliderRef* slider) {
    // The values after the slider reach the constructor in this order, behind the parent and
    // bounds. The reference is written last, so a constructor that throws leaves it untouched.
    return CreateControl(parent, bounds, slider, value, minimum, maximum, tick_count, orientation);
  }

  static ZELErr SetValue(ZELSliderRef slider, int32_t value) {
    return Set(slider, &ZEL::Slider::SetValue, value);
  }

  static ZELErr SetMinimum(ZELSliderRef slider, int32_t minimum) {
    // The limit is forwarded as given; this layer does not compare it with the maximum or the
    // current value.
    return Set(slider, &ZEL::Slider::SetMinimum, minimum);
  }

  static ZELErr SetMaximum(ZELSliderRef slider, int32_t maximum) {
    return Set(slider, &ZEL::Slider::SetMaximum, maximum);
  }

  static ZELErr GetValue(ZELSliderRef slider, int32_t* value) {
    return Get(slider, &ZEL::Slider::GetValue, value);
  }

  static ZELErr GetMinimum(ZELSliderRef slider, int32_t* minimum) {
    return Get(slider, &ZEL::Slider::GetMinimum, minimum);
  }

  static ZELErr GetMaximum(ZELSliderRef slider, int32_t* maximum) {
    return Get(slider, &ZEL::Slider::GetMaximum, maximum);
  }
};

// clang-format off
template <class Table>
consteval Table Procs() {
  TRELLIS_BEGIN_TABLE(Table, SliderProcs)
  TRELLIS_SLOT(UpCast) TRELLIS_SLOT(DownCast) TRELLIS_SLOT(Create) TRELLIS_SLOT(Destroy)
  TRELLIS_SLOT(SetValue) TRELLIS_SLOT(SetMinimum) TRELLIS_SLOT(SetMaximum) TRELLIS_SLOT(GetValue)
  TRELLIS_SLOT(GetMinimum) TRELLIS_SLOT(GetMaximum)
  TRELLIS_END_TABLE
}  // clang-format on

Trellis::SuiteProvider sVersion2(kZELSliderSuite, 2, Procs<ZELSliderSuite2>());

}  // namespace
}  // namespace WRZEL
