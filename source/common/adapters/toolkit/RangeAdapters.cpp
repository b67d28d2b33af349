/*
 * Creates sliders and progress bars, and passes the client's value and limits on to the control
 * behind the adapter. A getter asks the control each time, so it reports what the control holds
 * now and not what was last set. A slider's numbers go through as they come, while a progress
 * bar's are first brought into the range of uint16_t.
 */
#include "source/common/adapters/toolkit/RangeAdapters.h"

#include "util/Saturate.h"
#include "zel/source/common/ProgressBar.h"
#include "zel/source/common/Slider.h"

namespace KIVSpace {
namespace {

constexpr uint16_t kMinimum = 0;
constexpr uint16_t kMaximum = 100;
constexpr uint16_t kNoTicks = 0;
constexpr ZEL::SliderControlOrientation kHorizontal = 0;

}  // namespace

ZEL::Item* SliderAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t) {
  // kMinimum stands here twice: once as the starting value and once as the lower limit.
  return Adapt<SliderAdapter>(
      new ZEL::Slider(&parent, bounds, kMinimum, kMinimum, kMaximum, kNoTicks, kHorizontal));
}

void SliderAdapter::SetIntValue(int32_t value) { GetControl<ZEL::Slider>().SetValue(value); }

int32_t SliderAdapter::GetIntValue() { return GetControl<ZEL::Slider>().GetValue(); }

void SliderAdapter::SetMinIntValue(int32_t value) { GetControl<ZEL::Slider>().SetMinimum(value); }

int32_t SliderAdapter::GetMinIntValue() { return GetControl<ZEL::Slider>().GetMinimum(); }

void SliderAdapter::SetMaxIntValue(int32_t value) { GetControl<ZEL::Slider>().SetMaximum(value); }

int32_t SliderAdapter::GetMaxIntValue() { return GetControl<ZEL::Slider>().GetMaximum(); }

ZEL::Item* ProgressBarAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t) {
  return Adapt<ProgressBarAdapter>(new ZEL::ProgressBar(&parent, bounds, kMinimum, kMaximum));
}

void ProgressBarAdapter::SetIntValue(int32_t value) {
  // Plain narrowing would wrap: 70000 would become 4464 and -5 would become 65531. Saturated, they
  // reach the bar as 65535 and 0.
  GetControl<ZEL::ProgressBar>().SetValue(Util::Saturate<uint16_t>(value));
}

int32_t ProgressBarAdapter::GetIntValue() { return GetControl<ZEL::ProgressBar>().GetValue(); }

void ProgressBarAdapter::SetMinIntValue(int32_t value) {
  // A minimum below zero becomes 0, so a client's range of -10 to 10 is shown as 0 to 10.
  GetControl<ZEL::ProgressBar>().SetMinimum(Util::Saturate<uint16_t>(value));
}

int32_t ProgressBarAdapter::GetMinIntValue() { return GetControl<ZEL::ProgressBar>().GetMinimum(); }

void ProgressBarAdapter::SetMaxIntValue(int32_t value) {
  GetControl<ZEL::ProgressBar>().SetMaximum(Util::Saturate<uint16_t>(value));
}

int32_t ProgressBarAdapter::GetMaxIntValue() { return GetControl<ZEL::ProgressBar>().GetMaximum(); }

}  // namespace KIVSpace
