// The stand-in resource-access library. A resource file is a plug-in's own module, as dlopen gave
// it, and its resources are those of the table that it exports (see KIVExports.h).

#include <dlfcn.h>

#include "kiv/KIVExports.h"
#include "kiv/VntResources.h"

namespace {

// To dlsym a null module would mean the whole process.
template <class Type>
Type* Exported(void* module, const char* name) {
  return module && name ? reinterpret_cast<Type*>(dlsym(module, name)) : nullptr;
}

const WRResourceRecord* RecordOf(void* resource) {
  return static_cast<const WRResourceRecord*>(resource);
}

}  // namespace

void* VntFindResource(void* file, int32_t id, const char* type, const char* name) {
  const auto find = Exported<decltype(_localFindResource)>(file, "_localFindResource");
  return find ? const_cast<WRResourceRecord*>(find(nullptr, id, type, name)) : nullptr;
}

int32_t VntSizeofResource(void* file, void* resource) {
  const auto size_of = Exported<decltype(_localSizeOfResource)>(file, "_localSizeOfResource");
  return size_of && resource ? size_of(nullptr, RecordOf(resource)) : 0;
}

// The table gives the name of the exported object that holds the bytes.
const void* VntLoadResource(void* file, void* resource) {
  const auto load = Exported<decltype(_localLoadResource)>(file, "_localLoadResource");
  if (!load || !resource) return nullptr;
  return Exported<void>(file, static_cast<const char*>(load(nullptr, RecordOf(resource))));
}
