#pragma once

#include "kiv/KIVTypes.h"
#include "zel/source/common/ID.h"

// What the toolkit's numeric fields get from the dialog manager.
namespace KIVSpace {

// Units without a counterpart become none, either way.
const ZEL::ID& KIV2ZELUnits(KIVUnits units);
KIVUnits ZEL2KIVUnits(const ZEL::ID& units);

// Gives the toolkit the runtime's default increments, the host's unit texts, and the messages about
// refused numbers unless a client already handles those. Only the first call does anything.
void InstallNumericCallbacks();

}  // namespace KIVSpace
