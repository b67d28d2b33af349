#pragma once

#include <string>

#include "kiv/KIVTypes.h"

// The path of a resource's file among the host's plug-in files, or null. These names are tried,
// whatever their case, each followed by the language and, unless it has a '.', the extension:
// the plug-in's own name with the ID (unless that is 0); `name`; `name` with the ID.
// The path fits a location, and is valid until the next search.
const std::string* FindResourceFile(WRPlugin* plugin, const char* extension, int32_t id,
                                    const char* name, const char* language);
