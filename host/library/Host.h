#pragma once

#include <list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/library/Plugin.h"
#include "host/library/SuiteList.h"
#include "kiv/KIVHostInitSuite.h"
#include "kiv/VTGlossaSuites.h"
#include "kiv/WRFileSuites.h"

namespace KIVHost {

// Texts by list and index.
using StringLists = std::map<std::pair<int16_t, int16_t>, std::u16string>;

// The lists that KIV asks for, in English.
StringLists EnglishStrings();

// A small host for KIV and its clients. Suite procedures take no context, so a process has one at
// a time. Its 8-bit encoding is Latin-1. The tables and settings may be changed at any moment,
// which is how a test makes a slot fail or go missing.
class Host {
 public:
  Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  ~Host();

  static Host& Current();

  // Throws as OpenPlugin does. The files beside the plug-in join the list of plug-in files.
  WRPlugin& Load(const std::string& path);
  // A plug-in that is part of this program. `path` only gives it a name.
  WRPlugin& AddPlugin(const std::string& path, WRPlugin::Entry entry = {});

  // Sends a message that is only a header, and returns the entry's result.
  WRErr Send(WRPlugin& plugin, const char* caller, const char* selector);
  WRErr Startup(WRPlugin& plugin) { return Send(plugin, kWRCaller_Interface, kWRSelector_Startup); }
  // Also drops the suites that the plug-in had added.
  WRErr Shutdown(WRPlugin& plugin);

  // A table, without counting an acquisition; null when there is none.
  template <class Table>
  const Table* Peek(const char* name, int32_t version) {
    const WRSuite* suite = suites.Find(name, version);
    return suite ? static_cast<const Table*>(suite->table) : nullptr;
  }

  SuiteList suites;
  std::set<void*> blocks;  // allocated and not yet freed
  int open_streams = 0;
  int keyed_strings = 0;  // references not yet released

  std::string app_name = "KIV Host";
  uint32_t options = kKIVHostOptions_Default;
  StringLists strings = EnglishStrings();
  std::vector<std::string> files;  // the paths among which KIV looks for resource files
  WRPlugin* main_dictionary = nullptr;

  WRBasicSuite basic_suite{};
  WRAccessSuite access_suite{};
  WRInterfaceSuite interface_suite{};
  WRSuitesSuite suites_suite{};
  WRPluginsSuite plugins_suite{};
  WRStringsSuite strings_suite{};
  KIVHostInitSuite init_suite{};
  KIVHostInitUnicodeSuite unicode_suite{};
  WRFilesSuite files_suite{};
  VTDataFilterSuite data_filter_suite{};
  VTGlossaSuite glossa_suite{};
  VTGlossaDictionarySuite dictionary_suite{};
  GlossaHostInitSuite glossa_init_suite{};

 private:
  // Each fills its tables and adds them to `suites`.
  void ProvideArchitectureSuites();
  void ProvideInitSuites();
  void ProvideFileSuites();
  void ProvideGlossaSuites();

  void AddFilesOf(const std::string& folder);

  std::list<WRPlugin> plugins_;
};

}  // namespace KIVHost
