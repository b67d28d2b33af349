#pragma once

#include "source/common/items/KIVItem.h"

// An item completed by the platform, which defines these operations. Every kind derives from it,
// and an item of the user type is one itself.
class KIVEdgeItem : public KIVItem {
 public:
  KIVEdgeItem(const KIVItemRequest& request, const char* type) : KIVItem(request, type) {}

  _GtkWidget* GetWindowRef() override;
  void SetWindowRef(_GtkWidget* window) override;
  int32_t Activate(bool activate) override;
  void DoDraw(KIVDrawer& drawer) override;
  void DoSetupAndDraw() override;
  void Invalidate() override;
  void InvalidateRect(const NRect& rect) override;
  void Update() override;
  void AdjustToolTipPosition(NPoint& position, NPoint& size) override;
};
