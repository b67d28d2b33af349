#include "source/common/runtime/Unicode.h"

#include <algorithm>

#include "kiv/KIVExports.h"
#include "source/common/runtime/HostSuites.h"

using Trellis::ThrowIfError;

namespace {

const KIVHostInitUnicodeSuite& HostSuite() {
  if (!sKIVUnicode) throw Trellis::WRErrException(kWRErr_SuiteNotFound);
  return *sKIVUnicode;
}

// Measures, then converts.
template <class Result, class From, class To>
Result ConvertWhole(void (*convert)(const From*, uint32_t, To*, uint32_t&, uint32_t),
                    const void* text, size_t textLength, uint32_t script) {
  const auto* source = static_cast<const From*>(text);
  const auto sourceLength = static_cast<uint32_t>(textLength);
  uint32_t needed = 0;
  convert(source, sourceLength, nullptr, needed, script);

  Result result(size_t{needed} + 1, 0);
  uint32_t length = needed + 1;
  convert(source, sourceLength, reinterpret_cast<To*>(result.data()), length, script);
  result.resize(std::min(length, needed));
  return result;
}

}  // namespace

bool Unicode::HasUnicode() { return sKIVUnicode != nullptr; }

void Unicode::MultibyteToUnicode(const char* source, uint32_t sourceLength, uint16_t* destination,
                                 uint32_t& length, uint32_t script) {
  ThrowIfError(HostSuite().MultibyteToUnicode(source, sourceLength, destination, &length, script));
}

void Unicode::UnicodeToMultibyte(const uint16_t* source, uint32_t sourceLength, char* destination,
                                 uint32_t& length, uint32_t script) {
  ThrowIfError(HostSuite().UnicodeToMultibyte(source, sourceLength, destination, &length, script));
}

std::u16string Unicode::ToUnicode(std::string_view text, uint32_t script) {
  return ConvertWhole<std::u16string>(MultibyteToUnicode, text.data(), text.size(), script);
}

std::string Unicode::ToMultibyte(std::u16string_view text, uint32_t script) {
  return ConvertWhole<std::string>(UnicodeToMultibyte, text.data(), text.size(), script);
}

uint32_t Unicode::GetPreferredScript(const uint16_t* text) {
  uint32_t script = GetSystemScript();
  if (const auto ask = HostSuite().GetPreferredScript) ThrowIfError(ask(text, script, &script));
  return script;
}

void Unicode::GetFontForText(const uint16_t* text, KIVFont font, bool useRoman, void*& out) {
  if (!HasUnicode()) return;
  GetFontForScript(useRoman ? uint32_t{kKIVScript_Roman} : GetPreferredScript(text), font, out);
}

void Unicode::GetFontForScript(uint32_t script, KIVFont font, void*& out) {
  ThrowIfError(HostSuite().GetFontForScript(script, font, &out));
}
