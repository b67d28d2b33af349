#include "source/common/runtime/Scripts.h"

#include <algorithm>
#include <array>

#include "framework/Shell.h"
#include "kiv/KIVHostSuite.h"
#include "source/common/runtime/KIV.h"
#include "source/common/runtime/KIVPlatformUtils.h"

namespace {

constexpr std::array<KIVScript, 7> gScripts = {0, 1, 2, 3, 25, 7, 29};

// The scripts for which one option bit forces the Roman font.
constexpr struct {
  KIVScript script;
  uint32_t option;
} kRomanFontOptions[] = {
    {kKIVScript_TraditionalChinese, kKIVHostOption_RomanFontForScripts2And25},
    {kKIVScript_Korean, kKIVHostOption_RomanFontForScript3},
    {kKIVScript_SimplifiedChinese, kKIVHostOption_RomanFontForScripts2And25},
};

constexpr KIVScript kScriptWithOwnDegreeMark = kKIVScript_Japanese;
constexpr int16_t kCommonDegreeMark = 1;
constexpr int16_t kOwnDegreeMark = 2;

}  // namespace

bool IsRomanFontForced() {
  if (!gKIV) return false;
  return gKIV->HasOption(kKIVHostOption_RomanFont) ||
         std::ranges::any_of(kRomanFontOptions, [](const auto& each) {
           return each.script == GetSystemScript() && gKIV->HasOption(each.option);
         });
}

KIVScript GetDefaultSystemScript() {
  return IsRomanFontForced() ? KIVScript{kKIVScript_Roman} : GetSystemScript();
}

int16_t GetDegreeMarkStringIndex() {
  return GetDefaultSystemScript() == kScriptWithOwnDegreeMark ? kOwnDegreeMark : kCommonDegreeMark;
}

int16_t ScriptToScriptIndex(KIVScript script) {
  const auto found = std::ranges::find(gScripts, script);
  return found == gScripts.end() ? 0 : static_cast<int16_t>(found - gScripts.begin());
}

KIVScript ScriptIndexToScript(int16_t index) {
  return index >= 0 && index < std::ssize(gScripts) ? gScripts[index] : KIVScript{kKIVScript_Roman};
}

void GetDefaultLanguageCode(WRPlugin* plugin) {
  Trellis::CatchAndDrop([&] {
    char code[kKIVLanguageCodeBufferSize] = {};
    GetDefaultISOLangCode(plugin, code);
    Runtime().SetLanguageCode(KIVUIString(code));
  });
}
