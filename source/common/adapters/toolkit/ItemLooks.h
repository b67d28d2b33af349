#pragma once

#include "kiv/KIVDialogTypes.h"
#include "zel/source/common/Types.h"

// The dialog manager's font and colour codes as the toolkit's fonts and colours.
namespace KIVSpace {

// The default font for an unknown code. kKIVFont_Script is asked of the host, and throws when the
// host has no Unicode suite.
ZEL::FontRef ToToolkitFont(KIVFont font);

// Black for anything but a palette index.
ZELRGBColor ToToolkitColor(KIVColor color);

}  // namespace KIVSpace
