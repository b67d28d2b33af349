#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "zel/source/common/Lifetime.h"

namespace KIVSpace {

// Finds the adapter of a toolkit or classic object, and owns it until that object dies.
template <class Key, class Adapter>
class AdapterRegistry {
 public:
  // Never destroyed: objects that a client left behind keep their adapters at process exit.
  static AdapterRegistry& Instance() {
    static auto* const instance = new AdapterRegistry;
    return *instance;
  }

  // Takes over an adapter made with `new`, also when it throws. An adapter that the object already
  // has is no longer found, but its reference stays good for as long as the object lives.
  void RegisterAdapter(const Key& object, Adapter* adapter) {
    ZEL::Owned<Adapter> owned(adapter);
    adapters_[&object].push_back(std::move(owned));
  }

  // Null for a null object and for one without an adapter.
  Adapter* FindAdapter(const Key* object) const {
    const auto found = adapters_.find(object);
    if (found == adapters_.end() || found->second.empty()) return nullptr;
    return found->second.back().get();
  }
  Adapter* FindAdapter(const Key& object) const { return FindAdapter(&object); }

  // Retires the object's adapter: its reference is stale and its timers are gone at once. It is
  // then marked, which keeps its storage until the next call here or to DeleteMarkedAdapters().
  // Does nothing for an object without an adapter.
  void DestroyAssociatedAdapter(const Key& object) {
    Adapter* adapter = FindAdapter(object);
    if (!adapter) return;
    // Both go when this returns, once the registry is whole again: adapters call back into it.
    const auto earlier = std::exchange(marked_, ZEL::Held<Adapter>(adapter));
    const auto retiring = adapters_.extract(&object);
  }

  // Frees the marked adapter, or leaves that to its last user.
  void DeleteMarkedAdapters() { const auto earlier = std::exchange(marked_, {}); }

 private:
  AdapterRegistry() = default;

  // Newest adapter last.
  std::unordered_map<const Key*, std::vector<ZEL::Owned<Adapter>>> adapters_;
  ZEL::Held<Adapter> marked_;
};

}  // namespace KIVSpace
