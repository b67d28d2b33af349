#include "zel/source/unix/UnixEnvironment.h"

#include "zel/source/unix/GLibHolders.h"

namespace ZEL {
namespace {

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

}  // namespace ZEL
