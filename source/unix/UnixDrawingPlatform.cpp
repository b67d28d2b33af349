/*
 * Makes the Unix drawer, image and icon for callers that see only the base types, and reads the
 * theme's background colour from a temporary window that is never shown.
 */
#include "source/common/drawing/DrawingPlatform.h"
#include "source/unix/UnixDrawer.h"
#include "source/unix/UnixIcon.h"
#include "source/unix/UnixImage.h"

namespace DrawingPlatform {

OwnedRef<KIVDrawer> NewDrawer(GtkWidget* widget, const NRect& bounds, KIVFont font, bool flag) {
  return OwnedRef<KIVDrawer>(new UnixDrawer(widget, bounds, font, flag));
}

OwnedRef<KIVImage> NewImage() { return OwnedRef<KIVImage>(new UnixImage); }

OwnedRef<KIVIcon> NewIcon() { return OwnedRef<KIVIcon>(new UnixIcon); }

NRGBColor WindowBackground() {
  // Only a realised window has the theme's style.
  GtkWidget* const window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_widget_realize(window);
  // The style belongs to the window, so the colour is copied out before the window is destroyed.
  const GdkColor background = gtk_widget_get_style(window)->bg[GTK_STATE_NORMAL];
  gtk_widget_destroy(window);
  return {background.red, background.green, background.blue};
}

}  // namespace DrawingPlatform
