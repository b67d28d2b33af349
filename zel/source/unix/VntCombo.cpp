/*
 * Builds a combo box from plain GTK widgets, a text view and an arrow button inside an event box,
 * with a separate pop-up window for the owner's child widget, and wraps it in a C-style interface.
 * GTK signals come in through Connect, which holds the object while a handler runs; the handlers
 * open or close the pop-up, change the text or move the focus, and tell the owner through callback
 * slots. An owner's callback may tear the combo down in the middle of a handler, so code that goes
 * on after one has to test disposed or touch only what survives Teardown.
 */
#include "zel/source/unix/VntCombo.h"

#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "zel/source/common/Lifetime.h"
#include "zel/source/common/ScopedFlag.h"
#include "zel/source/unix/FocusGuard.h"
#include "zel/source/unix/SignalConnection.h"
#include "zel/source/unix/UnixFontRegistry.h"
#include "zel/source/unix/UnixUtilities.h"
#include "zel/source/unix/WidgetShelter.h"

// Last, because Xlib defines Status and other common words as macros.
#include <gdk/gdkx.h>

using namespace ZEL;

namespace {

constexpr int kDefaultMaxHeight = 200;
// Added to the height that the owner reports, before the maximum height is applied.
constexpr int kPopupFrameHeight = 4;
constexpr int kFocusRingInset = 1;

// One of the owner's callbacks. An empty one answers false, 0 or null.
template <class Function>
struct Slot {
  // The owner's data goes last: a call with (combo) becomes function(combo, data).
  template <class... Arguments>
  auto operator()(Arguments... arguments) const {
    using Result = decltype(function(arguments..., data));
    return function ? GuardCallback([&] { return function(arguments..., data); }) : Result();
  }

  Function function = nullptr;
  void* data = nullptr;
};

// Teardown empties the whole set at once, after which each call through it does nothing and
// answers zero.
struct Callbacks {
  Slot<VntComboPopFunc> pop_down;
  Slot<VntComboPopFunc> pop_up;
  Slot<VntComboFinalizeFunc> finalize;
  Slot<VntComboHeightFunc> height;
  Slot<VntComboActivateFunc> activate;
  Slot<VntComboKeyFunc> text_key;
  Slot<VntComboScrollPolicyFunc> scroll_policy;
  Slot<VntComboButtonFunc> button_press;
  Slot<VntComboTextChangedFunc> text_changed;
  Slot<VntComboFocusFunc> focus_out;
};

// The parent owns the frame; the caller gets a borrowed pointer. The frame is shown here because
// the pop-up window is only presented later, without a show_all that would reach its content.
GtkWidget* NewSunkenFrame(GtkWidget* parent) {
  GtkWidget* frame = gtk_frame_new(nullptr);
  gtk_frame_set_shadow_type(GTK_FRAME(frame), GTK_SHADOW_IN);
  gtk_container_add(GTK_CONTAINER(parent), frame);
  gtk_widget_show(frame);
  return frame;
}

// X reports Shift+Tab as ISO_Left_Tab on common keyboard layouts, so testing for GDK_Tab alone
// would miss it.
bool IsTab(guint key) { return key == GDK_Tab || key == GDK_KP_Tab || key == GDK_ISO_Left_Tab; }

}  // namespace

struct _vnt_combo_private_ final : Destroyable {
  explicit _vnt_combo_private_(bool is_read_only);

  void BuildText();
  void BuildArrow();
  void BuildPopup();
  void Teardown() override;

  // The handler's parameters must match the signal's, without the emitting instance, since nothing
  // checks them against the signal's name. The handler's result goes back to GTK, where true ends
  // the handling of an event.
  template <class Result, class... Parameters>
  void Connect(gpointer instance, const char* signal, Result (VntCombo::*handler)(Parameters...)) {
    connections.emplace_back(instance, signal, [this, handler](Parameters... parameters) {
      // A handler may still read disposed after a callback has ended the combo, so the object has
      // to outlive the call.
      const InUse keep(this);
      const WidgetShelter::Callback callback(shelter);
      return (this->*handler)(parameters...);
    });
  }

