#include "zel/source/unix/UnixUtilities.h"

#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <vector>

#include "zel/source/unix/GLibHolders.h"
#include "zel/source/unix/HeldRepaint.h"

namespace ZEL {
namespace {

WeakObject<GtkWidget> sLastLabel;

bool HasMnemonic(GtkWidget* item, guint keyval) {
  GtkWidget* label = GTK_IS_BIN(item) ? gtk_bin_get_child(GTK_BIN(item)) : nullptr;
  return GTK_IS_LABEL(label) && gtk_label_get_mnemonic_keyval(GTK_LABEL(label)) == keyval &&
         gtk_widget_is_sensitive(item) && gtk_widget_get_mapped(item);
}

// Does what GTK's own mnemonic look-up does: a key that belongs to one item activates it, and one
// that belongs to several moves on to the next of them.
bool ActivateItemOfMnemonic(GtkMenuShell* menu, const GdkEventKey& key) {
  if (key.state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) return false;
  const guint keyval = gdk_keyval_to_lower(key.keyval);
  const GtkWidget* selected = menu->active_menu_item;
  GtkWidget* first = nullptr;
  GtkWidget* after_selected = nullptr;
  bool past_selected = false;
  int count = 0;
  for (const GList* link = menu->children; link; link = link->next) {
    GtkWidget* item = GTK_WIDGET(link->data);
    if (HasMnemonic(item, keyval)) {
      ++count;
      if (!first) first = item;
      if (past_selected && !after_selected) after_selected = item;
    }
    if (item == selected) past_selected = true;
  }
  if (count == 0) return false;
  return gtk_widget_mnemonic_activate(after_selected ? after_selected : first, count > 1);
}

// GTK's own look-up of a menu's mnemonics never frees what it finds, so no key may reach it. A
// key that is none of the menu's bindings and none of its mnemonics then does nothing, as in GTK.
gboolean PressKeyInMenu(GtkWidget* widget, GdkEventKey* key, gpointer) {
  GtkMenuShell* menu = GTK_MENU_SHELL(widget);
  // GTK hands it to the menu above, which looks for itself.
  if (!menu->active_menu_item && menu->parent_menu_shell) return false;
  menu->keyboard_mode = true;
  if (gtk_bindings_activate_event(GTK_OBJECT(widget), key)) return true;
  ActivateItemOfMnemonic(menu, *key);
  return true;
}

void WatchKeysOf(GtkMenu* menu) {
  g_signal_connect(menu, "key-press-event", G_CALLBACK(PressKeyInMenu), nullptr);
  for (const GList* link = GTK_MENU_SHELL(menu)->children; link; link = link->next) {
    GtkWidget* submenu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(link->data));
    if (GTK_IS_MENU(submenu)) WatchKeysOf(GTK_MENU(submenu));
  }
}

// GTK's layout has no cursor position between the two characters of a "\r\n" line break, and
// warns when a mark is put there. Such a place moves to before the break.
GtkTextIter OutsideLineBreak(GtkTextIter place) {
  GtkTextIter before = place;
  if (gtk_text_iter_get_char(&place) == '\n' && gtk_text_iter_backward_char(&before) &&
      gtk_text_iter_get_char(&before) == '\r') {
    return before;
  }
  return place;
}

}  // namespace

std::string KIVUnixGetMnemonic(std::string_view utf8) {
  std::string label;
  for (size_t i = 0; i < utf8.size(); ++i) {
    if (utf8.substr(i).starts_with("&&")) {
      label += utf8[i++];
    } else if (utf8[i] == '&') {
      label += '_';
    } else if (utf8[i] == '_') {
      label += "__";
    } else {
      label += utf8[i];
    }
  }
  return label;
}

std::vector<GtkWidget*> ChildrenOf(GtkWidget* widget) {
  std::vector<GtkWidget*> children;
  if (!GTK_IS_CONTAINER(widget)) return children;
  const CPointer<GList, g_list_free> list(gtk_container_get_children(GTK_CONTAINER(widget)));
  for (const GList* link = list.get(); link; link = link->next) {
    children.push_back(GTK_WIDGET(link->data));
  }
  return children;
}

