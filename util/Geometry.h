#pragma once

#include <cstdint>

#include "kiv/KIVTypes.h"

// The C interface's own records, so that they cross it uncopied.
using NRect = KIVRect;
using NPoint = KIVPoint;
using NFixed = KIVFixed;

// Coordinates come from clients, so their arithmetic wraps instead of overflowing.
constexpr int32_t WrappingAdd(int32_t a, int32_t b) { return static_cast<int32_t>(int64_t{a} + b); }
constexpr int32_t WrappingSub(int32_t a, int32_t b) { return static_cast<int32_t>(int64_t{a} - b); }

constexpr bool operator==(const NPoint& a, const NPoint& b) { return a.h == b.h && a.v == b.v; }

constexpr bool operator==(const NRect& a, const NRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

constexpr int32_t Width(const NRect& rect) { return WrappingSub(rect.right, rect.left); }
constexpr int32_t Height(const NRect& rect) { return WrappingSub(rect.bottom, rect.top); }

constexpr NRect RectAt(int32_t left, int32_t top, int32_t width, int32_t height) {
  return {left, top, WrappingAdd(left, width), WrappingAdd(top, height)};
}

constexpr NRect Offset(const NRect& rect, int32_t dh, int32_t dv) {
  return RectAt(WrappingAdd(rect.left, dh), WrappingAdd(rect.top, dv), Width(rect), Height(rect));
}

// Negative amounts make the rectangle larger.
constexpr NRect Inset(const NRect& rect, int32_t dh, int32_t dv) {
  return {WrappingAdd(rect.left, dh), WrappingAdd(rect.top, dv), WrappingSub(rect.right, dh),
          WrappingSub(rect.bottom, dv)};
}

// The right and bottom edges lie outside.
constexpr bool Contains(const NRect& rect, const NPoint& point) {
  return point.h >= rect.left && point.h < rect.right && point.v >= rect.top &&
         point.v < rect.bottom;
}
