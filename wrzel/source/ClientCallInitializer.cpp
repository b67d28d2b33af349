#include "framework/Initializer.h"
#include "framework/SuiteProvider.h"
#include "zel/source/common/EventDispatcher.h"

namespace WRZEL {
namespace {

// Lets the toolkit call clients only while every suite is there for them to answer through.
class ClientCallInitializer : public Trellis::Initializer {
 public:
  ClientCallInitializer() : Initializer(Trellis::SuiteProviderCore::kPriority - 1) {}

  void Startup() override { ZEL::AllowClientCalls(true); }
  void Reload() override { ZEL::AllowClientCalls(true); }
  void Unload() override { ZEL::AllowClientCalls(false); }
  void Shutdown() override { ZEL::AllowClientCalls(false); }
};

ClientCallInitializer sClientCallInitializer;

}  // namespace
}  // namespace WRZEL
