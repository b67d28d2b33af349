#include <cstring>

#include "framework/Initializer.h"
#include "framework/Plugin.h"
#include "source/common/runtime/HostSuites.h"
#include "source/common/runtime/KIV.h"

namespace {

// Adds the host's two events to the standard selectors, and keeps the globals up to date.
class KIVPlugin : public Trellis::StandardPlugin {
 public:
  bool HandleSelector(const char* caller, const char* selector, void* message) override {
    ::sWRBasic = static_cast<WRMessageHeader*>(message)->basic;
    if (std::strcmp(caller, kKIVCaller_Host) == 0 && HandleHostEvent(selector)) return true;
    return StandardPlugin::HandleSelector(caller, selector, message);
  }

 protected:
  void StartupSelf(WRInterfaceMessage& message) override { message.header.globals = gKIV; }
  void ReloadSelf(WRAccessMessage& message) override { message.header.globals = gKIV; }
  void ShutdownSelf(WRInterfaceMessage& message) override { message.header.globals = nullptr; }

  void UnloadSelf(WRAccessMessage& message) override {
    message.header.globals = reinterpret_cast<void*>(uintptr_t{kKIVGlobals_Unloaded});
  }

  void AboutSelf(WRInterfaceMessage&) override {
    if (gKIV) gKIV->About();
  }

 private:
  static bool HandleHostEvent(const char* selector) {
    const bool started = std::strcmp(selector, kKIVSelector_Started) == 0;
    if (!started && std::strcmp(selector, kKIVSelector_Ending) != 0) return false;
    if (gKIV) started ? gKIV->HostBegin() : gKIV->HostEnd();
    return true;
  }
};

// The place in the start-up order where a build with self-tests runs them. This one has none.
class RunUnitTestsInitializer : public Trellis::Initializer {
 public:
  static constexpr int16_t kPriority = -1;

  RunUnitTestsInitializer() : Initializer(kPriority) {}
  void Startup() override { RunAllTests(); }

 private:
  static void RunAllTests() {}
};

RunUnitTestsInitializer sRunUnitTests;

}  // namespace

void Trellis::Plugin::DoMain(const char* caller, const char* selector, void* message) {
  KIVPlugin().HandleSelector(caller, selector, message);
}
