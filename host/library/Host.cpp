/*
 * Makes the one host reachable through Current, since suite procedures get no context, and carries
 * messages to plug-ins.
 */
#include "host/library/Host.h"

#include <filesystem>
#include <stdexcept>

namespace KIVHost {
namespace {

Host* sCurrent = nullptr;

}  // namespace

Host::Host() {
  // Thrown before `sCurrent` changes, so a failed second host leaves the first in place.
  if (sCurrent) throw std::logic_error("a process has one host at a time");
  sCurrent = this;
  ProvideArchitectureSuites();
  ProvideInitSuites();
  ProvideFileSuites();
  ProvideGlossaSuites();
}

Host::~Host() { sCurrent = nullptr; }

Host& Host::Current() {
  if (!sCurrent) throw std::logic_error("a plug-in called a host that is gone");
  return *sCurrent;
}

WRPlugin& Host::Load(const std::string& path) {
  WRPlugin& plugin = plugins_.emplace_back(OpenPlugin(path));
  // OpenPlugin has made the path absolute, so there is a parent folder even when a bare file name
  // was given.
  AddFilesOf(std::filesystem::path(plugin.path).parent_path());
  return plugin;
}

WRPlugin& Host::AddPlugin(const std::string& path, WRPlugin::Entry entry) {
  // `plugins_` is a list because a plug-in's address is its reference, and later additions must
  // not move it.
  return plugins_.emplace_back(WRPlugin{.path = path, .entry = std::move(entry)});
}

WRErr Host::Send(WRPlugin& plugin, const char* caller, const char* selector) {
  WRMessageHeader header{0, &plugin, plugin.globals, &basic_suite};
  const WRErr result = plugin.entry ? plugin.entry(caller, selector, &header) : kWRErr_None;
  // The entry may set the globals in the header; keeping them here hands them back with the next
  // message.
  plugin.globals = header.globals;
  return result;
}

WRErr Host::Shutdown(WRPlugin& plugin) {
  const WRErr result = Send(plugin, kWRCaller_Interface, kWRSelector_Shutdown);
  // Comes after the message, so that the plug-in's suites can still be found while it shuts down.
  // A failing result does not prevent it.
  suites.RemoveAllOf(plugin);
  return result;
}

}  // namespace KIVHost
