#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "kiv/KIVCustomResourceSuite.h"
#include "source/common/drawing/KIVImage.h"

// Finds the PNG data of an icon and has it read. A platform's subclass says how to get at the bytes
// of a resource and of a file.
class KIVPNGDataHandler {
 public:
  KIVIconType GetIconType() const { return kKIVIconType_Image; }

  // Null when the data is missing or refused.
  OwnedRef<KIVImage> GenerateData(WRPlugin* plugin, int32_t id, const char* name);

 protected:
  ~KIVPNGDataHandler() = default;

  // Each is empty when there is no such data. A resource's bytes stay the platform's.
  virtual std::span<const uint8_t> GetDataFromPNGResource(WRPlugin* plugin, int32_t id,
                                                          const char* name) = 0;
  virtual std::vector<uint8_t> ReadDataFromFile(const char* path) = 0;

 private:
  OwnedRef<KIVImage> GenerateFromPlatformResource(const KIVResourceLocationInfo& location,
                                                  int32_t id, const char* name);
  OwnedRef<KIVImage> GenerateFromRegisteredData(const KIVResourceLocationInfo& location);
  OwnedRef<KIVImage> GenerateFromDataFile(const KIVResourceLocationInfo& location);
};
