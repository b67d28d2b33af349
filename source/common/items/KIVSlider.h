#pragma once

#include "source/common/items/KIVRangeItem.h"

// Sets a value with a thumb below a horizontal track.
class KIVSlider : public KIVRangeItem {
 public:
  // The item styles. The bent scale is in three straight pieces, which meet at the two increments.
  enum Style { kStyle_Whole = 0, kStyle_Bent = 1, kStyle_Fractional = 2 };

  explicit KIVSlider(const KIVItemRequest& request);

  void Draw(KIVDrawer& drawer) override;
  void DrawThumb(KIVDrawer& drawer);
  // A release answers whether the value differs from the one at the press.
  bool Track(KIVTracker& tracker) override;

  // The minimum where the slider is too narrow, or its scale too odd, to have a value there.
  float PointToValue(NPoint point);
  // How far the pointer may stray during a drag.
  void GetSlopRect(NRect& rect);

 private:
  // From the left end of a track of that length.
  int32_t ThumbPosition(int32_t travel);
  float KeyStep() const;
  bool Drag(const KIVTracker& tracker);

  float press_value_ = 0;
  bool tracking_ = false;
};
