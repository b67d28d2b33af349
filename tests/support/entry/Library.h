#pragma once

#include "host/library/Host.h"

// Gives the host KIV as a plug-in: the built file or the objects linked into this program,
// depending on the kind of test program.
WRPlugin& AddLibrary(KIVHost::Host& host);
