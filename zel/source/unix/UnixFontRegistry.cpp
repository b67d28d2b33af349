/*
 * Turns lists of font attributes into small numbers and those numbers into Pango descriptions that
 * ApplyFont sets on widgets. A list becomes a style, and each distinct style has one slot in the
 * table, whose index is the reference. A list that asks for the host's font gets a bit value
 * instead, so that font is looked up at each use and may change or be absent.
 */
#include "zel/source/unix/UnixFontRegistry.h"

#include <algorithm>

#include "zel/source/unix/UnixEnvironment.h"

namespace ZEL {
namespace {

constexpr int kLowScreenHeight = 700;

constexpr FontRef kFontBit_Bold = 1;
constexpr FontRef kFontBit_Italic = 16;
constexpr FontRef kFontBit_Host = 64;

// Also by the fields that each sets: GTK takes those that are not set from the theme.
bool SameFont(const PangoFontDescription* one, const PangoFontDescription* other) {
  return pango_font_description_get_set_fields(one) ==
             pango_font_description_get_set_fields(other) &&
         pango_font_description_equal(one, other);
}

}  // namespace

const char* UnixGetFontStringToUse() {
  // A height of 699 gives "sans 8", and 700 gives "sans 10".
  return gdk_screen_height() < kLowScreenHeight ? "sans 8" : "sans 10";
}

void FontRegistry::FindFontRefFromAttributes(const std::vector<ID>& attributes, FontRef& font) {
  UnixFontRegistry::Instance()->FindFontRefFromAttributes(attributes, font);
}

void ApplyFont(GtkWidget* widget, FontRef font) {
  if (!widget) return;
  PangoFontDescription* wanted = UnixFontRegistry::Instance()->GetPlatformFontFromFontRef(font);
  // Each setting makes GTK work out the widget's style anew, and most widgets are handed the font
  // they already have more than once while they are made.
  const PangoFontDescription* current = gtk_widget_get_modifier_style(widget)->font_desc;
  // This looks at the font set on the widget itself, not at one that comes from the theme, so a
  // widget without its own font is always given one.
  if (current && SameFont(current, wanted)) return;
  gtk_widget_modify_font(widget, wanted);
}

UnixFontRegistry* UnixFontRegistry::Instance() {
  static UnixFontRegistry instance;
  return &instance;
}

// Gives the default style index 0, so reference 0 is valid from the start.
UnixFontRegistry::UnixFontRegistry() { FindOrAdd(Style{}); }

void UnixFontRegistry::FindFontRefFromAttributes(const std::vector<ID>& attributes, FontRef& font) {
  const std::optional<Style> style = ReadStyle(attributes);
  font = style ? FindOrAdd(*style) : kFontBit_Host;
}

PangoFontDescription* UnixFontRegistry::GetPlatformFontFromFontRef(FontRef font) {
  // The table is tried first. A style has five flags, so there are at most 32 entries and no index
  // can reach the host bit, 64.
  if (font >= 0 && font < std::ssize(table_)) return table_[font].description;
  if (font & kFontBit_Host) {
    if (void* host_font = UnixEnvironment::GetHostFont()) {
      return static_cast<PangoFontDescription*>(host_font);
    }
  }
  // Also serves a host reference while there is no host font: 80 is 64 + 16 and gives italic.
  return Describe(font & kFontBit_Bold, font & kFontBit_Italic);
}

void UnixFontRegistry::SetPlatformFontForAttributes(const std::vector<ID>& attributes,
                                                    PangoFontDescription* description) {
  const std::optional<Style> style = ReadStyle(attributes);
  if (attributes.empty() || !description || !style) return;
  const FontRef font = FindOrAdd(*style);
  // References already handed out for this style get the new description at their next lookup;
  // widgets set earlier keep theirs.
  table_[font].description = description;
}

std::optional<UnixFontRegistry::Style> UnixFontRegistry::ReadStyle(
    const std::vector<ID>& attributes) {
  Style style;
  for (const ID& attribute : attributes) {
    // Wins wherever it stands in the list, whereas between large and small the later one counts.
    if (attribute == FontRegistry::kStyle_JSFont) return std::nullopt;
    if (attribute == FontRegistry::kStyle_LargeFont) style.large = true;
    if (attribute == FontRegistry::kStyle_SmallFont) style.large = false;
    if (attribute == FontRegistry::kStyle_BoldFont) style.bold = true;
    if (attribute == FontRegistry::kStyle_ItalicFont) style.italic = true;
    if (attribute == FontRegistry::kStyle_UnderlineFont) style.underline = true;
    if (attribute == FontRegistry::kStyle_MonospaceFont) style.monospace = true;
  }
  return style;
}

FontRef UnixFontRegistry::FindOrAdd(const Style& style) {
  // When the style is not found, this is the table's size, which is the index that the new entry
  // then gets.
  const FontRef font = std::ranges::find(table_, style, &FontEntry::style) - table_.begin();
  // Size, underline and monospace tell entries apart but do not change their looks.
  if (font == std::ssize(table_)) table_.push_back({style, Describe(style.bold, style.italic)});
  return font;
}

PangoFontDescription* UnixFontRegistry::Describe(bool bold, bool italic) {
  // Cached per pair of flags, so styles that differ in size alone share one description. The cache
  // owns it, and the pointers in the table stay good as the table grows.
  auto& cached = descriptions_[{bold, italic}];
  if (cached) return cached.get();
  PangoFontDescription* font = pango_font_description_from_string(UnixGetFontStringToUse());
  cached.reset(font);
  pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(font, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_font_description_set_variant(font, PANGO_VARIANT_NORMAL);
  pango_font_description_set_stretch(font, PANGO_STRETCH_NORMAL);
  return font;
}

}  // namespace ZEL
