#pragma once

#include <cstdint>
#include <map>

#include "tests/support/PNGFile.h"
#include "tests/support/RecordingDrawer.h"

// Without windows, every drawer is a RecordingDrawer and every image a MemoryImage.

// The PNG resources, by id, that every plug-in has; the library's own too. At first there are none.
std::map<int32_t, Bytes>& WindowlessPictures();
