#pragma once

#include <memory>

#include "zel/source/common/Item.h"

namespace ZEL {

// A pane's platform half does only what every item's does.
using PaneImp = ItemImp;

struct PaneImpFactory {
  static std::unique_ptr<PaneImp> CreateInPlatformWindow(GtkWidget* host, const NRect& bounds);
  static std::unique_ptr<PaneImp> CreateInItem(Item& parent, const NRect& bounds);
};

// The plain container in which controls are made.
class Pane : public TextlessItem {
 public:
  // A root pane inside a platform container.
  Pane(GtkWidget* host, const NRect& bounds);
  Pane(Item* parent, const NRect& bounds);

  PaneImp& PaneImplementor() const { return Implementor(); }

  // Does nothing to a root pane, which takes its size from SetMainPaneSize.
  void SetRect(const ID& id, const NRect& rect) override;
  void SetMainPaneSize(const NRect& content_bounds);
};

}  // namespace ZEL
