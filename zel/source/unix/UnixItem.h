#pragma once

#include <gtk/gtk.h>

#include <list>
#include <map>
#include <string>
#include <vector>

#include "framework/NoCopy.h"
#include "zel/source/common/Item.h"
#include "zel/source/unix/GLibHolders.h"
#include "zel/source/unix/SignalConnection.h"

namespace ZEL {

// The GTK half that all controls share: it owns the widget and the signal connections, and carries
// out the common operations. A control's GTK class derives from this and from its own interface,
// and overrides only what differs.
//
// Any event may destroy the control. Its storage, this object and the widget then last until the
// signal handler returns, but a sender must stop: test IsDestroyed() after each event.
class UnixItem : public virtual ItemImp {
 public:
  ~UnixItem() override;

  // The outermost widget.
  GtkWidget* Control() const { return widget_.get(); }
  GtkWidget* GetWindowRef() override { return Control(); }
  UnixItem* GetPlatformItem() override { return this; }

  // The control served; null during construction, when no event is sent.
  Item* GetItem() const { return GetAbstraction(); }
  // True once the widget has gone.
  bool IsDestroyed() const { return destroyed_; }

  // Sends the destroy event, disconnects, calls Release() and destroys the widget.
  void Teardown() override;
  // A client that hears an item's destroy event may end a container around it, whose widget would
  // take the item's along while GTK and the item are still using it. Such widgets leave first.
  static void EvacuateItemsSendingDestroyEvent(GtkWidget* container);

  Item* GetEventTarget() const { return event_target_ ? event_target_.get() : GetItem(); }
  void SetEventTarget(Item* target) override { event_target_ = target; }
  // Dispatches on the control. True when a handler ran at the last level reached.
  bool DispatchEvent(EventInfo& info);
  // The same for an event without payload, in the event target's name.
  bool SendEvent(uint32_t event);
  // For a signal after which GTK goes on using what a client may destroy. The event is sent once
  // GTK has returned to the main loop, ahead of any further input or event of this control.
  void PostEvent(uint32_t event);
  // The same as on the control.
  uint32_t SetEventHandler(uint32_t event, const EventHandler& handler) {
    return GetItem()->SetEventHandler(event, handler);
  }
  void RemoveEventHandler(uint32_t id) { GetItem()->RemoveEventHandler(id); }
  void CallDefaultHandler(const EventInfo& info) override;

  void SetRect(const ID& id, const NRect& rect) override;
  void GetRect(const ID& id, NRect& rect) const override;
  bool HasRect(const ID& id) const override;
  // The top-left corner in window coordinates.
  int32_t GetOrX() const { return WrappingAdd(position_.h, parent_ ? parent_->GetOrX() : 0); }
  int32_t GetOrY() const { return WrappingAdd(position_.v, parent_ ? parent_->GetOrY() : 0); }
  void LocalToScreenPoint(NPoint& point) const override;
  void ScreenToLocalPoint(NPoint& point) const override;

  void SetText(const ID&, const std::wstring&) override {}
  void GetText(const ID&, std::wstring&) const override {}
  bool HasText(const ID& id) const override { return id == VisualObject::kText_Title; }
  // Reaches the widget and its direct children.
  void SetFont(FontRef font) override;
  void SetItemStyle(int32_t) override {}

  // The direct children of a hidden container are insensitive until it is shown again.
  Status SetItemVisibility(bool visible) override;
  bool IsVisible() const override { return gtk_widget_get_visible(Control()); }
  Status EnableItem(bool enabled) override;
  bool IsEnabled() const override { return gtk_widget_get_sensitive(Control()); }

  // The focus is only ever taken away by giving it to another item.
  Status SetItemFocus(bool focus) override;
  bool CanFocus() const override { return true; }
  virtual void GrabFocus() { gtk_widget_grab_focus(Control()); }
  virtual void SuspendFocus() {}
  virtual void ResumeFocus() {}

  void CheckNewParent(Item* parent) const override;
  void ChangeParent(Item* parent) override;

