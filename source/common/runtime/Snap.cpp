#include "source/common/runtime/Snap.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int32_t kOutsideThreshold = 8;
constexpr int32_t kInsideThreshold = 12;
constexpr int64_t kGap = 1;  // between windows side by side
constexpr int16_t kMaxInsideMargin = 2;

// Both windows along one axis, and the snap found on it so far.
struct Axis {
  // True when this is the nearest snap so far.
  bool Snap(int64_t difference, int32_t threshold) const {
    const int32_t offset = static_cast<int16_t>(difference);
    const int32_t distance = std::abs(offset);
    if (distance >= threshold || distance >= best) return false;
    best = distance;
    delta = offset;
    return true;
  }

  int64_t start, end;
  int64_t other_start, other_end;
  int32_t& best;
  int32_t& delta;
};

Axis Horizontal(const NRect& moving, const NRect& other, NPoint& best, NPoint& delta) {
  return {moving.left, moving.right, other.left, other.right, best.h, delta.h};
}

Axis Vertical(const NRect& moving, const NRect& other, NPoint& best, NPoint& delta) {
  return {moving.top, moving.bottom, other.top, other.bottom, best.v, delta.v};
}

void SnapBeside(const Axis& along, const Axis& across) {
  if (across.start - kOutsideThreshold > across.other_end) return;
  if (across.end + kOutsideThreshold < across.other_start) return;
  for (int64_t gap : {along.start - along.other_end - kGap, along.end - along.other_start + kGap}) {
    if (!along.Snap(gap, kOutsideThreshold)) continue;
    across.Snap(across.start - across.other_start, kOutsideThreshold);
    across.Snap(across.end - across.other_end, kOutsideThreshold);
  }
}

void SnapWithin(const Axis& along, const Axis& across, int32_t margin) {
  if (across.start >= across.other_end || across.end <= across.other_start) return;
  along.Snap(along.start - (along.other_start + margin), kInsideThreshold);
  along.Snap(along.end - (along.other_end - margin), kInsideThreshold);
}

}  // namespace

void InitSnapTo(NPoint& best, NPoint& delta) {
  best = {INT16_MAX, INT16_MAX};
  delta = {};
}

void SnapToOutside(const NRect& moving, const NRect& other, NPoint& best, NPoint& delta) {
  const Axis h = Horizontal(moving, other, best, delta);
  const Axis v = Vertical(moving, other, best, delta);
  SnapBeside(h, v);
  SnapBeside(v, h);
}

void SnapToInside(const NRect& moving, const NRect& container, NPoint& best, NPoint& delta) {
  const auto spare = static_cast<int16_t>(WrappingSub(Width(container), Width(moving)) / 2);
  const int32_t margin = std::clamp<int16_t>(spare, 0, kMaxInsideMargin);
  const Axis h = Horizontal(moving, container, best, delta);
  const Axis v = Vertical(moving, container, best, delta);
  SnapWithin(h, v, margin);
  SnapWithin(v, h, margin);
}
