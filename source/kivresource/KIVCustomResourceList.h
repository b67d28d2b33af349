#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kiv/KIVCustomResourceSuite.h"
#include "source/common/runtime/KIVPooledString.h"
#include "source/kivresource/KIVCachedResourceList.h"

// One registered format and its handler.
struct KIVCustomResource {
  WRPlugin* plugin;
  WRPluginEntry proc;  // when set, called directly instead of through the host
  KIVPooledString type;
  std::string name;
  int32_t version;
  int32_t kind;
  std::string extension;
  uint32_t options;
};

// The registry of resource handlers, the search for a resource, and the messages to handlers.
// Locations may be null wherever they are pointers.
class KIVCustomResourceList {
 public:
  // The runtime's registry. Null until the first registration, and without a runtime. Holding the
  // pointer keeps the registry alive through whatever a handler does.
  static std::shared_ptr<KIVCustomResourceList> Current();

  WRErr RegisterResourceType(WRPlugin* plugin, WRPluginEntry proc, const char* type,
                             const KIVCustomResourceInfo& info, KIVCustomResource** out);
  WRErr UnregisterResourceType(const char* type, const char* name, int32_t version);
  KIVCustomResource* FindExisting(const char* type, const char* name, int32_t version) const;
  // The record at that address, or null: a composite handler may answer with any value.
  const KIVCustomResource* Verify(const KIVCustomResource* record) const;

  // The format that has the resource, a composite handler's answer, or null.
  KIVCustomResource* FindForResource(WRPlugin* plugin, const char* type, int32_t id,
                                     const char* name, KIVResourceLocationInfo* location);

  // Tells a handler to read a resource into `target`. Gives 'rErr' when it fails, and throws
  // std::bad_alloc when it ran out of memory. A null record is no error.
  WRErr CallCustomResource(KIVCustomResource* record, WRPlugin* plugin, const char* type,
                           int32_t id, const char* name, void* target, const void* procs,
                           const char* selector);

  // Looks among the data that plug-ins have registered. Empty data counts as absent.
  static bool FindResourceData(WRPlugin* plugin, const char* formatName, int32_t version,
                               int32_t id, KIVResourceLocationInfo* location);
  // Looks among the host's files, then among the plug-in's own resources.
  static bool FindKIVResource(WRPlugin* plugin, int32_t kind, const char* extension, int32_t id,
                              const char* name, bool localised, KIVResourceLocationInfo* location);
  static void InitEmptyLocation(KIVResourceLocationInfo* location);

  // Whether the plug-in has that resource. Defined by the platform.
  static bool FindPlatformResource(WRPlugin* plugin, int32_t kind, int32_t id, const char* name);

 private:
  KIVCustomResource* CallCompositeResource(KIVCustomResource& record, const KIVResourceKey& key,
                                           const char* name, KIVResourceLocationInfo* location);

  std::vector<std::unique_ptr<KIVCustomResource>> records_;  // in the order of registration
  KIVCachedResourceList composite_cache_;
};
