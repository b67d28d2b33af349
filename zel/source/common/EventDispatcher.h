#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "zel/source/common/EventInfo.h"
#include "zel/source/common/Lifetime.h"

namespace ZEL {

// A callback that can consume an event.
class EventHandler {
 public:
  virtual ~EventHandler() = default;
  virtual std::unique_ptr<EventHandler> Clone() const = 0;
  virtual void Execute(EventInfo& event) = 0;
};

// A callback that sees an event before the handlers do, and cannot stop it.
class Listener {
 public:
  virtual ~Listener() = default;
  virtual std::unique_ptr<Listener> Clone() const = 0;
  virtual void Execute(EventInfo& event) = 0;
};

// A handler or listener too small to deserve a class.
using EventFunction = std::function<void(EventInfo&)>;

// False while the library's suites are withdrawn. Windows may still be open then, but a client that
// heard from one would answer through tables that are blank or freed.
bool AreClientCallsAllowed();
void AllowClientCalls(bool allow);

// Calls foreign code, if that is allowed, and replaces whatever it throws by our own exception.
template <class Call>
void CallClient(Call&& call) {
  if (!AreClientCallsAllowed()) return;
  try {
    call();
  } catch (...) {
    throw std::runtime_error("callback threw some kind of exception");
  }
}

// An object on which events are dispatched. A callback may register, remove or destroy anything:
// it outlives its own call, removed callbacks are skipped, new ones wait for the next event, and
// the event goes no further once the object it started on or has reached is destroyed.
class EventDispatcher : public Destroyable {
 public:
  // Each keeps its own copy of the callback and returns an ID that is unique in the process and
  // never 0.
  uint32_t SetEventHandler(uint32_t event, const EventHandler& handler);
  uint32_t SetEventHandler(uint32_t event, EventFunction handler);
  uint32_t SetListener(uint32_t event, const Listener& listener);
  uint32_t SetListener(uint32_t event, EventFunction listener);

  // Unknown IDs are ignored.
  void RemoveEventHandler(uint32_t id);
  void RemoveListener(uint32_t id);

  // Runs the listeners, oldest first, then the handlers, newest first, until one consumes the
  // event; if none does, goes on to the event parent. True when a handler ran on the last object
  // reached. A callback's exception reaches the caller.
  bool DispatchEvent(EventInfo& info);

  // Switches dispatching off for the rest of the process.
  static void Terminate();

  // Where an unconsumed event goes next, or null.
  virtual EventDispatcher* GetEventParent() { return nullptr; }

 protected:
  EventDispatcher() = default;
  ~EventDispatcher() override = default;

 private:
  struct Registration;
  class Walk;
  using Table = std::vector<std::shared_ptr<Registration>>;

  static uint32_t Register(Table& table, uint32_t event, EventFunction callback);
  static void Unregister(Table& table, uint32_t id);

  Table handlers_;
  Table listeners_;
};

}  // namespace ZEL
