/*
 * Keeps the value within its limits and tells the platform half which number changed, after
 * storing it so that the update can read it.
 */
#include "zel/source/common/ProgressBar.h"

#include <algorithm>

namespace ZEL {

ProgressBar::ProgressBar(Pane* parent, const NRect& bounds, uint16_t minimum, uint16_t maximum)
    : TextlessItem(parent),
      imp_(Attach(ProgressBarImpFactory::Create(*parent, bounds, minimum, maximum))) {}

void ProgressBar::SetValue(uint16_t value) {
  imp_.value_ = Clamped(value);
  imp_.UpdateControl(ProgressBarImp::kUpdate_Value);
}

void ProgressBar::SetMinimum(uint16_t minimum) {
  if (minimum >= imp_.maximum_) return;
  imp_.minimum_ = minimum;
  FollowLimit(ProgressBarImp::kUpdate_Minimum);
}

void ProgressBar::SetMaximum(uint16_t maximum) {
  if (maximum <= imp_.minimum_) return;
  imp_.maximum_ = maximum;
  FollowLimit(ProgressBarImp::kUpdate_Maximum);
}

// Not std::clamp: the constructor accepts crossed limits.
uint16_t ProgressBar::Clamped(uint16_t value) const {
  // With limits crossed at 10 and 5, a value of 7 gives 10 and one of 12 gives 5.
  return value < imp_.minimum_ ? imp_.minimum_ : std::min(value, imp_.maximum_);
}

void ProgressBar::FollowLimit(ProgressBarImp::UpdateType limit) {
  // With a value of 80, a new maximum of 50 pulls the value to 50, and one kUpdate_RangeAndValue
  // reports both.
  const uint16_t before = std::exchange(imp_.value_, Clamped(imp_.value_));
  imp_.UpdateControl(before == imp_.value_ ? limit : ProgressBarImp::kUpdate_RangeAndValue);
}

}  // namespace ZEL
