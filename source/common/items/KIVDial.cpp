/*
 * Paints a round dial and turns pointer positions into its value. Drawing goes to an offscreen
 * image first, where a Painter lays down the face, the hub, the sector outside the range, the
 * needle and the marker, each over the one before. Tracking measures the pointer's angle
 * clockwise, turns it into the counterclockwise angle that the value uses, and fits that into the
 * range. The number of turns is worked out while tracking, kept in the dial, and written beside
 * the face by the next drawing.
 */
#include "source/common/items/KIVDial.h"

#include <cmath>

#include "source/common/dialogs/ClassicGeometry.h"
#include "source/common/dialogs/KIVTracker.h"
#include "source/common/drawing/KIVImage.h"
#include "source/common/items/FixedMath.h"
#include "source/common/runtime/KIV.h"
#include "util/Saturate.h"

namespace {

constexpr int32_t kFullTurn = 360;
constexpr int32_t kQuarterTurn = 90;
// A range from 0 to this is a whole circle already.
constexpr int32_t kLastDegree = 359;
// From here on the gap of a partial dial that starts at 0 belongs to its minimum.
constexpr float kNearFullTurn = 330;

// Room below a multi-turn dial, and the place of its count.
constexpr int32_t kTurnsLabelHeight = 10;
constexpr NPoint kTurnsLabelPosition = {17, 44};

constexpr NRGBColor kIconInk = {0x8400, 0x8400, 0x8400};
constexpr NRGBColor kIconOutOfRange = {0xC100, 0xC100, 0xC100};

// Pointer events that would change the value are taken in turns, by all dials together.
bool sSkipNextEvent = false;

// Halves go towards plus infinity: 2.5 becomes 3, and -2.5 becomes -2.
int32_t ToPixels(NFixed distance) {
  return Util::Saturate<int32_t>(std::floor(KIVFix2X(distance) + 0.5));
}

NRect SquareAround(NPoint center, int32_t before, int32_t after) {
  const NPoint corner = Offset(center, -before, -before);
  return RectAt(corner.h, corner.v, before + after, before + after);
}

}  // namespace

// Paints one dial into an offscreen drawer.
class KIVDial::Painter {
 public:
  Painter(KIVDial& dial, KIVDrawer& drawer, Face face)
      : dial_(dial), drawer_(drawer), plain_(face == Face::kPlain), circle_(dial.LocalRect()) {}

  void Paint(int32_t label_height) {
    // The face comes before the circle grows, so with the icon only the later parts move: the hub,
    // taken from the circle's middle, sits half the label height lower.
    PaintFace();
    if (!plain_) circle_.bottom = WrappingAdd(circle_.bottom, label_height);
    PaintHub();
    // The gap has to precede the needle, which it would partly cover when the value rests at an
    // end of the range.
    if (std::abs(dial_.GetMaxFloatValue() - dial_.GetMinFloatValue()) < kLastDegree) PaintGap();
    UseInk();
    if (plain_) PaintRim();
    drawer_.DrawLine(center_, PointAt(dial_.GetFloatValue(), 0));
    PaintMarker();
  }

 private:
  void UseInk() {
    plain_ ? drawer_.SetKIVColor(kKIVColor_Foreground) : drawer_.SetRGBColor(kIconInk);
  }

  NPoint PointAt(float degrees, int32_t inset) const {
    NPoint point = {};
    AngleToPoint(KIVX2Fix(degrees), Inset(circle_, inset, inset), center_, &point);
    return point;
  }

  void PaintFace() {
    if (!dial_.IsEnabled()) drawer_.SetKIVColor(kKIVColor_Disabled);
    drawer_.ClearRect(circle_);
    if (plain_) {
      drawer_.SetKIVColor(kKIVColor_Background);
      drawer_.FillRect(circle_);
    } else {
      drawer_.DrawIconCentered(Runtime().GetPicture(KIV::kPicture_DialFace), circle_);
    }
    if (plain_ && dial_.IsEnabled()) {
      drawer_.SetKIVColor(kKIVColor_White);
      drawer_.FillOval(circle_);
    }
    UseInk();
  }

  void PaintHub() {
    // The gap, the needle and the marker are all placed from this centre, so it must be set before
    // they are painted.
    center_ = Offset(NPoint{circle_.left, circle_.top}, Width(circle_) / 2, Height(circle_) / 2);
    drawer_.FillRect(SquareAround(center_, plain_ ? 1 : 2, 1));
    // The icon's hub is three pixels wide and reaches two pixels back from the centre. Moving up
    // and left by one puts the centre on its middle pixel.
    if (!plain_) center_ = Offset(center_, -1, -1);
  }

