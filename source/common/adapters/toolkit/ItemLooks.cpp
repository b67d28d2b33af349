#include "source/common/adapters/toolkit/ItemLooks.h"

#include <vector>

#include "source/common/runtime/Unicode.h"
#include "zel/source/common/FontRegistry.h"
#include "zel/source/unix/UnixEnvironment.h"

namespace KIVSpace {
namespace {

constexpr uint32_t kAnyScript = UINT32_MAX;

std::vector<ZEL::ID> AttributesOf(KIVFont font) {
  const ZEL::ID& large = ZEL::FontRegistry::kStyle_LargeFont;
  const ZEL::ID& small = ZEL::FontRegistry::kStyle_SmallFont;
  const ZEL::ID& bold = ZEL::FontRegistry::kStyle_BoldFont;
  const ZEL::ID& italic = ZEL::FontRegistry::kStyle_ItalicFont;
  const ZEL::ID& monospace = ZEL::FontRegistry::kStyle_MonospaceFont;
  // clang-format off
  switch (font) {
    case kKIVFont_Large:               return {large};
    case kKIVFont_Small:               return {small};
    case kKIVFont_LargeItalic:         return {large, italic};
    case kKIVFont_SmallItalic:         return {small, italic};
    case kKIVFont_LargeBold:           return {large, bold};
    case kKIVFont_SmallBold:           return {small, bold};
    case kKIVFont_LargeBoldItalic:     return {large, bold, italic};
    case kKIVFont_SmallBoldItalic:     return {small, bold, italic};
    case kKIVFont_Monospace:           return {large, monospace};
    case kKIVFont_MonospaceItalic:     return {large, italic, monospace};
    case kKIVFont_MonospaceBold:       return {large, bold, monospace};
    case kKIVFont_MonospaceBoldItalic: return {large, bold, italic, monospace};
    case kKIVFont_Script:              return {ZEL::FontRegistry::kStyle_JSFont};
    default:                           return {};
  }  // clang-format on
}

void FetchHostFont() {
  void* description = nullptr;
  Unicode::GetFontForScript(kAnyScript, kKIVFont_Script, description);
  ZEL::UnixEnvironment::SetHostFont(description);
}

constexpr ZELRGBColor Gray(uint16_t level) { return {level, level, level}; }

}  // namespace

ZEL::FontRef ToToolkitFont(KIVFont font) {
  if (font == kKIVFont_Script) FetchHostFont();
  ZEL::FontRef found = ZEL::kFont_Default;
  ZEL::FontRegistry::FindFontRefFromAttributes(AttributesOf(font), found);
  return found;
}

ZELRGBColor ToToolkitColor(KIVColor color) {
  switch (color) {
    case kKIVColor_White:
    case kKIVColor_Highlight:
    case kKIVColor_HighlightText:
    case kKIVColor_Light: return Gray(0xFFFF);
    case kKIVColor_Background:
    case kKIVColor_ButtonUp:
    case kKIVColor_LightGray: return Gray(0xDDDD);
    case kKIVColor_Frame: return Gray(0xC1C1);
    case kKIVColor_MediumGray: return Gray(0xB9B9);
    case kKIVColor_Shadow:
    case kKIVColor_ButtonDown: return Gray(0x8888);
    case kKIVColor_Disabled:
    case kKIVColor_Gray: return Gray(0x7777);
    case kKIVColor_DarkShadow: return Gray(0x5555);
    case kKIVColor_Blue: return {0x5555, 0x5555, 0xCCCC};
    case kKIVColor_Red: return {0xAAAA, 0, 0};
    default: return Gray(0);
  }
}

}  // namespace KIVSpace
