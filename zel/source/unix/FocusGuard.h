#pragma once

// GTK does not survive a widget being destroyed while the focus is moving to it, and clients that
// are called from focus signals may destroy anything.

#include <gtk/gtk.h>

#include <functional>

namespace ZEL {

// From now on the widget's window holds its focus, and does not keep as its focus a widget that has
// left it, as GTK would if that is destroyed while the focus leaves the one before.
void GuardFocusChanges(GtkWidget* widget);

// Call before a widget leaves its window. GTK then takes the focus from it only if its containers
// record it as focused, which they do not after a client has moved the focus from a focus handler.
void RestoreFocusPath(GtkWidget* widget);

// Takes the focus from the widget, or from the part of it that has it. Call before disabling it:
// GTK would take the focus while it walks the parts, and the clients who hear of that may destroy
// them.
void TakeFocusFrom(GtkWidget* widget);

// Runs `action` once a guarded window has finished moving its focus, or else at once.
void AfterFocusChange(GtkWidget* widget, std::function<void()> action);

// For a handler of "button-press-event". GTK would give the widget the focus next, but carry on
// even if the item that loses it had a client remove the widget. False when GTK must not see the
// press.
bool FocusBeforeClick(GtkWidget* widget);

}  // namespace ZEL
