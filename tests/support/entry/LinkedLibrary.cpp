/*
 * Gives the host the linked-in entry point un_main directly.
 */
#include "kiv/KIVExports.h"
#include "tests/support/entry/Library.h"

WRPlugin& AddLibrary(KIVHost::Host& host) { return host.AddPlugin("/plug-ins/libkiv.so", un_main); }
