#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "kiv/WRPlugin.h"

// A plug-in as the stand-in host knows it. Its address is the plug-in's reference.
struct WRPlugin {
  using Entry = std::function<WRErr(const char* caller, const char* selector, void* message)>;

  std::string path;
  Entry entry;
  void* module = nullptr;  // of dlopen; it also serves as the plug-in's resource file
  void* globals = nullptr;
  int kept_loaded = 0;                                    // accesses not yet released
  std::map<std::string, std::u16string> dictionary = {};  // keyed strings, by path
};

namespace KIVHost {

// Opens a plug-in's file and finds its entry: the one that its property list names or, when it has
// no property list, `un_main`. Throws std::runtime_error with a line for the user. The file stays
// mapped for good.
WRPlugin OpenPlugin(const std::string& path);

// The bytes of a resource, from the module's own `_local...` exports; empty when there is none.
std::string_view FindResource(void* module, const char* type, int32_t id);

// Writes a path into one of KIV's buffers, unless it is too long.
WRErr CopyPath(const std::string& path, char* buffer);

}  // namespace KIVHost
