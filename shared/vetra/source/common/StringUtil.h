#pragma once

#include <string>

namespace Vetra::StringUtil {

inline std::string NumToString(long number) { return std::to_string(number); }
inline std::string NumToString(unsigned long number) { return std::to_string(number); }
// Fixed notation with six digits after the point.
inline std::string NumToString(double number) { return std::to_string(number); }

// " (file line 12)", as it ends a message.
inline std::string LocationToString(const std::string& file, long line) {
  return " (" + file + " line " + NumToString(line) + ")";
}

// Paths are reported whole on this platform.
inline void StripPath(std::string&) {}

}  // namespace Vetra::StringUtil
