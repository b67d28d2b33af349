#include "zel/source/common/EventDispatcher.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace ZEL {
namespace {

uint32_t sEventHandlerID = 1;
bool sEventDispatchingActive = true;
bool sClientCallsAllowed = true;

uint32_t NextRegistrationID() {
  if (sEventHandlerID == 0) throw std::runtime_error("IDGenerator wrapped around");
  return sEventHandlerID++;
}

template <class Callback>
EventFunction ExecuteCloneOf(const Callback& callback) {
  return [clone = std::shared_ptr<Callback>(callback.Clone())](EventInfo& event) {
    clone->Execute(event);
  };
}

}  // namespace

struct EventDispatcher::Registration {
  uint32_t id;
  uint32_t event;
  EventFunction callback;
  bool removed = false;
};

// One event's way up from the object it was dispatched on.
class EventDispatcher::Walk {
 public:
  Walk(EventDispatcher& origin, EventInfo& info) : info_(info), origin_(&origin), level_(&origin) {}

  bool Run() {
    while (true) {
      info_.SetPropagate(false);
      RunListeners();
      const bool handled = RunHandlers();
      if (IsCutShort() || (handled && !info_.GetPropagate())) return handled;
      EventDispatcher* parent = level_->GetEventParent();
      if (!parent) return handled;
      level_ = parent;
    }
  }

 private:
  void RunListeners() {
    for (const auto& listener : Matching(level_->listeners_)) {
      if (IsCutShort()) return;
      if (!listener->removed) listener->callback(info_);
    }
  }

  bool RunHandlers() {
    bool handled = false;
    const Table handlers = Matching(level_->handlers_);
    for (const auto& handler : std::views::reverse(handlers)) {
      if (IsCutShort()) break;
      if (handler->removed) continue;
      handled = true;
      handler->callback(info_);
      if (!info_.GetPropagate()) break;
    }
    return handled;
  }

  // A copy, which keeps each callback alive whatever happens to the table.
  Table Matching(const Table& table) const {
    Table matching;
    for (const auto& entry : table) {
      if (entry->event == info_.GetEvent() && entry->id <= newest_id_) matching.push_back(entry);
    }
    return matching;
  }

  bool IsCutShort() const { return origin_->IsDestroyed() || level_->IsDestroyed(); }

  EventInfo& info_;
  const Held<EventDispatcher> origin_;
  Held<EventDispatcher> level_;
  const uint32_t newest_id_ = sEventHandlerID - 1;
};

uint32_t EventDispatcher::SetEventHandler(uint32_t event, const EventHandler& handler) {
  return Register(handlers_, event, ExecuteCloneOf(handler));
}

uint32_t EventDispatcher::SetEventHandler(uint32_t event, EventFunction handler) {
  return Register(handlers_, event, std::move(handler));
}

uint32_t EventDispatcher::SetListener(uint32_t event, const Listener& listener) {
  return Register(listeners_, event, ExecuteCloneOf(listener));
}

uint32_t EventDispatcher::SetListener(uint32_t event, EventFunction listener) {
  return Register(listeners_, event, std::move(listener));
}

void EventDispatcher::RemoveEventHandler(uint32_t id) { Unregister(handlers_, id); }

void EventDispatcher::RemoveListener(uint32_t id) { Unregister(listeners_, id); }

bool EventDispatcher::DispatchEvent(EventInfo& info) {
  if (!sEventDispatchingActive || info.GetEvent() == kEvent_None) return false;
  return Walk(*this, info).Run();
}

bool AreClientCallsAllowed() { return sClientCallsAllowed; }

void AllowClientCalls(bool allow) { sClientCallsAllowed = allow; }

void EventDispatcher::Terminate() { sEventDispatchingActive = false; }

uint32_t EventDispatcher::Register(Table& table, uint32_t event, EventFunction callback) {
  const uint32_t id = NextRegistrationID();
  table.push_back(std::make_shared<Registration>(Registration{id, event, std::move(callback)}));
  return id;
}

void EventDispatcher::Unregister(Table& table, uint32_t id) {
  const auto found = std::ranges::find(table, id, &Registration::id);
  if (found == table.end()) return;
  // The callback's destructor runs only once the table is in order again.
  const std::shared_ptr<Registration> entry = std::move(*found);
  entry->removed = true;
  table.erase(found);
}

}  // namespace ZEL
