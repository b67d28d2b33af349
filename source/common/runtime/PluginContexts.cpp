#include "source/common/runtime/PluginContexts.h"

#include <utility>

#include "source/common/runtime/HostSuites.h"
#include "source/common/runtime/KIV.h"

namespace {

KIVHostAppContextProcs ContextProcs() {
  return gKIV ? gKIV->app_context_procs : KIVHostAppContextProcs{};
}

WRAccessInfo AccessInfoOf(WRPlugin* plugin) {
  WRAccessInfo info{};
  WRAccess* access = nullptr;
  if (gKIV && gKIV->resource_access_procs.open) {
    gKIV->resource_access_procs.open(plugin, &info);
  } else if (sWRAccess && sWRAccess->GetPluginAccess(plugin, &access) == kWRErr_None && access) {
    sWRAccess->GetAccessInfo(access, &info);
  }
  return info;
}

}  // namespace

AppContext::AppContext(WRPlugin* plugin) {
  if (const auto enter = ContextProcs().enter) enter(plugin, &token_);
}

AppContext::~AppContext() {
  if (const auto leave = ContextProcs().leave) leave(token_);
}

void AppContext::PushGlobalAppContext(WRPlugin* plugin) {
  const auto enter = ContextProcs().enter;
  if (enter && !fGlobalAppContext) enter(plugin, &fGlobalAppContext);
}

void AppContext::PopGlobalAppContext() {
  const auto leave = ContextProcs().leave;
  if (leave && fGlobalAppContext) leave(std::exchange(fGlobalAppContext, nullptr));
}

ResContext::ResContext(WRPlugin* plugin) {
  const WRAccessInfo info = AccessInfoOf(plugin);
  file_ = info.resourceFile ? info.resourceFile : info.defaultFile;
}
