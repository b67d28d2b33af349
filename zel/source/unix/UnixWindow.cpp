#include "zel/source/unix/UnixWindow.h"

#include <gdk/gdkkeysyms.h>

#include <algorithm>

#include "framework/Shell.h"
#include "zel/source/common/ScopedFlag.h"
#include "zel/source/common/TabGroup.h"
#include "zel/source/unix/AutoUTF8String.h"
#include "zel/source/unix/FocusGuard.h"
#include "zel/source/unix/HeldRepaint.h"
#include "zel/source/unix/UnixEnvironment.h"
#include "zel/source/unix/UnixError.h"
#include "zel/source/unix/UnixItem.h"
#include "zel/source/unix/UnixUtilities.h"

namespace ZEL {
namespace {

// Object data shared with the host: on its application window...
constexpr char kActiveWindowKey[] = "currently-active-couldbeKIV-window";
constexpr char kExternalShellKey[] = "externalShellWidget";
constexpr char kIsExternalKey[] = "isExternal";
// ...and on our windows, which it may embed.
constexpr char kUserDataKey[] = "user-data";
constexpr char kResizeProcKey[] = "myResizeFunc";
constexpr char kResizeArgumentKey[] = "myResizeArg";
constexpr char kWidthKey[] = "myWidth";
constexpr char kHeightKey[] = "myHeight";

using HostResizeProc = void (*)(GtkWidget* window, void* argument, GdkRectangle* bounds);

constexpr auto kDecorations = GdkWMDecoration(GDK_DECOR_BORDER | GDK_DECOR_TITLE | GDK_DECOR_MENU);

GtkWindow* sActiveWindow = nullptr;
SignalConnection sActiveWindowWatch;

bool IsShown(GtkWindow* window) { return window && gtk_widget_get_visible(GTK_WIDGET(window)); }

bool Encloses(const NRect& outer, const NRect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

NRect CentredOn(const NRect& area, const NRect& rect) {
  return RectAt(WrappingAdd(area.left, (Width(area) - Width(rect)) / 2),
                WrappingAdd(area.top, (Height(area) - Height(rect)) / 2), Width(rect),
                Height(rect));
}

// As the window manager would keep it: wholly on the area where it fits, else its corner.
NRect KeptOn(const NRect& area, const NRect& rect) {
  const auto keep = [](int32_t start, int32_t low, int32_t high, int32_t extent) {
    return std::max(low, std::min(start, WrappingSub(high, extent)));
  };
  return RectAt(keep(rect.left, area.left, area.right, Width(rect)),
                keep(rect.top, area.top, area.bottom, Height(rect)), Width(rect), Height(rect));
}

GtkWindow* ChooseTransientParent(GtkWindow* requested) {
  void* shell = UnixEnvironment::GetAppWindowData(kExternalShellKey);
  if (shell && UnixEnvironment::GetAppWindowData(kIsExternalKey)) return GTK_WINDOW(shell);
  if (requested) return requested;
  for (GtkWindow* window = sActiveWindow; window; window = gtk_window_get_transient_for(window)) {
    if (IsShown(window)) return window;
  }
  return UnixEnvironment::GetAppWindow();
}

// GTK would click a button even while it is insensitive. A hidden item is clicked without the
// focus, which GTK would hand the next key though the widget can't take it.
void ActivateIfEnabled(Item& item, bool take_focus) {
  const InUse keep(item);
  GtkWidget* widget = item.GetPlatformItem()->Control();
  if (!gtk_widget_is_sensitive(widget)) return;
  if (take_focus && gtk_widget_get_mapped(widget)) gtk_widget_grab_focus(widget);
  if (!item.IsDestroyed()) gtk_widget_activate(widget);
}

TabGroup* FindTabGroup(Item* item) {
  if (auto* group = dynamic_cast<TabGroup*>(item)) return group;
  for (Item* child : *item) {
    if (TabGroup* group = FindTabGroup(child)) return group;
  }
  return nullptr;
}

}  // namespace

UnixWindow::UnixWindow(const ID& style, bool resizable, GtkWidget* parent)
    : widget_(OwnWidget(UnixError::Check(gtk_window_new(GTK_WINDOW_TOPLEVEL)))) {
  gtk_window_set_gravity(Toplevel(), GDK_GRAVITY_NORTH_WEST);
  if (!parent || GTK_IS_WINDOW(parent)) SetWindowStyle(style, resizable, GTK_WINDOW(parent));
  InstallGTKEventHandlers();
  GuardFocusChanges(widget_.get());
  gtk_window_set_default_size(Toplevel(), Width(bounds_), Height(bounds_));
  gtk_window_set_position(Toplevel(), GTK_WIN_POS_CENTER_ON_PARENT);
  g_object_set_data(G_OBJECT(Toplevel()), kUserDataKey, this);
  util_SetLastLabel(nullptr);
}

UnixWindow::~UnixWindow() {
  // The window was destroyed in Teardown, and GTK, destroying it once more now, would take up
  // whatever its focus and default were set to since, which by now may be widgets that have gone.
  if (being_deleted_) {
    Toplevel()->focus_widget = nullptr;
    Toplevel()->default_widget = nullptr;
  }
}

void UnixWindow::SetWindowStyle(const ID& style, bool resizable, GtkWindow* parent) {
  if (style == Window::kStyle_ModalWindow || style == Window::kStyle_FloatingWindow) {
    if (style == Window::kStyle_ModalWindow) SetModal();
    gtk_window_set_type_hint(Toplevel(), GDK_WINDOW_TYPE_HINT_DIALOG);
    gtk_window_set_transient_for(Toplevel(), ChooseTransientParent(parent));
  }
  gtk_window_set_resizable(Toplevel(), resizable);
  SetActiveWindow(Toplevel());
}

void UnixWindow::InstallGTKEventHandlers() {
  GtkWidget* window = GetWindowRef();
  connections_.emplace_back(window, "event",
                            [this](GdkEvent* event) { return GenericEventHandler(*event); });
  connections_.emplace_back(window, "realize", [window] {
    gdk_window_set_decorations(gtk_widget_get_window(window), kDecorations);
  });
  // Always consumed, or GTK would destroy the window under its owner.
  connections_.emplace_back(window, "delete-event", [this] {
    Trellis::CatchAndDrop([this] { ActivateCancelOrDefault(); });
    return true;
  });
  // Only keys that no widget wanted arrive after the default handler, which also deals with Return.
  const auto on_key = [this](GdkEventKey* key) {
    if (key->keyval == GDK_Escape) ActivateCancelOrDefault();
    return false;
  };
  connections_.emplace_back(window, "key-press-event", on_key,
                            SignalConnection::Order::kAfterDefault);
  // Tab, Shift+Tab and whatever moves the focus as they do come here.
  connections_.emplace_back(window, "move-focus", [this, window](GtkDirectionType direction) {
    if (!FollowsTheChain(direction)) return;
    g_signal_stop_emission_by_name(window, "move-focus");
    StartFromGtkFocus();
    GotoNextFocusItem(direction == GTK_DIR_TAB_FORWARD);
  });
}

bool UnixWindow::GenericEventHandler(const GdkEvent& event) {
  if (event.type == GDK_MAP) awaiting_map_ = false;
  return being_deleted_;
}

void UnixWindow::ActivateCancelOrDefault() {
  const Held<Window> window(GetEventTarget());
  if (Item* cancel = window->GetCancelItem()) {
    ActivateIfEnabled(*cancel, true);
  } else if (Item* default_item = window->GetDefaultItem()) {
    ActivateIfEnabled(*default_item, false);
  } else {
    // With no item to press, the window's owner decides what closing it means.
    EventInfo close(kEvent_WindowClose, window.get());
    window->DispatchEvent(close);
  }
}

GtkWindow* UnixWindow::GetActiveWindow() { return sActiveWindow; }

void UnixWindow::SetActiveWindow(GtkWindow* window) {
  sActiveWindow = window;
  // It may be one of the host's windows, which go without telling us.
  sActiveWindowWatch = window
                           ? SignalConnection(window, "destroy", [] { SetActiveWindow(nullptr); })
                           : SignalConnection();
  if (GtkWindow* application = UnixEnvironment::GetAppWindow()) {
    g_object_set_data(G_OBJECT(application), kActiveWindowKey, window);
  }
}

void UnixWindow::ActivateWindowOf(GtkWidget* widget) {
  GtkWidget* toplevel = gtk_widget_get_toplevel(widget);
  if (GTK_IS_WINDOW(toplevel)) SetActiveWindow(GTK_WINDOW(toplevel));
}

void UnixWindow::SetAtkAlertRole() {
  atk_object_set_role(gtk_widget_get_accessible(GetWindowRef()), ATK_ROLE_ALERT);
}

void UnixWindow::DoAddToGroup(GtkWindow* window) {
  if (!window_group_) window_group_.reset(gtk_window_group_new());
  gtk_window_group_add_window(window_group_.get(), window);
}

void UnixWindow::S_addToGroup(gpointer window, gpointer self) {
  static_cast<UnixWindow*>(self)->DoAddToGroup(GTK_WINDOW(window));
}

void UnixWindow::PreDeletion() {
  Trellis::CatchAndDrop([this] {
    EventInfo info(kEvent_Destroy, GetEventTarget());
    GetEventTarget()->DispatchEvent(info);
  });
  being_deleted_ = true;
  UnixItem::EvacuateItemsSendingDestroyEvent(GetWindowRef());
  // A list closes its type-ahead box when it loses the focus, for which it must be realized.
  if (GTK_IS_TREE_VIEW(gtk_window_get_focus(Toplevel()))) gtk_window_set_focus(Toplevel(), nullptr);
  // All native windows go at once: else GDK clips the other items again for each one that goes.
  Hide();
  ReleaseGrabsWithin(GetWindowRef());
  gtk_widget_unrealize(GetWindowRef());
}

void UnixWindow::Teardown() {
  SetActiveWindow(gtk_window_get_transient_for(Toplevel()));
  g_object_set_data(G_OBJECT(Toplevel()), kUserDataKey, nullptr);
  connections_.clear();
  gtk_widget_destroy(GetWindowRef());
}

bool UnixWindow::HasRect(const ID& id) const {
  return id == Window::kRect_ContentBounds || id == Window::kRect_FrameBounds;
}

void UnixWindow::SetRect(const ID& id, const NRect& rect) {
  if (!HasRect(id)) throw InvalidID(id);
  if (being_deleted_) return;
  const NRect asked = RectAt(rect.left, rect.top, std::clamp(Width(rect), 1, kMaxWidgetExtent),
                             std::clamp(Height(rect), 1, kMaxWidgetExtent));
  const bool first_placement = first_placement_;
  // Points are converted from where the window goes, which may not be the place asked for.
  bounds_ = ChoosePlace(asked);
  MoveTo({bounds_.left, bounds_.top}, first_placement);
  gtk_window_resize(Toplevel(), Width(bounds_), Height(bounds_));
  ReportSizeToHost();
}

// GTK centres a new window on its parent for the size it has then, which is none. Until the client
// asks for a place of its own or the window is shown, a window that is only given a new size is
// centred again for it, on its parent or on the screen, instead of keeping its corner.
NRect UnixWindow::ChoosePlace(const NRect& asked) {
  if (!placed_) {
    NPoint current{};
    gtk_window_get_position(Toplevel(), &current.h, &current.v);
    placed_ = NPoint{asked.left, asked.top} != current;
  }
  const NRect screen = ScreenBounds();
  // The first place stands only if it is on the screen beside the host's own window.
  const bool out_of_place =
      first_placement_ && (!Encloses(screen, asked) || !IsShown(UnixEnvironment::GetAppWindow()));
  if (out_of_place) first_placement_ = false;
  // A place of KIV's own lies on the screen as far as the window's size lets it, as GTK's own
  // centring would, or the window manager would move it away from where its points convert from.
  if (!placed_) {
    if (const auto parent = ShownParentBounds()) return KeptOn(screen, CentredOn(*parent, asked));
  }
  // Once centred on the screen, a window that is only sized stays centred there.
  const bool centre_on_screen = out_of_place || (!placed_ && !first_placement_);
  return centre_on_screen ? KeptOn(screen, CentredOn(screen, asked)) : asked;
}

std::optional<NRect> UnixWindow::ShownParentBounds() const {
  GtkWidget* parent = GTK_WIDGET(gtk_window_get_transient_for(Toplevel()));
  if (!parent || !gtk_widget_get_realized(parent) || !IsShown(GTK_WINDOW(parent))) return {};
  NPoint origin{};
  gdk_window_get_origin(gtk_widget_get_window(parent), &origin.h, &origin.v);
  return RectAt(origin.h, origin.v, parent->allocation.width, parent->allocation.height);
}

NRect UnixWindow::ScreenBounds() const {
  GdkScreen* screen = gtk_window_get_screen(Toplevel());
  return RectAt(0, 0, gdk_screen_get_width(screen), gdk_screen_get_height(screen));
}

void UnixWindow::MoveTo(const NPoint& position, bool first_placement) {
  gtk_window_move(Toplevel(), WrappingAdd(position.h, frame_offset_.h),
                  WrappingAdd(position.v, frame_offset_.v));
  // A mapped window reports its old place until the window manager has answered.
  if (!first_placement || gtk_widget_get_mapped(GetWindowRef())) return;
  NPoint actual{};
  gtk_window_get_position(Toplevel(), &actual.h, &actual.v);
  if (actual != position) {
    frame_offset_ = {WrappingSub(position.h, actual.h), WrappingSub(position.v, actual.v)};
  }
}

void UnixWindow::ReportSizeToHost() {
  GObject* object = G_OBJECT(Toplevel());
  if (auto resize = reinterpret_cast<HostResizeProc>(g_object_get_data(object, kResizeProcKey))) {
    const GtkAllocation& allocation = GetWindowRef()->allocation;
    GdkRectangle bounds{allocation.x, allocation.y, Width(bounds_), Height(bounds_)};
    resize(GetWindowRef(), g_object_get_data(object, kResizeArgumentKey), &bounds);
  } else {
    g_object_set_data(object, kWidthKey, GINT_TO_POINTER(Width(bounds_)));
    g_object_set_data(object, kHeightKey, GINT_TO_POINTER(Height(bounds_)));
  }
}

void UnixWindow::GetRect(const ID& id, NRect& rect) const {
  if (!HasRect(id)) throw InvalidID(id);
  NPoint position{};
  gtk_window_get_position(Toplevel(), &position.h, &position.v);
  rect = RectAt(position.h, position.v, Width(bounds_), Height(bounds_));
}

void UnixWindow::LocalToScreenPoint(NPoint& point) const {
  point = {WrappingAdd(point.h, bounds_.left), WrappingAdd(point.v, bounds_.top)};
}

void UnixWindow::ScreenToLocalPoint(NPoint& point) const {
  point = {WrappingSub(point.h, bounds_.left), WrappingSub(point.v, bounds_.top)};
}

void UnixWindow::SetText(const ID& id, const std::wstring& text) {
  if (!HasText(id)) throw InvalidID(id);
  SetTitle(text);
}

void UnixWindow::GetText(const ID& id, std::wstring& text) const {
  if (!HasText(id)) throw InvalidID(id);
  text = TextFromUTF8(gtk_window_get_title(Toplevel()));
}

void UnixWindow::SetTitle(const std::wstring& title) {
  gtk_window_set_title(Toplevel(), AutoUTF8String(title).c_str());
}

void UnixWindow::SetDefaultItem(Item* item) {
  GtkWidget* widget = item->GetPlatformItem()->Control();
  gtk_widget_set_can_default(widget, true);
  // GTK forgets a default widget that goes only if it is inside the window.
  if (gtk_widget_is_ancestor(widget, GetWindowRef())) gtk_window_set_default(Toplevel(), widget);
}

Status UnixWindow::SetVisibility(bool visible) {
  if (visible) {
    Show();
  } else {
    Hide();
  }
  return kStatus_Done;
}

void UnixWindow::Show() {
  if (being_deleted_ || IsVisible()) return;
  placed_ = true;
  awaiting_map_ = true;
  gtk_widget_show(GetWindowRef());
  const HeldRepaint::LetGo repaint;
  // Not gtk_widget_show_now, which waits for ever if a callback hides or destroys the window.
  while (awaiting_map_ && IsVisible()) gtk_main_iteration();
}

void UnixWindow::Update() {
  const HeldRepaint::LetGo repaint;
  if (GdkWindow* window = gtk_widget_get_window(GetWindowRef())) {
    gdk_window_process_updates(window, true);
  }
  while (gtk_events_pending()) gtk_main_iteration_do(false);
  gtk_main_iteration_do(false);
}

// GTK's own order goes by where the items lie, which is what a window whose order nobody set
// follows. An order that the client set is the chain's.
bool UnixWindow::FollowsTheChain(GtkDirectionType direction) const {
  const Window* window = GetEventTarget();
  return window && !window->GetUseAutomaticFocusChain() &&
         (direction == GTK_DIR_TAB_FORWARD || direction == GTK_DIR_TAB_BACKWARD);
}

// The chain's current item is the one that the window last gave the focus to, and the user may
// have clicked elsewhere since. The innermost item that holds GTK's focus is current instead, or
// none, so that the next step starts at the first item.
void UnixWindow::StartFromGtkFocus() {
  FocusChain& chain = GetEventTarget()->GetFocusChain(true);
  GtkWidget* focus = gtk_window_get_focus(Toplevel());
  Item* holder = nullptr;
  GtkWidget* holder_widget = nullptr;
  for (Item* item : chain) {
    // A spin edit shares its field's widget, but only the field takes the focus.
    if (!focus || !item->EffectiveCanFocus()) continue;
    GtkWidget* widget = item->GetPlatformItem()->Control();
    if (widget != focus && !gtk_widget_is_ancestor(focus, widget)) continue;
    if (!holder_widget || gtk_widget_is_ancestor(widget, holder_widget)) {
      holder = item;
      holder_widget = widget;
    }
  }
  chain.SetCurrentItem(holder);
}

void UnixWindow::GotoNextFocusItem(bool forward) {
  const Held<Window> window(GetEventTarget());
  if (!window || in_traversal_) return;
  const ScopedFlag traversing(in_traversal_);
  const Held<Item> focused(window->GetFocusChain(true).GetCurrentItem());
  if (focused && focused->SetFocus(false) != kStatus_Done) {
    focused->SetFocus(true);
    return;
  }
  CyclicFocusChainIterator candidate;
  window->FindFocusCandidate(forward, candidate);
  if (!candidate.IsDone()) window->SetCurrentFocus(*candidate);
}

void UnixWindow::GotoNextTabItem(bool forward) {
  const Held<Window> window(GetEventTarget());
  if (window->GetFocusChain(true).empty()) return;
  const Held<TabGroup> group(FindTabGroup(window->MainPane()));
  if (!group) {
    GotoNextFocusItem(forward);
    return;
  }
  const int count = group->VisibleCount();
  if (!group->GetSelectedTab() || count == 0) return;
  const int selected = group->VisibleIndexOf(group->GetSelectedTab());
  group->SetSelectedTab((selected + (forward ? 1 : count - 1)) % count);
  group->GetPlatformItem()->SendEvent(kEvent_TabSwitched);
}

void UnixWindow::SuspendResumeFocus(bool suspend) {
  const FocusChain& chain = GetEventTarget()->GetFocusChain(false);
  if (suspend) {
    if (suspended_focus_item_) return;
    suspended_focus_item_ = chain.GetCurrentItem();
    if (suspended_focus_item_) suspended_focus_item_->GetPlatformItem()->SuspendFocus();
    return;
  }
  const Held<Item> item(std::exchange(suspended_focus_item_, nullptr).get());
  if (!chain.Contains(item.get())) return;
  item->SetItemFocus(true);
  item->GetPlatformItem()->ResumeFocus();
}

}  // namespace ZEL
