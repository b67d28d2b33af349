/*
 * Creates the platform half of a scrolling view, which the header's one-line methods then call.
 */
#include "zel/source/common/ScrollingView.h"

namespace ZEL {

const ID ScrollingView::kRect_ViewBounds("Rect_ScrollingViewViewBounds");

ScrollingView::ScrollingView(Pane* parent, const NRect& bounds)
    : TextlessItem(parent), imp_(Attach(ScrollingViewImpFactory::Create(*parent, bounds))) {}

}  // namespace ZEL