  // Attaches a wide string to the widget as object data, for automation tools.
  void AddQTAGAttribute(const std::wstring& name, const std::wstring& value) override;
  void SetAccessibilityInformation(AccessibilityKind, const std::wstring&) override {}
  void ClearAccessibilityInformation(AccessibilityKind) override {}

  // GTK repaints by itself.
  void Invalidate() override { Update(); }
  void Update() override {}

  // Makes this object findable from its widget, which by default it is not.
  void SubclassWindow();
  void UnsubclassWindow();
  static UnixItem* GetObjectFromItem(GtkWidget* widget);

 protected:
  // `parent` is null only for a pane in a platform container.
  explicit UnixItem(UnixItem* parent) : parent_(parent) {}

  // Takes over a new widget, sizes it, puts it into the parent's layout and shows it. This also
  // forgets the last static label, so an editable control relates itself to that beforehand.
  void Place(GtkWidget* widget, const NRect& bounds);
  // The same, but the parent may be any container with room.
  void PlaceInContainer(GtkWidget* widget, const NRect& bounds);

  // The steps of Place. RegisterItem takes over the widget, records the bounds and shows it.
  GtkWidget* GetContextForCreation() const;
  void AddAtPosition(GtkWidget* widget, int32_t x, int32_t y);
  void RegisterItem(GtkWidget* widget, const NRect& bounds);
  static void AddToContainer(GtkWidget* container, GtkWidget* widget, const NPoint& position);

  // Connects a member function until Teardown; see SignalConnection for its parameters. The control
  // is kept in use while it runs. The result stays valid for as long as this object.
  template <class Self, class Result, class... Parameters>
  SignalConnection& ConnectSignal(
      gpointer instance, const char* signal, Result (Self::*handler)(Parameters...),
      SignalConnection::Order order = SignalConnection::Order::kBeforeDefault) {
    const auto call = [this, handler](Parameters... parameters) {
      const InUse keep(GetItem());
      return (static_cast<Self*>(this)->*handler)(parameters...);
    };
    return connections_.emplace_back(instance, signal, call, order);
  }
  template <class Handler>
  SignalConnection& ConnectSignalAfter(gpointer instance, const char* signal, Handler handler) {
    return ConnectSignal(instance, signal, handler, SignalConnection::Order::kAfterDefault);
  }
  // Ends and frees one connection, for a control that makes them again and again.
  void DisconnectSignal(const SignalConnection* connection);
  void DisconnectAllSignals();

  // The handlers of a GtkButton's signals of the same names.
  virtual void Do_clicked() { SendEvent(kEvent_Commit); }
  virtual void Do_pressed() { SendEvent(kEvent_ButtonDown); }
  virtual void Do_released() { SendEvent(kEvent_ButtonUp); }
  // A grab or a change of sensitivity emits these in the middle of a walk over a pane's children.
  virtual void Do_enter() { PostEvent(kEvent_MouseEnter); }
  virtual void Do_leave() { PostEvent(kEvent_MouseLeave); }

  // The steps of Teardown that a control may replace. Release ends what it has besides the widget.
  virtual void SendDestroyEvent();
  virtual void Release() {}

 private:
  // Marks the time in which an item's destroy event is being sent.
  class SendingDestroyEvent : Trellis::NoCopy {
   public:
    explicit SendingDestroyEvent(UnixItem* item) : item_(item) { Items().push_back(item); }
    ~SendingDestroyEvent() { std::erase(Items(), item_); }
    static std::vector<UnixItem*>& Items();

   private:
    UnixItem* const item_;
  };

  NPoint GetScreenOrigin() const;
  void RemoveObjectData();
  void SendPostedEvents();

  UnixItem* parent_;
  Weak<Item> event_target_;
  OwnedWidget widget_;
  NPoint position_{};
  std::list<SignalConnection> connections_;
  std::map<std::string, std::wstring> custom_properties_;
  std::list<uint32_t> posted_events_;
  MainLoopSource posting_;
  bool destroyed_ = false;
};

}  // namespace ZEL
