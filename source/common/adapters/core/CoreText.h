#pragma once

#include "source/common/runtime/KIVUIString.h"

namespace KIVSpace {

// Copies a classic object's text into a client's buffer, converting it if the host can. A size of 0
// or less writes nothing, and one above 65535 counts as 65535.
void CopyToClient(const KIVUIString& text, char* buffer, int32_t size);
void CopyToClient(const KIVUIString& text, uint16_t* buffer, int32_t size);

inline int32_t LengthOf(const KIVUIString& text) { return static_cast<int32_t>(text.length()); }

}  // namespace KIVSpace
