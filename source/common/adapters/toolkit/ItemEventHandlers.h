#pragma once

// The handlers that turn a toolkit item's events into calls of procedures.

#include "source/common/interfaces/CallbackTarget.h"
#include "zel/source/common/EventDispatcher.h"

namespace KIVSpace {

// Calls a client's notify procedure with the item that the event names, which for a container may
// be one of its children. It consumes the event, except a commit of an item without a procedure.
class ItemNotifyCallbackEventHandler final : public ZEL::EventHandler {
 public:
  explicit ItemNotifyCallbackEventHandler(NotifyProc proc) : proc_(proc) {}

  std::unique_ptr<ZEL::EventHandler> Clone() const override;
  void Execute(ZEL::EventInfo& event) override;

 private:
  const NotifyProc proc_;
};

// Calls a procedure that draws one state of an image list.
class DrawingCallbackEventHandler final : public ZEL::EventHandler {
 public:
  using DrawingProc = void (*)(ZEL::EventInfo& event);

  explicit DrawingCallbackEventHandler(DrawingProc proc) : proc_(proc) {}

  std::unique_ptr<ZEL::EventHandler> Clone() const override;
  void Execute(ZEL::EventInfo& event) override;

 private:
  const DrawingProc proc_;
};

}  // namespace KIVSpace
