// The library's only entry from the host.

#include "framework/Plugin.h"
#include "framework/Shell.h"
#include "kiv/KIVExports.h"

WRErr PluginMainHandler(const char* caller, const char* selector, void* message) {
  if (!caller || !selector || !message) return kWRErr_BadParameter;
  // DoMain returns nothing, so its normal return gives kWRErr_None, whether or not a handler knew
  // the selector. A failure has to arrive here as an exception.
  return Trellis::CatchAsCode([&] { Trellis::Plugin::DoMain(caller, selector, message); });
}

WRErr un_main(const char* caller, const char* selector, void* message) {
  return PluginMainHandler(caller, selector, message);
}
