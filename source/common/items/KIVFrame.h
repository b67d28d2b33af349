#pragma once

#include "source/common/items/KIVEdgeItem.h"

// A rectangle around other items, with the item's text as a caption set into its top edge.
class KIVFrame : public KIVEdgeItem {
 public:
  // The item styles. Any other is drawn plain.
  enum Style { kStyle_Plain, kStyle_Gray, kStyle_Sunken, kStyle_Raised, kStyle_Etched };

  explicit KIVFrame(const KIVItemRequest& request);

  WRErr Init() override;
  void Draw(KIVDrawer& drawer) override;
  // The bounds grow to hold the style's lines.
  void SetBoundsRect(const NRect& rect) override;
  void SetItemStyle(int32_t style) override;

 private:
  void UpdateBounds() { SetBoundsRect(BoundsRect()); }
  int32_t LineThickness() const;
  void DrawOutline(KIVDrawer& drawer, const NRect& outline);
  void DrawCaption(KIVDrawer& drawer, const NRect& outline, const NRect& caption);
  void DrawHidden(KIVDrawer& drawer, NRect outline, int32_t line_height);
};
