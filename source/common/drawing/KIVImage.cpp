/*
 * Keeps an image's size, flags and depth, and lends out its pixels and drawer, while a platform
 * subclass supplies the pixel storage itself. Access to pixels comes in pairs of Begin and End:
 * Draw and PixelAccess both see to it that End follows a Begin that succeeded, even when an
 * exception passes. Drawers are counted instead, so that nested users share one.
 */
#include "source/common/drawing/KIVImage.h"

#include <algorithm>
#include <climits>

#include "framework/Shell.h"
#include "source/common/drawing/DrawingPlatform.h"
#include "source/common/drawing/GraphicsManager.h"
#include "util/Saturate.h"

namespace {

constexpr int64_t kRowAlignmentBits = 32;
constexpr int32_t kColorSpace_Packed = 0x100;

}  // namespace

OwnedRef<KIVImage> KIVImage::CreateImage(int32_t width, int32_t height, int32_t flags,
                                         int32_t depth, int32_t options) {
  if (options & kKIVImageOption_HasAlpha) flags |= kFlag_HasAlpha;
  OwnedRef<KIVImage> image = DrawingPlatform::NewImage();
  Trellis::ThrowIfError(image->Init(width, height, flags, depth));
  return image;
}

OwnedRef<KIVImage> KIVImage::CreateOffscreen(int32_t width, int32_t height) {
  return CreateImage(width, height, kFlag_RGB, kDepth_Offscreen);
}

WRErr KIVImage::Init(int32_t width, int32_t height, int32_t flags, int32_t depth) {
  width_ = width;
  height_ = height;
  flags_ = flags;
  depth_ = depth;
  return kWRErr_None;
}

void KIVImage::Teardown() {
  DrawingObject::Teardown();
  drawer_ = nullptr;
}

int32_t KIVImage::GetByteWidth() const {
  const int64_t bits = int64_t{GetBitsPerPixel()} * width_;
  // Rounds up to whole 32-bit words: 5 pixels of 8 bits are 40 bits, so 2 words or 8 bytes. The
  // 64-bit product cannot overflow before the result is saturated.
  const int64_t words = (bits + kRowAlignmentBits - 1) / kRowAlignmentBits;
  return Util::Saturate<int32_t>(words * (kRowAlignmentBits / CHAR_BIT));
}

int32_t KIVImage::GetColorSpace() const {
  // Plain RGB, with or without alpha, gets the packed bit: 0x1 becomes 0x101 and 0x11 becomes
  // 0x111. Other flags pass unchanged.
  return (flags_ & ~kFlag_HasAlpha) == kFlag_RGB ? flags_ | kColorSpace_Packed : flags_;
}

void KIVImage::BeginVEKImageAccess(KIVVEKImageRecord& record) {
  record.left = 0;
  record.top = 0;
  record.right = static_cast<int16_t>(width_);
  record.bottom = static_cast<int16_t>(height_);
  record.baseAddress = BeginBaseAddressAccess();
  record.byteWidth = GetByteWidth();
  record.colorSpace = static_cast<int16_t>(GetColorSpace());
  record.bitsPerPixel = static_cast<int16_t>(GetBitsPerPixel());
  record.decodeArray = GetDecodeArray();
  std::ranges::fill(record.reserved, 0);
}

KIVDrawer* KIVImage::BeginKIVDrawer() {
  if (!drawer_) drawer_ = NewDrawer({0, 0, width_, height_}, kKIVFont_Small);
  ++drawer_count_;
  return drawer_.get();
}

void KIVImage::EndKIVDrawer() {
  // An End without a Begin is ignored, so the count does not go below zero.
  if (drawer_count_ > 0 && --drawer_count_ == 0) drawer_ = nullptr;
}

void KIVImage::Draw(KIVDrawer& drawer, const NPoint& point) {
  KIVVEKImageRecord record;
  // Stands outside the try, since a Begin that throws has nothing to end.
  BeginVEKImageAccess(record);
  try {
    drawer.DrawVEKImage(record, GraphicsManager::Translation(point.h, point.v), 0);
  } catch (...) {
    EndVEKImageAccess();
    throw;
  }
  EndVEKImageAccess();
}

PixelAccess::PixelAccess(KIVImage& image) : image_(image) {
  if (image.GetBitsPerPixel() != sizeof(ARGBPixel) * CHAR_BIT) {
    throw Trellis::WRErrException(kWRErr_BadParameter);
  }
  base_ = static_cast<uint8_t*>(image.BeginBaseAddressAccess());
}

PixelAccess::~PixelAccess() {
  // An exception must not leave a destructor, so a failing End is dropped.
  Trellis::CatchAndDrop([&] { image_.EndBaseAddressAccess(); });
}

std::span<ARGBPixel> PixelAccess::Row(int32_t y) const {
  auto* const first = reinterpret_cast<ARGBPixel*>(base_ + int64_t{y} * image_.GetByteWidth());
  return {first, static_cast<size_t>(std::max(image_.GetWidth(), 0))};
}
