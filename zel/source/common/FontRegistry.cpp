/*
 * Defines the style and script attributes that callers list for FindFontRefFromAttributes. Each
 * constant is an ID made from its string, so an ID that other code makes from the same string
 * equals the constant.
 */
#include "zel/source/common/FontRegistry.h"

namespace ZEL {

const ID FontRegistry::kStyle_LargeFont("Style_LargeFont");
const ID FontRegistry::kStyle_SmallFont("Style_SmallFont");
const ID FontRegistry::kStyle_BoldFont("Style_BoldFont");
const ID FontRegistry::kStyle_ItalicFont("Style_ItalicFont");
const ID FontRegistry::kStyle_UnderlineFont("Style_UnderlineFont");
const ID FontRegistry::kStyle_MonospaceFont("Style_MonospaceFont");
// The string does not follow the constant's name as the others do: an ID made from "Style_JSFont"
// is not equal to this one.
const ID FontRegistry::kStyle_JSFont("JavaScript");

const ID FontRegistry::kScript_Roman("Script_Roman");
const ID FontRegistry::kScript_Japanese("Script_Japanese");
const ID FontRegistry::kScript_TraditionalChinese("Script_TraditionalChinese");
const ID FontRegistry::kScript_SimplifiedChinese("Script_SimplifiedChinese");
const ID FontRegistry::kScript_Korean("Script_Korean");
const ID FontRegistry::kScript_Arabic("Script_Arabic");
const ID FontRegistry::kScript_Hebrew("Script_Hebrew");
const ID FontRegistry::kScript_Greek("Script_Greek");
const ID FontRegistry::kScript_Cyrillic("Script_Cyrillic");
const ID FontRegistry::kScript_EastEurope("Script_EastEurope");

}  // namespace ZEL
