#pragma once

#include <gtk/gtk.h>

#include <string>
#include <string_view>
#include <vector>

#include "zel/source/common/Types.h"
#include "zel/source/unix/GLibHolders.h"

namespace ZEL {

// The longest side that an X window can have.
constexpr int32_t kMaxWidgetExtent = 32767;

// Rewrites a label from the toolkit's mnemonic marks ("&File", "&&") to GTK's ("_File", "&").
std::string KIVUnixGetMnemonic(std::string_view utf8);

// The direct children of a widget; none when it is not a container.
std::vector<GtkWidget*> ChildrenOf(GtkWidget* widget);
// Every part of a container, also those that GTK keeps to itself, each held while the caller
// works on them.
std::vector<ObjectRef<GtkWidget>> PartsOf(GtkWidget* widget);

// The first label below `container`, depth first; null when there is none.
GtkWidget* iterate_container_for_label(GtkWidget* container);

// Asks for the size of `bounds`, cut to what GTK accepts.
void RequestSize(GtkWidget* widget, const NRect& bounds);

// Return or the keypad's Enter.
bool IsReturn(const GdkEventKey& key);

// Whether GTK handles this event inside the one that brought it about: the focus that a click
// brings, or the paint that a scroll forces. A handler that waits for the end of a press lets
// these pass, and calls no client during a paint: a window that goes meanwhile leaks what GTK
// was painting it with.
bool IsEventInsideAnother(const GdkEvent& event);

// Ends every GTK grab held by the widget or one of its parts. Call before taking their windows:
// GTK keeps the grab of a widget that has none, and hands it the pointer's events all the same.
void ReleaseGrabsWithin(GtkWidget* widget);

// A GtkTextView that shows `buffer`, or a new buffer of its own when that is null. Typing hides
// the pointer over a view, and GTK shows it again when a grab comes or goes, also once the view has
// lost its windows; this view forgets the hidden pointer with its windows. It has its adjustments
// from the start, and a scroll of either holds back the repaint of its window until the scroll
// has been dealt with: GTK 2 makes a view's missing adjustments while it lays out its lines, and
// then scrolls and repaints the window on the spot, where a client that draws may change the view.
GtkWidget* NewTextView(GtkTextBuffer* buffer);

// Whether GTK is handling an event of a menu that GTK gave `widget` (or of one of its submenus),
// such as the click that picks one of its items.
bool IsHandlingEventOfMenuOf(GtkWidget* widget);

// Lets the keys pick the items of the menu that GTK gives a text widget (Cut, Paste, Select All)
// and of its submenus by their mnemonics without GTK, which leaks what it looks up for each key
// that does so.
void PickPopupItemsByMnemonic(GtkWidget* text_widget);

// Marks the focus with a dotted line, `inset` pixels inside the exposed area.
void DrawFocusRing(const GdkEventExpose& expose, int inset);

// A static text labels, for assistive technology, an editable control made right after it. This
// remembers the text's label, or forgets it when given null, and returns the one before.
GtkWidget* util_SetLastLabel(GtkWidget* label);
// Marks `widget` as labelled by the remembered label, if there is one, and forgets the label. The
// label's mnemonic then gives the focus to `widget`.
void util_EstablishRelationToLastLabel(GtkWidget* widget);

// Moves the focus on from the widget as Tab or Shift+Tab would, by the order that its window
// follows for them.
void MoveFocusAsTabDoes(GtkWidget* widget, GtkDirectionType direction);

// Null when `widget` is not a window.
GtkWidget* util_gtk_window_get_default(GtkWidget* widget);

// Leaves the cursor at `start`. A place inside a "\r\n" line break moves to before it.
void vnt_gtk_text_buffer_select_range(GtkTextBuffer* buffer, const GtkTextIter* start,
                                      const GtkTextIter* end);

void UnixGtkSetDefaultFont(GtkWidget* widget);
void util_set_warnings_to_fatal();

}  // namespace ZEL
