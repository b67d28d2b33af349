#pragma once

#include <string>

#include "kiv/KIVTypes.h"
#include "source/common/runtime/KIVUIString.h"

// What formatting and parsing both need to know of the units. Every code is an actual one.
namespace NumericText {

inline constexpr float kPointsPerPica = 12;

// A value held in points, in the units that are shown. Picas stay in points.
float ShownValue(float points, KIVUnits units);

// The host's text to append to a number; empty for units that have none. It comes in the form
// needed where the host has it so.
KIVUIString Suffix(KIVUnits units, TextForm needed);

// What stands between the picas and the points of a length. Never empty.
std::string PicaSeparator();

// The text in multibyte form. Where the host cannot convert, ASCII is kept and the rest turns "?".
std::string MultibyteEquivalent(const KIVUIString& text);

}  // namespace NumericText
