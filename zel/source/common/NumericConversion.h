#pragma once

// How a NumericValue reads and shows text.

#include <cstdint>
#include <optional>
#include <string>

#include "zel/source/common/ID.h"

namespace ZEL {

inline constexpr float kPointsPerInch = 72;
inline constexpr float kPointsPerPica = 12;

inline constexpr int kFramesPerSecond = 30;
inline constexpr int kFramesPerMinute = 60 * kFramesPerSecond;
inline constexpr int kFramesPerHour = 60 * kFramesPerMinute;

// What a text means in a field of these units; nothing when it is no number. A blank text is 0. A
// percentage in a field of lengths is taken of `current`.
std::optional<float> StringToValue(const std::wstring& text, const ID& units, float current);

// The value in the units, with at most `precision` decimals and the units' suffix.
std::wstring ValueToString(float value, const ID& units, int32_t precision);

// Rounds half away from zero, with a slight bias so that a half that fell short still counts.
float RoundToWhole(float value);

}  // namespace ZEL
