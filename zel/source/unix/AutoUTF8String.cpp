#include "zel/source/unix/AutoUTF8String.h"

namespace ZEL {

AutoUTF8String::AutoUTF8String(const std::wstring& text) {
  std::vector<uint16_t> units(text.begin(), text.end());
  units.push_back(0);
  text_.reset(g_utf16_to_utf8(units.data(), -1, nullptr, nullptr, nullptr));
}

AutoUTF8String::AutoUTF8String(const uint16_t* units, int32_t count) {
  if (units && count != 0) text_.reset(g_utf16_to_utf8(units, count, nullptr, nullptr, nullptr));
}

AutoUTF8String& AutoUTF8String::operator=(const char* utf8) {
  AttachString(g_strdup(utf8));
  return *this;
}

void AutoUTF8String::AttachString(char* utf8) {
  if (utf8 != Get()) text_.reset(utf8);
}

void AutoUTF8String::GetUnichar2Array(std::vector<uint16_t>& units) const {
  glong count = 0;
  const GMemory<gunichar2> converted(g_utf8_to_utf16(c_str(), -1, nullptr, &count, nullptr));
  units.assign(converted.get(), converted ? converted.get() + count : nullptr);
}

void AutoUTF8String::GetUnicode(std::wstring& text) const {
  std::vector<uint16_t> units;
  GetUnichar2Array(units);
  text.assign(units.begin(), units.end());
}

std::wstring TextFromUTF8(const char* utf8) {
  std::wstring text;
  AutoUTF8String(utf8).GetUnicode(text);
  return text;
}

GMemory<wchar_t> util_utf8_to_wchar(const char* utf8) {
  static_assert(sizeof(wchar_t) == sizeof(gunichar));
  gunichar* characters = g_utf8_to_ucs4(utf8, -1, nullptr, nullptr, nullptr);
  return GMemory<wchar_t>(reinterpret_cast<wchar_t*>(characters));
}

}  // namespace ZEL
