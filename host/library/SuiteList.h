#pragma once

#include <map>
#include <string>
#include <utility>

#include "kiv/WRSuites.h"

// One version of one suite. Its address is the suite's reference.
struct WRSuite {
  const void* table = nullptr;
  WRPlugin* provider = nullptr;  // null for the host's own
  int32_t internal_version = 0;
  int acquisitions = 0;         // not yet released
  WRErr refusal = kWRErr_None;  // what acquiring it gives instead of the table
};

namespace KIVHost {

// Every suite that the host can hand out: its own and those that plug-ins have added.
class SuiteList {
 public:
  using Key = std::pair<std::string, int32_t>;  // name and version

  // The table is not copied. An earlier one of that name and version is replaced.
  WRSuite& Add(const std::string& name, int32_t version, const void* table,
               WRPlugin* provider = nullptr);
  // Forgets the suites of a plug-in that has shut down and freed their tables.
  void RemoveAllOf(const WRPlugin& provider);
  // Makes acquiring any version of a suite fail with that code; 0 offers it again.
  void Refuse(const std::string& name, WRErr code = kWRErr_SuiteNotFound);

  // Null when there is none.
  WRSuite* Find(const std::string& name, int32_t version);
  WRErr Acquire(const std::string& name, int32_t version, const void** table);
  WRErr Release(const std::string& name, int32_t version);

  const std::map<Key, WRSuite>& All() const { return suites_; }
  // Those not yet released, over all suites.
  int CountAcquisitions() const;

 private:
  std::map<Key, WRSuite> suites_;
};

}  // namespace KIVHost
