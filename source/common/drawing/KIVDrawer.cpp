// The drawer's state: its place, colour and font.

#include "source/common/drawing/KIVDrawer.h"

#include <algorithm>
#include <array>
#include <limits>

#include "source/common/drawing/DrawingPlatform.h"
#include "source/common/drawing/GraphicsManager.h"
#include "source/common/runtime/KIV.h"
#include "util/Saturate.h"

namespace {

constexpr uint32_t kHighByte = 0xFF00;
constexpr uint16_t kShadowIntensity = 0x7700;

// Each shift brings one channel into bits 8 to 15, and the mask drops the rest: 0x12345678 gives
// red 0x1200, green 0x3400 and blue 0x5600.
NRGBColor Unpack(uint32_t packed) {
  const auto channel = [&](int shift) {
    return static_cast<uint16_t>(packed >> shift & kHighByte);
  };
  return {channel(16), channel(8), channel(0)};
}

// Only the high byte of each channel survives, since the lowest byte of the code holds the tag.
// Red 0x12FF comes back from Unpack as 0x1200.
KIVColor Pack(const NRGBColor& rgb) {
  return static_cast<KIVColor>((rgb.red & kHighByte) << 16 | (rgb.green & kHighByte) << 8 |
                               (rgb.blue & kHighByte) | kKIVColor_PackedTag);
}

}  // namespace

OwnedRef<KIVDrawer> KIVDrawer::Create(GtkWidget* widget, const NRect& bounds, KIVFont font,
                                      bool flag) {
  return DrawingPlatform::NewDrawer(widget, bounds, font, flag);
}

KIVDrawer::KIVDrawer(GtkWidget* widget, const NRect& bounds, KIVFont font, bool flag)
    : widget_(widget),
      clip_(bounds),
      bounds_(bounds),
      origin_{bounds.left, bounds.top},
      font_(font),
      creation_flag_(flag) {}

NPoint KIVDrawer::ToWindow(const NPoint& point) const {
  // The sum is made in 64 bits and then saturated, so a point far outside stays at the edge of the
  // range and does not wrap round to the opposite side.
  return {Util::Saturate<int32_t>(int64_t{origin_.h} + point.h),
          Util::Saturate<int32_t>(int64_t{origin_.v} + point.v)};
}

NRect KIVDrawer::GetReach() const {
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
  return {kLeast, kLeast, kMost, kMost};
}

void KIVDrawer::GetBoundsRect(NRect& rect) const {
  const NPoint origin = GetOrigin();
  rect = RectAt(origin.h, origin.v, Width(bounds_), Height(bounds_));
}

void KIVDrawer::SetBoundsRect(const NRect& rect) {
  const NPoint origin = GetOrigin();
  if (vek_port_) {
    GraphicsManager::Translate(vek_port_,
                               WrappingAdd(origin.h, WrappingSub(rect.left, bounds_.left)),
                               WrappingAdd(origin.v, WrappingSub(rect.top, bounds_.top)));
  }
  // The fields change last, because both the old origin and the shift given to the port are worked
  // out from the old bounds.
  bounds_ = rect;
  origin_ = {rect.left, rect.top};
}

NPoint KIVDrawer::GetOrigin() const {
  // `origin_` is held in window coordinates and callers see it relative to the bounds: with the
  // bounds' left at 100 and `origin_.h` at 110, the result is 10.
  return {WrappingSub(origin_.h, bounds_.left), WrappingSub(origin_.v, bounds_.top)};
}

void KIVDrawer::SetOrigin(const NPoint& point) {
  const NPoint old = GetOrigin();
  if (vek_port_) {
    // Translations add up in the port, so it gets only the difference: going from an origin of 10
    // to one of 25 moves it by 15.
    GraphicsManager::Translate(vek_port_, WrappingSub(point.h, old.h), WrappingSub(point.v, old.v));
  }
  origin_ = {WrappingAdd(bounds_.left, point.h), WrappingAdd(bounds_.top, point.v)};
}

void KIVDrawer::GetUpdateRect(NRect&) { throw Trellis::WRErrException(kWRErr_BadParameter); }

bool KIVDrawer::KIVToRGBColor(KIVColor color, NRGBColor& rgb) {
  // The tag is tested first, so a packed code is never compared with the named colours below.
  if ((color & kKIVColor_PackedTag) == kKIVColor_PackedTag) {
    rgb = Unpack(color);
    return true;
  }
  switch (color) {
    case kKIVColor_Black: rgb = {0, 0, 0}; return true;
    case kKIVColor_White: rgb = {kHighByte, kHighByte, kHighByte}; return true;
    // Packing and unpacking clears each channel's low byte, so 0xF6F6 becomes 0xF600, the same
    // precision as a packed code gives.
    case kKIVColor_Background: rgb = Unpack(Pack(DrawingPlatform::WindowBackground())); return true;
    case kKIVColor_Shadow:
      rgb = {kShadowIntensity, kShadowIntensity, kShadowIntensity};
      return true;
    case kKIVColor_Red: rgb = {kHighByte, 0, 0}; return true;
    default: return false;
  }
}

