/*
 * Turns one entry call into work: the base class notes the host's pointers, then the standard
 * class picks a handler by caller and selector, and most handlers pair a walk of the initializer
 * chain with the plug-in's own hook. The call depth and the object count are statics shared by
 * nested calls, and no lock guards them.
 */
#include "framework/Plugin.h"

#include "framework/Initializer.h"
#include "framework/Shell.h"
#include "framework/SuiteAccessor.h"
#include "kiv/WRSuites.h"

namespace Trellis {
namespace {

int32_t sCallDepth = 0;
int32_t sObjectCount = 0;
WRAccess* sObjectAccess = nullptr;
constinit Suite<WRAccessSuite> sWRAccess(kWRAccessSuite, kWRAccessSuiteVersion);

bool IsEqual(const char* first, const char* second) {
  return Plugin::GetBasicSuite()->IsEqual(first, second);
}

}  // namespace

// Entry calls nest when a host procedure called from here leads back into the entry. A depth
// falling from 2 to 1 releases nothing, so the outer call keeps its suites.
Plugin::Plugin() { ++sCallDepth; }

Plugin::~Plugin() {
  // ReleaseTemps can throw a host's error, which must not leave a destructor.
  if (--sCallDepth == 0) CatchAndDrop(SuiteAccessorCore::ReleaseTemps);
}

bool Plugin::HandleSelector(const char*, const char*, void* message) {
  const auto& header = *static_cast<const WRMessageHeader*>(message);
  // Noted before any selector is compared, because even IsEqual goes through the basic suite.
  sSelf = header.self;
  sWRBasic = header.basic;
  return false;
}

const WRBasicSuite* Plugin::GetBasicSuite() { return &Required(sWRBasic); }

void Plugin::Acquire() {
  // Acquired before the count rises: after a throw the count is still 0, and the next Acquire
  // tries again.
  if (sObjectCount == 0 && sSelf) ThrowIfError(sWRAccess->AcquirePlugin(sSelf, &sObjectAccess));
  ++sObjectCount;
}

void Plugin::Release() {
  // One Release too many must not leave the next Acquire keeping nothing loaded.
  if (sObjectCount == 0) return;
  if (--sObjectCount == 0 && sSelf) sWRAccess->ReleasePlugin(sObjectAccess);
}

bool StandardPlugin::HandleSelector(const char* caller, const char* selector, void* message) {
  Plugin::HandleSelector(caller, selector, message);
  if (IsEqual(caller, kWRCaller_Interface)) {
    return HandleInterfaceSelector(selector, *static_cast<WRInterfaceMessage*>(message));
  }
  if (IsEqual(caller, kWRCaller_Access)) {
    return HandleAccessSelector(selector, *static_cast<WRAccessMessage*>(message));
  }
  return false;
}

bool StandardPlugin::HandleInterfaceSelector(const char* selector, WRInterfaceMessage& message) {
  if (IsEqual(selector, kWRSelector_Startup)) {
    DoStartup(message);
  } else if (IsEqual(selector, kWRSelector_Shutdown)) {
    DoShutdown(message);
  } else if (IsEqual(selector, kWRSelector_About)) {
    DoAbout(message);
  } else {
    return false;
  }
  return true;
}

bool StandardPlugin::HandleAccessSelector(const char* selector, WRAccessMessage& message) {
  if (IsEqual(selector, kWRSelector_Unload)) {
    DoUnload(message);
  } else if (IsEqual(selector, kWRSelector_Reload)) {
    DoReload(message);
  } else {
    return false;
  }
  return true;
}

void StandardPlugin::DoStartup(WRInterfaceMessage& message) {
  // An initializer that throws keeps StartupSelf from running at all.
  Initializer::StartupInitializers();
  StartupSelf(message);
}

void StandardPlugin::DoShutdown(WRInterfaceMessage& message) {
  // Mirrors DoStartup: the plug-in's own share may still need what the initializers set up, so it
  // goes first.
  ShutdownSelf(message);
  Initializer::ShutdownInitializers();
}

void StandardPlugin::DoAbout(WRInterfaceMessage& message) { AboutSelf(message); }

void StandardPlugin::DoReload(WRAccessMessage& message) {
  Initializer::ReloadInitializers();
  ReloadSelf(message);
}

void StandardPlugin::DoUnload(WRAccessMessage& message) {
  UnloadSelf(message);
  Initializer::UnloadInitializers();
}

}  // namespace Trellis
