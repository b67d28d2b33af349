// The drawer's fills, three-dimensional frames and arrows.

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "source/common/drawing/KIVDrawer.h"

namespace {

// A frame lower or narrower than this has only two opposite edges.
constexpr int32_t kMinFrameSide = 3;

struct Line {
  NPoint from;
  NPoint to;
};

// The edges of a rectangle's outermost pixels.
class Edges {
 public:
  explicit Edges(const NRect& rect)
      : left_(rect.left),
        top_(rect.top),
        right_(WrappingSub(rect.right, 1)),
        bottom_(WrappingSub(rect.bottom, 1)) {}

  // `short_by` is what the edge gives up at the top-right or bottom-left corner.
  Line Left(int32_t short_by = 0) const {
    return {{left_, top_}, {left_, WrappingSub(bottom_, short_by)}};
  }
  Line Top(int32_t short_by = 0) const {
    return {{left_, top_}, {WrappingSub(right_, short_by), top_}};
  }
  Line Right(int32_t short_by = 0) const {
    return {{right_, WrappingAdd(top_, short_by)}, {right_, bottom_}};
  }
  Line Bottom(int32_t short_by = 0) const {
    return {{WrappingAdd(left_, short_by), bottom_}, {right_, bottom_}};
  }

 private:
  int32_t left_, top_, right_, bottom_;
};

void Stroke(KIVDrawer& drawer, KIVColor color, std::initializer_list<Line> lines) {
  drawer.SetKIVColor(color);
  for (const Line& line : lines) drawer.DrawLine(line.from, line.to);
}

bool IsLow(const NRect& rect) { return Height(rect) < kMinFrameSide; }
bool IsThin(const NRect& rect) { return IsLow(rect) || Width(rect) < kMinFrameSide; }

void StrokeThinFrame(KIVDrawer& drawer, const NRect& rect, KIVColor upper, KIVColor lower) {
  const Edges edges(rect);
  Stroke(drawer, upper, {IsLow(rect) ? edges.Top() : edges.Left()});
  Stroke(drawer, lower, {IsLow(rect) ? edges.Bottom() : edges.Right()});
}

// The two corners that the colours share go to the lower one.
void StrokeBevel(KIVDrawer& drawer, const NRect& rect, KIVColor upper, KIVColor lower) {
  const Edges edges(rect);
  Stroke(drawer, upper, {edges.Left(1), edges.Top(1)});
  Stroke(drawer, lower, {edges.Right(), edges.Bottom()});
}

// The middle pixel of a span, or the first of two.
int32_t Middle(int32_t start, int32_t length) { return WrappingAdd(start, (length - 1) / 2); }

// Where the tip of an arrow of `size` lines lies in a span, when its lines follow in `direction`.
int32_t Tip(int32_t start, int32_t length, int32_t size, int32_t direction) {
  if (direction == 0) return Middle(start, length);
  const int32_t margin = (length - size) / 2;
  return WrappingAdd(start, direction > 0 ? margin : length - margin - 1);
}

// The first and last of an arrow's `size` lines that lie within the reach; line k lies k steps
// from the tip. An arrow far larger than any window would otherwise take an age to draw.
std::pair<int64_t, int64_t> LinesInReach(const NRect& reach, NPoint tip, NPoint step,
                                         int32_t size) {
  const bool vertical = step.v != 0;
  const int64_t start = vertical ? tip.v : tip.h;
  const int64_t near = (vertical ? reach.top : reach.left) - start;
  const int64_t far = (vertical ? reach.bottom : reach.right) - start;
  const bool forward = (vertical ? step.v : step.h) > 0;
  return {std::max<int64_t>(0, forward ? near : -far),
          std::min<int64_t>(size - 1, forward ? far : -near)};
}

// `step` leads from the tip towards the base.
void DrawArrow(KIVDrawer& drawer, const NRect& rect, NPoint step) {
  const int32_t side = std::min(Width(rect), Height(rect));
  if (side < 1) return;
  const int32_t size = side - side / 2;
  const NPoint tip = {Tip(rect.left, Width(rect), size, step.h),
                      Tip(rect.top, Height(rect), size, step.v)};
  const auto [first, last] = LinesInReach(drawer.GetReach(), tip, step, size);
  for (int64_t line = first; line <= last; ++line) {
    const auto k = static_cast<int32_t>(line);
    const auto end = [&](int32_t across) {
      return NPoint{WrappingAdd(tip.h, step.h != 0 ? k * step.h : across),
                    WrappingAdd(tip.v, step.v != 0 ? k * step.v : across)};
    };
    drawer.DrawLine(end(-k), end(k));
  }
}

}  // namespace

void KIVDrawer::Clear() {
  NRect bounds;
  GetBoundsRect(bounds);
  ClearRect(bounds);
}

void KIVDrawer::ClearRect(const NRect& rect) {
  const DrawerColorKeeper keeper(*this);
  SetKIVColor(kKIVColor_Background);
  FillRect(rect);
}

void KIVDrawer::InvertRect(const NRect& rect) {
  const DrawerColorKeeper keeper(*this);
  SetKIVColor(kKIVColor_Black);
  SetDrawMode(kKIVDrawMode_Invert);
  FillRect(rect);
}

void KIVDrawer::DrawSunkenRect(const NRect& rect) {
  const DrawerColorKeeper keeper(*this);
  if (IsThin(rect)) return StrokeThinFrame(*this, rect, kKIVColor_Shadow, kKIVColor_Light);
  StrokeBevel(*this, rect, kKIVColor_Shadow, kKIVColor_Light);
}

void KIVDrawer::DrawRaisedRect(const NRect& rect) {
  const DrawerColorKeeper keeper(*this);
  if (IsThin(rect)) return StrokeThinFrame(*this, rect, kKIVColor_Light, kKIVColor_Shadow);
  const Edges edges(rect);
  Stroke(*this, kKIVColor_Light, {edges.Left(), edges.Top()});
  Stroke(*this, kKIVColor_Shadow, {edges.Right(1), edges.Bottom(1)});
}

// A raised frame without its top edge.
void KIVDrawer::DrawFixedPaletteRect(const NRect& rect) {
  const DrawerColorKeeper keeper(*this);
  const Edges edges(rect);
  if (IsLow(rect)) return Stroke(*this, kKIVColor_Shadow, {edges.Bottom()});
  if (IsThin(rect)) return StrokeThinFrame(*this, rect, kKIVColor_Light, kKIVColor_Shadow);
  Stroke(*this, kKIVColor_Light, {edges.Left()});
  Stroke(*this, kKIVColor_Shadow, {edges.Right(1), edges.Bottom(1)});
}

void KIVDrawer::DrawEtchedRect(const NRect& rect) {
  if (IsThin(rect)) return DrawSunkenRect(rect);
  const DrawerColorKeeper keeper(*this);
  StrokeBevel(*this, rect, kKIVColor_Shadow, kKIVColor_Light);
  StrokeBevel(*this, Inset(rect, 1, 1), kKIVColor_Light, kKIVColor_Shadow);
}

void KIVDrawer::DrawUpArrow(const NRect& rect) { DrawArrow(*this, rect, {0, 1}); }
void KIVDrawer::DrawDownArrow(const NRect& rect) { DrawArrow(*this, rect, {0, -1}); }
void KIVDrawer::DrawLeftArrow(const NRect& rect) { DrawArrow(*this, rect, {1, 0}); }
void KIVDrawer::DrawRightArrow(const NRect& rect) { DrawArrow(*this, rect, {-1, 0}); }
