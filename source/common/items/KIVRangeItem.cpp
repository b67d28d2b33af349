#include "source/common/items/KIVRangeItem.h"

#include "source/common/dialogs/KIVTracker.h"

void KIVRangeItem::SetFloatValue(float value) {
  Known(true);
  StoreAndRedraw(value);
}

void KIVRangeItem::SetMinFloatValue(float value) {
  if (value == GetMinFloatValue()) return;
  KIVItem::SetMinFloatValue(value);
  Invalidate();
}

void KIVRangeItem::SetMaxFloatValue(float value) {
  if (value == GetMaxFloatValue()) return;
  KIVItem::SetMaxFloatValue(value);
  Invalidate();
}

bool KIVRangeItem::TrackArrowKey(const KIVTracker& tracker, float step) {
  constexpr float kLargeStepFactor = 10;
  const uint16_t key = tracker.GetVirtualKey();
  const bool up = key == kKIVKey_Right || key == kKIVKey_Up;
  if (!up && key != kKIVKey_Left && key != kKIVKey_Down) return false;
  if (tracker.HasModifier(kKIVModifier_Extend)) step *= kLargeStepFactor;
  const float stepped = GetFloatValue() + (up ? step : -step);
  return ChangeTo(std::min(std::max(stepped, GetMinFloatValue()), GetMaxFloatValue()));
}

bool KIVRangeItem::ChangeTo(float value) {
  if (value == GetFloatValue()) return false;
  const ZEL::InUse keep(this);
  SetFloatValue(value);
  Invalidate();
  Update();
  return true;
}
