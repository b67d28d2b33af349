/*
 * Counts milliseconds on the steady clock, which setting the system time cannot move.
 */
#include <chrono>

#include "source/common/runtime/KIVPlatformUtils.h"

uint64_t KIVPlatformUtils::Milliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
