#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The toolkit's wide strings hold one UTF-16 unit in each element. These convert between them and
// the zero-terminated UTF-16 arrays that clients use.
namespace Util {

struct EmptyString {
  static constexpr const wchar_t* kValue = L"";
};

// The wide string of a client's text. Null counts as empty.
class UniCharConverter : public std::wstring {
 public:
  explicit UniCharConverter(const uint16_t* text);
};

// Copies a text (null counts as empty) into at most `size` units. False when the terminator did
// not fit; the buffer is then full and unterminated.
bool ConvertToUniChar(const wchar_t* text, uint32_t size, uint16_t* out);

// Holds the UTF-16 form of the text it converted last.
class WCharConverter {
 public:
  // Valid until the next conversion.
  const uint16_t* DoConvert(const std::wstring& text);

 private:
  std::vector<uint16_t> units_;
};

// Leaves `out` unchanged: this platform has no system encoding to convert from.
void SystemEncodingToUnicode(const char* text, uint32_t length, std::vector<uint16_t>& out);

}  // namespace Util