  bool PopUp();
  int PopupWidth() const;
  void PlacePopup();
  bool TakeGrabs();
  void ReleaseGrabs();
  void PopDown();
  void Toggle();
  void SetText(const std::string& text);
  void ShowCursor(bool shown);
  void MoveFocusOut(GtkDirectionType direction);

  void textBufChanged();
  bool textViewKeyPressed(GdkEventKey* event);
  bool textViewButtonPressed(GdkEventButton* event);
  bool textViewFocusIn();
  bool textViewFocusOut(GdkEventFocus* event);
  bool textViewExpose(GdkEventExpose* event);
  bool eventBoxFocusIn();
  void downArrowClicked();
  bool popupWinKeyPressed(GdkEvent* event);
  bool popupWinButtonPressed(GdkEvent* event);

  // The references keep the widgets harmless to call once they are destroyed.
  const OwnedWidget event_box = OwnWidget(gtk_event_box_new());
  // Members are initialized in the order of their declaration, and several use an earlier one: the
  // frame needs the event box, the text view its buffer, and the pop-up's frame its window.
  const ObjectRef<GtkWidget> frame = Retain(NewSunkenFrame(event_box.get()));
  const ObjectRef<GtkWidget> box = Retain(gtk_hbox_new(false, 0));
  const ObjectRef<GtkWidget> arrow_button = Retain(gtk_button_new());
  const ObjectRef<GtkTextBuffer> text_buffer{gtk_text_buffer_new(nullptr)};
  const ObjectRef<GtkWidget> text_view = Retain(NewTextView(text_buffer.get()));
  const OwnedWidget popup_window = OwnWidget(gtk_window_new(GTK_WINDOW_POPUP));
  // Held without a reference, unlike the widgets above, so it must not be used once Teardown has
  // destroyed the pop-up window.
  GtkWidget* const popup_frame = NewSunkenFrame(popup_window.get());
  GtkWidget* popup_child = nullptr;

  const bool left_to_right = gtk_widget_get_direction(text_view.get()) == GTK_TEXT_DIR_LTR;
  const bool read_only;
  bool popped_up = false;
  bool disposed = false;
  // Limits the whole pop-up, with the frame's share included.
  int max_height = kDefaultMaxHeight;
  // Width of the pop-up, not of the combo. Zero or less means as wide as the text and the arrow
  // together.
  int width = -1;
  // Set while a Tab that left the text passes over the event box.
  bool focus_leaving = false;

  Callbacks callbacks;
  WidgetShelter shelter;
  // Declared last and so destroyed first, while the callbacks, the shelter and the widgets still
  // exist.
  std::vector<SignalConnection> connections;
};

// --- Building and ending ---

VntCombo::_vnt_combo_private_(bool is_read_only) : read_only(is_read_only) {
  gtk_widget_add_events(event_box.get(), GDK_FOCUS_CHANGE_MASK);
  gtk_widget_set_can_focus(event_box.get(), true);
  Connect(event_box.get(), "focus-in-event", &VntCombo::eventBoxFocusIn);
  gtk_container_add(GTK_CONTAINER(frame.get()), box.get());

  BuildText();
  BuildArrow();
  // Left to right, the arrow is packed first from the end and takes the right edge; the text, the
  // only child that expands, fills the rest.
  const auto pack = left_to_right ? gtk_box_pack_end : gtk_box_pack_start;
  pack(GTK_BOX(box.get()), arrow_button.get(), /*expand=*/false, /*fill=*/false, 0);
  pack(GTK_BOX(box.get()), text_view.get(), /*expand=*/true, /*fill=*/true, 0);
  // Reaches only what is already packed, so it must follow the packing. The pop-up is a window of
  // its own and stays hidden.
  gtk_widget_show_all(event_box.get());
  BuildPopup();
}

