#pragma once

#include <gtk/gtk.h>

#include <cstdint>

// The composite widget behind both drop-down controls: a one-line text, an arrow button, and a
// pop-up window that holds the pointer and the keyboard while it is open. It knows nothing of
// items or events. Its owner supplies the pop-up's contents and hears of the user's actions
// through callbacks, from inside which it may destroy the combo.
struct _vnt_combo_private_;
using VntCombo = _vnt_combo_private_;

// Each callback gets the data that was connected with it as its last argument.
using VntComboPopFunc = bool (*)(VntCombo*, void*);
// The UTF-8 text to show once the pop-up has closed, which the combo copies. Null keeps the text.
using VntComboFinalizeFunc = const char* (*)(VntCombo*, void*);
// The height in pixels that the pop-up's child wants.
using VntComboHeightFunc = int (*)(VntCombo*, void*);
using VntComboActivateFunc = void (*)(VntCombo*, void*);
using VntComboScrollPolicyFunc = void (*)(VntCombo*, GtkPolicyType horizontal,
                                          GtkPolicyType vertical, void*);
using VntComboTextChangedFunc = void (*)(GtkTextBuffer*, void*);
// These three consume their event by answering non-zero.
using VntComboKeyFunc = gint (*)(GtkWidget*, GdkEventKey*, void*);
using VntComboButtonFunc = gint (*)(GtkWidget*, GdkEventButton*, void*);
using VntComboFocusFunc = gint (*)(GtkWidget*, GdkEventFocus*, void*);

// Both callbacks are required.
VntCombo* vnt_combo_new(bool read_only, VntComboFinalizeFunc finalize, void* finalize_data,
                        VntComboHeightFunc height, void* height_data);
// Releases the grabs of an open pop-up and destroys the widgets. No callback is called again, and
// the combo stays harmless to call.
void vnt_combo_dispose(VntCombo* combo);
// The same, and frees the combo.
void vnt_combo_destroy(VntCombo* combo);

void vnt_combo_setfont(VntCombo* combo, int32_t font);
void vnt_combo_set_text(VntCombo* combo, const char* text);
// The caller frees the text with g_free.
char* vnt_combo_get_text(VntCombo* combo);

void vnt_combo_set_size(VntCombo* combo, int width, int height);
void vnt_combo_get_size(VntCombo* combo, int* width, int* height);
// The pop-up's width. At 0 or less it is as wide as the combo.
void vnt_combo_set_width(VntCombo* combo, int width);
int vnt_combo_get_width(VntCombo* combo);
// The width that the pop-up's child gets inside the pop-up's frame when the pop-up opens.
int vnt_combo_get_popup_child_width(VntCombo* combo);
// The limit of the pop-up's height.
void vnt_combo_set_max_height(VntCombo* combo, int height);
int vnt_combo_get_max_height(VntCombo* combo);

void vnt_combo_set_popup_child(VntCombo* combo, GtkWidget* child);
GtkWidget* vnt_combo_get_popup_child(VntCombo* combo);
// The outermost widget: the one to place, size and show.
GtkWidget* vnt_combo_get_widget(VntCombo* combo);
GtkWidget* vnt_combo_get_text_view(VntCombo* combo);
void vnt_combo_add_to_layout(VntCombo* combo, GtkLayout* layout, int x, int y);
void vnt_combo_add_to_container(VntCombo* combo, GtkContainer* container);
void vnt_combo_show(VntCombo* combo);
void vnt_combo_hide(VntCombo* combo);

// 0 when the pointer could not be grabbed; the pop-up then stays closed.
int vnt_combo_pop_up(VntCombo* combo);
// Calls the pop-down callback, then shows the finalize callback's text, even when already closed.
void vnt_combo_pop_down(VntCombo* combo);

// A null callback empties its slot, except for finalize and height, which ignore it.
void vnt_combo_connect_pop_down_signal(VntCombo* combo, VntComboPopFunc callback, void* data);
void vnt_combo_connect_pop_up_signal(VntCombo* combo, VntComboPopFunc callback, void* data);
void vnt_combo_connect_finalize(VntCombo* combo, VntComboFinalizeFunc callback, void* data);
void vnt_combo_connect_height(VntCombo* combo, VntComboHeightFunc callback, void* data);
// Return in the text of a closed, editable combo. Without this callback Return opens the pop-up.
void vnt_combo_connect_activate(VntCombo* combo, VntComboActivateFunc callback, void* data);
void vnt_combo_connect_text_key_pressed(VntCombo* combo, VntComboKeyFunc callback, void* data);
// Called once, at once, with the policy that the pop-up's child should scroll by.
void vnt_combo_connect_scroll_policy(VntCombo* combo, VntComboScrollPolicyFunc callback,
                                     void* data);
void vnt_combo_connect_button_press_event(VntCombo* combo, VntComboButtonFunc callback, void* data);
// Changes made by program are reported too.
void vnt_combo_connect_text_changed(VntCombo* combo, VntComboTextChangedFunc callback, void* data);
void vnt_combo_connect_focus_out(VntCombo* combo, VntComboFocusFunc callback, void* data);
