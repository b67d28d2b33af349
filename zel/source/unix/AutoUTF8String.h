#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "zel/source/unix/GLibHolders.h"

namespace ZEL {

// Text in GTK's UTF-8, converted from or to the toolkit's UTF-16 units. Most texts live only for
// the call that hands them to GTK, which copies them, so a short one is kept inside the object
// rather than in memory of its own.
class AutoUTF8String {
 public:
  // Holds null when the units are not valid UTF-16.
  explicit AutoUTF8String(const std::wstring& text);
  // Holds null without units. A negative count means zero-terminated.
  AutoUTF8String(const uint16_t* units, int32_t count);
  explicit AutoUTF8String(const char* utf8) { *this = utf8; }
  AutoUTF8String(const AutoUTF8String& other) : AutoUTF8String(other.Get()) {}

  AutoUTF8String& operator=(const AutoUTF8String& other) { return *this = other.Get(); }
  AutoUTF8String& operator=(const char* utf8);
  // Takes over a string from GLib's allocator.
  void AttachString(char* utf8);
  void Clear();

  const char* Get() const { return long_ ? long_.get() : is_short_ ? short_.data() : nullptr; }
  // Never null, and so fit for GTK.
  const char* c_str() const { return Get() ? Get() : ""; }
  bool IsEmpty() const { return *c_str() == '\0'; }

  // Empty when the text is not valid UTF-8.
  void GetUnichar2Array(std::vector<uint16_t>& units) const;
  void GetUnicode(std::wstring& text) const;

 private:
  // Room for the text and its terminator.
  static constexpr size_t kShortSize = 64;

  // Keeps text of characters that each take one unit in short_, and tells whether it could.
  template <class Unit>
  bool KeepShort(const Unit* units, size_t count);
  template <class Unit>
  void Convert(const Unit* units, size_t count);

  GMemory<char> long_;
  std::array<char, kShortSize> short_;
  bool is_short_ = false;
};

// The toolkit text of a GTK string, which may be null.
std::wstring TextFromUTF8(const char* utf8);

// Whole code points, not UTF-16 units; null for invalid UTF-8.
GMemory<wchar_t> util_utf8_to_wchar(const char* utf8);

}  // namespace ZEL