void VntCombo::BuildText() {
  GtkTextView* view = GTK_TEXT_VIEW(text_view.get());
  gtk_text_view_set_editable(view, !read_only);
  ShowCursor(true);
  for (const GtkTextWindowType side :
       {GTK_TEXT_WINDOW_LEFT, GTK_TEXT_WINDOW_RIGHT, GTK_TEXT_WINDOW_TOP, GTK_TEXT_WINDOW_BOTTOM}) {
    gtk_text_view_set_border_window_size(view, side, 0);
  }
  Connect(text_buffer.get(), "changed", &VntCombo::textBufChanged);
  Connect(view, "button-press-event", &VntCombo::textViewButtonPressed);
  Connect(view, "key-press-event", &VntCombo::textViewKeyPressed);
  Connect(view, "focus-out-event", &VntCombo::textViewFocusOut);
  Connect(view, "focus-in-event", &VntCombo::textViewFocusIn);
  Connect(view, "expose-event", &VntCombo::textViewExpose);
  PickPopupItemsByMnemonic(GTK_WIDGET(view));
}

void VntCombo::BuildArrow() {
  gtk_container_add(GTK_CONTAINER(arrow_button.get()),
                    gtk_arrow_new(GTK_ARROW_DOWN, GTK_SHADOW_IN));
  // Keeps the focus in the text; downArrowClicked puts it there itself.
  gtk_widget_set_can_focus(arrow_button.get(), false);
  Connect(arrow_button.get(), "clicked", &VntCombo::downArrowClicked);
}

void VntCombo::BuildPopup() {
  Connect(popup_window.get(), "key-press-event", &VntCombo::popupWinKeyPressed);
  Connect(popup_window.get(), "button-press-event", &VntCombo::popupWinButtonPressed);
}

// The order matters. With disposed set first, a nested call returns at once. Callbacks and
// connections go before the widgets, so that destroying these calls neither the owner nor our
// handlers. The grabs go while the pop-up window still exists.
void VntCombo::Teardown() {
  if (std::exchange(disposed, true)) return;
  callbacks = {};
  connections.clear();
  ReleaseGrabs();
  shelter.DestroyWidget(text_view.get());
  gtk_widget_destroy(event_box.get());
  gtk_widget_destroy(popup_window.get());
}

// --- The pop-up ---

bool VntCombo::PopUp() {
  // PlacePopup asks for the screen position of the text's native window, which exists only once
  // the widget is realized.
  if (!gtk_widget_get_realized(text_view.get())) return false;
  const InUse keep(this);
  ShowCursor(false);
  // Must come before the grab, because X refuses to grab the pointer for a window that is not
  // viewable.
  PlacePopup();
  // Showing the pop-up and grabbing make other widgets send events, whose handlers may end us.
  const bool grabbed = !disposed && TakeGrabs();
  if (disposed) return false;
  if (!grabbed) {
    gtk_widget_hide(popup_window.get());
    ShowCursor(true);
    return false;
  }
  // Set before the owner is told, so that a callback that closes the pop-up or toggles it finds
  // the right state.
  popped_up = true;

  const CPointer<GdkCursor, gdk_cursor_unref> pointer(gdk_cursor_new(GDK_LEFT_PTR));
  gdk_window_set_cursor(gtk_widget_get_window(popup_window.get()), pointer.get());
  callbacks.pop_up(this);
  return true;
}

// With a text 120 wide and an arrow 20 wide, a width of -1 gives 140, while a width of 90 gives
// 90.
int VntCombo::PopupWidth() const {
  const int natural_width = text_view->allocation.width + arrow_button->allocation.width;
  return std::clamp(width > 0 ? width : natural_width, 1, kMaxWidgetExtent);
}