std::vector<ObjectRef<GtkWidget>> PartsOf(GtkWidget* widget) {
  std::vector<ObjectRef<GtkWidget>> parts;
  if (!GTK_IS_CONTAINER(widget)) return parts;
  const auto collect = [](GtkWidget* part, gpointer parts) {
    static_cast<std::vector<ObjectRef<GtkWidget>>*>(parts)->push_back(Retain(part));
  };
  gtk_container_forall(GTK_CONTAINER(widget), collect, &parts);
  return parts;
}

bool IsHandlingEventOfMenuOf(GtkWidget* widget) {
  const CPointer<GdkEvent, gdk_event_free> event(gtk_get_current_event());
  GtkWidget* target = event ? gtk_get_event_widget(event.get()) : nullptr;
  // A key comes to the window that holds the menu.
  if (GTK_IS_WINDOW(target) && GTK_IS_MENU(gtk_bin_get_child(GTK_BIN(target)))) {
    target = gtk_bin_get_child(GTK_BIN(target));
  }
  // A submenu hangs from an item of the menu above it.
  GtkWidget* menu = target ? gtk_widget_get_ancestor(target, GTK_TYPE_MENU) : nullptr;
  while (menu) {
    GtkWidget* attached = gtk_menu_get_attach_widget(GTK_MENU(menu));
    if (attached == widget) return true;
    menu = attached ? gtk_widget_get_ancestor(attached, GTK_TYPE_MENU) : nullptr;
  }
  return false;
}

namespace {

constexpr char kScrollHoldKey[] = "kiv-scroll-hold";

// When a text view scrolls, also while it lays out its lines, GTK repaints the window on the spot.
// A client that draws there may change the view, and GTK 2 aborts when the lines that it is laying
// out change under it. So the window is repainted once the scroll has been dealt with. The view and
// any scroll bars take these adjustments, so the hold starts before their handlers and ends after
// them. Each adjustment keeps a hold of its own, so that a scroll of one inside a scroll of the
// other leaves the outer one held; GTK restarts, rather than nests, a scroll of an adjustment that
// comes during its own.
void HoldRepaintWhileScrolling(GtkWidget* view) {
  const auto begin = +[](GtkAdjustment* adjustment, GtkWidget* view) {
    if (g_object_get_data(G_OBJECT(adjustment), kScrollHoldKey)) return;
    const auto release = +[](gpointer held) { delete static_cast<HeldRepaint*>(held); };
    g_object_set_data_full(G_OBJECT(adjustment), kScrollHoldKey, new HeldRepaint(view), release);
  };
  const auto end = +[](GtkAdjustment* adjustment, gpointer) {
    g_object_set_data(G_OBJECT(adjustment), kScrollHoldKey, nullptr);
  };
  GtkAdjustment* horizontal = GTK_ADJUSTMENT(gtk_adjustment_new(0, 0, 0, 0, 0, 0));
  GtkAdjustment* vertical = GTK_ADJUSTMENT(gtk_adjustment_new(0, 0, 0, 0, 0, 0));
  for (GtkAdjustment* adjustment : {horizontal, vertical}) {
    // The scroll bars may outlive the view.
    g_signal_connect_object(adjustment, "value-changed", G_CALLBACK(begin), view, GConnectFlags{});
    g_signal_connect_after(adjustment, "value-changed", G_CALLBACK(end), nullptr);
  }
  gtk_widget_set_scroll_adjustments(view, horizontal, vertical);
}

}  // namespace

GtkWidget* NewTextView(GtkTextBuffer* buffer) {
  GtkWidget* view = gtk_text_view_new_with_buffer(buffer);
  const auto show_pointer = [](GtkWidget* widget, gpointer) {
    GTK_TEXT_VIEW(widget)->mouse_cursor_obscured = false;
  };
  g_signal_connect(view, "unrealize", G_CALLBACK(+show_pointer), nullptr);
  HoldRepaintWhileScrolling(view);
  return view;
}

void PickPopupItemsByMnemonic(GtkWidget* text_widget) {
  const auto watch = +[](GtkWidget*, GtkMenu* menu, gpointer) { WatchKeysOf(menu); };
  g_signal_connect_after(text_widget, "populate-popup", G_CALLBACK(watch), nullptr);
}

