#include "source/common/adapters/toolkit/ItemEventHandlers.h"

#include "source/common/adapters/toolkit/ZELItemAdapter.h"
#include "source/common/adapters/toolkit/ZELNotifierAdapter.h"
#include "zel/source/common/Item.h"

namespace KIVSpace {

std::unique_ptr<ZEL::EventHandler> ItemNotifyCallbackEventHandler::Clone() const {
  return std::make_unique<ItemNotifyCallbackEventHandler>(proc_);
}

void ItemNotifyCallbackEventHandler::Execute(ZEL::EventInfo& event) {
  ZEL::CallClient([&] {
    auto* item = dynamic_cast<ZEL::Item*>(event.GetTarget());
    const ZEL::Held<ZELItemAdapter> adapter(ZELItemAdapter::Find(item));
    // The window must still hear of a click on its OK or cancel item.
    if (event.GetEvent() == ZEL::kEvent_Commit && adapter && !adapter->GetNotifyProc()) {
      event.SetPropagate(true);
    }
    if (const auto notifier = ZELNotifierAdapter::Create(item, nullptr, event)) {
      proc_(adapter.get(), notifier->GetAPIRef());
    }
  });
}

std::unique_ptr<ZEL::EventHandler> DrawingCallbackEventHandler::Clone() const {
  return std::make_unique<DrawingCallbackEventHandler>(proc_);
}

void DrawingCallbackEventHandler::Execute(ZEL::EventInfo& event) {
  ZEL::CallClient([&] { proc_(event); });
}

}  // namespace KIVSpace
