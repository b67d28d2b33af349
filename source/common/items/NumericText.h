#pragma once

#include <cstdint>

#include "kiv/KIVTypes.h"
#include "source/common/runtime/KIVUIString.h"

// Numbers as text with units, and back. Lengths are held in points whatever unit is shown. Unit
// words, suffixes, the decimal point and the frame rate are the runtime's.
namespace NumericText {

// Formats a value with at most `precision` decimals. The text is UTF-16 when its suffix is.
void ValueToString(float value, KIVUIString& text, KIVUnits units, int32_t precision,
                   bool show_units);
// The same for a caller that needs the text in one form. Where the host cannot convert, the text
// is in that form, with a suffix only where the host has one in that form too.
void ValueToString(float value, KIVUIString& text, KIVUnits units, int32_t precision,
                   bool show_units, TextForm needed);

// Reads what a user typed into a field of the given units: a number, with a unit word where
// allowed, or two of them joined by + - * /. A percentage is taken of `current_value`. Blank text
// is 0. On failure nothing is written. `percentage_change` may be null.
bool StringToValue(const KIVUIString& text, float& value, float current_value, KIVUnits units,
                   bool allow_units, bool allow_math, bool allow_percent_of_current,
                   bool* percentage_change);

// Reads one operand, leaving it in the units that were typed (none when there were none). With a
// null `end` it must fill the text; otherwise `end` receives where it stops. Hexadecimal and time
// code, which either units argument selects, leave `parsed_units` alone.
bool ParseValue(const char* text, float& value, KIVUnits& parsed_units, KIVUnits default_units,
                bool allow_units, bool same_units_only, const char** end, bool* percentage_change);

// Reads one operand, or two joined by an operator.
bool ParseMathValue(const char* text, float& value, KIVUnits& parsed_units, KIVUnits default_units,
                    bool allow_units, bool same_units_only, bool* percentage_change);

// The units of the unit word that starts the text, or none. `end` is as for ParseValue.
KIVUnits CheckUnitString(const char* text, const char** end, bool same_units_only, KIVUnits units);

// The value in points; a percentage as a fraction. Application units are not resolved.
float ConvertUnits(float value, KIVUnits units);

// The units that an application-defined code stands for; any other code itself.
KIVUnits ActualUnits(KIVUnits units);

// True for the lengths.
bool UsuallyShowsUnits(KIVUnits units);

// Rewrites a number typed in full-width characters as ASCII. Any other text is left as it is.
void DBCSNumericToSBCSNumeric(char* text, int16_t script);

}  // namespace NumericText
