/*
 * Builds a version from numbers or from texts, packs it into one number and writes it out as text.
 * The text constructor reads its numeric fields through ConvertToRawNumber, and major and minor
 * also pass through BCDToNumber. GetAsString leaves out a zero revision and empty texts, and takes
 * the changelist and branch part from BuildText.
 */
#include "util/Version.h"

#include <cwchar>
#include <sstream>
#include <string_view>

#include "util/Saturate.h"

namespace Util {
namespace {

uint32_t BCDToNumber(uint8_t byte) { return (byte >> 4) * 10 + (byte & 0xF); }

[[maybe_unused]] uint32_t NumberToBCD(uint16_t number) {
  uint32_t bcd = 0;
  for (int shift = 0; shift < 16; shift += 4, number /= 10) bcd |= (number % 10) << shift;
  return bcd;
}

// Always decimal: "0x12" is 12.
int32_t ConvertToRawNumber(const wchar_t* text) {
  std::wstring_view rest = text;
  // Each prefix is tried once, in this order: a backslash followed by a dot loses both, but a dot
  // followed by a backslash loses only the dot and then reads as 0.
  for (std::wstring_view prefix : {L"0x", L"\\", L"."}) {
    if (rest.starts_with(prefix)) rest.remove_prefix(prefix.size());
  }
  // Only the front was cut off, so the view's data still ends at the terminator that wcstol needs.
  return Saturate<int32_t>(std::wcstol(rest.data(), nullptr, 10));
}

uint32_t NumberOfBCDText(const wchar_t* text) {
  return BCDToNumber(static_cast<uint8_t>(ConvertToRawNumber(text)));
}

}  // namespace

Version::Version(uint32_t major, uint32_t minorHigh, uint32_t minorLow,
                 const std::wstring& separator, uint32_t revision)
    : major_(major),
      minor_high_(minorHigh),
      minor_low_(minorLow),
      separator_(separator),
      revision_(revision) {}

// Minor "16" is the byte 0x10, which decodes to 10 and is then split into the digits 1 and 0.
Version::Version(const wchar_t* major, const wchar_t* minor, const wchar_t* separator,
                 const wchar_t* revision, const wchar_t* classifier, const wchar_t* copyright,
                 const wchar_t* changelist, const wchar_t* branch, const wchar_t* dateTime)
    : major_(NumberOfBCDText(major)),
      minor_high_(NumberOfBCDText(minor) / 10 % 10),
      minor_low_(NumberOfBCDText(minor) % 10),
      separator_(separator),
      revision_(ConvertToRawNumber(revision)),
      classifier_(classifier),
      copyright_(copyright),
      changelist_(ConvertToRawNumber(changelist)),
      branch_(ConvertToRawNumber(branch)),
      stamp_(dateTime) {}

// Version 1.10 with revision 3 gives 0x10103.
uint32_t Version::GetFullReleaseVersion() const {
  return major_ << 16 | minor_high_ << 8 | minor_low_ << 4 | revision_;
}

std::wstring& Version::GetAsString(VersionFormat format, std::wstring& out) const {
  std::wostringstream text;
  // Under another locale the numbers could gain digit grouping, such as 1,234.
  text.imbue(std::locale::classic());
  if (format == kFormat_Compact || format == kFormat_Long) {
    text << major_ << L'.' << minor_high_ << minor_low_;
    if (revision_) text << separator_ << revision_;
    if (!classifier_.empty()) text << L' ' << classifier_;
    if (!copyright_.empty()) text << L", " << copyright_;
    text << BuildText(format == kFormat_Long);
    if (stamp_ != DateTime::sEmptyDateTime) text << L' ' << stamp_;
  }
  return out = text.str();
}

std::wstring Version::BuildText(bool withBranch) const {
  const uint32_t branch = withBranch ? branch_ : 0;
  if (!branch && !changelist_) return {};
  std::wstring text = copyright_.empty() ? L" " : L", ";
  if (branch && changelist_) text += std::to_wstring(branch) + L'.';
  if (changelist_) text += std::to_wstring(changelist_);
  return text;
}

}  // namespace Util
