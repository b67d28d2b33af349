/*
 * Loads a plug-in's shared library, reads the entry's name from its property list and looks that
 * symbol up. The library must be open first, because its resources come from its own exports.
 */
#include "host/library/Plugin.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "kiv/KIVExports.h"
#include "kiv/VntResources.h"
#include "kiv/WRSuites.h"

namespace KIVHost {
namespace {

constexpr const char* kDefaultEntry = "un_main";
constexpr std::string_view kEntryKey = "lx86";
constexpr size_t kListHeaderSize = 10;

// Mirrors the 16 bytes before each property's data, so fields must keep their order and sizes.
struct PropertyHeader {
  char vendor[4];
  char key[4];
  int32_t id;
  uint32_t length;
};

std::string EntryName(std::string_view list) {
  for (size_t offset = kListHeaderSize; offset + sizeof(PropertyHeader) <= list.size();) {
    PropertyHeader header;
    // Copied because the offset starts at 10, where an int32_t would be misaligned.
    std::memcpy(&header, list.data() + offset, sizeof header);
    offset += sizeof header;
    if (std::string_view(header.key, sizeof header.key) == kEntryKey) {
      // substr stops at the end of the list if the length claims more.
      return std::string(list.substr(offset, header.length));
    }
    // Data is padded to a multiple of 4, so a length of 5 takes 8 bytes. The sum is done in
    // size_t, as a length near the 32-bit limit would wrap.
    offset += (size_t{header.length} + 3) / 4 * 4;
  }
  return kDefaultEntry;
}

}  // namespace

std::string_view FindResource(void* module, const char* type, int32_t id) {
  void* resource = VntFindResource(module, id, type, nullptr);
  const auto* bytes = static_cast<const char*>(VntLoadResource(module, resource));
  // A null pointer or a negative size gives an empty view.
  return {bytes, bytes ? static_cast<size_t>(std::max(VntSizeofResource(module, resource), 0)) : 0};
}

WRErr CopyPath(const std::string& path, char* buffer) {
  // Equal length is refused too, since the terminator needs a byte.
  if (path.size() >= kWRPathBufferSize) return kWRErr_BadParameter;
  std::strcpy(buffer, path.c_str());
  return kWRErr_None;
}

WRPlugin OpenPlugin(const std::string& path) {
  if (!std::filesystem::exists(path)) throw std::runtime_error(path + ": no such file");

  // A bare name would make dlopen search the system's folders.
  const std::string fullPath = std::filesystem::absolute(path);
  void* module = dlopen(fullPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) throw std::runtime_error(path + " is not a plug-in (" + dlerror() + ")");

  // c_str() cuts the name at its first zero byte, which the property's length may include.
  const std::string name =
      EntryName(FindResource(module, kWRPropertyListType, kWRPropertyListID)).c_str();
  const auto entry = reinterpret_cast<decltype(&un_main)>(dlsym(module, name.c_str()));
  if (!entry) throw std::runtime_error(path + " is not a plug-in (it exports no " + name + ")");
  return {.path = fullPath, .entry = entry, .module = module};
}

}  // namespace KIVHost
