/*
 * Pairs a client's procedure with its user data, both kept as bare pointers, so copies share the
 * client's data and it must stay valid while a copy can still run.
 */
#pragma once

#include <memory>

#include "kiv/ZELTypes.h"
#include "wrzel/source/APIRefUtil.h"
#include "zel/source/common/EventDispatcher.h"

namespace WRZEL {

// The handler through which the toolkit calls a client's event procedure.
class ItemCallback : public ZEL::EventHandler {
 public:
  ItemCallback(ZELEventProc proc, void* user_data) : proc_(proc), user_data_(user_data) {}

  // The suites pass a temporary handler, and a clone can outlive it.
  std::unique_ptr<ZEL::EventHandler> Clone() const override {
    return std::make_unique<ItemCallback>(*this);
  }

  // The procedure receives nothing but the event, so the user data has to be in it before the
  // call.
  void Execute(ZEL::EventInfo& event) override {
    event.SetUserData(user_data_);
    ZEL::CallClient([&] { proc_(APIRefUtil::PointerToAPIRef(&event)); });
  }

 private:
  ZELEventProc proc_;
  void* user_data_;
};

}  // namespace WRZEL
