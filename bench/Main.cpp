/*
 * Runs the checks that static objects have registered, between the library's startup and its
 * shutdown, and exits with success only if RunRatios returns true.
 */
#include <cstdlib>

#include "bench/Ratio.h"
#include "bench/Session.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/entry/Library.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

  PrivateDisplay::ForGtk();
  KIVHost::Host host;
  WRPlugin& kiv = AddLibrary(host);
  if (host.Startup(kiv) != kWRErr_None) return EXIT_FAILURE;
  const bool all_met = Bench::RunRatios();
  host.Shutdown(kiv);
  return all_met ? EXIT_SUCCESS : EXIT_FAILURE;
}
