#include "source/common/adapters/toolkit/ZELWindowAdapter.h"
#include "source/common/adapters/toolkit/FocusListConstructor.h"

#include <stdexcept>
#include <string_view>

#include "framework/Shell.h"
#include "source/common/adapters/toolkit/AdapterDestroyHandler.h"
#include "source/common/adapters/toolkit/ZELItemAdapter.h"
#include "source/common/adapters/toolkit/ZELNotifierAdapter.h"
#include "source/kivresource/KIVCustomResourceList.h"
#include "zel/source/unix/UnixWindow.h"

namespace KIVSpace {
namespace {

constexpr uint32_t kNotifiedEvents[] = {
    ZEL::kEvent_WindowClose,         ZEL::kEvent_Commit,     ZEL::kEvent_ValueChanging,
    ZEL::kEvent_SelectionChanged,    ZEL::kEvent_Validate,   ZEL::kEvent_TextChanged,
    ZEL::kEvent_WindowBoundsChanged, ZEL::kEvent_ButtonDown, ZEL::kEvent_WindowDragged};

const ZEL::ID& WindowStyleFor(KIVDialogStyle style) {
  switch (style) {
    case kKIVDialogStyle_Modal:
    case kKIVDialogStyle_Alert:
    case kKIVDialogStyle_ResizingModal: return ZEL::Window::kStyle_ModalWindow;
    case kKIVDialogStyle_Floating:
    case kKIVDialogStyle_ResizingFloating:
    case kKIVDialogStyle_NoCloseFloating: return ZEL::Window::kStyle_FloatingWindow;
    default: return ZEL::Window::kStyle_DocumentWindow;
  }
}

ZEL::Owned<ZEL::Window> MakeWindow(KIVDialogStyle style, GtkWidget* parent) {
  const bool resizable =
      style == kKIVDialogStyle_ResizingModal || style == kKIVDialogStyle_ResizingFloating;
  const bool closable = style != kKIVDialogStyle_NoCloseFloating;
  return ZEL::MakeOwned<ZEL::Window>(WindowStyleFor(style), resizable, closable, parent);
}

void MarkAsAlert(ZEL::Window& window) {
  if (auto* platform = dynamic_cast<ZEL::UnixWindow*>(window.GetImplementor()))
    platform->SetAtkAlertRole();
}

// The procedures for a handler of dialog resources. The window is made and placed already.
void MakeDialogWindow(KIVDialogRef, KIVDialogStyle, const char*) {}

void CenterDialogWindow(KIVDialogRef) {}

void SetDialogOptions(KIVDialogRef dialog, int32_t options) {
  Trellis::CatchAndDrop(
      [&] { Trellis::ReferenceFromAPIRef<DialogRefTarget>(dialog).SetOptions(options); });
}

int32_t GetDialogOptions(KIVDialogRef dialog) {
  return Trellis::CatchAsValue(
      [&] { return Trellis::ReferenceFromAPIRef<DialogRefTarget>(dialog).GetOptions(); });
}

constexpr KIVDialogResourceProcs kReadProcs{MakeDialogWindow, CenterDialogWindow, SetDialogOptions,
                                            GetDialogOptions};
constexpr KIVDialogResourceProcs kReloadProcs{nullptr, CenterDialogWindow, nullptr,
                                              GetDialogOptions};

// A creation or modal run that fails must not leave its hidden window behind: the caller gets no
// reference to destroy it with.
template <class Step>
decltype(auto) DestroyingIfThrows(ZELWindowAdapter& adapter, Step&& step) {
  try {
    return step();
  } catch (...) {
    adapter.SafeDestroy();
    throw;
  }
}

}  // namespace

// --- Creation ---

ZELWindowAdapter::ZELWindowAdapter(ZEL::Window* window) : window_(window) {
  for (uint32_t kind : kNotifiedEvents) {
    window->SetEventHandler(kind, [window](ZEL::EventInfo& event) {
      ZEL::CallClient([&] { HandleNotifiedEvent(*window, event); });
    });
  }
  InstallDestroyHandler(
      *window, [window] { EndAdapter(*window); },
      "WindowAdapterDestroyHandler::Execute caught some kind of exception");
}

DialogRefTarget* ZELWindowAdapter::Create(const DialogRequest& request) noexcept {
  return Trellis::CatchAsValue([&]() -> DialogRefTarget* {
    const ZEL::Held<ZELWindowAdapter> adapter = CreateWindowForDialog(request);
    return adapter->IsDestroyed() ? nullptr : adapter.get();
  });
}

int32_t ZELWindowAdapter::Modal(const DialogRequest& request) noexcept {
  return Trellis::CatchAsValue([&] {
    const ZEL::Held<ZELWindowAdapter> adapter = CreateWindowForDialog(request);
    const int32_t result = DestroyingIfThrows(*adapter, [&] {
      return adapter->IsDestroyed() ? adapter->GetModalResult() : DisplayWindowAsModal(*adapter);
    });
    adapter->SafeDestroy();
    return result;
  });
}

// The adapter is retired already if a client has destroyed the dialog.
ZEL::Held<ZELWindowAdapter> ZELWindowAdapter::CreateWindowForDialog(const DialogRequest& request) {
  ZEL::Owned<ZEL::Window> window = MakeWindow(request.style, request.parent);
  const ZEL::StFreezeFocusChainUpdates freeze(window.get(), false);
  Registry::Instance().RegisterAdapter(*window, new ZELWindowAdapter(window.get()));
  const ZEL::Held<ZELWindowAdapter> adapter(Find(window.release()));
  DestroyingIfThrows(*adapter, [&] { adapter->Populate(request); });
  return adapter;
}

void ZELWindowAdapter::Populate(const DialogRequest& request) {
  SetPluginRef(request.plugin);
  SetUserData(request.user_data);
  SetDialogStyle(request.style);
  FindDialogResource(request.plugin, request.id, request.name, false);
  if (request.init_proc && !IsDestroyed()) request.init_proc(GetAPIRef());
  if (IsDestroyed()) return;

  // Only now do the items that these IDs name exist.
  SetDefaultItemID(default_item_id_);
  SetCancelItemID(cancel_item_id_);
  if (request.style == kKIVDialogStyle_Alert) MarkAsAlert(GetZELWindow());
}

bool ZELWindowAdapter::FindDialogResource(WRPlugin* plugin, int32_t id, const char* name,
                                          bool reload) {
  const auto resources = KIVCustomResourceList::Current();
  KIVCustomResource* handler =
      resources ? resources->FindForResource(plugin, kKIVResourceType_Dialog, id, name, nullptr)
                : nullptr;
  if (!handler) return false;

  const ZEL::InUse keep(this);
  const WRErr error = resources->CallCustomResource(
      handler, plugin, kKIVResourceType_Dialog, id, name, GetAPIRef(),
      reload ? &kReloadProcs : &kReadProcs,
      reload ? kKIVSelector_ReloadResource : kKIVSelector_ReadResource);
  if (error != kWRErr_None) return false;
  if (reload && !IsDestroyed()) {
    Invalidate();
    Update();
  }
  return true;
}

// --- Modal runs ---

int32_t ZELWindowAdapter::DisplayWindowAsModal(ZELWindowAdapter& adapter) {
  const ZEL::InUse keep(adapter);
  // A close request during the run is not told to the notify procedure: it ends the run.
  if (!std::exchange(adapter.swallows_close_events_, true)) {
    ZEL::Window* window = &adapter.GetZELWindow();
    window->SetEventHandler(ZEL::kEvent_WindowClose, [window](ZEL::EventInfo&) {
      ZEL::CallClient([&] { CloseAsCancel(*window); });
    });
  }
  adapter.Show(true);
  if (!adapter.IsDestroyed()) adapter.Hide();
  return adapter.GetModalResult();
}

bool ZELWindowAdapter::EndModal(int32_t modalResult, bool cancelling) {
  SetModalResult(modalResult);
  Hide();
  return cancelling;
}

// The window has no item to press, or it would have been pressed instead.
void ZELWindowAdapter::CloseAsCancel(ZEL::Window& window) {
  if (const ZEL::Held<ZELWindowAdapter> adapter{Find(&window)}) {
    adapter->EndModal(adapter->GetCancelItemID(), false);
  }
}

bool ZELWindowAdapter::EndModalFor(ItemRefTarget* item) {
  if (!item) return false;
  const int32_t id = item->GetID();
  if (id != GetOKItemID() && id != GetCancelItemID()) return false;
  EndModal(id, false);
  return true;
}

ZEL::Item* ZELWindowAdapter::FindZELItem(int32_t id) {
  ItemRefTarget* item = GetItem(id);
  return item ? item->GetZELItemRef() : nullptr;
}

void ZELWindowAdapter::SetDefaultItemID(int32_t id) {
  default_item_id_ = id;
  SetOKItemID(id);
}

void ZELWindowAdapter::SetOKItemID(int32_t id) {
  ok_item_id_ = id;
  GetZELWindow().SetDefaultItem(FindZELItem(id));
}

void ZELWindowAdapter::SetCancelItemID(int32_t id) {
  cancel_item_id_ = id;
  GetZELWindow().SetCancelItem(FindZELItem(id));
}

// --- Notification ---

void ZELWindowAdapter::HandleNotifiedEvent(ZEL::Window& window, ZEL::EventInfo& event) {
  if (const ZEL::Held<ZELWindowAdapter> adapter{Find(&window)}) {
    auto* item = dynamic_cast<ZEL::Item*>(event.GetTarget());
    if (!adapter->notify_proc_) {
      if (event.GetEvent() == ZEL::kEvent_Commit) adapter->EndModalFor(ZELItemAdapter::Find(item));
      if (event.GetEvent() == ZEL::kEvent_WindowClose) CloseAsCancel(window);
    } else if (const auto notifier = ZELNotifierAdapter::Create(item, &window, event)) {
      adapter->CallNotifyProc(*notifier);
    }
  }
  event.SetPropagate(true);
}

void ZELWindowAdapter::CallNotifyProc(NotifierRefTarget& notifier) {
  if (notify_proc_) notify_proc_(this, notifier.GetAPIRef());
}

void ZELWindowAdapter::Notify(NotifierRefTarget& notifier) {
  if (!notifier.GetItem() && notifier.IsNotifierType(kKIVNotifier_CloseHit)) {
    CloseAsCancel(GetZELWindow());
    return;
  }
  if (!EndModalFor(notifier.GetItem())) return;
  if (auto* from_toolkit = dynamic_cast<ZELNotifierAdapter*>(&notifier)) {
    from_toolkit->GetZELOriginalEventInfo().SetPropagate(false);
  }
}

void ZELWindowAdapter::SendNotify(const char* notifierType) {
  if (!notifierType || !*notifierType) {
    throw std::runtime_error(
        "A NULL or empty notifierType was passed to ZELWindowAdapter::SendNotify");
  }
  if (std::string_view(notifierType) != kKIVNotifier_CloseHit) return;

  const ZEL::Held<ZEL::Window> window(&GetZELWindow());
  const ZEL::Held<ZEL::Item> cancel(window->GetCancelItem());
  if (!cancel || !cancel->EffectiveCanFocus()) return;
  window->RevertData();
  ZEL::EventInfo click(ZEL::kEvent_Commit, cancel.get());
  cancel->DispatchEvent(click);
}

// --- Destruction ---

void ZELWindowAdapter::SafeDestroy() {
  ZEL::Window* window = window_.get();
  if (!window || window->IsBeingDestroyed()) return;
  // With no focused item to revert, the destroy procedures still read what the user typed.
  window->GetFocusChain(false).Clear();
  window->Destroy();
  FocusListConstructor::Instance().ForgetDestroyedItems();
  ZELItemAdapter::DeleteAllMarkedAdapters();
  Registry::Instance().DeleteMarkedAdapters();
}

void ZELWindowAdapter::EndAdapter(ZEL::Window& window) {
  const ZEL::Held<ZELWindowAdapter> adapter(Find(&window));
  try {
    if (adapter && adapter->destroy_proc_) {
      ZEL::CallClient([&] { adapter->destroy_proc_(adapter.get()); });
    }
  } catch (...) {
    Registry::Instance().DestroyAssociatedAdapter(window);
    throw;
  }
  Registry::Instance().DestroyAssociatedAdapter(window);
}

ZEL::Window& ZELWindowAdapter::GetZELWindow() const { return Trellis::Required(window_.get()); }

}  // namespace KIVSpace
