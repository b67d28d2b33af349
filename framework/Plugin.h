#pragma once

#include "framework/NoCopy.h"
#include "kiv/WRPlugin.h"

namespace Trellis {

// The plug-in as an object that lives for one call of the entry. When the outermost call ends, the
// host suites that were acquired temporarily are released.
class Plugin : NoCopy {
 public:
  Plugin();
  virtual ~Plugin();

  // Notes the message's plug-in reference and basic suite. True when the call was answered.
  virtual bool HandleSelector(const char* caller, const char* selector, void* message);

  // Makes the library's plug-in object and lets it handle one call. The library defines it.
  static void DoMain(const char* caller, const char* selector, void* message);

  // Throws 'Parm' when the host has given none.
  static const WRBasicSuite* GetBasicSuite();

  // Counted: keeps the library loaded from the first Acquire to the last Release.
  static void Acquire();
  static void Release();

  static constinit inline WRPlugin* sSelf = nullptr;
  static constinit inline const WRBasicSuite* sWRBasic = nullptr;
};

// Answers the selectors that every plug-in gets by walking the initializer chain.
class StandardPlugin : public Plugin {
 public:
  bool HandleSelector(const char* caller, const char* selector, void* message) override;

 protected:
  virtual void DoStartup(WRInterfaceMessage& message);
  virtual void DoShutdown(WRInterfaceMessage& message);
  virtual void DoAbout(WRInterfaceMessage& message);
  virtual void DoReload(WRAccessMessage& message);
  virtual void DoUnload(WRAccessMessage& message);

  // The plug-in's own share, done while all the initializers are up.
  virtual void StartupSelf(WRInterfaceMessage&) {}
  virtual void ShutdownSelf(WRInterfaceMessage&) {}
  virtual void AboutSelf(WRInterfaceMessage&) {}
  virtual void ReloadSelf(WRAccessMessage&) {}
  virtual void UnloadSelf(WRAccessMessage&) {}

 private:
  bool HandleInterfaceSelector(const char* selector, WRInterfaceMessage& message);
  bool HandleAccessSelector(const char* selector, WRAccessMessage& message);
};

}  // namespace Trellis
