/*
 * Publishes version 2 of the scrolling view suite. Each procedure checks its arguments through the
 * shared helpers and forwards to a ZEL::ScrollingView; the casts and Destroy come from
 * ControlProcs.
 */
#include "kiv/ZELScrollingViewSuite.h"
#include "wrzel/source/SuiteShell.h"
#include "zel/source/common/ScrollingView.h"

namespace WRZEL {
namespace {

struct ScrollingViewProcs : ControlProcs<ZELScrollingViewRef> {
  static ZELErr GetIDConstants(ZELScrollingViewIDConstants1* constants, uint32_t version,
                               uint32_t size) {
    // The record is written only if the client's version and size both match exactly; otherwise it
    // gets kZELErr_BadArgument and its record stays as it was.
    return FillIDConstants(constants, version, size,
                           {PointerToAPIRef(&ZEL::ScrollingView::kRect_ViewBounds)});
  }

  static ZELErr Create(ZELPaneRef parent, const WRZELRect* bounds, ZELScrollingViewRef* view) {
    return CreateControl(parent, bounds, view);
  }

  static ZELErr SetPageSize(ZELScrollingViewRef view, int32_t horizontal, int32_t vertical) {
    return Set(view, &ZEL::ScrollingView::SetPageSize, horizontal, vertical);
  }

  static ZELErr SetScrollPosition(ZELScrollingViewRef view, int32_t horizontal, int32_t vertical) {
    return Set(view, &ZEL::ScrollingView::SetScrollPosition, horizontal, vertical);
  }

  static ZELErr GetScrollPosition(ZELScrollingViewRef view, int32_t* horizontal,
                                  int32_t* vertical) {
    // Get handles one output, so this calls the method itself. Both pointers are tested before the
    // body runs, so a client that wants one coordinate must still pass room for the other.
    return Call(view, {horizontal, vertical}, [&](ZEL::ScrollingView& target) {
      target.GetScrollPosition(*horizontal, *vertical);
    });
  }
};

// clang-format off
template <class Table>
consteval Table Procs() {
  TRELLIS_BEGIN_TABLE(Table, ScrollingViewProcs)
  TRELLIS_SLOT(UpCast) TRELLIS_SLOT(DownCast) TRELLIS_SLOT(GetIDConstants) TRELLIS_SLOT(Create)
  TRELLIS_SLOT(Destroy) TRELLIS_SLOT(SetPageSize) TRELLIS_SLOT(SetScrollPosition)
  TRELLIS_SLOT(GetScrollPosition)
  TRELLIS_END_TABLE
}  // clang-format on

Trellis::SuiteProvider sVersion2(kZELScrollingViewSuite, 2, Procs<ZELScrollingViewSuite2>());

}  // namespace
}  // namespace WRZEL
