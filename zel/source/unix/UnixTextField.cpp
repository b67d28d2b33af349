#include "zel/source/unix/UnixTextField.h"

#include <gdk/gdkkeysyms.h>

#include <algorithm>

#include "zel/source/unix/AutoUTF8String.h"
#include "zel/source/unix/FocusGuard.h"
#include "zel/source/unix/HeldRepaint.h"
#include "zel/source/unix/UnixUtilities.h"

namespace ZEL {
namespace {

GtkPolicyType PolicyFor(bool scroll_bar) {
  return scroll_bar ? GTK_POLICY_AUTOMATIC : GTK_POLICY_NEVER;
}

GtkWidget* NewFrameAround(GtkWidget* view, const TextStyle& style) {
  GtkWidget* contents = view;
  if (style.horizontal_scroll_bar || style.vertical_scroll_bar) {
    GtkTextView* text_view = GTK_TEXT_VIEW(view);
    contents = gtk_scrolled_window_new(text_view->hadjustment, text_view->vadjustment);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(contents),
                                   PolicyFor(style.horizontal_scroll_bar),
                                   PolicyFor(style.vertical_scroll_bar));
    gtk_container_add(GTK_CONTAINER(contents), view);
  }
  GtkWidget* frame = gtk_frame_new(nullptr);
  gtk_frame_set_shadow_type(GTK_FRAME(frame), GTK_SHADOW_IN);
  gtk_container_add(GTK_CONTAINER(frame), contents);
  return frame;
}

}  // namespace

// --- Both kinds of field ---

void UnixTextField::ConnectInput(SignalConnection::Order focus_out_order) {
  GtkWidget* widget = TextWidget();
  Do_hierarchy_changed();
  ConnectSignal(widget, "hierarchy-changed", &UnixTextField::Do_hierarchy_changed);
  ConnectSignal(widget, "button-press-event", &UnixTextField::Do_button_press_event);
  ConnectSignal(widget, "focus-in-event", &UnixTextField::Do_focus_in_event);
  ConnectSignal(widget, "focus-out-event", &UnixTextField::Do_focus_out_event, focus_out_order);
  ConnectSignal(widget, "key-press-event", &UnixTextField::Do_key_press_event);
  PickPopupItemsByMnemonic(widget);
}

// GTK goes on using the widget after it has put a typed character in or cut the text, so a client,
// who may destroy it, hears of the change only when GTK has finished. So it does after an item of
// the field's menu has changed the text, which GTK does while the menu's click is being handled.
void UnixTextField::ReportChange() {
  if (gtk_is_editing_) {
    ++unreported_changes_;
  } else if (IsHandlingEventOfMenuOf(TextWidget())) {
    PostEvent(kEvent_TextChanged);
  } else {
    SendEvent(kEvent_TextChanged);
  }
}

void UnixTextField::EndEdit() {
  gtk_is_editing_ = false;
  for (int left = std::exchange(unreported_changes_, 0); left > 0; --left) ReportChange();
}

void UnixTextField::Do_event_after(GdkEvent* event) {
  if (event->type == GDK_KEY_PRESS) EndEdit();
}

void UnixTextField::Do_hierarchy_changed() { GuardFocusChanges(Control()); }

bool UnixTextField::Do_button_press_event() {
  SendEvent(kEvent_MouseDown);
  return !FocusByClick();
}

bool UnixTextField::FocusByClick() { return FocusBeforeClick(TextWidget()); }

bool UnixTextField::Do_focus_in_event() {
  AfterFocusChange(Control(), [this, keep = InUse(GetItem())] { SendEvent(kEvent_FocusIn); });
  return IsDestroyed();
}

bool UnixTextField::Do_focus_out_event() {
  if (GetItem()->IsBeingDestroyed()) return true;
  if (!focus_suspended_ && !Field().AttemptItemUserValidation()) Commit();
  return IsDestroyed();
}

