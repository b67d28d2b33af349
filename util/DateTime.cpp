/*
 * Defines the shared empty stamp and writes a stamp's text unchanged.
 */
#include "util/DateTime.h"

#include <ostream>

namespace Util {

const DateTime DateTime::sEmptyDateTime;

std::wostream& operator<<(std::wostream& stream, const DateTime& stamp) {
  return stream << stamp.text_;
}

}  // namespace Util
