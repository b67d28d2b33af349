#pragma once

#include <vector>

#include "zel/source/common/ID.h"
#include "zel/source/common/Types.h"

namespace ZEL {

// Turns a list of font attributes into the reference that SetFont takes.
class FontRegistry {
 public:
  static const ID kStyle_LargeFont;
  static const ID kStyle_SmallFont;
  static const ID kStyle_BoldFont;
  static const ID kStyle_ItalicFont;
  static const ID kStyle_UnderlineFont;
  static const ID kStyle_MonospaceFont;
  static const ID kStyle_JSFont;  // The host's own font, whatever else is in the list.

  static const ID kScript_Roman;
  static const ID kScript_Japanese;
  static const ID kScript_TraditionalChinese;
  static const ID kScript_SimplifiedChinese;
  static const ID kScript_Korean;
  static const ID kScript_Arabic;
  static const ID kScript_Hebrew;
  static const ID kScript_Greek;
  static const ID kScript_Cyrillic;
  static const ID kScript_EastEurope;

  // An empty list gives the default font. Defined by the back-end.
  static void FindFontRefFromAttributes(const std::vector<ID>& attributes, FontRef& font);
  // No effect on this platform.
  static void SetPlatformFontForAttributes(const std::vector<ID>&, void* /*platform_font*/) {}
};

}  // namespace ZEL
