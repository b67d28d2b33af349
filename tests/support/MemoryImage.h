#pragma once

#include <vector>

#include "source/common/drawing/KIVImage.h"
#include "source/common/drawing/PNGDecoder.h"
#include "tests/support/RecordingDrawer.h"

// An image whose pixels can be addressed, so that the library's own PNG decoder fills them. It is
// drawn on, and lends, recording drawers.
class MemoryImage : public KIVImage {
 public:
  MemoryImage() = default;
  MemoryImage(int32_t width, int32_t height) { Init(width, height, kFlag_RGB, kDepth_Image); }

  std::vector<ARGBPixel>& pixels() {
    pixels_.resize(size_t{1} * GetWidth() * GetHeight());
    return pixels_;
  }

  int32_t GetBitsPerPixel() const override { return 32; }
  void* BeginBaseAddressAccess() override { return pixels().data(); }
  void EndBaseAddressAccess() override {}

  void InitWithPNG(std::span<const uint8_t> data) override {
    PNGStream stream(data);
    const PNGLayout layout = stream.ReadLayoutInternal();
    PNGDecoder(stream, layout).ReadImageInternal(*this);
  }

  void Draw(KIVDrawer& drawer, const NPoint& point) override {
    dynamic_cast<RecordingDrawer&>(drawer).RecordImage(*this, point);
  }

 protected:
  OwnedRef<KIVDrawer> NewDrawer(const NRect& bounds, KIVFont font) override {
    return OwnedRef<KIVDrawer>(new RecordingDrawer(bounds, font));
  }

 private:
  std::vector<ARGBPixel> pixels_;
};
