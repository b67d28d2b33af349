/*
 * Creates the three kinds of drop-down list. Each creator makes the same ZEL::PopupList in the
 * parent pane and ignores the options, so the kinds differ only in the adapter class given to
 * Adapt.
 */
#include "source/common/adapters/toolkit/PopupAdapters.h"

#include "zel/source/common/PopupList.h"

namespace KIVSpace {

ZEL::Item* PopupMenuAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t) {
  return Adapt<PopupMenuAdapter>(new ZEL::PopupList(&parent, bounds, L""));
}

ZEL::Item* PopupListAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t) {
  return Adapt<PopupListAdapter>(new ZEL::PopupList(&parent, bounds, L""));
}

ZEL::Item* ScrollingPopupListAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds,
                                                    int32_t) {
  return Adapt<ScrollingPopupListAdapter>(new ZEL::PopupList(&parent, bounds, L""));
}

}  // namespace KIVSpace
