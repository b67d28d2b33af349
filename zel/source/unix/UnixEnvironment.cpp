/*
 * Remembers one window weakly and keeps the host's font as object data on it, so the window has to
 * be set before the font, and a new window starts without the old one's font.
 */
#include "zel/source/unix/UnixEnvironment.h"

#include "zel/source/unix/GLibHolders.h"

namespace ZEL {
namespace {

constexpr char kHostFontKey[] = "kivJSPangoFontDesc";

WeakObject<GtkWindow> sAppWindow;

}  // namespace

GtkWindow* UnixEnvironment::SetAppWindow(GtkWindow* window) {
  sAppWindow.reset(window);
  return window;
}

GtkWindow* UnixEnvironment::GetAppWindow() { return sAppWindow.get(); }

void* UnixEnvironment::GetAppWindowData(const char* key) {
  GtkWindow* window = GetAppWindow();
  return window ? g_object_get_data(G_OBJECT(window), key) : nullptr;
}

void UnixEnvironment::SetHostFont(void* description) {
  // Without a window the description is dropped, not saved for later.
  if (GtkWindow* window = GetAppWindow())
    g_object_set_data(G_OBJECT(window), kHostFontKey, description);
}

void* UnixEnvironment::GetHostFont() { return GetAppWindowData(kHostFontKey); }

}  // namespace ZEL
