#include "source/common/adapters/toolkit/AdapterText.h"

#include <cstring>

#include "util/UniChar.h"

namespace KIVSpace {

std::wstring ToToolkitText(const char* text) {
  if (!text) return {};
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  return std::wstring(bytes, bytes + std::strlen(text));
}

std::wstring ToToolkitText(const uint16_t* text) { return Util::UniCharConverter(text); }

void CopyToClient(const std::wstring& text, char* buffer, int32_t size) {
  if (size <= 0) return;
  const std::string bytes(text.begin(), text.end());
  std::strncpy(buffer, bytes.c_str(), size);
}

void CopyToClient(const std::wstring& text, uint16_t* buffer, int32_t size) {
  if (size > 0) Util::ConvertToUniChar(text.c_str(), size, buffer);
}

}  // namespace KIVSpace
