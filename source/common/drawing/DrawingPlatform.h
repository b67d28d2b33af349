#pragma once

#include "source/common/drawing/KIVDrawer.h"
#include "source/common/drawing/KIVIcon.h"
#include "source/common/drawing/KIVImage.h"

// What drawing asks of the platform layer, which defines these.
namespace DrawingPlatform {

OwnedRef<KIVDrawer> NewDrawer(GtkWidget* widget, const NRect& bounds, KIVFont font, bool flag);
OwnedRef<KIVImage> NewImage();
OwnedRef<KIVIcon> NewIcon();

// The colour of an empty window.
NRGBColor WindowBackground();

}  // namespace DrawingPlatform
