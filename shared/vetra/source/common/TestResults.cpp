#include "shared/vetra/source/common/TestResults.h"

namespace Vetra {
namespace {

// The harness has no clock on this platform.
unsigned long GetSystemTicks() { return 0; }

}  // namespace

void TestRecord::Start() { start_ticks_ = GetSystemTicks(); }

void TestRecord::Stop() { stop_ticks_ = GetSystemTicks(); }

}  // namespace Vetra