bool UnixTextField::IsUpOrDown(const GdkEventKey& key) {
  return key.keyval == GDK_Up || key.keyval == GDK_Down;
}

bool UnixTextField::Do_key_press_event(GdkEventKey* key) {
  if (key->keyval == GDK_Escape && !read_only_) Field().RevertItemData();
  if (IsReturn(*key)) OnReturn(!Field().AttemptItemUserValidation());
  if (IsUpOrDown(*key) && Field().IsNumeric()) Step(*key);
  // GTK drops the key if a handler has taken the field off the screen.
  gtk_is_editing_ = gtk_widget_get_realized(TextWidget());
  // Most fields are never typed in, so the end of GTK's edit is watched from the first key on. GTK
  // emits "event-after" once the key's own handlers have run, so this key's end is heard too.
  if (gtk_is_editing_ && !IsDestroyed() && !watching_edit_end_) {
    watching_edit_end_ = true;
    ConnectSignal(TextWidget(), "event-after", &UnixTextField::Do_event_after);
  }
  return IsDestroyed();
}

void UnixTextField::Step(const GdkEventKey& key) {
  const bool large = key.state & GDK_SHIFT_MASK;
  if (key.keyval == GDK_Up) {
    large ? Field().IncrementLarge() : Field().IncrementSmall();
  } else {
    large ? Field().DecrementLarge() : Field().DecrementSmall();
  }
  Commit();
}

void UnixTextField::ActivateDefault() {
  if (GtkWindow* window = Toplevel()) gtk_window_activate_default(window);
}

// --- The single-line field ---

UnixSingleLineField::UnixSingleLineField(UnixItem* parent, const NRect& bounds,
                                         const std::wstring& text, const TextStyle& style)
    : UnixTextField(parent, style) {
  GtkWidget* entry = gtk_entry_new();
  util_EstablishRelationToLastLabel(entry);
  Place(entry, bounds);
  gtk_editable_set_editable(GTK_EDITABLE(entry), !read_only_);
  gtk_widget_set_sensitive(entry, !read_only_);
  gtk_entry_set_visibility(Entry(), !style.password);
  Initialize(text, style);
  ConnectInput(SignalConnection::Order::kAfterDefault);
  ConnectSignal(entry, "changed", &UnixSingleLineField::Do_entry_changed);
}

std::wstring UnixSingleLineField::ShownText() const {
  return TextFromUTF8(gtk_entry_get_text(Entry()));
}

void UnixSingleLineField::SetSelectionRange(int32_t start, int32_t end) {
  gtk_editable_select_region(GTK_EDITABLE(Control()), start, end);
}

void UnixSingleLineField::GetSelectionRange(int32_t& start, int32_t& end) const {
  gtk_editable_get_selection_bounds(GTK_EDITABLE(Control()), &start, &end);
}

void UnixSingleLineField::SetMaxTextLength(int32_t length) {
  // Cutting a longer text sends an event.
  const InUse keep(GetItem());
  BeginEdit();
  gtk_entry_set_max_length(Entry(), length);
  EndEdit();
}

void UnixSingleLineField::GetMaxTextLength(int32_t& length) const {
  length = gtk_entry_get_max_length(Entry());
}

bool UnixSingleLineField::FocusByClick() {
  // Keeps the entry from selecting all its text.
  Entry()->in_click = true;
  const bool still_shown = UnixTextField::FocusByClick();
  Entry()->in_click = false;
  return still_shown;
}

void UnixSingleLineField::Do_entry_changed() {
  KeepDropPlaceInText();
  committed_by_return_ = false;
  ReportChange();
}

// GTK keeps the place where a drag over the entry would drop its text, and draws it there, though
// a program has since cut the text short.
void UnixSingleLineField::KeepDropPlaceInText() {
  GtkEntry* entry = Entry();
  entry->dnd_position = std::min<gint>(entry->dnd_position, gtk_entry_get_text_length(entry));
}

