// What this platform answers to the resource layer.

#include "source/common/runtime/KIV.h"
#include "source/common/runtime/PluginContexts.h"
#include "source/kivresource/KIVCustomResourceList.h"

// The library brings no resources of its own here.
void KIV::AddCustomResources() {}

// Resources cannot be tested for here, so every one counts as present; opening it tells.
bool KIVCustomResourceList::FindPlatformResource(WRPlugin* plugin, int32_t, int32_t, const char*) {
  const ResContext context(plugin);
  return true;
}