void VntCombo::PlacePopup() {
  const GtkAllocation& arrow = arrow_button->allocation;
  const int popup_width = PopupWidth();
  // Limited before the addition, so that a huge answer from the owner can't overflow. Without a
  // height callback the answer is 0.
  const int wanted_height = std::min(callbacks.height(this), kMaxWidgetExtent) + kPopupFrameHeight;
  // With the default maximum, a reported height of 100 gives 104, and 300 gives 304, cut to 200.
  // The lower limit of 1 catches negative answers, since GTK needs a positive window size.
  const int popup_height = std::clamp(std::min(wanted_height, max_height), 1, kMaxWidgetExtent);
  // GTK does not make a window smaller than its content requests, so the requests are renewed
  // before the resize below.
  if (popup_child) gtk_widget_set_size_request(popup_child, popup_width, popup_height);
  gtk_widget_set_size_request(popup_frame, popup_width, popup_height);

  gint x = 0;
  gint y = 0;
  GtkWidget* leftmost = left_to_right ? text_view.get() : arrow_button.get();
  gdk_window_get_origin(gtk_widget_get_window(leftmost), &x, &y);

  GtkWindow* window = GTK_WINDOW(popup_window.get());
  // The pop-up hangs directly below the combo: from an origin of (300, 200) and an arrow 24 high
  // it goes to (300, 224).
  gtk_window_move(window, x, y + arrow.height);
  gtk_window_resize(window, popup_width, popup_height);
  gtk_window_present(window);
}

bool VntCombo::TakeGrabs() {
  GdkWindow* window = gtk_widget_get_window(popup_window.get());
  const auto buttons = static_cast<GdkEventMask>(GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK);
  // Taken first, so that a failure leaves nothing to undo. With owner_events, presses on our own
  // windows still arrive there, and those elsewhere are reported to the pop-up.
  if (gdk_pointer_grab(window, /*owner_events=*/true, buttons, nullptr, nullptr,
                       GDK_CURRENT_TIME) != GDK_GRAB_SUCCESS) {
    return false;
  }
  XGrabKeyboard(GDK_WINDOW_XDISPLAY(window), GDK_WINDOW_XID(window), /*owner_events=*/True,
                GrabModeAsync, GrabModeAsync, CurrentTime);
  // Comes last and doubles as the mark by which ReleaseGrabs knows that there are grabs to
  // release.
  gtk_grab_add(popup_window.get());
  return true;
}

void VntCombo::ReleaseGrabs() {
  // Makes the call harmless when nothing is held, as when a closed combo is torn down.
  if (!gtk_widget_has_grab(popup_window.get())) return;
  gtk_grab_remove(popup_window.get());
  gdk_pointer_ungrab(GDK_CURRENT_TIME);
  GdkDisplay* display = gtk_widget_get_display(popup_window.get());
  XUngrabKeyboard(GDK_DISPLAY_XDISPLAY(display), CurrentTime);
  // The owner's callback may take long, and the whole display waits for these requests.
  gdk_display_flush(display);
}

// Does not ask whether the pop-up is open: vnt_combo_pop_down on a closed combo still runs both
// callbacks. The grabs are gone before the first of them, so the owner's code runs with the
// pointer and keyboard free. During pop_down popped_up is still true; by finalize it is false.
void VntCombo::PopDown() {
  const InUse keep(this);
  ShowCursor(true);
  ReleaseGrabs();
  gtk_widget_hide(popup_window.get());
  callbacks.pop_down(this);
  popped_up = false;
  // Null leaves the text as it is. If pop_down tore the combo down, the finalize slot is empty by
  // now and answers null too. The text is copied into a string before the buffer changes, so the
  // owner may reuse its storage.
  if (const char* text = callbacks.finalize(this)) SetText(text);
}

void VntCombo::Toggle() {
  if (popped_up) {
    PopDown();
  } else {
    PopUp();
  }
}

void VntCombo::downArrowClicked() {
  // The item that loses the focus may commit, and its client destroy us.
  gtk_widget_grab_focus(text_view.get());
  if (!disposed) Toggle();
}

