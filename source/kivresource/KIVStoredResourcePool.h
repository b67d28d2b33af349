#pragma once

#include <compare>
#include <map>
#include <string>
#include <vector>

#include "kiv/KIVTypes.h"

struct KIVStoredResourceIndex {
  std::string format_name;
  int32_t version = 0;
  WRPlugin* plugin = nullptr;
  int32_t id = 0;

  auto operator<=>(const KIVStoredResourceIndex&) const = default;
};

// Copies of the resource data that plug-ins have registered in memory.
class KIVStoredResourcePool {
 public:
  // Throws 'Parm' when there is no runtime.
  static KIVStoredResourcePool& OfRuntime();

  // Data already stored under that index stays.
  void RegisterResourceData(const KIVStoredResourceIndex& index, const char* data, int32_t size);
  void UnregisterResourceData(const KIVStoredResourceIndex& index) { entries_.erase(index); }

  // 0 and null when there is no entry. The data is valid until the entry is removed.
  int32_t GetDataSize(const KIVStoredResourceIndex& index) const;
  const char* GetData(const KIVStoredResourceIndex& index) const;

 private:
  using KIVStoredResourceData = std::vector<char>;

  std::map<KIVStoredResourceIndex, KIVStoredResourceData> entries_;
};
