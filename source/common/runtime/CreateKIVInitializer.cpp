#include "framework/Initializer.h"
#include "framework/Plugin.h"
#include "framework/Shell.h"
#include "framework/WRErrException.h"
#include "source/common/runtime/HostSuites.h"
#include "source/common/runtime/KIV.h"

namespace {

// Makes the runtime before anything else starts, and destroys it after everything has stopped.
// The two objects have no static owner, as they must not call a host that exits without "Shutdown".
class CreateKIVInitializer : public Trellis::Initializer {
 public:
  static constexpr int16_t kPriority = 100;

  CreateKIVInitializer() : Initializer(kPriority) {}
  void Startup() override { CreateKIV(); }
  void Shutdown() override { DestroyKIV(); }

 private:
  static void CreateKIV() {
    // The toolkit stops sending events at shut-down, for good: a runtime made after it would
    // publish tables whose windows never call a client.
    if (sEnded) throw Trellis::WRErrException(kWRErr_Unimplemented);
    if (gKIV) return;
    if (!ExtensibleHostProvidedSuite::Instance()) new ExtensibleHostProvidedSuite;
    // A suite that is missing is only noticed where it is used.
    AcquireSuites(gRequiredSuites, true);
    AcquireSuites(gOptionalLoadEarlySuites, true);
    gKIV = new KIV(Trellis::Plugin::sSelf);
    gKIV->Startup();
  }

  static void DestroyKIV() {
    if (gKIV) {
      sEnded = true;
      Trellis::CatchAndDrop([] {
        gKIV->Shutdown();
        delete gKIV;
      });
    }
    gKIV = nullptr;
    ReleaseSuites(gOptionalSuites);
    ReleaseSuites(gOptionalLoadEarlySuites);
    ReleaseSuites(gRequiredSuites);
    delete ExtensibleHostProvidedSuite::Instance();
    sWRBasic = nullptr;
  }

  static inline bool sEnded = false;  // a runtime has been shut down
};

CreateKIVInitializer sCreateKIV;

}  // namespace
