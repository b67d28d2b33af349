/*
 * Maps a name and version to a table and counts what is acquired and released. A refusal set here
 * blocks acquiring but leaves the entry in place.
 */
#include "host/library/SuiteList.h"

namespace KIVHost {

WRSuite& SuiteList::Add(const std::string& name, int32_t version, const void* table,
                        WRPlugin* provider) {
  // Replacing a table keeps the entry's address and its count of acquisitions, but lifts a
  // refusal.
  WRSuite& suite = suites_[{name, version}];
  suite.table = table;
  suite.provider = provider;
  suite.internal_version = version;
  suite.refusal = kWRErr_None;
  return suite;
}

void SuiteList::RemoveAllOf(const WRPlugin& provider) {
  std::erase_if(suites_, [&](const auto& each) { return each.second.provider == &provider; });
}

// Touches only versions already present; one added later is not refused.
void SuiteList::Refuse(const std::string& name, WRErr code) {
  for (auto& [key, suite] : suites_) {
    if (key.first == name) suite.refusal = code;
  }
}

WRSuite* SuiteList::Find(const std::string& name, int32_t version) {
  const auto found = suites_.find({name, version});
  // This one code makes a suite look absent. With any other refusal Find still gives the suite,
  // and Acquire returns the code.
  const bool absent = found == suites_.end() || found->second.refusal == kWRErr_SuiteNotFound;
  return absent ? nullptr : &found->second;
}

WRErr SuiteList::Acquire(const std::string& name, int32_t version, const void** table) {
  *table = nullptr;
  WRSuite* suite = Find(name, version);
  if (!suite) return kWRErr_SuiteNotFound;
  if (suite->refusal != kWRErr_None) return suite->refusal;
  ++suite->acquisitions;
  *table = suite->table;
  return kWRErr_None;
}

WRErr SuiteList::Release(const std::string& name, int32_t version) {
  // Does not go through Find, so a suite refused after it was acquired can still be released.
  const auto found = suites_.find({name, version});
  if (found == suites_.end()) return kWRErr_SuiteNotFound;
  // Goes below 0 for a release too many, so that the count shows that fault as well.
  return found->second.acquisitions-- > 0 ? kWRErr_None : kWRErr_BadParameter;
}

int SuiteList::CountAcquisitions() const {
  int count = 0;
  // Absolute values keep a release too many from hiding a missing one: 1 and -1 count as 2.
  for (const auto& [key, suite] : suites_) count += std::abs(suite.acquisitions);
  return count;
}

}  // namespace KIVHost
