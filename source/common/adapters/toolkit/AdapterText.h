#pragma once

#include <cstdint>
#include <string>

// Clients' texts as the toolkit's, which hold one UTF-16 unit in each element, and back.
namespace KIVSpace {

// 8-bit text is read as Latin-1, so that it keeps its bytes and its length. Null counts as empty.
std::wstring ToToolkitText(const char* text);
std::wstring ToToolkitText(const uint16_t* text);

// Both write at most `size` elements, and no terminator when the text fills them. The 8-bit form
// keeps the low byte of each unit, and pads the buffer with zeros.
void CopyToClient(const std::wstring& text, char* buffer, int32_t size);
void CopyToClient(const std::wstring& text, uint16_t* buffer, int32_t size);

}  // namespace KIVSpace