GtkWidget* iterate_container_for_label(GtkWidget* container) {
  for (GtkWidget* child : ChildrenOf(container)) {
    if (GTK_IS_LABEL(child)) return child;
    if (GtkWidget* label = iterate_container_for_label(child)) return label;
  }
  return nullptr;
}

void RequestSize(GtkWidget* widget, const NRect& bounds) {
  gtk_widget_set_size_request(widget, std::clamp(Width(bounds), 0, kMaxWidgetExtent),
                              std::clamp(Height(bounds), 0, kMaxWidgetExtent));
}

bool IsReturn(const GdkEventKey& key) {
  return key.keyval == GDK_Return || key.keyval == GDK_KP_Enter;
}

bool IsEventInsideAnother(const GdkEvent& event) {
  return event.type == GDK_FOCUS_CHANGE || event.type == GDK_EXPOSE;
}

void ReleaseGrabsWithin(GtkWidget* widget) {
  // A slider that loses its grab ends the drag, whose client may destroy any widget here.
  const ObjectRef<GtkWidget> keep = Retain(widget);
  if (gtk_widget_has_grab(widget)) gtk_grab_remove(widget);
  for (const auto& part : PartsOf(widget)) ReleaseGrabsWithin(part.get());
}

void DrawFocusRing(const GdkEventExpose& expose, int inset) {
  const ObjectRef<GdkGC> gc(gdk_gc_new(expose.window));
  gdk_gc_set_line_attributes(gc.get(), 0, GDK_LINE_ON_OFF_DASH, GDK_CAP_ROUND, GDK_JOIN_ROUND);
  gint8 dots[] = {1, 1};
  gdk_gc_set_dashes(gc.get(), 0, dots, std::size(dots));
  const GdkRectangle& area = expose.area;
  gdk_draw_rectangle(expose.window, gc.get(), /*filled=*/false, area.x + inset, area.y + inset,
                     area.width - 2 * inset, area.height - 2 * inset);
}

GtkWidget* util_SetLastLabel(GtkWidget* label) {
  GtkWidget* previous = sLastLabel.get();
  sLastLabel.reset(label);
  return previous;
}

void util_EstablishRelationToLastLabel(GtkWidget* widget) {
  GtkWidget* label = util_SetLastLabel(nullptr);
  if (!label) return;
  AtkObject* target = gtk_widget_get_accessible(label);
  const ObjectRef<AtkRelation> relation(atk_relation_new(&target, 1, ATK_RELATION_LABELLED_BY));
  const ObjectRef<AtkRelationSet> relations(
      atk_object_ref_relation_set(gtk_widget_get_accessible(widget)));
  atk_relation_set_add(relations.get(), relation.get());
  // The label's mnemonic leads to the widget it names, wherever the two lie.
  gtk_label_set_mnemonic_widget(GTK_LABEL(label), widget);
}

void MoveFocusAsTabDoes(GtkWidget* widget, GtkDirectionType direction) {
  GtkWidget* window = gtk_widget_get_toplevel(widget);
  if (GTK_IS_WINDOW(window)) g_signal_emit_by_name(window, "move-focus", direction);
}

GtkWidget* util_gtk_window_get_default(GtkWidget* widget) {
  return GTK_IS_WINDOW(widget) ? gtk_window_get_default_widget(GTK_WINDOW(widget)) : nullptr;
}

void vnt_gtk_text_buffer_select_range(GtkTextBuffer* buffer, const GtkTextIter* start,
                                      const GtkTextIter* end) {
  const GtkTextIter from = OutsideLineBreak(*start);
  const GtkTextIter to = OutsideLineBreak(*end);
  gtk_text_buffer_select_range(buffer, &from, &to);
}

void UnixGtkSetDefaultFont(GtkWidget* widget) {
  const CPointer<PangoFontDescription, pango_font_description_free> font(
      pango_font_description_from_string("Sans 10"));
  gtk_widget_modify_font(widget, font.get());
}

void util_set_warnings_to_fatal() {
  const GLogLevelFlags before = g_log_set_always_fatal(GLogLevelFlags(G_LOG_FATAL_MASK));
  g_log_set_always_fatal(GLogLevelFlags(before | G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL));
}

}  // namespace ZEL
