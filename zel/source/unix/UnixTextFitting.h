#pragma once

#include <pango/pango.h>

#include <cstdint>
#include <string>

namespace ZEL {

// Whether a label with this text is at most `width` pixels wide. A null font is GTK's default. With
// `mnemonic`, underscores are marks and take no room.
bool UnixCharsFitInWidth(const std::wstring& text, uint32_t width, const PangoFontDescription* font,
                         bool mnemonic);

// The text shortened with "..." until it fits; empty if not even that fits. Without `at_end` a path
// loses its middle first, and comes back with a "/" appended.
std::wstring UnixCharsFitInWidthWithEllipsis(const std::wstring& text, uint32_t width,
                                             const PangoFontDescription* font, bool mnemonic,
                                             bool at_end);

}  // namespace ZEL
