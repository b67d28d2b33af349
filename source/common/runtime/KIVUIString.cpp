#include "source/common/runtime/KIVUIString.h"

#include <algorithm>
#include <cctype>
#include <cwctype>

#include "source/common/runtime/ByteStrings.h"
#include "source/common/runtime/KIV.h"
#include "source/common/runtime/KIVPlatformUtils.h"
#include "source/common/runtime/Scripts.h"
#include "source/common/runtime/Unicode.h"

namespace {

constexpr std::string_view kGlossaPrefix = "$$$";
constexpr char16_t kLastSingleByteUnit = 127;
constexpr char16_t kLastSingleByteUnitWhenRaised = 511;

std::u16string_view View(const uint16_t* text) {
  return text ? reinterpret_cast<const char16_t*>(text) : u"";
}

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)); }
bool IsSpace(char16_t c) { return std::iswspace(c); }

template <class Char>
bool AreEqual(const Char* first, const Char* second, LeadingSpaceBehavior behavior) {
  if (behavior == kSkipLeadingSpace) {
    while (IsSpace(*first)) ++first;
    while (IsSpace(*second)) ++second;
  }
  return std::basic_string_view(first) == std::basic_string_view(second);
}

void CopyMultibyte(const std::string& text, KIVScript script, char* buffer, int32_t size) {
  if (size <= 0) return;
  safestrcpy(buffer, text.c_str(), size);
  RemoveDoubleByteGarbage(buffer, script);
}

}  // namespace

KIVUIString::KIVUIString() : script_(GetDefaultSystemScript()) {}

KIVUIString::KIVUIString(const char* text) : KIVUIString(text, GetDefaultSystemScript()) {}

KIVUIString::KIVUIString(const char* text, KIVScript script)
    : multibyte_(text ? text : ""), script_(text ? script : GetDefaultSystemScript()) {}

KIVUIString::KIVUIString(const uint16_t* text) : KIVUIString(View(text)) {}

KIVUIString::KIVUIString(std::u16string_view text)
    : unicode_(text), script_(GetDefaultSystemScript()) {}

std::string KIVUIString::MultibyteEquivalent() const {
  if (HaveMultibyteString()) return multibyte_;
  return Unicode::ToMultibyte(unicode_, Unicode::GetPreferredScript(w_str()));
}

std::u16string KIVUIString::UnicodeEquivalent() const {
  return HaveUnicodeString() ? unicode_ : Unicode::ToUnicode(multibyte_, script_);
}

void KIVUIString::GetMultibyteText(char* buffer, int32_t size) const {
  CopyMultibyte(multibyte_, script_, buffer, size);
}

void KIVUIString::GetMultibyteTextEquivalent(char* buffer, int32_t size) const {
  if (HaveMultibyteString()) return GetMultibyteText(buffer, size);
  const uint32_t script = Unicode::GetPreferredScript(w_str());
  CopyMultibyte(Unicode::ToMultibyte(unicode_, script), static_cast<KIVScript>(script), buffer,
                size);
}

void KIVUIString::GetUnicodeText(uint16_t* buffer, int32_t size) const {
  if (size > 0) UnicodeNcpy(buffer, w_str(), size);
}

void KIVUIString::GetUnicodeTextEquivalent(uint16_t* buffer, int32_t size) const {
  KIVUIString(UnicodeEquivalent()).GetUnicodeText(buffer, size);
}

bool KIVUIString::IsEqualTo(const KIVUIString& other, LeadingSpaceBehavior behavior) const {
  if (HaveMultibyteString() && other.HaveMultibyteString()) {
    return AreEqual(c_str(), other.c_str(), behavior);
  }
  return AreEqual(UnicodeEquivalent().c_str(), other.UnicodeEquivalent().c_str(), behavior);
}

bool KIVUIString::IsEqualTo(const uint16_t* text, LeadingSpaceBehavior behavior) const {
  return IsEqualTo(KIVUIString(text), behavior);
}

