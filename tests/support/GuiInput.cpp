#include <gtest/gtest.h>

// X11's macros clash with GoogleTest's names, so its headers come second.
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>

#include <optional>

#include "tests/support/Gui.h"
#include "tests/support/PrivateDisplay.h"

namespace {

// Bounds on settling, so that an idle source or an animation that never rests cannot hang a test.
constexpr int kMostSettlingRounds = 20;
constexpr int kMostDispatchesInARound = 2000;

constexpr int kConditionPollMilliseconds = 5;
constexpr int kDragSteps = 4;
constexpr unsigned kEndlessDoubleClickTime = 1'000'000;

Display* Connection() { return PrivateDisplay::ForGtk().Connection(); }

// Whether there was anything to dispatch.
bool DispatchPending() {
  int count = 0;
  while (count < kMostDispatchesInARound && g_main_context_iteration(nullptr, FALSE)) ++count;
  return count > 0;
}

void SendKey(KeyCode key, bool down) { XTestFakeKeyEvent(Connection(), key, down, CurrentTime); }

void SendButton(int button, bool down) {
  XTestFakeButtonEvent(Connection(), button, down, CurrentTime);
}

// Whether two clicks pair up must not depend on how busy the machine is.
void ForgetEarlierClicks() { gdk_display_set_double_click_time(gdk_display_get_default(), 0); }

void SendModifiers(unsigned modifiers, bool down) {
  constexpr std::pair<unsigned, KeySym> kKeys[] = {
      {GDK_SHIFT_MASK, GDK_Shift_L}, {GDK_CONTROL_MASK, GDK_Control_L}, {GDK_MOD1_MASK, GDK_Alt_L}};
  for (const auto& [mask, symbol] : kKeys) {
    if (modifiers & mask) SendKey(XKeysymToKeycode(Connection(), symbol), down);
  }
}

// The key that gives the symbol, plain (level 0) or shifted (level 1).
std::optional<GdkKeymapKey> FindKey(unsigned keyval) {
  GdkKeymapKey* keys = nullptr;
  int count = 0;
  gdk_keymap_get_entries_for_keyval(gdk_keymap_get_default(), keyval, &keys, &count);
  std::optional<GdkKeymapKey> found;
  for (int i = 0; i < count && !found; ++i) {
    if (keys[i].group == 0 && keys[i].level <= 1) found = keys[i];
  }
  g_free(keys);
  return found;
}

// Puts a symbol that the keyboard lacks on its last key.
GdkKeymapKey BindSpareKey(unsigned keyval) {
  int first = 0;
  int last = 0;
  XDisplayKeycodes(Connection(), &first, &last);
  // The server loads a new map when the test keyboard is first used, which would undo the binding.
  SendModifiers(GDK_SHIFT_MASK, true);
  SendModifiers(GDK_SHIFT_MASK, false);
  KeySym symbols[] = {keyval, keyval};
  XChangeKeyboardMapping(Connection(), last, std::size(symbols), symbols, 1);
  Settle();
  return {static_cast<guint>(last), 0, 0};
}

void SendToWindowManager(GtkWidget* window, const char* request, long first, long second) {
  constexpr int kLongFormat = 32;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = GDK_WINDOW_XID(gtk_widget_get_window(window));
  event.xclient.message_type = XInternAtom(Connection(), request, False);
  event.xclient.format = kLongFormat;
  event.xclient.data.l[0] = first;
  event.xclient.data.l[1] = second;
  XSendEvent(Connection(), DefaultRootWindow(Connection()), False, SubstructureRedirectMask,
             &event);
}

// Requests from this source are the user's own, which the window manager never refuses.
constexpr long kSourceUser = 2;

void BringToFront(GtkWidget* window) {
  SendToWindowManager(window, "_NET_ACTIVE_WINDOW", kSourceUser, CurrentTime);
  Settle();
}

bool InputIsHeldOutside(GtkWidget* window) {
  GtkWidget* holder = gtk_grab_get_current();
  return holder && gtk_widget_get_toplevel(holder) != window;
}

}  // namespace

void Settle() {
  for (int round = 0; round < kMostSettlingRounds; ++round) {
    gdk_display_sync(gdk_display_get_default());
    PrivateDisplay::ForGtk().SyncWithWindowManager();
    gdk_display_sync(gdk_display_get_default());
    if (!DispatchPending()) return;
  }
}

bool WaitUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  const guint wakeUp = g_timeout_add(
      kConditionPollMilliseconds, [](gpointer) -> gboolean { return TRUE; }, nullptr);
  bool holds = condition();
  while (!holds && std::chrono::steady_clock::now() < deadline) {
    g_main_context_iteration(nullptr, TRUE);
    holds = condition();
  }
  g_source_remove(wakeUp);
  Settle();
  return holds;
}