// The grab brings every key here. One meant for another window closes the pop-up only when it ends
// the choice; the others go on to the child.
bool VntCombo::popupWinKeyPressed(GdkEvent* event) {
  GtkWidget* target = gtk_get_event_widget(event);
  const bool inside = target && gtk_widget_get_toplevel(target) == popup_window.get();
  if (inside || IsReturn(event->key) || event->key.keyval == GDK_Escape) PopDown();
  // False lets GTK pass the key on to the child. After a teardown the event must stop here, as its
  // window has been destroyed.
  return disposed;
}

bool VntCombo::popupWinButtonPressed(GdkEvent* event) {
  GtkWidget* target = gtk_get_event_widget(event);
  // A press outside the application is reported on the pop-up window itself, because of the grab.
  // That window does not count as its own ancestor, so such a press closes the pop-up, while one
  // on a widget inside it does not.
  if (!target || !gtk_widget_is_ancestor(target, popup_window.get())) PopDown();
  return disposed;
}

// --- The text ---

void VntCombo::SetText(const std::string& text) {
  const InUse keep(this);
  GtkTextBuffer* buffer = text_buffer.get();
  gtk_text_buffer_set_text(buffer, "", 0);
  // Told of the empty text, the owner may have set another; the two must not be joined.
  if (gtk_text_buffer_get_char_count(buffer) > 0) {
    // With the slot empty, this second clearing goes unreported, so the owner can't answer it with
    // yet another text. After a teardown the slot is already empty, and putting it back changes
    // nothing.
    const auto changed = std::exchange(callbacks.text_changed, {});
    gtk_text_buffer_set_text(buffer, "", 0);
    callbacks.text_changed = changed;
  }
  gtk_text_buffer_set_text(buffer, text.c_str(), -1);
}

// A read-only text has no cursor whatever the caller asks, so callers need not test for it.
void VntCombo::ShowCursor(bool shown) {
  gtk_text_view_set_cursor_visible(GTK_TEXT_VIEW(text_view.get()), shown && !read_only);
}

void VntCombo::textBufChanged() { callbacks.text_changed(text_buffer.get()); }

// The owner sees each key first and can consume it. Up and Down are consumed even when the pop-up
// is already in the state they ask for, so they never move the cursor in the text.
bool VntCombo::textViewKeyPressed(GdkEventKey* event) {
  if (callbacks.text_key(text_view.get(), event) || disposed) return true;

  if (event->keyval == GDK_Down) {
    if (!popped_up) PopUp();
  } else if (event->keyval == GDK_Up) {
    if (popped_up) PopDown();
  } else if (IsReturn(*event)) {
    // Return activates only an editable, closed combo whose owner has set an activate callback.
    // Otherwise it opens or closes the pop-up.
    if (popped_up || read_only || !callbacks.activate.function) {
      Toggle();
    } else {
      callbacks.activate(this);
    }
  } else if (IsTab(event->keyval)) {
    // Caps Lock and Num Lock do not count as modifiers.
    const bool backward = (event->state & gtk_accelerator_get_default_mod_mask()) == GDK_SHIFT_MASK;
    if (!backward) ShowCursor(false);
    // Only Shift alone means backward: Shift+Tab with Caps Lock on goes back, but Ctrl+Shift+Tab
    // goes forward.
    MoveFocusOut(backward ? GTK_DIR_TAB_BACKWARD : GTK_DIR_TAB_FORWARD);
  } else {
    return false;
  }
  return true;
}

bool VntCombo::textViewButtonPressed(GdkEventButton* event) {
  if (callbacks.button_press(text_view.get(), event) || disposed) return true;
  // An editable text leaves the press to GTK, which places the cursor, but only if
  // FocusBeforeClick answers true.
  if (!read_only) return !FocusBeforeClick(text_view.get());
  // A read-only text acts as one large button, like the arrow.
  Toggle();
  return true;
}

