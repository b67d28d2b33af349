/*
 * Ties a toolkit item to its GTK widget: it places the widget in a container, passes events to the
 * item, and carries out changes of bounds, visibility, focus and parent. Events are sent at once
 * or wait in a queue, which an idle source or the next direct send empties in order. Many of these
 * steps call clients, who may destroy the item, so code that continues holds it with InUse or
 * looks at destroyed_ again. Teardown sends the destroy event while the widget still exists and
 * then takes things apart in a fixed order.
 */
#include "zel/source/unix/UnixItem.h"

#include <algorithm>
#include <stdexcept>

#include "framework/Shell.h"
#include "zel/source/common/Window.h"
#include "zel/source/unix/AutoUTF8String.h"
#include "zel/source/unix/DragGuard.h"
#include "zel/source/unix/FocusGuard.h"
#include "zel/source/unix/UnixFontRegistry.h"
#include "zel/source/unix/UnixUtilities.h"
#include "zel/source/unix/WidgetShelter.h"

namespace ZEL {
namespace {

constexpr char kItemKey[] = "ZEL";
// On the children of a hidden container: that they wait for it, and whether they are disabled.
constexpr char kSuspendedKey[] = "kiv-suspended";
constexpr char kAlreadyInsensitiveKey[] = "already-insensitive";

bool IsSuspended(GtkWidget* widget) { return g_object_get_data(G_OBJECT(widget), kSuspendedKey); }

void RecordSensitivity(GtkWidget* widget, bool sensitive) {
  // The flag is stored inverted. A sensitive widget stores null, which for object data is the same
  // as having none.
  g_object_set_data(G_OBJECT(widget), kAlreadyInsensitiveKey, GINT_TO_POINTER(!sensitive));
}

void Suspend(GtkWidget* widget) {
  // Suspending a second time would record the insensitivity that the first time brought about, and
  // Resume would then leave the widget disabled.
  if (IsSuspended(widget)) return;
  g_object_set_data(G_OBJECT(widget), kSuspendedKey, GINT_TO_POINTER(true));
  RecordSensitivity(widget, gtk_widget_get_sensitive(widget));
  gtk_widget_set_sensitive(widget, false);
}

void Resume(GtkWidget* widget) {
  if (!g_object_steal_data(G_OBJECT(widget), kSuspendedKey)) return;
  // Stealing reads a flag and removes it in one step. A widget that was disabled before or during
  // the suspension stays disabled.
  gtk_widget_set_sensitive(widget, !g_object_steal_data(G_OBJECT(widget), kAlreadyInsensitiveKey));
}

// Some containers hold only one child, and GTK warns about a second. A scrolled window, such as a
// table's before it has columns, takes only what can scroll.
void CheckHasRoom(GtkWidget* container, GtkWidget* widget) {
  GtkWidget* occupant = GTK_IS_BIN(container) ? gtk_bin_get_child(GTK_BIN(container)) : nullptr;
  // GTK sets this signal in the class of a widget that scrolls by itself, such as a tree view.
  const bool scrolls = GTK_WIDGET_GET_CLASS(widget)->set_scroll_adjustments_signal != 0;
  if (!GTK_IS_CONTAINER(container) || (occupant && occupant != widget) ||
      (GTK_IS_SCROLLED_WINDOW(container) && !scrolls)) {
    throw std::runtime_error("Unknown parent container\n");
  }
}

// GDK aborts when a widget's far edge overflows. One that is this far out is just as invisible.
int32_t WithinReach(int32_t coordinate) {
  constexpr int32_t kFarthest = 2 * kMaxWidgetExtent;
  return std::clamp(coordinate, -kFarthest, kFarthest);
}

NPoint TopLeft(const NRect& rect) { return {rect.left, rect.top}; }

bool SendAtOnce(UnixItem& sender, uint32_t event, Item* named) {
  // The target is not always on the event's way, which would keep it.
  const Held<Item> target(named);
  EventInfo info(event, target.get());
  return sender.DispatchEvent(info);
}

bool SendAtOnce(UnixItem& sender, uint32_t event) {
  return SendAtOnce(sender, event, sender.GetEventTarget());
}

}  // namespace

// Signal handlers and object data would otherwise go on pointing at an item that no longer exists.
UnixItem::~UnixItem() {
  DisconnectAllSignals();
  RemoveObjectData();
}

void UnixItem::Teardown() {
  // Events still waiting are dropped, so the destroy event is not preceded by them.
  posted_events_.clear();
  {
    const SendingDestroyEvent sending(this);
    // An exception from a client is dropped here, because the rest of the teardown has to run.
    Trellis::CatchAndDrop([this] { SendDestroyEvent(); });
  }
  // From here on DispatchEvent refuses to send, so the steps below reach no client through this
  // item. The destroy event therefore has to come first.
  destroyed_ = true;
  DisconnectAllSignals();
  RestoreFocusPath(Control());
  KeepForTheDragOver(Control());
  Trellis::CatchAndDrop([this] { Release(); });
  RemoveObjectData();
  // Destroying a container destroys its children too, so widgets of items that are still sending
  // their destroy event are moved out beforehand.
  EvacuateItemsSendingDestroyEvent(Control());
  widget_.Destroy();
  QuietenKeptWidgets();
  parent_ = nullptr;
}

std::vector<UnixItem*>& UnixItem::SendingDestroyEvent::Items() {
  // The vector is never deleted, so it is still there while static objects are being destroyed at
  // exit.
  static auto* const items = new std::vector<UnixItem*>;
  return *items;
}

void UnixItem::EvacuateItemsSendingDestroyEvent(GtkWidget* container) {
  // Moving a widget may take the focus from a field, whose client may then destroy more items.
  for (UnixItem* item : std::vector(SendingDestroyEvent::Items())) {
    GtkWidget* widget = item->Control();
    if (widget != container && gtk_widget_is_ancestor(widget, container)) {
      WidgetShelter::Evacuate(widget);
    }
  }
}

void UnixItem::Place(GtkWidget* widget, const NRect& bounds) {
  // The widget is stored before it is added, so it is not lost if AddAtPosition throws.
  widget_ = OwnWidget(widget);
  RequestSize(widget, bounds);
  AddAtPosition(widget, bounds.left, bounds.top);
  RegisterItem(widget, bounds);
  util_SetLastLabel(nullptr);
}

void UnixItem::PlaceInContainer(GtkWidget* widget, const NRect& bounds) {
  widget_ = OwnWidget(widget);
  RequestSize(widget, bounds);
  // Unlike Place, this accepts a container that is not a GtkLayout, provided it has room.
  AddToContainer(GetContextForCreation(), widget, TopLeft(bounds));
  RegisterItem(widget, bounds);
  util_SetLastLabel(nullptr);
}

GtkWidget* UnixItem::GetContextForCreation() const {
  // An item without a parent item falls back on the container that its widget is in already.
  return parent_ ? parent_->Control() : gtk_widget_get_parent(Control());
}

void UnixItem::AddAtPosition(GtkWidget* widget, int32_t x, int32_t y) {
  GtkWidget* context = GetContextForCreation();
  if (!GTK_IS_LAYOUT(context)) {
    throw std::runtime_error(
        "AddAtPosition:Attempt to add a child at given coordinates, in a non Layout container");
  }
  gtk_layout_put(GTK_LAYOUT(context), widget, WithinReach(x), WithinReach(y));
}

void UnixItem::AddToContainer(GtkWidget* container, GtkWidget* widget, const NPoint& position) {
  CheckHasRoom(container, widget);
  if (GTK_IS_LAYOUT(container)) {
    gtk_layout_put(GTK_LAYOUT(container), widget, WithinReach(position.h), WithinReach(position.v));
  } else {
    // Here the position is not used, because such a container arranges its child itself.
    gtk_container_add(GTK_CONTAINER(container), widget);
  }
}

void UnixItem::RegisterItem(GtkWidget* widget, const NRect& bounds) {
  if (widget != Control()) widget_ = OwnWidget(widget);
  WatchDragDestinations();
  position_ = TopLeft(bounds);
  gtk_widget_show_all(widget);
}

void UnixItem::DisconnectSignal(const SignalConnection* connection) {
  // Connections are told apart by address, since callers hold pointers into this list.
  connections_.remove_if([connection](const auto& each) { return &each == connection; });
}

void UnixItem::DisconnectAllSignals() {
  // The entries stay in the list, so pointers that subclasses keep to their connections remain
  // valid.
  for (SignalConnection& connection : connections_) connection.Disconnect();
}

bool UnixItem::DispatchEvent(EventInfo& info) {
  return GetItem() && !destroyed_ && GetItem()->DispatchEvent(info);
}

bool UnixItem::SendEvent(uint32_t event) {
  const InUse keep(GetItem());
  // Posted events go out first, so clients hear of things in the order in which they happened.
  SendPostedEvents();
  return SendAtOnce(*this, event);
}

// A part that lends its events to another item still names itself when it goes, or a client that
// holds it would never hear of that.
void UnixItem::SendDestroyEvent() {
  const InUse keep(GetItem());
  SendAtOnce(*this, kEvent_Destroy, GetItem());
}

void UnixItem::PostEvent(uint32_t event) {
  posted_events_.push_back(event);
  const auto send = [this] {
    const InUse keep(GetItem());
    SendPostedEvents();
    return false;
  };
  // A new source replaces the one before. That loses nothing, as a single run empties the whole
  // queue, and returning false ends the source.
  posting_ = MainLoopSource::Idle(send, G_PRIORITY_HIGH);
}

void UnixItem::SendPostedEvents() {
  while (!posted_events_.empty()) {
    const uint32_t event = posted_events_.front();
    // The event leaves the queue before it is sent. If the client causes another SendEvent, that
    // one carries on with the next event and does not repeat this one.
    posted_events_.pop_front();
    Trellis::CatchAndDrop([&] { SendAtOnce(*this, event); });
  }
}

void UnixItem::CallDefaultHandler(const EventInfo&) {
  throw std::runtime_error("Error::UnixItem::CallDefaultHandler:NOIMP\n");
}

bool UnixItem::HasRect(const ID& id) const {
  return id == Item::kRect_BoundsInParent || id == Item::kRect_BoundsInWindow;
}

void UnixItem::SetRect(const ID& id, const NRect& rect) {
  NRect current{};
  // GetRect throws for an unknown id, before anything has been moved.
  GetRect(id, current);
  if (current == rect) return;

  NPoint position = TopLeft(rect);
  if (id == Item::kRect_BoundsInWindow && parent_) {
    // With the parent at 100 in the window, a left edge of 130 becomes 30. The wrapping functions
    // keep extreme coordinates from overflowing.
    position = {WrappingSub(rect.left, parent_->GetOrX()),
                WrappingSub(rect.top, parent_->GetOrY())};
  }
  GtkWidget* container = gtk_widget_get_parent(Control());
  if (GTK_IS_LAYOUT(container)) {
    gtk_layout_move(GTK_LAYOUT(container), Control(), WithinReach(position.h),
                    WithinReach(position.v));
  } else if (!GTK_IS_BIN(container)) {
    throw std::runtime_error("Resize request for Unhandled container type");
  }
  RequestSize(Control(), rect);
  // The position is kept as it was asked for, so GetRect returns it even if WithinReach has put
  // the widget elsewhere.
  position_ = position;
}

void UnixItem::GetRect(const ID& id, NRect& rect) const {
  if (!HasRect(id)) throw InvalidID(id);
  NPoint corner = position_;
  if (id == Item::kRect_BoundsInWindow) corner = parent_ ? NPoint{GetOrX(), GetOrY()} : NPoint{};
  gint width = 0;
  gint height = 0;
  // This is the size that was requested, which may differ from what GTK has allocated.
  gtk_widget_get_size_request(Control(), &width, &height);
  rect = RectAt(corner.h, corner.v, width, height);
}

NPoint UnixItem::GetScreenOrigin() const {
  NPoint origin{};
  if (gtk_widget_get_realized(Control())) {
    gdk_window_get_origin(gtk_widget_get_parent_window(Control()), &origin.h, &origin.v);
    const GtkAllocation& allocation = Control()->allocation;
    // The allocation counts from the parent's GDK window. With that window at 300, 200 on the
    // screen and an allocation at 10, 20, the origin is 310, 220.
    return {WrappingAdd(origin.h, allocation.x), WrappingAdd(origin.v, allocation.y)};
  }
  // Not on the screen yet: where it has been asked to go.
  origin = {GetOrX(), GetOrY()};
  if (Window* window = GetItem()->GetWindow()) window->LocalToScreenPoint(origin);
  return origin;
}

void UnixItem::LocalToScreenPoint(NPoint& point) const {
  const NPoint origin = GetScreenOrigin();
  point = {WrappingAdd(point.h, origin.h), WrappingAdd(point.v, origin.v)};
}

void UnixItem::ScreenToLocalPoint(NPoint& point) const {
  const NPoint origin = GetScreenOrigin();
  point = {WrappingSub(point.h, origin.h), WrappingSub(point.v, origin.v)};
}

void UnixItem::SetFont(FontRef font) {
  ApplyFont(Control(), font);
  // GTK does not hand a modified font down from a container, so the children are given it
  // directly.
  for (GtkWidget* child : ChildrenOf(Control())) ApplyFont(child, font);
}

Status UnixItem::SetItemVisibility(bool visible) {
  if (destroyed_ || visible == UnixItem::IsVisible()) return kStatus_Done;
  // Hiding takes the focus away, which calls clients, who may destroy anything.
  const InUse keep(GetItem());
  gtk_widget_set_visible(Control(), visible);
  std::vector<ObjectRef<GtkWidget>> children;
  // References keep the children alive through the loop, as a client called for one of them may
  // destroy another.
  for (GtkWidget* child : ChildrenOf(Control())) children.push_back(Retain(child));
  for (const auto& child : children) {
    // The visibility is asked for anew with each child, since a client may have changed it
    // meanwhile.
    if (UnixItem::IsVisible()) {
      Resume(child.get());
    } else {
      Suspend(child.get());
    }
  }
  return kStatus_Done;
}

Status UnixItem::EnableItem(bool enabled) {
  const InUse keep(GetItem());
  if (IsSuspended(Control())) {
    // A suspended widget has to stay insensitive for now. The wish is recorded, and Resume carries
    // it out.
    RecordSensitivity(Control(), enabled);
    return kStatus_Done;
  }
  // Taking the focus calls clients, who may destroy the item.
  if (!enabled) TakeFocusFrom(Control());
  if (!destroyed_) gtk_widget_set_sensitive(Control(), enabled);
  return kStatus_Done;
}

Status UnixItem::SetItemFocus(bool focus) {
  const InUse keep(GetItem());
  if (focus && !destroyed_) GrabFocus();
  return kStatus_Done;
}

void UnixItem::CheckNewParent(Item* parent) const {
  // A caller can learn here that the new parent has no room, while the widget is still in its old
  // container.
  CheckHasRoom(parent->GetChildContainer()->Control(), Control());
}

void UnixItem::ChangeParent(Item* parent) {
  parent_ = parent->GetChildContainer();
  // GTK takes the focus from a widget that leaves its container, and goes on removing it after the
  // clients who hear of that have destroyed or moved it: the focus goes first.
  TakeFocusFrom(Control());
  if (destroyed_) return;
  if (GtkWidget* container = gtk_widget_get_parent(Control())) {
    gtk_container_remove(GTK_CONTAINER(container), Control());
  }
  // Removing a focused widget calls clients.
  if (destroyed_ || gtk_widget_get_parent(Control())) return;
  AddToContainer(parent_->Control(), Control(), position_);
  // A widget suspended by a hidden parent would otherwise stay disabled in a visible one.
  if (parent_->UnixItem::IsVisible()) Resume(Control());
}

void UnixItem::AddQTAGAttribute(const std::wstring& name, const std::wstring& value) {
  const std::string key = AutoUTF8String(name).c_str();
  GObject* object = G_OBJECT(Control());
  // A name set here earlier may be given a new value, but one that other code uses on the widget
  // is refused.
  if (!custom_properties_.contains(key) && g_object_get_data(object, key.c_str())) {
    throw std::runtime_error("Error attempty to use property name that is already taken");
  }
  std::wstring& stored = custom_properties_[key] = value;
  // GTK is given a pointer to the characters of the stored copy, so the entry has to outlive the
  // object data.
  g_object_set_data(object, key.c_str(), stored.data());
}

void UnixItem::RemoveObjectData() {
  if (!widget_) return;
  for (const auto& [key, value] : custom_properties_) {
    // The pointers are taken off the widget before the strings they lead to are cleared.
    g_object_steal_data(G_OBJECT(Control()), key.c_str());
  }
  custom_properties_.clear();
  UnsubclassWindow();
}

// The widget leads back to its item through this pointer, which GetObjectFromItem reads and
// RemoveObjectData takes away.
void UnixItem::SubclassWindow() { g_object_set_data(G_OBJECT(Control()), kItemKey, this); }

void UnixItem::UnsubclassWindow() { g_object_steal_data(G_OBJECT(Control()), kItemKey); }

UnixItem* UnixItem::GetObjectFromItem(GtkWidget* widget) {
  // The result is null for a widget that carries no such pointer.
  return static_cast<UnixItem*>(g_object_get_data(G_OBJECT(widget), kItemKey));
}

}  // namespace ZEL
