/*
 * Decodes PNG data into a pixbuf and paints it on a drawer's window. InitWithPNG replaces the
 * pixbuf and drops the bilevel copy, which Draw makes again from the new pixels when it first
 * needs it. Drawing without pixels or a window does nothing.
 */
#include "source/unix/UnixImage.h"

#include "source/unix/UnixDrawer.h"

namespace {

constexpr int kAlphaChannel = 3;
constexpr guchar kOpaque = 255;
constexpr int kWholePixbuf = -1;

// GDK blends, so all-or-nothing transparency needs a copy that has no other.
ZEL::ObjectRef<GdkPixbuf> WithBilevelAlpha(GdkPixbuf* pixbuf) {
  if (!gdk_pixbuf_get_has_alpha(pixbuf)) return ZEL::Retain(pixbuf);
  ZEL::ObjectRef<GdkPixbuf> copy(gdk_pixbuf_copy(pixbuf));
  if (!copy) throw std::bad_alloc();
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  const int row_bytes = gdk_pixbuf_get_width(pixbuf) * channels;
  const size_t stride = gdk_pixbuf_get_rowstride(copy.get());
  for (int y = 0; y < gdk_pixbuf_get_height(pixbuf); ++y) {
    guchar* const row = gdk_pixbuf_get_pixels(copy.get()) + y * stride;
    // Walks the alpha bytes only and stops before the row's padding: with 4 channels and 2 pixels
    // it visits 3 and 7, where an alpha of 1 becomes 255 and 0 stays.
    for (int i = kAlphaChannel; i < row_bytes; i += channels) {
      if (row[i] != 0) row[i] = kOpaque;
    }
  }
  return copy;
}

}  // namespace

void UnixImage::InitWithPNG(std::span<const uint8_t> data) {
  const ZEL::ObjectRef<GdkPixbufLoader> loader(gdk_pixbuf_loader_new_with_type("png", nullptr));
  if (!loader) return;
  const bool written = gdk_pixbuf_loader_write(loader.get(), data.data(), data.size(), nullptr);
  // The loader must be closed even after a failed write, before its last reference goes.
  const bool closed = gdk_pixbuf_loader_close(loader.get(), nullptr);
  // The loader owns the pixbuf, so it is retained to outlive the loader; data that fails to decode
  // leaves the image without pixels.
  pixbuf_ = ZEL::Retain(written && closed ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr);
  bilevel_pixbuf_.reset();
}

void UnixImage::Draw(KIVDrawer& drawer, const NPoint& point) {
  GdkWindow* const window = UnixDrawer::WindowOf(drawer);
  if (!window || !pixbuf_) return;
  if (!bilevel_pixbuf_) bilevel_pixbuf_ = WithBilevelAlpha(pixbuf_.get());
  const NRect& bounds = drawer.window_bounds();
  gdk_draw_pixbuf(window, nullptr, bilevel_pixbuf_.get(), 0, 0, WrappingAdd(bounds.left, point.h),
                  WrappingAdd(bounds.top, point.v), kWholePixbuf, kWholePixbuf, GDK_RGB_DITHER_NONE,
                  0, 0);
}

OwnedRef<KIVDrawer> UnixImage::NewDrawer(const NRect& bounds, KIVFont font) {
  OwnedRef<UnixDrawer> drawer(new UnixDrawer(nullptr, bounds, font, false));
  drawer->EnsureWidget();
  return drawer;
}
