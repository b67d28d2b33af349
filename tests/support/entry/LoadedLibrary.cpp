/*
 * Has the host load KIV from the file KIV_LIBRARY names.
 */
#include "tests/support/entry/Library.h"

WRPlugin& AddLibrary(KIVHost::Host& host) { return host.Load(KIV_LIBRARY); }
