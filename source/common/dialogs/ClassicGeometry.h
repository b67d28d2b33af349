#pragma once

#include <algorithm>

#include "util/Geometry.h"

// The classic model counts all four edges of a rectangle as part of it.

constexpr bool ContainsWithEdges(const NRect& rect, const NPoint& point) {
  return point.h >= rect.left && point.h <= rect.right && point.v >= rect.top &&
         point.v <= rect.bottom;
}

constexpr bool Meet(const NRect& a, const NRect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// All zero when the two do not meet.
constexpr NRect Intersect(const NRect& a, const NRect& b) {
  if (!Meet(a, b)) return {};
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

constexpr NRect Union(const NRect& a, const NRect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

constexpr NPoint Offset(const NPoint& point, int32_t dh, int32_t dv) {
  return {WrappingAdd(point.h, dh), WrappingAdd(point.v, dv)};
}

constexpr NPoint SizeOf(const NRect& rect) { return {Width(rect), Height(rect)}; }
