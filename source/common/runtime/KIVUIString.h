#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kiv/KIVTypes.h"

enum LeadingSpaceBehavior { kSkipLeadingSpace = 0, kCompareLeadingSpace = 1 };

// The form in which a caller needs a text, which matters where the host cannot convert.
enum class TextForm { kMultibyte, kUnicode };

template <class Char>
constexpr TextForm kTextFormOf = sizeof(Char) == 1 ? TextForm::kMultibyte : TextForm::kUnicode;

// The dialog manager's text: either multibyte text with its script, or UTF-16, never both. It is
// converted only on request and only by the host, so whatever converts may throw (see Unicode).
// A null pointer counts as the empty text.
class KIVUIString {
 public:
  KIVUIString();
  explicit KIVUIString(const char* text);
  KIVUIString(const char* text, KIVScript script);
  explicit KIVUIString(const uint16_t* text);
  explicit KIVUIString(std::u16string_view text);

  KIVUIString& operator=(const char* text) { return *this = KIVUIString(text); }
  KIVUIString& operator=(const uint16_t* text) { return *this = KIVUIString(text); }
  void clear() { *this = KIVUIString(); }

  // An empty string has both forms.
  bool HaveMultibyteString() const { return unicode_.empty(); }
  bool HaveUnicodeString() const { return multibyte_.empty(); }

  // The text as it is held; the other form reads as empty.
  const char* c_str() const { return multibyte_.c_str(); }
  const uint16_t* w_str() const { return reinterpret_cast<const uint16_t*>(unicode_.c_str()); }
  const std::string& Multibyte() const { return multibyte_; }
  const std::u16string& Utf16() const { return unicode_; }
  uint32_t GetMultibyteTextLength() const { return static_cast<uint32_t>(multibyte_.size()); }
  uint32_t GetUnicodeTextLength() const { return static_cast<uint32_t>(unicode_.size()); }
  uint32_t length() const { return GetMultibyteTextLength() + GetUnicodeTextLength(); }
  bool empty() const { return length() == 0; }
  KIVScript GetMultibyteScript() const { return script_; }

  // The whole text in one form, converted when it is held in the other.
  std::string MultibyteEquivalent() const;
  std::u16string UnicodeEquivalent() const;

  // Into a caller's buffer; a size of 0 or less writes nothing. Only the Equivalent forms convert.
  // Multibyte text is always terminated; UTF-16 is padded with zeros, unless it fills the buffer.
  void GetMultibyteText(char* buffer, int32_t size) const;
  void GetMultibyteTextEquivalent(char* buffer, int32_t size) const;
  void GetUnicodeText(uint16_t* buffer, int32_t size) const;
  void GetUnicodeTextEquivalent(uint16_t* buffer, int32_t size) const;

  // Mixed forms are compared as UTF-16.
  bool IsEqualTo(const KIVUIString& other, LeadingSpaceBehavior behavior) const;
  bool IsEqualTo(const uint16_t* text, LeadingSpaceBehavior behavior) const;
  // Multibyte texts of different scripts are never equal here.
  bool IsEqualTo(const char* text, KIVScript script, LeadingSpaceBehavior behavior) const;
  bool operator==(const KIVUIString& other) const { return IsEqualTo(other, kCompareLeadingSpace); }
  bool operator==(const uint16_t* text) const { return IsEqualTo(text, kCompareLeadingSpace); }
  bool operator==(const char* text) const;

  // Edit the form that is held. A position beyond the text throws std::out_of_range.
  void erase(uint32_t position, uint32_t count);
  // Does nothing when `other` needs a conversion that the host cannot make.
  void replace(uint32_t position, uint32_t count, const KIVUIString& other);
  void insert(uint32_t position, uint32_t count, char c);
  // Never leaves half of a double-byte character at the end.
  void resize(uint32_t length);
  bool isspace(uint32_t position) const;

  bool ContainsDoubleByteCharacters() const;
  // Whether this is multibyte text that begins with "$$$", the key of a localised text.
  bool IsGlossaLiteral() const;

  // A mark, copied with the string, for a text that came from such a key.
  bool HasKeyedLiteralFlag() const { return keyed_literal_; }
  void SetKeyedLiteralFlag(bool keyed) { keyed_literal_ = keyed; }

  // strlen, strncpy, strcpy, strcmp and strncat for UTF-16.
  static uint32_t UnicodeStrlen(const uint16_t* text);
  static uint16_t* UnicodeNcpy(uint16_t* destination, const uint16_t* source, uint32_t count);
  static uint16_t* UnicodeCpy(uint16_t* destination, const uint16_t* source);
  static int32_t UnicodeCmp(const uint16_t* first, const uint16_t* second);
  static uint16_t* UnicodeNcat(uint16_t* destination, const uint16_t* source, uint32_t count);

 private:
  std::string multibyte_;
  std::u16string unicode_;
  KIVScript script_;
  bool keyed_literal_ = false;
};
