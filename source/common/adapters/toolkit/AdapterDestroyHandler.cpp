#include "source/common/adapters/toolkit/AdapterDestroyHandler.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "zel/source/common/VisualObject.h"

namespace KIVSpace {

void InstallDestroyHandler(ZEL::VisualObject& object, std::function<void()> end_adapter,
                           const char* failure) {
  const auto pending = std::make_shared<std::function<void()>>(std::move(end_adapter));
  const auto end_once = [pending, failure] {
    try {
      if (*pending) std::exchange(*pending, nullptr)();
    } catch (...) {
      throw std::runtime_error(failure);
    }
  };
  object.SetEventHandler(ZEL::kEvent_Destroy, [&object, end_once](ZEL::EventInfo& event) {
    event.SetPropagate(true);
    if (event.GetTarget() == &object) end_once();
  });
  // A handler that a client installed through the toolkit suites may keep the event from ours.
  object.AfterDestroyEvent(end_once);
}

}  // namespace KIVSpace
