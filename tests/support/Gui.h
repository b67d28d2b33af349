#pragma once

// What a test can do on the private display: wait, act as the user, find widgets and look.

#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Only a failing test ever waits this long.
inline constexpr std::chrono::seconds kPatience{30};

// ---- Waiting

// Runs the main loop until the input sent so far has been handled, the window manager has acted
// and the screen is drawn. Timers that are not yet due are not waited for: notably, a button
// activated from the keyboard clicks a quarter of a second later, so use WaitUntil for that.
void Settle();

// Runs the main loop until the condition holds, then settles. False if it never did.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

// Waits until the widget's window is on the screen, raises it and gives it the keyboard.
void Activate(GtkWidget* widget);

// ---- Acting as the user. Each call settles before it returns. If the input starts a modal loop,
// the call returns after that loop: see GuiSession::WhileModal.

inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 3;
inline constexpr int kWheelUp = 4;
inline constexpr int kWheelDown = 5;

// A place on the screen.
struct ScreenPoint {
  int x = 0;
  int y = 0;
};

// The place (x, y) from the top-left corner of a widget that is on the screen, and its middle.
ScreenPoint PointIn(GtkWidget* widget, int x, int y);
ScreenPoint CenterOf(GtkWidget* widget);

void MovePointer(ScreenPoint to);
void PressButton(int button = kLeftButton);
void ReleaseButton(int button = kLeftButton);

// `modifiers` is any of GDK_SHIFT_MASK, GDK_CONTROL_MASK and GDK_MOD1_MASK (Alt). Two clicks never
// make a double click, however close together. A click on a widget first brings its window to the
// front, unless another window holds the input.
void Click(GtkWidget* widget, unsigned modifiers = 0);
void Click(ScreenPoint at, unsigned modifiers = 0, int button = kLeftButton);
void DoubleClick(ScreenPoint at);
void Drag(ScreenPoint from, ScreenPoint to);

// Presses and releases a key (GDK_Return, GDK_a) in the window that has the keyboard.
void PressKey(unsigned keyval, unsigned modifiers = 0);

// Types any UTF-8 text.
void Type(const std::string& text);

// Asks the window manager to close the widget's window, as its close button does.
void RequestClose(GtkWidget* widget);

// ---- Finding widgets. Searches are depth first and include the root; a null root means every
// visible window, pop-ups included. A miss gives null.

std::vector<GtkWidget*> FindWidgets(GtkWidget* root, GType type);
GtkWidget* FindWidget(GtkWidget* root, GType type, size_t index = 0);

// The label that shows this text, and the button (of any kind) that holds such a label.
GtkWidget* FindLabel(GtkWidget* root, const std::string& text);
GtkWidget* FindButton(GtkWidget* root, const std::string& text);

// The window with this title, visible or not.
GtkWidget* FindWindow(const std::string& title);

// What a label, entry, text view, button or frame shows, or a window's title, in UTF-8.
std::string ShownText(GtkWidget* widget);

// ---- Looking. Each call settles first.

// The colour on the screen, as 0xRRGGBB.
uint32_t PixelAt(ScreenPoint at);

// How many pixels of the widget's area have this colour.
int CountPixels(GtkWidget* widget, uint32_t color);
// The widget's area, a string a row, with '#' where the screen has this colour and '.' elsewhere.
std::vector<std::string> PixelMap(GtkWidget* widget, uint32_t color);

// Writes the whole screen as a PNG file.
void SaveScreenshot(const std::string& path);