bool VntCombo::textViewExpose(GdkEventExpose* event) {
  if (gtk_widget_has_focus(text_view.get())) DrawFocusRing(*event, kFocusRingInset);
  return false;
}

// --- The focus ---

// GTK can only go on from the event box. The two moves come one after the other, because GTK does
// not expect a client to be called from a move inside a move.
void VntCombo::MoveFocusOut(GtkDirectionType direction) {
  {
    // Without the flag eventBoxFocusIn would hand the focus straight back to the text. It is
    // cleared before the second move, so that focus returning to the event box goes to the text
    // again.
    const ScopedFlag leaving(focus_leaving);
    gtk_widget_grab_focus(event_box.get());
  }
  if (disposed) return;
  // Held because moving the focus can run client code that destroys the window.
  const auto window = Retain(gtk_widget_get_toplevel(event_box.get()));
  MoveFocusAsTabDoes(window.get(), direction);
}

bool VntCombo::textViewFocusIn() {
  GuardFocusChanges(text_view.get());
  ShowCursor(true);
  return false;
}

bool VntCombo::textViewFocusOut(GdkEventFocus* event) {
  return callbacks.focus_out(text_view.get(), event);
}

bool VntCombo::eventBoxFocusIn() {
  // Focus that arrives from outside lands on the event box, which only passes it on to the text.
  if (!focus_leaving) gtk_widget_grab_focus(text_view.get());
  return true;
}

// --- The interface ---

VntCombo* vnt_combo_new(bool read_only, VntComboFinalizeFunc finalize, void* finalize_data,
                        VntComboHeightFunc height, void* height_data) {
  auto* combo = new VntCombo(read_only);
  vnt_combo_connect_finalize(combo, finalize, finalize_data);
  vnt_combo_connect_height(combo, height, height_data);
  return combo;
}

// Ends the widgets and callbacks but keeps the object, so that the owner's pointer stays valid
// until vnt_combo_destroy.
void vnt_combo_dispose(VntCombo* combo) { combo->Teardown(); }
void vnt_combo_destroy(VntCombo* combo) { combo->Destroy(); }

void vnt_combo_setfont(VntCombo* combo, int32_t font) { ApplyFont(combo->text_view.get(), font); }

// The text must not be null, as it is made into a string.
void vnt_combo_set_text(VntCombo* combo, const char* text) { combo->SetText(text); }

// The caller owns the result and frees it with g_free.
char* vnt_combo_get_text(VntCombo* combo) {
  GtkTextIter start;
  GtkTextIter end;
  gtk_text_buffer_get_bounds(combo->text_buffer.get(), &start, &end);
  return gtk_text_buffer_get_text(combo->text_buffer.get(), &start, &end, /*hidden=*/false);
}

void vnt_combo_set_size(VntCombo* combo, int width, int height) {
  // All three get the same request, which is why vnt_combo_get_size needs to read only one of
  // them.
  for (GtkWidget* widget : {combo->box.get(), combo->frame.get(), combo->event_box.get()}) {
    RequestSize(widget, {0, 0, width, height});
  }
}

void vnt_combo_get_size(VntCombo* combo, int* width, int* height) {
  gtk_widget_get_size_request(combo->box.get(), width, height);
}

// Takes effect the next time the pop-up is placed, as does the maximum height.
void vnt_combo_set_width(VntCombo* combo, int width) { combo->width = width; }
int vnt_combo_get_width(VntCombo* combo) { return combo->width; }
int vnt_combo_get_popup_child_width(VntCombo* combo) {
  // The frame goes with the pop-up window.
  if (combo->disposed) return 0;
  const int frame = gtk_container_get_border_width(GTK_CONTAINER(combo->popup_frame)) +
                    combo->popup_frame->style->xthickness;
  // The frame takes its share on both sides: a pop-up 140 wide with no border and a thickness of 2
  // leaves 136 for the child.
  return std::max(combo->PopupWidth() - 2 * frame, 0);
}
void vnt_combo_set_max_height(VntCombo* combo, int height) { combo->max_height = height; }
int vnt_combo_get_max_height(VntCombo* combo) { return combo->max_height; }

