#pragma once

// Fixed-point geometry for the dial. Conversions from a double round half away from zero and stop
// at the ends of the range.

#include "util/Geometry.h"

// A number with 30 fraction bits.
using NFract = int32_t;

struct NFixedPoint {
  NFixed h;
  NFixed v;
};

double KIVFrac2X(NFract value);
NFract KIVX2Frac(double value);
double KIVFix2X(NFixed value);
NFixed KIVX2Fix(double value);

// The product has the format of `a`, which may also be an NFixed.
NFract KIVFracMul(NFract a, NFract b);
inline constexpr auto& FractMul = KIVFracMul;

// Angles are in radians.
NFract KIVFracCos(NFixed angle);
NFract KIVFracSin(NFixed angle);
inline constexpr auto& FixedCos2Fract = KIVFracCos;
inline constexpr auto& FixedSin2Fract = KIVFracSin;
void FixedPointLengthAngle(NFixed length, NFixed angle, NFixedPoint* point);

float DegreeToRadian(float degrees);
float RadianToDegree(float radians);