  // The sector that the range leaves out.
  void PaintGap() {
    plain_ ? drawer_.SetKIVColor(kKIVColor_Background) : drawer_.SetRGBColor(kIconOutOfRange);
    const float min = dial_.GetMinFloatValue();
    const float max = dial_.GetMaxFloatValue();
    // The start turns a minimum counted counterclockwise from three o'clock into an angle
    // clockwise from twelve. For a range of 0 to 270 the pie starts at 90 - 0 = 90 and spans 360 -
    // 270 = 90 degrees, from three o'clock down to six.
    drawer_.DrawPie({circle_, PointAt(max, 0), PointAt(min, 0),
                     Util::Saturate<int32_t>(kQuarterTurn - min),
                     Util::Saturate<int32_t>(kFullTurn - (max - min))});
  }

  void PaintRim() {
    constexpr int32_t kRimWidth = 2;
    // The old width is put back afterwards, so that the needle is not drawn with the rim's.
    const int32_t line_width = drawer_.GetLineWidth();
    drawer_.SetLineWidth(kRimWidth);
    drawer_.DrawOval(circle_);
    drawer_.SetLineWidth(line_width);
  }

  // An arrowhead: a small sector on either side of the needle.
  void PaintMarker() {
    constexpr int32_t kTipInset = 2;
    constexpr int32_t kTipBarbInset = 11;
    constexpr int32_t kCenterBarbInset = 10;
    constexpr int32_t kRadius = 6;
    constexpr int32_t kArc = 45;
    constexpr float kStart = 67;
    constexpr int32_t kSpread = 15;
    constexpr int32_t kSpreadSteps = 3;

    const float value = dial_.GetFloatValue();
    // The spread varies with the value: at 90 it is 15 + 91 % 3 = 16 degrees. The sum is made in
    // 64 bits because adding one to a saturated value would overflow 32.
    const auto spread =
        static_cast<float>(kSpread + (int64_t{Util::Saturate<int32_t>(value)} + 1) % kSpreadSteps);
    if (dial_.GetItemStyle() == kStyle_ArrowAtTip) {
      drawer_.DrawPie({SquareAround(PointAt(value, kTipInset), kRadius, kRadius),
                       PointAt(value + spread, kTipBarbInset),
                       PointAt(value - spread, kTipBarbInset),
                       Util::Saturate<int32_t>(-value - kStart), -kArc});
    } else if (dial_.GetItemStyle() == kStyle_ArrowAtCenter) {
      drawer_.DrawPie({SquareAround(center_, kRadius, kRadius),
                       PointAt(value - spread, kCenterBarbInset),
                       PointAt(value + spread, kCenterBarbInset),
                       Util::Saturate<int32_t>(kStart - value), kArc});
    }
  }

  KIVDial& dial_;
  KIVDrawer& drawer_;
  const bool plain_;
  NRect circle_;
  NPoint center_ = {};
};

void KIVDial::DrawDial(KIVDrawer& drawer, Face face) {
  const ZEL::InUse keep(this);
  const int32_t label_height =
      GetMaxFloatValue() - GetMinFloatValue() > kFullTurn ? kTurnsLabelHeight : 0;
  // The plain dial gets its room for the count by a taller image. With the icon the image keeps
  // the item's size.
  const NPoint size = Offset(SizeOf(LocalRect()), 0, face == Face::kPlain ? label_height : 0);
  const OwnedRef<KIVImage> image = KIVImage::CreateOffscreen(size.h, size.v);
  Painter(*this, Trellis::Required(image->BeginKIVDrawer()), face).Paint(label_height);
  image->EndKIVDrawer();
  drawer.DrawKIVImage(image.get(), {0, 0});

  KIVUIString label;
  // The count appears only after at least one full turn, and only if it can be written as text.
  if (turns_ > 0 && FloatToText(static_cast<float>(turns_), label, false)) {
    drawer.DrawText(label, kTurnsLabelPosition);
  }
}

void KIVDial::PointToAngle(const NRect& rect, NPoint point, int16_t* angle) {
  constexpr double kDegreesPerRadian = 180 / 3.1416;
  // Makes up for that short pi, so that the four axes give whole degrees.
  constexpr double kSlack = 0.001;
  const double across = point.h - (static_cast<double>(rect.left) + rect.right) / 2;
  const double down = point.v - (static_cast<double>(rect.top) + rect.bottom) / 2;
  // Vertical coordinates grow downwards, hence the negated `down`, and subtracting from a full
  // turn makes the angle clockwise. Straight below the centre atan2 gives just under -90 degrees,
  // the sum of nearly 450 is folded back by a turn, and the slack lifts 89.9998 over 90 before the
  // fraction is cut off.
  const double degrees = kFullTurn - std::atan2(-down, across) * kDegreesPerRadian;
  *angle = static_cast<int16_t>((degrees >= kFullTurn ? degrees - kFullTurn : degrees) + kSlack);
}

