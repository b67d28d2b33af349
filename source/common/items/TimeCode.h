#pragma once

#include <optional>
#include <string>
#include <string_view>

// A count of frames as hours, minutes, seconds and frames. The rate 29.97 is counted at 30 in
// drop-frame form; every other rate by its whole part.
namespace TimeCode {

// "+hh:mm:ss:ff", with ";" in drop-frame form.
std::string Format(float frames, float frames_per_second);

// Reads up to four fields separated by any of ":;.,", or up to eight digits packed as hhmmssff.
std::optional<float> Parse(std::string_view text, float frames_per_second);

// How many frames one unit counts in the field that `rest`, the end of a time code, begins in.
float FramesInFieldAt(std::string_view rest, float frames_per_second);

}  // namespace TimeCode
