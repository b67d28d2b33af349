// The one compiled-in resource: the property list from which a host learns that this file is a
// plug-in, and what its entry is called.

#include <strings.h>

#include <cstring>
#include <string_view>

#include "kiv/KIVExports.h"

namespace {

using namespace std::string_view_literals;

// Packs a property list at compile time: integers little-endian, characters in reading order.
class PropertyListWriter {
 public:
  constexpr explicit PropertyListWriter(int32_t count) {
    Integer(kListVersion, sizeof(int16_t));
    Integer(0);
    Integer(count);
  }

  // `data` must be a multiple of 4 bytes long.
  constexpr void Property(std::string_view key, std::string_view data) {
    Header(key, data.size());
    Bytes(data);
  }

  constexpr void Property(std::string_view key, int32_t number) {
    Header(key, sizeof number);
    Integer(number);
  }

  constexpr const WRPropertyListBytes& List() const { return list_; }
  constexpr int32_t Size() const { return size_; }

 private:
  static constexpr int32_t kListVersion = 1;

  constexpr void Header(std::string_view key, size_t length) {
    Bytes("VNTR");
    Bytes(key);
    Integer(0);
    Integer(static_cast<int32_t>(length));
  }

  constexpr void Bytes(std::string_view bytes) {
    for (char byte : bytes) list_.bytes[size_++] = byte;
  }

  constexpr void Integer(int32_t number, size_t width = sizeof(int32_t)) {
    for (; width > 0; --width, number >>= 8) list_.bytes[size_++] = number & 0xFF;
  }

  WRPropertyListBytes list_{};
  int32_t size_ = 0;
};

constexpr PropertyListWriter kProperties = [] {
  PropertyListWriter writer(9);
  writer.Property("kind", "WREA");
  writer.Property("ivrs", 2);
  writer.Property("lx86", "un_main\0"sv);
  writer.Property("StsP", "clEn");
  writer.Property("pinm", "KIV Plugin\0\0"sv);
  writer.Property("catg", "\7Library");  // prefixed with its length, like the name
  writer.Property("vers", 0);
  writer.Property("name", "\3KIV");
  writer.Property("bvrs", 4);
  return writer;
}();

constexpr WRResourceRecord kRecord = {kWRPropertyListID, kWRPropertyListType, "",
                                      kProperties.Size(), "_RefValue00000005"};

bool Matches(const char* wanted, const char* actual) {
  return !wanted || strcasecmp(wanted, actual) == 0;
}

}  // namespace

constinit const WRPropertyListBytes _RefValue00000005 = kProperties.List();

const WRResourceRecord* _localFindResource(void*, int32_t id, const char* type, const char* name) {
  const bool found = id == kRecord.id && Matches(type, kRecord.type) && Matches(name, kRecord.name);
  return found ? &kRecord : nullptr;
}

int32_t _localSizeOfResource(void*, const WRResourceRecord* record) {
  return record ? record->size : 0;
}

const void* _localLoadResource(void*, const WRResourceRecord* record) {
  return record ? record->data : nullptr;
}

int32_t _enumResourcesInType(void* context, const char* type, WRResourceVisitor visitor,
                             void* userData) {
  if (!type || !visitor || std::strcmp(type, kRecord.type) != 0) return 0;
  const int32_t result = visitor(context, type, kRecord.id, userData);
  return result != 0 ? result : 1;
}
