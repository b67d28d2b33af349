#include "source/common/adapters/toolkit/ZELPaneAdapter.h"

#include "framework/Shell.h"
#include "source/common/interfaces/AdapterRegistry.h"
#include "zel/source/common/Pane.h"

namespace KIVSpace {

ZELPaneAdapter::ZELPaneAdapter(ZEL::Pane* pane) : pane_(pane) {}

DialogRefTarget* ZELPaneAdapter::CreateInPlatformWindow(GtkWidget* container,
                                                        const NRect* bounds) noexcept {
  return Trellis::CatchAsValue([&]() -> DialogRefTarget* {
    auto pane = ZEL::MakeOwned<ZEL::Pane>(container, Trellis::Required(bounds));
    auto& registry = AdapterRegistry<ZEL::Pane, ZELPaneAdapter>::Instance();
    registry.RegisterAdapter(*pane, new ZELPaneAdapter(pane.get()));
    return registry.FindAdapter(pane.release());
  });
}

void ZELPaneAdapter::SafeDestroy() {
  if (pane_) pane_->Destroy();
}

void ZELPaneAdapter::Show(bool show) {
  if (pane_) pane_->SetVisibility(show);
}

void ZELPaneAdapter::SetBoundsRect(const NRect& rect) {
  if (pane_) pane_->SetRect(ZEL::Item::kRect_BoundsInWindow, rect);
}

void ZELPaneAdapter::GetBoundsRect(NRect& rect) {
  if (pane_) rect = pane_->GetRect(ZEL::Item::kRect_BoundsInWindow);
}

}  // namespace KIVSpace