// The frame holds a single child, so this is meant to be called once. The child is not shown here;
// its size is requested each time the pop-up is placed.
void vnt_combo_set_popup_child(VntCombo* combo, GtkWidget* child) {
  combo->popup_child = child;
  gtk_container_add(GTK_CONTAINER(combo->popup_frame), child);
}

GtkWidget* vnt_combo_get_popup_child(VntCombo* combo) { return combo->popup_child; }
GtkWidget* vnt_combo_get_widget(VntCombo* combo) { return combo->event_box.get(); }
GtkWidget* vnt_combo_get_text_view(VntCombo* combo) { return combo->text_view.get(); }

void vnt_combo_add_to_layout(VntCombo* combo, GtkLayout* layout, int x, int y) {
  gtk_layout_put(layout, combo->event_box.get(), x, y);
}

void vnt_combo_add_to_container(VntCombo* combo, GtkContainer* container) {
  gtk_container_add(container, combo->event_box.get());
}

void vnt_combo_show(VntCombo* combo) { gtk_widget_show(combo->event_box.get()); }
void vnt_combo_hide(VntCombo* combo) { gtk_widget_hide(combo->event_box.get()); }
// Answers 0 if the combo is not realized, the pointer can't be grabbed, or the combo is torn down
// while opening.
int vnt_combo_pop_up(VntCombo* combo) { return combo->PopUp(); }
void vnt_combo_pop_down(VntCombo* combo) { combo->PopDown(); }

void vnt_combo_connect_pop_down_signal(VntCombo* combo, VntComboPopFunc callback, void* data) {
  combo->callbacks.pop_down = {callback, data};
}

void vnt_combo_connect_pop_up_signal(VntCombo* combo, VntComboPopFunc callback, void* data) {
  combo->callbacks.pop_up = {callback, data};
}

void vnt_combo_connect_finalize(VntCombo* combo, VntComboFinalizeFunc callback, void* data) {
  // Null keeps the callback set before, as it does for the height; the other connect functions
  // take null as a way to clear theirs.
  if (callback) combo->callbacks.finalize = {callback, data};
}

void vnt_combo_connect_height(VntCombo* combo, VntComboHeightFunc callback, void* data) {
  if (callback) combo->callbacks.height = {callback, data};
}

void vnt_combo_connect_activate(VntCombo* combo, VntComboActivateFunc callback, void* data) {
  combo->callbacks.activate = {callback, data};
}

void vnt_combo_connect_text_key_pressed(VntCombo* combo, VntComboKeyFunc callback, void* data) {
  combo->callbacks.text_key = {callback, data};
}

void vnt_combo_connect_scroll_policy(VntCombo* combo, VntComboScrollPolicyFunc callback,
                                     void* data) {
  combo->callbacks.scroll_policy = {callback, data};
  // The owner is asked at once, during this very call, so its data must be ready before it
  // connects.
  combo->callbacks.scroll_policy(combo, GTK_POLICY_AUTOMATIC, GTK_POLICY_AUTOMATIC);
}

void vnt_combo_connect_button_press_event(VntCombo* combo, VntComboButtonFunc callback,
                                          void* data) {
  combo->callbacks.button_press = {callback, data};
}

// Reports changes made through SetText as well as typing, so an owner that sets the text from this
// callback is called again.
void vnt_combo_connect_text_changed(VntCombo* combo, VntComboTextChangedFunc callback, void* data) {
  combo->callbacks.text_changed = {callback, data};
}

// The callback's answer goes back to GTK: true keeps the text view's own handling of the lost
// focus from running.
void vnt_combo_connect_focus_out(VntCombo* combo, VntComboFocusFunc callback, void* data) {
  combo->callbacks.focus_out = {callback, data};
}
