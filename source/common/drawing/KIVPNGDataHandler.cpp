#include "source/common/drawing/KIVPNGDataHandler.h"

#include "source/common/drawing/SPNGReader.h"

OwnedRef<KIVImage> KIVPNGDataHandler::GenerateData(WRPlugin* plugin, int32_t id, const char* name) {
  if (!plugin) return nullptr;
  return SPNGReader::Read(GetDataFromPNGResource(plugin, id, name));
}
