#pragma once

#include "tests/support/GuiSession.h"
#include "tests/support/HostedTest.h"

// The stand-in host with a display. GuiSession comes first because a host initialises GTK before
// it loads the library. Gui.h has the user's actions and the means to look at their result.
class GuiTest : protected GuiSession, public HostedTest {};