void KIVDial::AngleToPoint(NFixed angle, const NRect& rect, NPoint center, NPoint* point) {
  const int32_t radius = Width(rect) / 2;
  const NFixed quarter = KIVX2Fix(kQuarterTurn);
  // Multiples of a quarter turn get exact offsets, with no sine or cosine to round.
  if (angle % quarter == 0) {
    constexpr NPoint kAxes[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    // The unsigned cast keeps the index valid for negative angles: -90 gives -1, which is 3 modulo
    // 4, the axis that points down.
    const NPoint axis = kAxes[static_cast<uint32_t>(angle / quarter) % std::size(kAxes)];
    *point = Offset(center, axis.h * radius, axis.v * radius);
    return;
  }
  NFixedPoint offset = {};
  // Converting is a mere scaling, so it works on the raw fixed-point number: 45 degrees is
  // 2949120, which becomes 51471, or about 0.785 radians.
  const auto radians = static_cast<NFixed>(DegreeToRadian(static_cast<float>(angle)));
  FixedPointLengthAngle(KIVX2Fix(radius), radians, &offset);
  *point = Offset(center, ToPixels(offset.h), -ToPixels(offset.v));
}

bool KIVDial::Track(KIVTracker& tracker) {
  switch (tracker.GetAction()) {
    case kKIVAction_KeyStroke: return TrackArrowKey(tracker, 1);
    case kKIVAction_ButtonDown:
    case kKIVAction_Drag: return TrackPointer(tracker.GetPoint());
    default: return false;
  }
}

bool KIVDial::TrackPointer(NPoint point) {
  int16_t clockwise = 0;
  PointToAngle(LocalRect(), point, &clockwise);
  // Three o'clock is 0 clockwise and so becomes 360 here, not 0. The two range functions have to
  // fold it back.
  const auto pointed = static_cast<float>(kFullTurn - clockwise);
  // The flag ends up true exactly when this event is to be handled. The next event that differs
  // from the value clears it and is ignored, and an event at the present value clears it too.
  sSkipNextEvent = pointed != GetFloatValue() && !sSkipNextEvent;
  if (!sSkipNextEvent) return false;

  const float span = std::abs(GetMinFloatValue() - GetMaxFloatValue());
  // A span of exactly 359 is a whole circle without a gap, but its turns are not counted.
  const NFixed angle = KIVX2Fix(span < kLastDegree ? WithinPartialRange(pointed)
                                                   : WithinTurns(pointed, span > kLastDegree));
  if (angle != GetFixedValue()) {
    SetFixedValue(angle);
    Invalidate();
  }
  return true;
}

// In the gap, a needle that rests at one end stays there instead of jumping to the other.
float KIVDial::WithinPartialRange(float angle) {
  const float min = GetMinFloatValue();
  const float max = GetMaxFloatValue();
  // With a range of 0 to 270, pointing at 300 means the maximum, while 350 lies past 330 and means
  // the minimum.
  const bool wraps_to_zero = min == 0 && angle > std::max(std::trunc(max), kNearFullTurn);
  if (angle <= min || wraps_to_zero) return GetFloatValue() == max ? max : min;
  if (angle >= max) return GetFloatValue() == min ? min : max;
  return angle;
}

float KIVDial::WithinTurns(float angle, bool counts_turns) {
  if (counts_turns) {
    const bool at_end = GetFloatValue() >= GetMaxFloatValue();
    // With a range of 0 to 1080 and a value of 400, 400 / 359 gives one turn, so pointing at 90
    // yields 450. A needle already at the maximum starts again from the minimum, wherever the
    // pointer is.
    turns_ = at_end ? 0 : Util::Saturate<int32_t>(GetFloatValue()) / kLastDegree;
    angle =
        at_end ? std::trunc(GetMinFloatValue()) : angle + static_cast<float>(turns_) * kFullTurn;
  }
  // One turn is enough to bring the angle into a range that starts below zero: for -180 to 179,
  // pointing at 270 becomes -90.
  if (angle > GetMaxFloatValue()) return angle - kFullTurn;
  return angle < GetMinFloatValue() ? angle + kFullTurn : angle;
}
