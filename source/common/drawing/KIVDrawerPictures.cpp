// The drawer's images, icons and resource pictures.

#include <algorithm>
#include <cstdlib>

#include "source/common/drawing/KIVDrawer.h"
#include "source/common/drawing/KIVIcon.h"
#include "source/common/drawing/KIVImage.h"

namespace {

constexpr int kGrayTolerance = 4;

bool IsGray(const ARGBPixel& pixel) {
  // The spread between the channels decides: (100, 103, 104) counts as grey, (100, 105, 100) does
  // not.
  const auto [darkest, lightest] = std::minmax({pixel.red, pixel.green, pixel.blue});
  return lightest - darkest <= kGrayTolerance;
}

// A level that the ramp does not reach leaves the pixel as it is.
void Tint(ARGBPixel& pixel, const KIVDrawer::ColorRamp& ramp) {
  // Red can stand for the level because the caller passes only pixels whose channels are nearly
  // equal.
  const uint8_t level = pixel.red;
  // The binary search needs the ramp in ascending order of level, and finds the first point at or
  // above the pixel's.
  const auto end = std::ranges::lower_bound(ramp, level, {}, &KIVDrawer::RampPoint::level);
  if (end == ramp.end() || (end == ramp.begin() && end->level != level)) return;
  // On an exact match both ends are the same point. This avoids stepping back before the first
  // point, and the test below then avoids dividing by zero.
  const auto start = end->level == level ? end : end - 1;
  const double t =
      start == end ? 0 : static_cast<double>(level - start->level) / (end->level - start->level);
  const auto blend = [&](uint16_t NRGBColor::*channel) {
    // Ramp colours have 16 bits a channel and pixels 8, so the high bytes are blended. Level 64
    // between points at 0 and 128 gives t = 0.5, and channel bytes 32 and 96 then give 64. Alpha
    // is kept.
    const int from = start->color.*channel >> 8;
    const int to = end->color.*channel >> 8;
    return static_cast<uint8_t>(from + t * (to - from));
  };
  pixel = {pixel.alpha, blend(&NRGBColor::red), blend(&NRGBColor::green), blend(&NRGBColor::blue)};
}

}  // namespace

void KIVDrawer::DrawKIVImage(KIVImage* image, const NPoint& point) {
  if (image) image->Draw(*this, point);
}

void KIVDrawer::DrawKIVImageCentered(KIVImage* image, const NRect& rect) {
  if (!image) return;
  // The halves are rounded down separately: a width of 11 and an image of 4 give 5 - 2 = 3. An
  // image larger than the rectangle gets a negative offset and overhangs both sides.
  DrawKIVImage(image, {WrappingAdd(rect.left, Width(rect) / 2 - image->GetWidth() / 2),
                       WrappingAdd(rect.top, Height(rect) / 2 - image->GetHeight() / 2)});
}

void KIVDrawer::DrawIcon(KIVIcon* icon, const NPoint& point, KIVRecolorStyle style) {
  BaseDrawIcon(icon, &point, nullptr, style);
}

void KIVDrawer::DrawIconCentered(KIVIcon* icon, const NRect& rect, KIVRecolorStyle style) {
  BaseDrawIcon(icon, nullptr, &rect, style);
}

void KIVDrawer::BaseDrawIcon(KIVIcon* icon, const NPoint* point, const NRect* rect,
                             KIVRecolorStyle) {
  if (!icon) return;
  // `rect` decides which form is used, so `point` may be null only when `rect` is not.
  if (rect) {
    DrawKIVImageCentered(icon->GetImage(), *rect);
  } else {
    DrawKIVImage(icon->GetImage(), *point);
  }
}

void KIVDrawer::DrawResPicture(WRPlugin* plugin, int32_t id, const char* name, const NPoint& point,
                               KIVRecolorStyle style) {
  const ZEL::InUse keep(this);  // Loading may call a handler plug-in.
  // The temporary reference lasts until the end of the statement, so the icon is held for as long
  // as DrawIcon uses the raw pointer.
  DrawIcon(KIVIcon::Create(plugin, id, name).get(), point, style);
}

void KIVDrawer::DrawResPictureCentered(WRPlugin* plugin, int32_t id, const char* name,
                                       const NRect& rect, KIVRecolorStyle style) {
  // Needed for the same reason as in DrawResPicture: Create may run a plug-in before the drawing
  // starts.
  const ZEL::InUse keep(this);
  DrawIconCentered(KIVIcon::Create(plugin, id, name).get(), rect, style);
}

void KIVDrawer::RecolorIcon(KIVImage& image, KIVRecolorStyle style) {
  // Leaving here keeps the plain style away from the ramp functions, which throw in the base
  // class.
  if (style == kKIVRecolor_None) return;
  const PixelAccess pixels(image);
  ColorRamp ramp;
  FillColorRamp(style, ramp);
  // The ramp is filled and then prepared before any pixel is written, so an exception from either
  // step leaves the pixels unchanged.
  PrepareRecolorRamp(ramp);
  for (int32_t y = 0; y < image.GetHeight(); ++y) {
    for (ARGBPixel& pixel : pixels.Row(y)) {
      if (IsGray(pixel)) Tint(pixel, ramp);
    }
  }
}

void KIVDrawer::FillColorRamp(KIVRecolorStyle, ColorRamp&) {
  throw Trellis::WRErrException(kWRErr_BadParameter);
}

void KIVDrawer::PrepareRecolorRamp(ColorRamp&) {
  throw Trellis::WRErrException(kWRErr_BadParameter);
}
