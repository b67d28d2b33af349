/*
 * Creates a pane's platform half, inside a host widget for a root pane or inside the parent item
 * otherwise.
 */
#include "zel/source/common/Pane.h"

namespace ZEL {

Pane::Pane(GtkWidget* host, const NRect& bounds) : TextlessItem(nullptr) {
  Attach(PaneImpFactory::CreateInPlatformWindow(host, bounds));
}

Pane::Pane(Item* parent, const NRect& bounds) : TextlessItem(parent) {
  Attach(PaneImpFactory::CreateInItem(*parent, bounds));
}

void Pane::SetRect(const ID& id, const NRect& rect) {
  if (GetParent()) Item::SetRect(id, rect);
}

void Pane::SetMainPaneSize(const NRect& content_bounds) {
  // Goes to the base because SetRect above ignores a pane without a parent.
  Item::SetRect(kRect_BoundsInParent, AtOrigin(content_bounds));
}

}  // namespace ZEL
