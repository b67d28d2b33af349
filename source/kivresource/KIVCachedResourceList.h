#pragma once

#include <list>

#include "framework/HostBlock.h"
#include "kiv/KIVCustomResourceSuite.h"
#include "source/common/runtime/KIVPooledString.h"

// Names one resource of one plug-in.
struct KIVResourceKey {
  WRPlugin* plugin;
  KIVPooledString type;
  int32_t id;
  KIVPooledString name;

  bool operator==(const KIVResourceKey&) const = default;
};

// What a composite handler has answered.
struct KIVCompositeAnswer {
  KIVCustomResource* answer;
  Trellis::HostBlock<> data;
  int32_t size;
};

// Remembers answers to "KIV Find Resource", so that reading the resource needs no second message.
class KIVCachedResourceList {
 public:
  // When the cache is full, the last entry makes way.
  void AddCachedResource(const KIVResourceKey& key, KIVCompositeAnswer answer);
  // Null for a miss. A hit moves to the front, away from the entry that makes way.
  const KIVCompositeAnswer* CheckCompositeResourceCache(const KIVResourceKey& key);

  // Keeps an answer's data for good: a location that points into it has gone to a client.
  const KIVCompositeAnswer& KeepUncached(KIVCompositeAnswer answer);

 private:
  static constexpr size_t kCapacity = 10;

  std::list<std::pair<KIVResourceKey, KIVCompositeAnswer>> entries_;
  std::list<KIVCompositeAnswer> uncached_;
};
