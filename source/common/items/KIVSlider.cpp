#include "source/common/items/KIVSlider.h"

#include <cmath>
#include <optional>

#include "source/common/dialogs/KIVTracker.h"
#include "source/common/drawing/KIVDrawer.h"
#include "source/common/runtime/KIV.h"
#include "util/Saturate.h"

namespace {

constexpr int32_t kThumbWidth = 11;
constexpr int32_t kThumbHeight = 6;
// The track ends under the tip of the thumb.
constexpr int32_t kTrackInset = kThumbWidth / 2;
// A track that would be no higher than this is drawn as a line.
constexpr int32_t kThinTrackHeight = 4;

constexpr float kBentLength = 100;
// A fractional slider whose range is smaller than this takes as many key steps.
constexpr float kKeySteps = 100;

// Maps values to 0 to 100 and back: one to one up to the small increment, then in one piece up to
// the large increment and in another up to the maximum.
class BentScale {
 public:
  BentScale(const KIVItem& slider, float max)
      : small_(slider.GetSmallIncrementToUse()),
        large_(slider.GetLargeIncrementToUse()),
        max_(max) {
    if (max == 0) return;
    middle_length_ = large_ * kBentLength / max;
    if (middle_length_ + small_ > kBentLength) middle_length_ = (kBentLength - small_) / 2;
    knee_ = small_ + middle_length_;
  }

  float Position(float value) const {
    if (value <= small_) return value;
    if (value <= large_) return small_ + (value - small_) * middle_length_ / (large_ - small_);
    if (max_ == large_) return kBentLength;
    return knee_ + (value - large_) * (kBentLength - knee_) / (max_ - large_);
  }

  // Empty where that would divide by zero.
  std::optional<float> Value(float position) const {
    if (max_ == 0) return std::nullopt;
    if (position <= small_) return position;
    if (position < knee_) return small_ + (position - small_) * (large_ - small_) / middle_length_;
    if (knee_ == kBentLength) return std::nullopt;
    return large_ + (position - knee_) * (max_ - large_) / (kBentLength - knee_);
  }

 private:
  const float small_;
  const float large_;
  const float max_;
  float middle_length_ = 0;
  float knee_ = 0;  // the position of the large increment
};

NRect BoundsOf(const KIVDrawer& drawer) {
  NRect bounds = {};
  drawer.GetBoundsRect(bounds);
  return bounds;
}

}  // namespace

KIVSlider::KIVSlider(const KIVItemRequest& request) : KIVRangeItem(request, kKIVItemType_Slider) {
  SetSmallIncrement(1);
  SetLargeIncrement(2);
}

void KIVSlider::Draw(KIVDrawer& drawer) {
  const NRect area = BoundsOf(drawer);
  if (!IsVisible()) return drawer.ClearRect(area);
  NRect track = Inset(area, kTrackInset, 0);
  track.bottom -= kThumbHeight;
  track.top = Height(track) > kThinTrackHeight ? track.top + 1 : track.bottom - 1;

  if (!IsEnabled()) drawer.SetKIVColor(kKIVColor_Disabled);
  drawer.DrawRect(track);
  if (!IsEnabled()) drawer.SetKIVColor(kKIVColor_Foreground);
  drawer.DrawSunkenRect(Inset(track, -1, -1));
  DrawThumb(drawer);
  drawer.SetClipRect(Inset(track, 1, 1));
}

void KIVSlider::DrawThumb(KIVDrawer& drawer) {
  const NRect area = BoundsOf(drawer);
  const NPoint thumb = {area.left + ThumbPosition(Width(area) - kThumbWidth),
                        area.bottom - kThumbHeight};
  const int32_t tip = thumb.h + kTrackInset;
  // The track's lower edge, with a gap for the thumb's tip.
  drawer.SetKIVColor(kKIVColor_Light);
  drawer.DrawRect({area.left + kTrackInset, thumb.v, tip, thumb.v + 1});
  drawer.DrawRect({tip + 1, thumb.v, area.right - kTrackInset, thumb.v + 1});
  drawer.SetKIVColor(kKIVColor_Background);
  drawer.FillRect({area.left, thumb.v + 1, area.right, area.bottom});
  if (IsEnabled() && IsKnown()) {
    drawer.DrawIcon(Runtime().GetPicture(KIV::kPicture_SliderThumb), thumb);
  }
}

int32_t KIVSlider::ThumbPosition(int32_t travel) {
  float min = GetMinFloatValue();
  float max = std::max(GetMaxFloatValue(), min);
  float value = GetFloatValue();
  if (GetItemStyle() == kStyle_Bent) {
    value = BentScale(*this, max).Position(value);
    min = 0;
    max = kBentLength;
  }
  if (travel <= 0 || !(max > min)) return 0;
  const float along =
      static_cast<float>(travel) * (std::clamp(value, min, max) - min) / (max - min);
  return std::clamp(Util::Saturate<int32_t>(along + 0.5), 0, travel);
}

float KIVSlider::PointToValue(NPoint point) {
  const NRect local = LocalRect();
  const auto distance = static_cast<float>(int64_t{point.h} - local.left - kTrackInset);
  const auto travel = static_cast<float>(int64_t{Width(local)} - kThumbWidth);
  const bool bent = GetItemStyle() == kStyle_Bent;
  const float min = bent ? 0 : GetMinFloatValue();
  const float max = bent ? kBentLength : GetMaxFloatValue();
  if (travel == 0 || max < min) return GetMinFloatValue();

  float value = (max - min) * distance / travel + min;
  if (GetItemStyle() != kStyle_Fractional) value = std::trunc(value + 0.5f) + 0.0f;
  value = std::clamp(value, min, max);
  if (bent) value = BentScale(*this, GetMaxFloatValue()).Value(value).value_or(GetMinFloatValue());
  return std::isfinite(value) ? value : GetMinFloatValue();
}

void KIVSlider::GetSlopRect(NRect& rect) {
  const NRect local = LocalRect();
  const int32_t width = Width(local);
  const int32_t height = Height(local);
  const auto out_by_twice = [](int32_t length) {
    return WrappingSub(0, WrappingAdd(length, length));
  };
  rect = width >= height ? Inset(local, -(width / 2), out_by_twice(height))
                         : Inset(local, out_by_twice(width), -(height / 2));
}

bool KIVSlider::Track(KIVTracker& tracker) {
  const ZEL::InUse keep(this);
  switch (tracker.GetAction()) {
    case kKIVAction_KeyStroke: return TrackArrowKey(tracker, KeyStep());
    case kKIVAction_ButtonDown:
      tracking_ = false;
      if (GetDialog()->GetDialogStyle() == kKIVDialogStyle_PopupControl)
        GetDialog()->Activate(true);
      return !IsDestroyed() && Drag(tracker);
    case kKIVAction_Drag: return Drag(tracker);
    case kKIVAction_ButtonUp:
      if (GetFloatValue() == press_value_) return false;
      tracking_ = false;
      return true;
    default: return false;
  }
}

float KIVSlider::KeyStep() const {
  const float range = GetMaxFloatValue() - GetMinFloatValue();
  return GetItemStyle() == kStyle_Fractional && range < kKeySteps ? range / kKeySteps : 1;
}

bool KIVSlider::Drag(const KIVTracker& tracker) {
  if (!tracking_ || press_value_ < GetMinFloatValue() || press_value_ > GetMaxFloatValue()) {
    press_value_ = GetFloatValue();
    tracking_ = true;
  }
  return tracker.HasModifier(kKIVModifier_ButtonHeld) && ChangeTo(PointToValue(tracker.GetPoint()));
}
