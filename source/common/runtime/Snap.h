#pragma once

#include "util/Geometry.h"

// Snapping of a moving window to nearby edges. `best` holds, for each axis, the smallest distance
// found so far, and `delta` what to subtract from the window's position to snap it.

void InitSnapTo(NPoint& best, NPoint& delta);

// Puts the window beside another one, and lines up their corners when those are near too.
void SnapToOutside(const NRect& moving, const NRect& other, NPoint& best, NPoint& delta);

// Puts the window just inside the edges of a container.
void SnapToInside(const NRect& moving, const NRect& container, NPoint& best, NPoint& delta);
