/*
 * Turns an icon's id and name into an image by locating its PNG data and passing the bytes to
 * SPNGReader. Locate fills one location record, and GenerateData picks the byte source from the
 * fields it finds set: a plug-in resource, data in memory or a file path.
 */
#include "source/common/drawing/KIVPNGDataHandler.h"

#include "kiv/KIVIconSuite.h"
#include "source/common/drawing/SPNGReader.h"
#include "source/kivresource/KIVCustomResourceList.h"

namespace {

constexpr int32_t kResourceKind = KIV_FOURCC('P', 'N', 'G', 'I');
constexpr char kFileExtension[] = ".png";

bool Locate(WRPlugin* plugin, int32_t id, const char* name, KIVResourceLocationInfo& location) {
  // Data found by format and id wins; `name` matters just for the second search, which runs if the
  // first finds nothing.
  return KIVCustomResourceList::FindResourceData(plugin, kKIVPNGIconFormat,
                                                 kKIVPNGIconFormatVersion, id, &location) ||
         KIVCustomResourceList::FindKIVResource(plugin, kResourceKind, kFileExtension, id, name,
                                                /*localised=*/false, &location);
}

}  // namespace

OwnedRef<KIVImage> KIVPNGDataHandler::GenerateData(WRPlugin* plugin, int32_t id, const char* name) {
  KIVResourceLocationInfo location;
  if (!Locate(plugin, id, name, location)) return nullptr;
  // The order decides: a plug-in comes before data, and the file is what remains when both are
  // null.
  if (location.plugin) return GenerateFromPlatformResource(location, id, name);
  return location.data ? GenerateFromRegisteredData(location) : GenerateFromDataFile(location);
}

OwnedRef<KIVImage> KIVPNGDataHandler::GenerateFromPlatformResource(
    const KIVResourceLocationInfo& location, int32_t id, const char* name) {
  return SPNGReader::Read(GetDataFromPNGResource(location.plugin, id, name));
}

OwnedRef<KIVImage> KIVPNGDataHandler::GenerateFromRegisteredData(
    const KIVResourceLocationInfo& location) {
  return SPNGReader::Read(
      {static_cast<const uint8_t*>(location.data), static_cast<size_t>(location.dataSize)});
}

OwnedRef<KIVImage> KIVPNGDataHandler::GenerateFromDataFile(
    const KIVResourceLocationInfo& location) {
  return SPNGReader::Read(ReadDataFromFile(location.file));
}
