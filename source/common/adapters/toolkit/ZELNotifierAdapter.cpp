#include "source/common/adapters/toolkit/ZELNotifierAdapter.h"

#include <cstring>

#include "source/common/adapters/toolkit/ZELItemAdapter.h"
#include "source/common/adapters/toolkit/ZELWindowAdapter.h"
#include "source/common/runtime/ByteStrings.h"
#include "util/Saturate.h"
#include "zel/source/common/Window.h"

namespace KIVSpace {
namespace {

// Null for an event without one.
const char* NotifierTypeOf(uint32_t event) {
  switch (event) {
    case ZEL::kEvent_Commit:
    case ZEL::kEvent_AlternateCommit:
    case ZEL::kEvent_Validate:
    case ZEL::kEvent_SelectionChanged:
    case ZEL::kEvent_CursorMoved: return kKIVNotifier_UserChanged;
    case ZEL::kEvent_TextChanged:
    case ZEL::kEvent_ValueChanging:
    case ZEL::kEvent_ButtonDown: return kKIVNotifier_IntermediateChanged;
    case ZEL::kEvent_WindowClose: return kKIVNotifier_CloseHit;
    case ZEL::kEvent_WindowBoundsChanged: return kKIVNotifier_BoundsChanged;
    case ZEL::kEvent_WindowDragged: return kKIVNotifier_WindowMovedByDrag;
    case ZEL::kEvent_EntryExpanded: return kKIVNotifier_ListItemExpand;
    case ZEL::kEvent_EntryCollapsed: return kKIVNotifier_ListItemCollapse;
    case ZEL::kEvent_EntryDeleted: return kKIVNotifier_ListItemDeleted;
    default: return nullptr;
  }
}

}  // namespace

ZEL::Owned<ZELNotifierAdapter> ZELNotifierAdapter::Create(ZEL::Item* item, ZEL::Window* window,
                                                          ZEL::EventInfo& event) {
  const char* type = NotifierTypeOf(event.GetEvent());
  if (!type || sAdapterEntryCount != 0) return nullptr;
  return ZEL::Owned<ZELNotifierAdapter>(new ZELNotifierAdapter(item, window, type, event));
}

ZELNotifierAdapter::ZELNotifierAdapter(ZEL::Item* item, ZEL::Window* window, const char* type,
                                       ZEL::EventInfo& event)
    : item_(item), window_(window), type_(type), event_(event) {}

ItemRefTarget* ZELNotifierAdapter::GetItem() { return ZELItemAdapter::Find(item_.get()); }

DialogRefTarget* ZELNotifierAdapter::GetDialog() { return ZELWindowAdapter::Find(window_.get()); }

void ZELNotifierAdapter::GetNotifierType(char* buffer, uint32_t size) {
  safestrcpy(buffer, type_, Util::Saturate<int32_t>(size));
}

bool ZELNotifierAdapter::IsNotifierType(const char* type) { return std::strcmp(type_, type) == 0; }

}  // namespace KIVSpace
