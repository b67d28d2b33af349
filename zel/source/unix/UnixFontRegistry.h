#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "zel/source/common/FontRegistry.h"
#include "zel/source/unix/GLibHolders.h"

namespace ZEL {

// The default font, which is smaller on a low screen.
const char* UnixGetFontStringToUse();

// Maps attribute lists to font references, and references to Pango descriptions. A reference is an
// index into a table that only grows; any other number is read as bits for bold, italic and the
// host's font.
class UnixFontRegistry {
 public:
  static UnixFontRegistry* Instance();

  void FindFontRefFromAttributes(const std::vector<ID>& attributes, FontRef& font);
  // Never null, and not the caller's to free.
  PangoFontDescription* GetPlatformFontFromFontRef(FontRef font);
  // The description stays the caller's, who must keep it for good.
  void SetPlatformFontForAttributes(const std::vector<ID>& attributes,
                                    PangoFontDescription* description);

 private:
  struct Style {
    bool large = true;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool monospace = false;

    bool operator==(const Style&) const = default;
  };
  struct FontEntry {
    Style style;
    PangoFontDescription* description;
  };

  UnixFontRegistry();

  // Nothing when the list asks for the host's font.
  static std::optional<Style> ReadStyle(const std::vector<ID>& attributes);
  FontRef FindOrAdd(const Style& style);
  PangoFontDescription* Describe(bool bold, bool italic);

  std::vector<FontEntry> table_;
  std::map<std::pair<bool, bool>, CPointer<PangoFontDescription, pango_font_description_free>>
      descriptions_;
};

// Applies a font to one widget, not to its children; nothing when the widget has that font already.
// Null is ignored.
void ApplyFont(GtkWidget* widget, FontRef font);

}  // namespace ZEL
