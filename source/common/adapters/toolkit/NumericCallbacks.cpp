#include "source/common/adapters/toolkit/NumericCallbacks.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <optional>
#include <span>
#include <vector>

#include "source/common/dialogs/KIVCommonDialogs.h"
#include "source/common/items/KIVTextEdit.h"
#include "source/common/items/NumericText.h"
#include "source/common/runtime/KIV.h"
#include "source/common/runtime/Scripts.h"
#include "util/Saturate.h"
#include "util/UniChar.h"
#include "zel/source/common/StringRegistry.h"
#include "zel/source/common/Text.h"

namespace KIVSpace {
namespace {

using ZEL::NumericValue;
using ZEL::StringRegistry;

constexpr int16_t kMaxUnitWords = 99;
constexpr KIVUnits kEndOfUnitWords = -1;

constexpr std::pair<KIVUnits, const ZEL::ID*> kUnits[] = {
    {kKIVUnits_None, &NumericValue::kUnits_None},
    {kKIVUnits_Point, &NumericValue::kUnits_Point},
    {kKIVUnits_Inch, &NumericValue::kUnits_Inch},
    {kKIVUnits_Millimeter, &NumericValue::kUnits_Millimeter},
    {kKIVUnits_Centimeter, &NumericValue::kUnits_Centimeter},
    {kKIVUnits_Pica, &NumericValue::kUnits_Pica},
    {kKIVUnits_Percent, &NumericValue::kUnits_Percent},
    {kKIVUnits_Degree, &NumericValue::kUnits_Degree},
    {kKIVUnits_Q, &NumericValue::kUnits_Q},
    {kKIVUnits_Base16, &NumericValue::kUnits_Base16},
    {kKIVUnits_Pixel, &NumericValue::kUnits_Pixel},
    {kKIVUnits_Time, &NumericValue::kUnits_Time},
    {kKIVUnits_Unknown, &NumericValue::kUnits_Dummy},
};

// What the entries of two of the host's string lists stand for, from index 1.
constexpr const ZEL::ID* kEditCommands[] = {&StringRegistry::kEdit_Cut, &StringRegistry::kEdit_Copy,
                                            &StringRegistry::kEdit_Paste,
                                            &StringRegistry::kEdit_Clear};
constexpr const ZEL::ID* kUnitSuffixes[] = {
    &NumericValue::kUnits_Inch,       &NumericValue::kUnits_Point, &NumericValue::kUnits_Centimeter,
    &NumericValue::kUnits_Millimeter, &NumericValue::kUnits_Pica,  &NumericValue::kUnits_Percent,
    &NumericValue::kUnits_Q,          &NumericValue::kUnits_Pixel};

// Reports refused numbers in the host's words, and answers with the runtime's default increments.
class ZELAdaptorNumericCallbackHandler final : public ZEL::INumericErrorHandler,
                                               public ZEL::INumericDefaults {
 public:
  void OutOfRangeError(const ZEL::Text& text) override {
    const ZEL::NumericTextHandler& field = text.Numeric();
    KIVUIString message;
    KIVTextEdit::CreateNumberRangeMsg(Formatted(field.GetMinFloatValue(), field),
                                      Formatted(field.GetMaxFloatValue(), field), message);
    ReportError(message);
  }

  void InvalidNumberError(const ZEL::Text&) override {
    KIVUIString message;
    KIVTextEdit::GetIllegalNumberMsg(message);
    ReportError(message);
  }

  float DefaultSmallIncrement(const ZEL::ID& units) const override {
    return IncrementFor(units, Runtime().small_increments);
  }

  float DefaultLargeIncrement(const ZEL::ID& units) const override {
    return IncrementFor(units, Runtime().large_increments);
  }

 private:
  static void ReportError(const KIVUIString& message) { KIVCommonDialogs::MessageAlert(message); }

  static KIVUIString Formatted(float value, const ZEL::NumericTextHandler& field) {
    KIVUIString text;
    ::NumericText::ValueToString(value, text, ZEL2KIVUnits(field.GetUnits()), field.GetPrecision(),
                                 true);
    return text;
  }

  static float IncrementFor(const ZEL::ID& units, const KIV::Increments& increments) {
    const KIVUnits code = ZEL2KIVUnits(units);
    return code == kKIVUnits_Unknown ? 0 : increments[code];
  }
};

ZELAdaptorNumericCallbackHandler sNumericCallbackHandler;

KIVUIString HostString(int16_t list, int16_t index) {
  KIVUIString text;
  KIV::GetIndexString(nullptr, list, index, text);
  return text;
}

// Empty for a multibyte text that the platform cannot convert.
std::wstring GetWideString(const KIVUIString& text) {
  if (text.HaveUnicodeString()) return Util::UniCharConverter(text.w_str());
  std::vector<uint16_t> units;
  Util::SystemEncodingToUnicode(text.c_str(), text.GetMultibyteTextLength(), units);
  return std::wstring(units.begin(), std::ranges::find(units, 0));
}

// Where the host has no text, the toolkit's own stays.
void SetZELStringFromKIVString(int16_t list, int16_t index, const ZEL::ID& id) {
  const std::wstring text = GetWideString(HostString(list, index));
  if (!text.empty()) StringRegistry::SetText(id, text);
}

void SetZELStringsFromList(int16_t list, std::span<const ZEL::ID* const> ids) {
  int16_t index = 0;
  for (const ZEL::ID* id : ids) SetZELStringFromKIVString(list, ++index, *id);
}

struct UnitWord {
  KIVUnits units;
  std::wstring word;
};

// Reads "2 in": a units code, any one character, and a word.
std::optional<UnitWord> UnixParseIndexString(const std::wstring& text) {
  wchar_t* after_code = nullptr;
  const auto units = Util::Saturate<KIVUnits>(std::wcstol(text.c_str(), &after_code, 0));
  if (*after_code == 0) return std::nullopt;
  const auto is_space = [](wchar_t character) { return std::iswspace(character) != 0; };
  const std::wstring_view rest(after_code + 1);
  const auto start = std::ranges::find_if_not(rest, is_space);
  if (start == rest.end()) return std::nullopt;
  return UnitWord{units, std::wstring(start, std::find_if(start, rest.end(), is_space))};
}

std::vector<UnitWord> ReadHostUnitWords() {
  std::vector<UnitWord> words;
  for (int16_t index = 1; index <= kMaxUnitWords; ++index) {
    const KIVUIString entry = HostString(kKIVStringList_UnitWords, index);
    if (entry.empty()) break;
    const std::wstring text = GetWideString(entry);
    if (text.empty()) continue;
    const std::optional<UnitWord> word = UnixParseIndexString(text);
    if (!word || word->units == kEndOfUnitWords) break;
    words.push_back(*word);
  }
  return words;
}

void AddKIVUnitString(const ZEL::ID& units, const KIVUIString& text) {
  const std::wstring word = GetWideString(text);
  if (!word.empty()) NumericValue::AddToUnitsMatchingTable(units, word);
}

void SetUnitWords() {
  NumericValue::ClearUnitsMatchingTable();
  const std::vector<UnitWord> words = ReadHostUnitWords();
  // An empty table stands for the built-in words. Without them a field would refuse its own text.
  if (words.empty()) return;
  AddKIVUnitString(NumericValue::kUnits_Degree,
                   HostString(kKIVStringList_DegreeMark, GetDegreeMarkStringIndex()));
  for (const auto& [units, word] : words) {
    NumericValue::AddToUnitsMatchingTable(KIV2ZELUnits(units), word);
  }
}

void InitializeZELStrings() {
  SetZELStringsFromList(kKIVStringList_EditCommands, kEditCommands);
  SetZELStringsFromList(kKIVStringList_UnitSuffixes, kUnitSuffixes);
  SetZELStringFromKIVString(kKIVStringList_DegreeMark, GetDegreeMarkStringIndex(),
                            NumericValue::kUnits_Degree);
  SetUnitWords();
}

}  // namespace

const ZEL::ID& KIV2ZELUnits(KIVUnits units) {
  for (const auto& [code, id] : kUnits) {
    if (code == units) return *id;
  }
  return NumericValue::kUnits_None;
}

KIVUnits ZEL2KIVUnits(const ZEL::ID& units) {
  for (const auto& [code, id] : kUnits) {
    if (*id == units) return code;
  }
  return kKIVUnits_None;
}

void InstallNumericCallbacks() {
  static bool installed = false;
  if (std::exchange(installed, true)) return;
  if (!ZEL::NumericTextHandler::GetErrorHandler()) {
    ZEL::NumericTextHandler::SetErrorHandler(&sNumericCallbackHandler);
  }
  NumericValue::sDefaultProvider = &sNumericCallbackHandler;
  InitializeZELStrings();
}

}  // namespace KIVSpace