void Activate(GtkWidget* widget) {
  ASSERT_NE(widget, nullptr);
  GtkWidget* window = gtk_widget_get_toplevel(widget);
  ASSERT_TRUE(WaitUntil([&] { return gtk_widget_get_mapped(window); })) << "it is not shown";
  BringToFront(window);
  ASSERT_TRUE(WaitUntil([&] { return gtk_window_is_active(GTK_WINDOW(window)); }))
      << "the window did not get the keyboard";
}

ScreenPoint PointIn(GtkWidget* widget, int x, int y) {
  Settle();
  if (!widget || !gtk_widget_get_mapped(widget)) {
    ADD_FAILURE() << "the widget is not on the screen";
    return {};
  }
  // An allocation is relative to the parent's window, but for a top-level widget's own.
  const bool isTopLevel = gtk_widget_is_toplevel(widget);
  ScreenPoint origin;
  gdk_window_get_origin(isTopLevel ? widget->window : gtk_widget_get_parent_window(widget),
                        &origin.x, &origin.y);
  if (isTopLevel) return {origin.x + x, origin.y + y};
  return {origin.x + widget->allocation.x + x, origin.y + widget->allocation.y + y};
}

ScreenPoint CenterOf(GtkWidget* widget) {
  const ScreenPoint corner = PointIn(widget, 0, 0);
  if (!widget) return corner;
  return {corner.x + widget->allocation.width / 2, corner.y + widget->allocation.height / 2};
}

void MovePointer(ScreenPoint to) {
  // Twice, since GDK reports a move into another of its windows as a crossing only.
  for (int i = 0; i < 2; ++i) {
    XTestFakeMotionEvent(Connection(), DefaultScreen(Connection()), to.x, to.y, CurrentTime);
  }
  Settle();
}

void PressButton(int button) {
  ForgetEarlierClicks();
  SendButton(button, true);
  Settle();
}

void ReleaseButton(int button) {
  SendButton(button, false);
  Settle();
}

void Click(GtkWidget* widget, unsigned modifiers) {
  ASSERT_NE(widget, nullptr);
  Settle();
  ASSERT_TRUE(gtk_widget_get_mapped(widget)) << "the widget is not on the screen";
  GtkWidget* window = gtk_widget_get_toplevel(widget);
  if (!InputIsHeldOutside(window)) BringToFront(window);
  Click(CenterOf(widget), modifiers);
}

// The whole gesture is sent before any of it is handled, so nothing is still held down if a
// handler starts a modal loop.
void Click(ScreenPoint at, unsigned modifiers, int button) {
  MovePointer(at);
  ForgetEarlierClicks();
  SendModifiers(modifiers, true);
  SendButton(button, true);
  SendButton(button, false);
  SendModifiers(modifiers, false);
  Settle();
}

void DoubleClick(ScreenPoint at) {
  Click(at);
  gdk_display_set_double_click_time(gdk_display_get_default(), kEndlessDoubleClickTime);
  SendButton(kLeftButton, true);
  SendButton(kLeftButton, false);
  Settle();
}

void Drag(ScreenPoint from, ScreenPoint to) {
  MovePointer(from);
  PressButton();
  for (int step = 1; step <= kDragSteps; ++step) {
    MovePointer({from.x + (to.x - from.x) * step / kDragSteps,
                 from.y + (to.y - from.y) * step / kDragSteps});
  }
  ReleaseButton();
}

void PressKey(unsigned keyval, unsigned modifiers) {
  Settle();
  const std::optional<GdkKeymapKey> existing = FindKey(keyval);
  const GdkKeymapKey key = existing ? *existing : BindSpareKey(keyval);
  if (key.level == 1) modifiers |= GDK_SHIFT_MASK;
  SendModifiers(modifiers, true);
  SendKey(key.keycode, true);
  SendKey(key.keycode, false);
  SendModifiers(modifiers, false);
  Settle();
}

void Type(const std::string& text) {
  for (const char* next = text.c_str(); *next; next = g_utf8_next_char(next)) {
    PressKey(gdk_unicode_to_keyval(g_utf8_get_char(next)));
  }
}

void RequestClose(GtkWidget* widget) {
  ASSERT_NE(widget, nullptr);
  Settle();
  SendToWindowManager(gtk_widget_get_toplevel(widget), "_NET_CLOSE_WINDOW", CurrentTime,
                      kSourceUser);
  Settle();
}
