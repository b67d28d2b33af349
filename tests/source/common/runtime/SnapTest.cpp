#include "source/common/runtime/Snap.h"

#include <gtest/gtest.h>

namespace {

TEST(SnapTest, OnlyNearEdgesSnap) {
  const NRect other = {0, 0, 100, 100};
  const struct {
    decltype(&SnapToInside) snap;
    NPoint corner, delta;
  } cases[] = {
      {SnapToOutside, {105, 30}, {4, 0}},   {SnapToOutside, {109, 30}, {0, 0}},
      {SnapToOutside, {105, 3}, {4, 3}},    {SnapToOutside, {105, 200}, {0, 0}},
      {SnapToOutside, {78, -25}, {-2, -4}}, {SnapToInside, {3, 40}, {1, 0}},
      {SnapToInside, {14, 40}, {0, 0}},     {SnapToInside, {70, 85}, {-8, 7}},
      {SnapToInside, {3, 100}, {0, 0}},      // just below, so beside none of its sides
      {SnapToOutside, {105, 108}, {4, 7}},   // 8 below its bottom still counts as beside it
      {SnapToOutside, {105, -28}, {4, -7}},  // and 8 above its top
  };
  for (const auto& [snap, corner, expected] : cases) {
    NPoint best, delta;
    InitSnapTo(best, delta);
    snap(RectAt(corner.h, corner.v, 20, 20), other, best, delta);
    EXPECT_TRUE(delta == expected) << corner.h << ", " << corner.v;
  }
}

}  // namespace
