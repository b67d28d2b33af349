#pragma once

namespace KIVHost {

// Whether a top-level window is shown that a user can see and close. GTK shows pop-up windows of
// its own that no user closes: the first drag leaves one at (-100, -100) for good.
bool IsAnyWindowOpen();

}  // namespace KIVHost