bool KIVUIString::IsEqualTo(const char* text, KIVScript script,
                            LeadingSpaceBehavior behavior) const {
  if (HaveMultibyteString() && script != script_) return false;
  return IsEqualTo(KIVUIString(text, script), behavior);
}

bool KIVUIString::operator==(const char* text) const {
  return IsEqualTo(text, GetDefaultSystemScript(), kCompareLeadingSpace);
}

void KIVUIString::erase(uint32_t position, uint32_t count) {
  if (HaveMultibyteString()) {
    multibyte_.erase(position, count);
  } else {
    unicode_.erase(position, count);
  }
}

void KIVUIString::replace(uint32_t position, uint32_t count, const KIVUIString& other) {
  if (HaveMultibyteString() && other.HaveMultibyteString()) {
    multibyte_.replace(position, count, other.multibyte_);
  } else if (HaveUnicodeString() && other.HaveUnicodeString()) {
    unicode_.replace(position, count, other.unicode_);
  } else if (!Unicode::HasUnicode()) {
    return;
  } else if (HaveMultibyteString()) {
    multibyte_.replace(position, count, Unicode::ToMultibyte(other.unicode_, script_));
  } else {
    unicode_.replace(position, count, other.UnicodeEquivalent());
  }
}

void KIVUIString::insert(uint32_t position, uint32_t count, char c) {
  if (HaveMultibyteString()) {
    multibyte_.insert(position, count, c);
  } else {
    unicode_.insert(position, count, static_cast<char16_t>(static_cast<signed char>(c)));
  }
}

void KIVUIString::resize(uint32_t length) {
  if (!HaveMultibyteString()) return unicode_.resize(length);
  const bool splits = length > 0 && length <= multibyte_.size() &&
                      GetCharByteType(c_str(), length - 1, script_) == kLeadByte;
  multibyte_.resize(splits ? length - 1 : length);
}

bool KIVUIString::isspace(uint32_t position) const {
  if (position == length()) return false;
  return HaveMultibyteString() ? IsSpace(multibyte_.at(position)) : IsSpace(unicode_.at(position));
}

bool KIVUIString::ContainsDoubleByteCharacters() const {
  for (int32_t i = 0; i < std::ssize(multibyte_); ++i) {
    if (GetCharByteType(c_str(), i, script_) == kLeadByte) return true;
  }
  const bool raised = gKIV && gKIV->HasOption(kKIVHostOption_HighDoubleByteThreshold);
  const char16_t last = raised ? kLastSingleByteUnitWhenRaised : kLastSingleByteUnit;
  return std::ranges::any_of(unicode_, [last](char16_t unit) { return unit > last; });
}

bool KIVUIString::IsGlossaLiteral() const { return multibyte_.starts_with(kGlossaPrefix); }

uint32_t KIVUIString::UnicodeStrlen(const uint16_t* text) {
  return static_cast<uint32_t>(View(text).size());
}

uint16_t* KIVUIString::UnicodeNcpy(uint16_t* destination, const uint16_t* source, uint32_t count) {
  uint32_t copied = 0;
  for (; copied < count && source[copied]; ++copied) destination[copied] = source[copied];
  std::fill(destination + copied, destination + count, 0);
  return destination;
}

uint16_t* KIVUIString::UnicodeCpy(uint16_t* destination, const uint16_t* source) {
  return UnicodeNcpy(destination, source, UnicodeStrlen(source) + 1);
}

int32_t KIVUIString::UnicodeCmp(const uint16_t* first, const uint16_t* second) {
  return View(first).compare(View(second));
}

uint16_t* KIVUIString::UnicodeNcat(uint16_t* destination, const uint16_t* source, uint32_t count) {
  uint16_t* end = destination + UnicodeStrlen(destination);
  for (; count > 0 && *source; --count) *end++ = *source++;
  *end = 0;
  return destination;
}
