#include "source/common/adapters/core/CoreText.h"

#include <algorithm>

#include "source/common/runtime/Unicode.h"

namespace KIVSpace {
namespace {

// False when there is no room for anything.
bool Limit(const void* buffer, int32_t& size) {
  size = std::min<int32_t>(size, UINT16_MAX);
  return buffer && size > 0;
}

}  // namespace

void CopyToClient(const KIVUIString& text, char* buffer, int32_t size) {
  if (!Limit(buffer, size)) return;
  Unicode::HasUnicode() ? text.GetMultibyteTextEquivalent(buffer, size)
                        : text.GetMultibyteText(buffer, size);
}

void CopyToClient(const KIVUIString& text, uint16_t* buffer, int32_t size) {
  if (!Limit(buffer, size)) return;
  Unicode::HasUnicode() ? text.GetUnicodeTextEquivalent(buffer, size)
                        : text.GetUnicodeText(buffer, size);
}

}  // namespace KIVSpace