bool UnixSingleLineField::Do_focus_out_event() {
  if (std::exchange(committed_by_return_, false)) return false;
  // Going to another window is not the end of editing.
  if (!Toplevel() || !gtk_window_has_toplevel_focus(Toplevel())) return false;
  if (UnixTextField::Do_focus_out_event()) return true;
  SetSelectionRange(-1, -1);
  return false;
}

bool UnixSingleLineField::Do_key_press_event(GdkEventKey* key) {
  // An input method that is composing has first claim on the keys that we act on.
  const bool ours = IsReturn(*key) || IsUpOrDown(*key);
  if (ours && gtk_entry_im_context_filter_keypress(Entry(), key)) return true;
  // GTK would move the focus on Up and Down.
  return UnixTextField::Do_key_press_event(key) || IsUpOrDown(*key);
}

void UnixSingleLineField::OnReturn(bool valid) {
  if (valid) {
    committed_by_return_ = true;
    try {
      Commit();
    } catch (...) {
      committed_by_return_ = false;
      throw;
    }
  }
  ActivateDefault();
}

// --- The multi-line field ---

UnixMultiLineField::UnixMultiLineField(UnixItem* parent, const NRect& bounds,
                                       const std::wstring& text, const TextStyle& style)
    : UnixTextField(parent, style),
      view_(Retain(NewTextView(nullptr))),
      buffer_(Retain(gtk_text_view_get_buffer(View()))),
      changed_(ConnectSignal(buffer_.get(), "changed", &UnixMultiLineField::ReportChange)) {
  gtk_text_view_set_editable(View(), !read_only_);
  gtk_text_view_set_cursor_visible(View(), !read_only_);
  gtk_text_view_set_wrap_mode(View(), GTK_WRAP_WORD);
  util_EstablishRelationToLastLabel(view_.get());
  Place(NewFrameAround(view_.get(), style), bounds);
  Initialize(text, style);
  ConnectInput(SignalConnection::Order::kBeforeDefault);
}

void UnixMultiLineField::Show(const char* utf8) {
  const SignalBlock silence(changed_);
  gtk_text_buffer_set_text(buffer_.get(), utf8, -1);
}

std::wstring UnixMultiLineField::ShownText() const {
  GtkTextIter start;
  GtkTextIter end;
  gtk_text_buffer_get_bounds(buffer_.get(), &start, &end);
  const GMemory<char> text(gtk_text_buffer_get_text(buffer_.get(), &start, &end, false));
  return TextFromUTF8(text.get());
}

void UnixMultiLineField::Justify(GtkJustification justification) {
  gtk_text_view_set_justification(View(), justification);
}

void UnixMultiLineField::SetSelectionRange(int32_t start, int32_t end) {
  GtkTextIter from;
  GtkTextIter to;
  gtk_text_buffer_get_iter_at_offset(buffer_.get(), &from, start);
  gtk_text_buffer_get_iter_at_offset(buffer_.get(), &to, end);
  vnt_gtk_text_buffer_select_range(buffer_.get(), &from, &to);
}

void UnixMultiLineField::GetSelectionRange(int32_t& start, int32_t& end) const {
  GtkTextIter from;
  GtkTextIter to;
  gtk_text_buffer_get_selection_bounds(buffer_.get(), &from, &to);
  start = gtk_text_iter_get_offset(&from);
  end = gtk_text_iter_get_offset(&to);
}

// Straight to the view: moving on through GTK's order first would pass the focus through other
// controls, which would hear of it.
void UnixMultiLineField::GrabFocus() { gtk_widget_grab_focus(view_.get()); }

bool UnixMultiLineField::Do_focus_in_event() {
  const HeldRepaint held(Control());
  gtk_text_view_scroll_mark_onscreen(View(), gtk_text_buffer_get_insert(buffer_.get()));
  return UnixTextField::Do_focus_in_event();
}

void UnixMultiLineField::OnReturn(bool) {
  // In an editable field Return is a line break.
  if (read_only_) ActivateDefault();
}

}  // namespace ZEL
