/*
 * Products, sines and cosines are calculated as doubles and then converted back to fixed point,
 * with rounding and saturation at that last step.
 */
#include "source/common/items/FixedMath.h"

#include <cmath>

#include "util/Saturate.h"

namespace {

constexpr double kFractOne = 1 << 30;
constexpr double kFixedOne = 1 << 16;
constexpr float kPi = 3.1415927f;
constexpr float kHalfTurn = 180;

}  // namespace

double KIVFrac2X(NFract value) { return value / kFractOne; }
NFract KIVX2Frac(double value) { return Util::Saturate<NFract>(std::round(value * kFractOne)); }
double KIVFix2X(NFixed value) { return value / kFixedOne; }
NFixed KIVX2Fix(double value) { return Util::Saturate<NFixed>(std::round(value * kFixedOne)); }

// The scale of `b` cancels out, so the result keeps that of `a`: 1.5 as an NFixed is 98304, and
// times one half, 536870912 as an NFract, it gives 49152, which is 0.75 as an NFixed.
NFract KIVFracMul(NFract a, NFract b) { return KIVX2Frac(KIVFrac2X(a) * KIVFrac2X(b)); }

NFract KIVFracCos(NFixed angle) { return KIVX2Frac(std::cos(KIVFix2X(angle))); }
NFract KIVFracSin(NFixed angle) { return KIVX2Frac(std::sin(KIVFix2X(angle))); }

void FixedPointLengthAngle(NFixed length, NFixed angle, NFixedPoint* point) {
  *point = {FractMul(length, FixedCos2Fract(angle)), FractMul(length, FixedSin2Fract(angle))};
}

float DegreeToRadian(float degrees) { return degrees * kPi / kHalfTurn; }
float RadianToDegree(float radians) { return radians * kHalfTurn / kPi; }
