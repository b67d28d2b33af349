#include "source/common/runtime/ByteStrings.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "source/common/runtime/KIVPlatformUtils.h"
#include "source/common/runtime/Scripts.h"

void RemoveDoubleByteGarbage(char* text, KIVScript script) {
  const auto last = static_cast<int32_t>(std::strlen(text)) - 1;
  if (last >= 0 && GetCharByteType(text, last, script) == kLeadByte) text[last] = '\0';
}

const char* FindChar(const char* text, char c, KIVScript script) {
  for (int32_t i = 0; text[i]; ++i) {
    if (text[i] == c && GetCharByteType(text, i, script) == kSingleByte) return text + i;
  }
  return nullptr;
}

void MakeLower(char* text) {
  const KIVScript script = GetDefaultSystemScript();
  for (int32_t i = 0; text[i]; ++i) {
    if (GetCharByteType(text, i, script) == kSingleByte) {
      text[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    } else if (text[i + 1]) {
      ++i;
    }
  }
}

char* safestrcpy(char* destination, const char* source, int32_t size, int32_t sourceLength) {
  if (size < 0) return destination;
  size_t limit = sourceLength < 0 ? INT32_MAX : sourceLength;
  if (size > 0) limit = std::min<size_t>(limit, size - 1);
  const size_t length = strnlen(source, limit);
  std::memmove(destination, source, length);
  destination[length] = '\0';
  return destination;
}
