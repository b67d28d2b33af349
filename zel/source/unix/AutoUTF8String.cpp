/*
 * Converts between UTF-16 units and UTF-8, keeping short results in a buffer inside the object.
 * Both constructors from units go through Convert(), which tries KeepShort() first and leaves long
 * text and surrogates to GLib. A failed conversion leaves the object holding null, which differs
 * from holding empty text.
 */
#include "zel/source/unix/AutoUTF8String.h"

#include <cstring>
#include <type_traits>

namespace ZEL {
namespace {

constexpr uint16_t kFirstSurrogate = 0xD800;
constexpr uint16_t kLastSurrogate = 0xDFFF;

// Up to the count or the first zero unit, as GLib reads them. Each wide character counts as the
// UTF-16 unit of its low 16 bits.
template <class Unit>
size_t LengthOf(const Unit* units, size_t count) {
  size_t length = 0;
  while (length < count && static_cast<uint16_t>(units[length]) != 0) ++length;
  return length;
}

}  // namespace

AutoUTF8String::AutoUTF8String(const std::wstring& text) { Convert(text.data(), text.size()); }

AutoUTF8String::AutoUTF8String(const uint16_t* units, int32_t count) {
  if (units && count != 0) Convert(units, count < 0 ? SIZE_MAX : static_cast<size_t>(count));
}

template <class Unit>
void AutoUTF8String::Convert(const Unit* units, size_t count) {
  const size_t length = LengthOf(units, count);
  if (KeepShort(units, length)) return;
  if constexpr (std::is_same_v<Unit, gunichar2>) {
    long_.reset(g_utf16_to_utf8(units, static_cast<glong>(length), nullptr, nullptr, nullptr));
  } else {
    // Narrows each wide character to 16 bits, so a surrogate pair stored as two wide characters
    // reaches GLib as a pair.
    const std::vector<gunichar2> converted(units, units + length);
    long_.reset(
        g_utf16_to_utf8(converted.data(), static_cast<glong>(length), nullptr, nullptr, nullptr));
  }
}

// A surrogate, which pairs with another unit or is an error, goes to GLib with the rest.
template <class Unit>
bool AutoUTF8String::KeepShort(const Unit* units, size_t count) {
  size_t used = 0;
  for (size_t i = 0; i < count; ++i) {
    const auto unit = static_cast<uint16_t>(units[i]);
    if (unit >= kFirstSurrogate && unit <= kLastSurrogate) return false;
    // With a null buffer GLib only reports the length. One byte stays free for the terminator: 21
    // characters of three bytes fill 63 bytes and fit, a 22nd would need 66.
    if (used + g_unichar_to_utf8(unit, nullptr) >= kShortSize) return false;
    used += g_unichar_to_utf8(unit, short_.data() + used);
  }
  short_[used] = '\0';
  is_short_ = true;
  return true;
}

AutoUTF8String& AutoUTF8String::operator=(const char* utf8) {
  if (!utf8) {
    Clear();
  } else if (const size_t length = std::strlen(utf8); length < kShortSize) {
    // The text may be this object's own.
    std::memmove(short_.data(), utf8, length + 1);
    // Only after the copy, because the text may lie in the block freed here.
    long_.reset();
    is_short_ = true;
  } else {
    AttachString(g_strdup(utf8));
  }
  return *this;
}

void AutoUTF8String::AttachString(char* utf8) {
  // Resetting long_ to the pointer it already holds would free the string and keep a dangling
  // pointer.
  if (utf8 == Get()) return;
  long_.reset(utf8);
  is_short_ = false;
}

void AutoUTF8String::Clear() {
  long_.reset();
  is_short_ = false;
}

void AutoUTF8String::GetUnichar2Array(std::vector<uint16_t>& units) const {
  glong count = 0;
  const GMemory<gunichar2> converted(g_utf8_to_utf16(c_str(), -1, nullptr, &count, nullptr));
  // After a failed conversion both ends are null, which empties the vector.
  units.assign(converted.get(), converted ? converted.get() + count : nullptr);
}

void AutoUTF8String::GetUnicode(std::wstring& text) const {
  std::vector<uint16_t> units;
  GetUnichar2Array(units);
  // Each unit becomes one wide character, so U+1F600 gives two, 0xD83D and 0xDE00.
  text.assign(units.begin(), units.end());
}

std::wstring TextFromUTF8(const char* utf8) {
  std::wstring text;
  AutoUTF8String(utf8).GetUnicode(text);
  return text;
}

GMemory<wchar_t> util_utf8_to_wchar(const char* utf8) {
  // The cast below relabels GLib's array without copying it, so the element sizes must match.
  static_assert(sizeof(wchar_t) == sizeof(gunichar));
  gunichar* characters = g_utf8_to_ucs4(utf8, -1, nullptr, nullptr, nullptr);
  return GMemory<wchar_t>(reinterpret_cast<wchar_t*>(characters));
}

}  // namespace ZEL
