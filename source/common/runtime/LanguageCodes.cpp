#include "source/common/runtime/LanguageCodes.h"

#include "source/common/runtime/ByteStrings.h"

namespace {

constexpr const char* kCodeStrings[] = {
    "$$$/LanguageCode/List/Default=Default ()",
    "$$$/LanguageCode/List/Arabic=",
    "$$$/LanguageCode/List/Belorussian=",
    "$$$/LanguageCode/List/Bulgarian=",
    "$$$/LanguageCode/List/Catalan=",
    "$$$/LanguageCode/List/ChineseSimplified=Chinese-Simplified (zh_CN)",
    "$$$/LanguageCode/List/ChineseTraditional=Chinese-Traditional (zh_TW)",
    "$$$/LanguageCode/List/Croatian=",
    "$$$/LanguageCode/List/Czech=",
    "$$$/LanguageCode/List/Danish=",
    "$$$/LanguageCode/List/DutchNetherlands=",
    "$$$/LanguageCode/List/EnglishCanada=",
    "$$$/LanguageCode/List/EnglishIreland=",
    "$$$/LanguageCode/List/EnglishUK=English-United Kingdom (en_GB)",
    "$$$/LanguageCode/List/EnglishUSA=English-USA (en_US)",
    "$$$/LanguageCode/List/Estonian=",
    "$$$/LanguageCode/List/Finnish=",
    "$$$/LanguageCode/List/FrenchBelgium=",
    "$$$/LanguageCode/List/FrenchCanada=",
    "$$$/LanguageCode/List/FrenchFrance=French-France (fr_FR)",
    "$$$/LanguageCode/List/FrenchSwitzerland=",
    "$$$/LanguageCode/List/GermanGermany=German-Germany (de_DE)",
    "$$$/LanguageCode/List/GermanSwitzerland=",
    "$$$/LanguageCode/List/Greek=",
    "$$$/LanguageCode/List/Hebrew=",
    "$$$/LanguageCode/List/Hungarian=",
    "$$$/LanguageCode/List/Icelandic=",
    "$$$/LanguageCode/List/ItalianItaly=",
    "$$$/LanguageCode/List/Japanese=Japanese (ja_JP)",
    "$$$/LanguageCode/List/Korean=Korean (ko_KR)",
    "$$$/LanguageCode/List/Latvian=",
    "$$$/LanguageCode/List/Lithuanian=",
    "$$$/LanguageCode/List/NorwegianNynorsk=",
    "$$$/LanguageCode/List/Polish=",
    "$$$/LanguageCode/List/PortugueseBrazil=",
    "$$$/LanguageCode/List/PortuguesePortugal=",
    "$$$/LanguageCode/List/Romanian=",
    "$$$/LanguageCode/List/Russian=",
    "$$$/LanguageCode/List/Slovak=",
    "$$$/LanguageCode/List/Spanish=Spanish (es_ES)",
    "$$$/LanguageCode/List/Swedish=",
    "$$$/LanguageCode/List/Thai=",
    "$$$/LanguageCode/List/Turkish=",
    "$$$/LanguageCode/List/Ukranian=",
};

}  // namespace

std::span<const char* const> LanguageCodes::Keys() { return kCodeStrings; }

std::optional<std::string> LanguageCodes::CodeIn(const char* name, KIVScript script) {
  const char* const open = FindChar(name, '(', script);
  const char* const close = open ? FindChar(open + 1, ')', script) : nullptr;
  if (!close) return std::nullopt;
  return std::string(open + 1, close).substr(0, kMaxCodeLength);
}
