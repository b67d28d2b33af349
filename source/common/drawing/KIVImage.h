#pragma once

#include <cstdint>
#include <span>

#include "source/common/drawing/KIVDrawer.h"

// An image: a size and a depth, and whatever pixels the platform's subclass keeps. On this
// platform only an image decoded from PNG data has pixels, and they cannot be addressed.
class KIVImage : public DrawingObject<KIVImageRef> {
 public:
  enum Depth : int32_t { kDepth_Offscreen = 0, kDepth_Bitmap = 1, kDepth_Image = 8 };
  enum Flags : int32_t { kFlag_RGB = 0x1, kFlag_HasAlpha = 0x10 };

  // The size is stored unchecked.
  static OwnedRef<KIVImage> CreateImage(int32_t width, int32_t height, int32_t flags = kFlag_RGB,
                                        int32_t depth = kDepth_Image, int32_t options = 0);
  static OwnedRef<KIVImage> CreateOffscreen(int32_t width, int32_t height);

  int32_t GetWidth() const { return width_; }
  int32_t GetHeight() const { return height_; }
  virtual int32_t GetBitsPerPixel() const { return depth_; }
  // A row is padded to 32 bits.
  int32_t GetByteWidth() const;
  int32_t GetColorSpace() const;
  virtual void* GetDecodeArray() { return nullptr; }

  // Decodes a whole PNG file into the pixels. Bad data leaves the image without any.
  virtual void InitWithPNG(std::span<const uint8_t> data) = 0;
  // The toolkit's handle of the decoded pixels (here a GdkPixbuf, which stays the image's) or null.
  virtual void* GetPixelBuffer() const { return nullptr; }

  // These throw 'Parm' where the pixels cannot be addressed.
  virtual void* BeginBaseAddressAccess() = 0;
  virtual void EndBaseAddressAccess() = 0;
  // Fills the record in field order, so that a failure leaves its bounds written.
  void BeginVEKImageAccess(KIVVEKImageRecord& record);
  void EndVEKImageAccess() { EndBaseAddressAccess(); }
  // These do nothing unless the platform has them.
  virtual WRErr GetPixel(const NPoint&, NRGBColor&) { return kWRErr_None; }
  virtual WRErr SetPixel(const NPoint&, const NRGBColor&) { return kWRErr_None; }

  // Lends the image's drawer. The calls nest, and the last End destroys it.
  KIVDrawer* BeginKIVDrawer();
  void EndKIVDrawer();

  // Unless the platform has a way of its own, draws through the host's graphics manager.
  virtual void Draw(KIVDrawer& drawer, const NPoint& point);

 protected:
  virtual WRErr Init(int32_t width, int32_t height, int32_t flags, int32_t depth);
  virtual OwnedRef<KIVDrawer> NewDrawer(const NRect& bounds, KIVFont font) = 0;
  void Teardown() override;

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t flags_ = 0;
  int32_t depth_ = kDepth_Image;
  OwnedRef<KIVDrawer> drawer_;
  int32_t drawer_count_ = 0;
};

// A pixel of an image that can be addressed.
struct ARGBPixel {
  uint8_t alpha, red, green, blue;
};

// Access to an image's pixels for the length of a scope. Throws 'Parm' unless they can be
// addressed and have 32 bits.
class PixelAccess : Trellis::NoCopy {
 public:
  explicit PixelAccess(KIVImage& image);
  ~PixelAccess();

  std::span<ARGBPixel> Row(int32_t y) const;

 private:
  KIVImage& image_;
  uint8_t* base_;
};
