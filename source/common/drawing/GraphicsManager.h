#pragma once

#include "kiv/KIVDrawingTypes.h"
#include "util/Geometry.h"

// The host's optional graphics manager, through whichever of its suites the host offers.
namespace GraphicsManager {

// Whether a port can be had. The first miss of the process makes the runtime acquire the suites.
bool EnsureUsable();

// Whether the host has published enough of the suites to make a port. Nothing is acquired.
bool IsOffered();

// Only the low 16 bits of each distance count.
KIVFixedMatrix Translation(int32_t dh, int32_t dv);

void Translate(KIVVEKPort* port, int32_t dh, int32_t dv);

// Does nothing when the host has no suite that draws.
void DrawImage(KIVVEKPort* port, const NRect& clip, const KIVVEKImageRecord& image,
               const KIVFixedMatrix& matrix, int32_t flags);

}  // namespace GraphicsManager
