#pragma once

#include <gtk/gtk.h>

#include "source/common/drawing/KIVImage.h"
#include "zel/source/unix/GLibHolders.h"

// An image whose pixels, if it has any, are a GdkPixbuf. Its drawer draws on a hidden window, never
// into the pixels.
class UnixImage : public KIVImage {
 public:
  void InitWithPNG(std::span<const uint8_t> data) override;
  void* GetPixelBuffer() const override { return pixbuf_.get(); }
  void* BeginBaseAddressAccess() override { throw Trellis::WRErrException(kWRErr_BadParameter); }
  void EndBaseAddressAccess() override { throw Trellis::WRErrException(kWRErr_BadParameter); }
  // Paints every pixel that is not wholly transparent as opaque.
  void Draw(KIVDrawer& drawer, const NPoint& point) override;

 protected:
  OwnedRef<KIVDrawer> NewDrawer(const NRect& bounds, KIVFont font) override;

 private:
  ZEL::ObjectRef<GdkPixbuf> pixbuf_;
  ZEL::ObjectRef<GdkPixbuf> bilevel_pixbuf_;  // Made for the first drawing.
};
