// The plug-in architecture: the basic suite, and the access, interface, suites, plug-ins and
// strings suites.

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "host/library/Host.h"

namespace KIVHost {
namespace {

// Looked up at each call, because the procedures in these tables get no host as an argument.
Host& host() { return Host::Current(); }

WRErr AcquireSuite(const char* name, int32_t version, const void** table) {
  return name && table ? host().suites.Acquire(name, version, table) : kWRErr_BadParameter;
}

WRErr ReleaseSuite(const char* name, int32_t version) {
  return name ? host().suites.Release(name, version) : kWRErr_BadParameter;
}

KIVBoolean IsEqual(const char* first, const char* second) {
  // Null equals nothing, not even another null.
  return first && second && std::strcmp(first, second) == 0;
}

WRErr ReallocateBlock(void* block, uint32_t size, void** resized) {
  // A pointer that is not in the set is refused before realloc sees it. The old address leaves the
  // set first, as realloc may free it. A size of 0 is raised to 1, because realloc with 0 may free
  // the block and return null, which would read as a failure below.
  if (block && !host().blocks.erase(block)) return kWRErr_BadParameter;
  *resized = std::realloc(block, std::max(size, 1u));
  if (*resized) {
    host().blocks.insert(*resized);
    return kWRErr_None;
  }
  // A failed realloc leaves the old block allocated, so it returns to the set and its owner can
  // still use and free it.
  if (block) host().blocks.insert(block);
  return kWRErr_NoMemory;
}

// With a null block, realloc acts as malloc and there is nothing to take out of the set.
WRErr AllocateBlock(uint32_t size, void** block) { return ReallocateBlock(nullptr, size, block); }

WRErr FreeBlock(void* block) {
  // Freeing an address twice gives an error code here, not a second std::free, unless the address
  // has been handed out again in between.
  if (!host().blocks.erase(block)) return kWRErr_BadParameter;
  std::free(block);
  return kWRErr_None;
}

// SuiteProviderCore fills a withdrawn table with this procedure, so a client that still calls
// through the table gets an error code.
WRErr Undefined() { return kWRErr_Unimplemented; }

// A plug-in is its own access.
WRPlugin& PluginOf(WRAccess* access) { return *reinterpret_cast<WRPlugin*>(access); }

WRErr GetPluginAccess(WRPlugin* plugin, WRAccess** access) {
  *access = reinterpret_cast<WRAccess*>(plugin);
  return plugin ? kWRErr_None : kWRErr_BadParameter;
}

WRErr AcquirePlugin(WRPlugin* plugin, WRAccess** access) {
  // A count, not a flag: each AcquirePlugin needs a ReleasePlugin of its own. Plugin::Acquire
  // calls this for its first object only.
  if (plugin) ++plugin->kept_loaded;
  return GetPluginAccess(plugin, access);
}

WRErr ReleasePlugin(WRAccess* access) {
  if (!access) return kWRErr_BadParameter;
  --PluginOf(access).kept_loaded;
  return kWRErr_None;
}

WRErr GetAccessInfo(WRAccess* access, WRAccessInfo* info) {
  // The module handle doubles as the resource file, which is what VntFindResource and its
  // companions hand to dlsym.
  if (!access) return kWRErr_BadParameter;
  *info = {.defaultFile = nullptr, .resourceFile = PluginOf(access).module};
  return kWRErr_None;
}

WRErr SendMessage(WRPlugin* plugin, const char* caller, const char* selector, void* message,
                  WRErr* result) {
  // Two codes come back: the returned one says whether there was a plug-in to send to, and *result
  // is its answer. A plug-in without an entry counts as having answered kWRErr_None.
  if (!plugin) return kWRErr_BadParameter;
  *result = plugin->entry ? plugin->entry(caller, selector, message) : kWRErr_None;
  return kWRErr_None;
}

WRErr SetupMessageData(WRPlugin* plugin, WRMessageHeader* header) {
  if (!plugin) return kWRErr_BadParameter;
  *header = {0, plugin, plugin->globals, &host().basic_suite};
  return kWRErr_None;
}

WRErr EmptyMessageData(WRPlugin* plugin, WRMessageHeader* header) {
  if (!plugin) return kWRErr_BadParameter;
  // Stores what the plug-in left in the header, for SetupMessageData to put into the next one.
  // Without this step a change of globals would be lost after the call.
  plugin->globals = header->globals;
  return kWRErr_None;
}

WRErr AddSuite(void*, WRPlugin* provider, const char* name, int32_t apiVersion,
               int32_t internalVersion, const void* table, WRSuite** suite) {
  // The entry's own address goes out as the WRSuite, so the registry must not move its entries
  // while clients hold them.
  WRSuite& added = host().suites.Add(name, apiVersion, table, provider);
  added.internal_version = internalVersion;
  if (suite) *suite = &added;
  return kWRErr_None;
}

WRErr FindSuite(void*, const char* name, int32_t apiVersion, int32_t internalVersion,
                WRSuite** suite) {
  *suite = host().suites.Find(name, apiVersion);
  // An internal version of 0 accepts any. An entry with internal version 3 is found for 0 or 3,
  // while asking for 2 gives null and kWRErr_SuiteNotFound.
  if (*suite && internalVersion && internalVersion != (*suite)->internal_version) *suite = nullptr;
  return *suite ? kWRErr_None : kWRErr_SuiteNotFound;
}

WRErr GetSuiteProcs(WRSuite* suite, const void** table) {
  if (!suite) return kWRErr_BadParameter;
  *table = suite->table;
  return kWRErr_None;
}

WRErr GetPluginPath(WRPlugin* plugin, char* path) {
  return plugin ? CopyPath(plugin->path, path) : kWRErr_BadParameter;
}

// This host loads every plug-in itself.
WRErr GetPluginAdapter(WRPlugin*, WRAdapter** adapter) {
  *adapter = nullptr;
  return kWRErr_None;
}

WRErr Intern(void*, const char* text, const char** pooled) {
  // A std::set never moves its elements, so a pooled pointer stays valid while the pool grows, and
  // equal texts share one pointer.
  static auto* const pool = new std::set<std::string, std::less<>>;  // lasts as long as the process
  *pooled = pool->emplace(text).first->c_str();
  return kWRErr_None;
}

}  // namespace

void Host::ProvideArchitectureSuites() {
  // Filled by position, so the order here must follow the members of WRBasicSuite.
  basic_suite = {AcquireSuite, ReleaseSuite,    IsEqual,  AllocateBlock,
                 FreeBlock,    ReallocateBlock, Undefined};

  // The tables are members of the Host and the registry gets their addresses, so they must stay in
  // place as long as plug-ins can call them.
  access_suite.AcquirePlugin = AcquirePlugin;
  access_suite.ReleasePlugin = ReleasePlugin;
  access_suite.GetPluginAccess = GetPluginAccess;
  access_suite.GetAccessInfo = GetAccessInfo;
  suites.Add(kWRAccessSuite, kWRAccessSuiteVersion, &access_suite);

  interface_suite = {SendMessage, SetupMessageData, EmptyMessageData};
  suites.Add(kWRInterfaceSuite, kWRInterfaceSuiteVersion, &interface_suite);

  suites_suite.AddSuite = AddSuite;
  suites_suite.FindSuite = FindSuite;
  suites_suite.GetSuiteProcs = GetSuiteProcs;
  suites.Add(kWRSuitesSuite, kWRSuitesSuiteVersion, &suites_suite);

  plugins_suite.GetPluginPath = GetPluginPath;
  plugins_suite.GetPluginAdapter = GetPluginAdapter;
  suites.Add(kWRPluginsSuite, kWRPluginsSuiteVersion, &plugins_suite);

  strings_suite.Intern = Intern;
  suites.Add(kWRStringsSuite, kWRStringsSuiteVersion, &strings_suite);
}

}  // namespace KIVHost
