/*
 * Converts clients' 8-bit and UTF-16 texts to wide strings, looking up keyed literals on the way,
 * and copies wide strings back into buffers of limited size.
 */
#include "source/common/adapters/toolkit/AdapterText.h"

#include <cstring>

#include "framework/WRErrException.h"
#include "source/common/runtime/KIVUIString.h"
#include "source/common/runtime/Unicode.h"
#include "source/kivutilities/Glossa.h"
#include "util/UniChar.h"

namespace KIVSpace {

std::wstring ToToolkitText(const char* text) {
  if (!text) return {};
  // Read as unsigned, so that byte 0xE9 becomes 0x00E9; a signed char would be negative and widen
  // to a different unit.
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  return std::wstring(bytes, bytes + std::strlen(text));
}

std::wstring ToToolkitText(const uint16_t* text) { return Util::UniCharConverter(text); }

std::wstring ToToolkitText(const char* text, WRPlugin* plugin) {
  const KIVUIString key(text);
  if (!key.IsGlossaLiteral()) return ToToolkitText(text);
  try {
    const KIVUIString localised = Glossa::LookUpForDisplay(key, plugin);
    if (localised.HaveUnicodeString()) return ToToolkitText(localised.w_str());
    // Only the host knows its own 8-bit encoding.
    if (Unicode::HasUnicode()) {
      return ToToolkitText(
          reinterpret_cast<const uint16_t*>(localised.UnicodeEquivalent().c_str()));
    }
    return ToToolkitText(localised.c_str());
  } catch (const Trellis::WRErrException&) {
    return ToToolkitText(text);
  }
}

void CopyToClient(const std::wstring& text, char* buffer, int32_t size) {
  // Without this a negative size would turn into a huge unsigned count for strncpy.
  if (size <= 0) return;
  // A unit such as 0x0100 narrows to a zero byte, where strncpy ends the text and zeros the rest.
  const std::string bytes(text.begin(), text.end());
  std::strncpy(buffer, bytes.c_str(), size);
}

void CopyToClient(const std::wstring& text, uint16_t* buffer, int32_t size) {
  if (size > 0) Util::ConvertToUniChar(text.c_str(), size, buffer);
}

}  // namespace KIVSpace
