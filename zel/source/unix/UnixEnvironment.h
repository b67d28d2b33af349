#pragma once

using GtkWindow = struct _GtkWindow;

namespace ZEL {

// The host's application window.
class UnixEnvironment {
 public:
  // The window stays the host's, and is forgotten when destroyed. Null clears it. Returns `window`.
  static GtkWindow* SetAppWindow(GtkWindow* window);
  static GtkWindow* GetAppWindow();

  // Object data that the host has put on it; null without a window.
  static void* GetAppWindowData(const char* key);

  // The host's PangoFontDescription, which is kept on that window: without one there is none.
  static void SetHostFont(void* description);
  static void* GetHostFont();
};

}  // namespace ZEL
