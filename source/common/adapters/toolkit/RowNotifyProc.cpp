/*
 * Calls a client's notify procedure with the list entry whose row an event concerns. Set installs
 * a handler on the control for each event and keeps the ids that it gets back, which the next Set
 * needs to remove them. A handler carries its own copy of the procedure and of the entry finder,
 * and looks up the entry only when an event arrives.
 */
#include "source/common/adapters/toolkit/RowNotifyProc.h"

#include <utility>

#include "framework/Shell.h"
#include "source/common/adapters/toolkit/ZELNotifierAdapter.h"
#include "zel/source/common/Item.h"

namespace KIVSpace {
namespace {

// Serves the entries of flat lists and of trees alike. It consumes the event.
class EntryNotifyCallbackEventHandler final : public ZEL::EventHandler {
 public:
  EntryNotifyCallbackEventHandler(NotifyProc proc, RowNotifyProc::EntryFinder find_entry)
      : proc_(proc), find_entry_(find_entry) {}

  std::unique_ptr<ZEL::EventHandler> Clone() const override {
    return std::make_unique<EntryNotifyCallbackEventHandler>(proc_, find_entry_);
  }

  void Execute(ZEL::EventInfo& event) override {
    ZEL::CallClient([&] {
      auto& control = Trellis::Required(dynamic_cast<ZEL::Item*>(event.GetTarget()));
      const auto notifier = ZELNotifierAdapter::Create(&control, nullptr, event);
      if (!notifier) return;
      // Held because the procedure may destroy the list, and its entry with it. A row without an
      // entry still calls the procedure, with null.
      const ZEL::Held<RowRefTarget> entry(find_entry_(control, event.GetMenuItem()));
      proc_(entry.get(), notifier->GetAPIRef());
    });
  }

 private:
  const NotifyProc proc_;
  const RowNotifyProc::EntryFinder find_entry_;
};

}  // namespace

void RowNotifyProc::Set(NotifyProc proc, ZEL::Item& control,
                        std::initializer_list<uint32_t> events) {
  proc_ = proc;
  // The exchange empties handlers_ first, so a null procedure leaves no stale ids behind.
  for (uint32_t id : std::exchange(handlers_, {})) control.RemoveEventHandler(id);
  if (!proc) return;
  const EntryNotifyCallbackEventHandler handler(proc, find_entry_);
  for (uint32_t event : events) handlers_.push_back(control.SetEventHandler(event, handler));
}

}  // namespace KIVSpace
