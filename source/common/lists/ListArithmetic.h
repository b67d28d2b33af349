#pragma once

#include "source/common/dialogs/ClassicGeometry.h"
#include "util/Saturate.h"

// The sizes of rows come from clients, so what is computed from them stops at the limits of the
// type instead of overflowing.

constexpr int32_t Plus(int32_t a, int32_t b) { return Util::Saturate<int32_t>(int64_t{a} + b); }
constexpr int32_t Minus(int32_t a, int32_t b) { return Util::Saturate<int32_t>(int64_t{a} - b); }
constexpr int32_t Times(int32_t a, int32_t b) { return Util::Saturate<int32_t>(int64_t{a} * b); }
// The divisor must not be 0.
constexpr int32_t Quotient(int32_t a, int32_t b) { return Util::Saturate<int32_t>(int64_t{a} / b); }
constexpr int32_t Remainder(int32_t a, int32_t b) { return static_cast<int32_t>(int64_t{a} % b); }

constexpr int32_t RoundDown(int32_t value, int32_t step) { return value - Remainder(value, step); }

constexpr NPoint Plus(const NPoint& a, const NPoint& b) { return Offset(a, b.h, b.v); }
constexpr NPoint Minus(const NPoint& a, const NPoint& b) {
  return {WrappingSub(a.h, b.h), WrappingSub(a.v, b.v)};
}
constexpr NRect Plus(const NRect& rect, const NPoint& by) { return Offset(rect, by.h, by.v); }
constexpr NRect Minus(const NRect& rect, const NPoint& by) {
  return Plus(rect, Minus(NPoint{}, by));
}

// Moves each edge by its own amount.
constexpr NRect MoveEdges(const NRect& rect, const NRect& by) {
  return {Plus(rect.left, by.left), Plus(rect.top, by.top), Plus(rect.right, by.right),
          Plus(rect.bottom, by.bottom)};
}