void KIVDrawer::SetRGBColor(const NRGBColor& rgb) {
  // `rgb_` keeps all 16 bits of each channel while `color_` keeps 8, so setting the code again
  // later may give a slightly different colour.
  rgb_ = rgb;
  color_ = Pack(rgb);
}

void KIVDrawer::SetKIVColor(KIVColor color) {
  // `rgb_` can be passed directly as the output because a code without a colour leaves it
  // untouched, so the two fields stay in step.
  if (KIVToRGBColor(color, rgb_)) color_ = color;
}

void KIVDrawer::GetThisFontInfo(KIVFont font, KIVFontInfo& info) {
  // GetFontInfo reports on the current font, so the wanted one is put in place for the call. Both
  // changes go through the virtual SetFont, so a subclass sees them.
  const KIVFont saved = font_;
  SetFont(font);
  GetFontInfo(info);
  SetFont(saved);
}

void KIVDrawer::GetFontNameAndSize(bool flag, KIVScript script, int16_t& name, int16_t& size) {
  // Each list has a run of names and then a run of sizes, both with a row for each script.
  static constexpr std::array<KIVScript, 5> kRows = {
      kKIVScript_Roman, kKIVScript_Japanese, kKIVScript_Korean, kKIVScript_TraditionalChinese,
      kKIVScript_SimplifiedChinese};
  constexpr int16_t kFirstNameWithFlag = 2;
  constexpr int16_t kFirstNameWithoutFlag = 12;
  const auto row = std::ranges::find(kRows, script);
  // A script that is not in the table uses the Roman row. Korean is row 2, so with the flag the
  // name is 2 + 2 = 4 and the size is 4 + 5 = 9.
  name = (flag ? kFirstNameWithFlag : kFirstNameWithoutFlag) +
         (row == kRows.end() ? 0 : row - kRows.begin());
  size = name + kRows.size();
}

KIVVEKPort* KIVDrawer::GetVEKPort() {
  // An existing port is returned without asking about the suites again.
  if (vek_port_ || !GraphicsManager::EnsureUsable()) return vek_port_;
  vek_port_ = CreateVEKPort();
  const KIVVEKCalibrationProc calibrate = Runtime().calibration_proc;
  // Calibration runs once for each port made. If creation gives null it is skipped, and the next
  // call tries to create a port again.
  if (vek_port_ && calibrate) calibrate(vek_port_);
  return vek_port_;
}

KIVVEKPort* KIVDrawer::CreateVEKPort() { throw Trellis::WRErrException(kWRErr_BadParameter); }

void KIVDrawer::DrawVEKImage(const KIVVEKImageRecord& image, const KIVFixedMatrix& matrix,
                             int32_t flags) {
  // GetVEKPort comes first in effect: its EnsureUsable call can acquire the suites that DrawImage
  // then tests.
  GraphicsManager::DrawImage(GetVEKPort(), clip_, image, matrix, flags);
}

KIVDrawerContext::KIVDrawerContext(KIVDrawer& drawer)
    : drawer_(drawer), rgb_(drawer.GetRGBColor()), draw_mode_(drawer.GetDrawMode()) {
  drawer.GetFontContext(font_);
}

KIVDrawerContext::~KIVDrawerContext() {
  // The values go back through the setters, so a subclass's SetFont runs again for the font.
  drawer_.SetRGBColor(rgb_);
  drawer_.SetDrawMode(draw_mode_);
  drawer_.RestoreFontContext(font_);
}

DrawerColorKeeper::DrawerColorKeeper(KIVDrawer& drawer)
    : drawer_(drawer), rgb_(drawer.rgb_), color_(drawer.color_), draw_mode_(drawer.draw_mode_) {}

DrawerColorKeeper::~DrawerColorKeeper() {
  // The fields are written directly because SetRGBColor would replace the code with a packed one.
  // The font is not covered here.
  drawer_.rgb_ = rgb_;
  drawer_.color_ = color_;
  drawer_.draw_mode_ = draw_mode_;
}

DrawerClipRgnContext::DrawerClipRgnContext(KIVDrawer& drawer, const NRect& clip)
    : drawer_(drawer), saved_(drawer.GetClipRect()) {
  drawer.SetClipRect(clip);
}
