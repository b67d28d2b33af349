#pragma once

#include <cstdint>
#include <string>

#include "kiv/KIVTypes.h"

// Clients' texts as the toolkit's, which hold one UTF-16 unit in each element, and back.
namespace KIVSpace {

// 8-bit text is read as Latin-1, so that it keeps its bytes and its length. Null counts as empty.
std::wstring ToToolkitText(const char* text);
std::wstring ToToolkitText(const uint16_t* text);
// The same, except that a keyed literal ("$$$/path=default") becomes its localised text for the
// plug-in, as the host gives it in UTF-16 where it can. A key that the host refuses stays as
// written.
std::wstring ToToolkitText(const char* text, WRPlugin* plugin);

// Both write at most `size` elements, and no terminator when the text fills them. The 8-bit form
// keeps the low byte of each unit, and pads the buffer with zeros.
void CopyToClient(const std::wstring& text, char* buffer, int32_t size);
void CopyToClient(const std::wstring& text, uint16_t* buffer, int32_t size);

}  // namespace KIVSpace
