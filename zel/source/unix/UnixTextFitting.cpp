#include "zel/source/unix/UnixTextFitting.h"

#include <string_view>

#include "zel/source/unix/AutoUTF8String.h"
#include "zel/source/unix/GLibHolders.h"

namespace ZEL {
namespace {

// Shortening works on whole code points, so that it never splits a surrogate pair.
using Characters = std::wstring;

constexpr std::wstring_view kEllipsis = L"...";

Characters Decode(const std::wstring& text) {
  return util_utf8_to_wchar(AutoUTF8String(text).c_str()).get();
}

GMemory<char> ToUTF8(const Characters& text) {
  const auto* characters = reinterpret_cast<const gunichar*>(text.c_str());
  return GMemory<char>(g_ucs4_to_utf8(characters, -1, nullptr, nullptr, nullptr));
}

Characters WithoutMnemonicMarks(const Characters& text) {
  Characters shown;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'_' && ++i == text.size()) break;
    shown += text[i];
  }
  return shown;
}

// Measures texts against one width. It uses a layout, because a label outside a window ignores the
// font it is given.
class Ruler {
 public:
  Ruler(uint32_t width, const PangoFontDescription* font) : width_(width) {
    const OwnedWidget label = OwnWidget(gtk_label_new(""));
    gtk_widget_ensure_style(label.get());
    layout_.reset(gtk_widget_create_pango_layout(label.get(), nullptr));
    pango_layout_set_font_description(layout_.get(), font);
  }

  bool Fits(const Characters& text, bool mnemonic) const {
    const GMemory<char> shown = ToUTF8(mnemonic ? WithoutMnemonicMarks(text) : text);
    pango_layout_set_text(layout_.get(), shown.get(), -1);
    int width = 0;
    pango_layout_get_pixel_size(layout_.get(), &width, nullptr);
    return static_cast<uint32_t>(width) <= width_;
  }

  bool MustShrink(const Characters& text) const {
    return text.size() > kEllipsis.size() && !Fits(text, true);
  }

 private:
  uint32_t width_;
  ObjectRef<PangoLayout> layout_;
};

Characters ShortenAtEnd(Characters text, const Ruler& ruler) {
  text += kEllipsis;
  while (ruler.MustShrink(text)) text.erase(text.size() - kEllipsis.size() - 1, 1);
  return text;
}

void ShortenFrom(Characters& text, size_t position, const Ruler& ruler) {
  while (position < text.size() && ruler.MustShrink(text)) text.erase(position, 1);
}

Characters ShortenPath(const Characters& text, const Ruler& ruler) {
  Characters path = text;
  if (path.ends_with(L'/')) path.pop_back();
  const size_t first_slash = path.find(L'/');
  const size_t last_slash = path.rfind(L'/');
  if (first_slash == Characters::npos) return ShortenAtEnd(text, ruler);
  path += L'/';

  if (last_slash == 0) {
    path.insert(1, kEllipsis);
    ShortenFrom(path, 1 + kEllipsis.size(), ruler);
    return path;
  }

  // The folders go first, then the last name from its left, then whatever remains from its right.
  size_t ellipsis = last_slash;
  path.insert(ellipsis, kEllipsis);
  while (ellipsis > first_slash + 1 && ruler.MustShrink(path)) path.erase(--ellipsis, 1);
  ShortenFrom(path, ellipsis + kEllipsis.size(), ruler);
  while (ruler.MustShrink(path)) path.pop_back();
  return path;
}

}  // namespace

bool UnixCharsFitInWidth(const std::wstring& text, uint32_t width, const PangoFontDescription* font,
                         bool mnemonic) {
  return Ruler(width, font).Fits(Decode(text), mnemonic);
}

std::wstring UnixCharsFitInWidthWithEllipsis(const std::wstring& text, uint32_t width,
                                             const PangoFontDescription* font, bool mnemonic,
                                             bool at_end) {
  const Ruler ruler(width, font);
  const Characters whole = Decode(text);
  if (ruler.Fits(whole, mnemonic)) return text;
  if (!ruler.Fits(Characters(kEllipsis), mnemonic)) return {};
  return TextFromUTF8(
      ToUTF8(at_end ? ShortenAtEnd(whole, ruler) : ShortenPath(whole, ruler)).get());
}

}  // namespace ZEL
