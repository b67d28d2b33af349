#pragma once

#include "source/common/items/KIVEdgeItem.h"

// What the dial and the slider share: a value drawn between its limits, which does not clamp it,
// and stepping with the arrow keys.
class KIVRangeItem : public KIVEdgeItem {
 public:
  void SetFloatValue(float value) override;
  void SetMinFloatValue(float value) override;
  void SetMaxFloatValue(float value) override;

 protected:
  using KIVEdgeItem::KIVEdgeItem;

  // These two answer whether the value has changed. The extend modifier makes ten steps of one.
  bool TrackArrowKey(const KIVTracker& tracker, float step);
  bool ChangeTo(float value);
};
