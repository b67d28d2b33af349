/*
 * Gives clients the panes in which other controls are placed. A first pane is built inside a GTK
 * container, and further panes can then be nested in it.
 */
#include "kiv/ZELPaneSuite.h"
#include "wrzel/source/SuiteShell.h"
#include "zel/source/common/Pane.h"

namespace WRZEL {
namespace {

struct PaneProcs : ControlProcs<ZELPaneRef> {
  // Constructs the pane directly because its parent is a GTK widget and not a pane ref, which is
  // what CreateControl takes. The bounds are read through the pointer, so they can't be left out.
  static ZELErr CreateInPlatformWindow(GtkWidget* container, const WRZELRect* bounds,
                                       ZELPaneRef* pane) {
    return Call({container, bounds, pane},
                [&] { *pane = PointerToAPIRef(new ZEL::Pane(container, *bounds)); });
  }

  static ZELErr CreateInPane(ZELPaneRef parent, const WRZELRect* bounds, ZELPaneRef* pane) {
    return CreateControl(parent, bounds, pane);
  }
};

// clang-format off
template <class Table>
consteval Table Procs() {
  TRELLIS_BEGIN_TABLE(Table, PaneProcs)
  TRELLIS_SLOT(UpCast) TRELLIS_SLOT(DownCast) TRELLIS_SLOT(CreateInPlatformWindow)
  TRELLIS_SLOT(CreateInPane) TRELLIS_SLOT(Destroy)
  TRELLIS_END_TABLE
}  // clang-format on

Trellis::SuiteProvider sVersion2(kZELPaneSuite, 2, Procs<ZELPaneSuite2>());

}  // namespace
}  // namespace WRZEL
