#pragma once

#include <string>

#include "source/common/interfaces/AdapterRegistry.h"
#include "source/common/interfaces/DialogRefTarget.h"
#include "zel/source/common/Window.h"

namespace KIVSpace {

// What a client gives to have a dialog made.
struct DialogRequest {
  WRPlugin* plugin;
  const char* name;  // With the ID, names the dialog's resource. May be null.
  int32_t id;
  KIVDialogStyle style;
  KIVDialogInitProc init_proc;  // May be null.
  void* user_data;
  struct _GtkWidget* parent;  // May be null.
};

// A dialog reference over a toolkit window, which it owns. It is retired when the window is
// destroyed; from then on, whatever needs the window throws 'Parm'.
//
// ZELWindowAdapter.cpp makes, runs and ends it; ZELWindowAdapterOperations.cpp holds the rest.
class ZELWindowAdapter final : public DialogRefTarget {
 public:
  // Makes a hidden dialog. Null when the init procedure destroyed it, and on any failure, which
  // destroys it too.
  static DialogRefTarget* Create(const DialogRequest& request) noexcept;
  // Makes a dialog, runs it and destroys it, whether or not a step fails. Gives the modal result,
  // or 0 on any failure.
  static int32_t Modal(const DialogRequest& request) noexcept;

  // Null for a null window and for one without an adapter.
  static ZELWindowAdapter* Find(const ZEL::Window* window) {
    return Registry::Instance().FindAdapter(window);
  }

  void SafeDestroy() override;
  ZEL::Window& GetZELWindow() const;
  ZEL::Window* GetZELWindowRef() override { return window_.get(); }
  void* GetWindowRef() override;
  WRPlugin* GetPluginRef() override;
  void SetDialogStyle(KIVDialogStyle style) override { style_ = style; }
  KIVDialogStyle GetDialogStyle() override { return style_; }

  // Lets a handler of dialog resources fill the dialog, and answers whether one did.
  bool FindDialogResource(WRPlugin* plugin, int32_t id, const char* name, bool reload);

  // Modal runs. Only a window of a modal style waits for its result.
  static int32_t DisplayWindowAsModal(ZELWindowAdapter& adapter);
  int32_t DisplayAsModal() override { return DisplayWindowAsModal(*this); }
  void SetModalResult(int32_t result) { modal_result_ = result; }
  int32_t GetModalResult() const { return modal_result_; }
  bool EndModal(int32_t modalResult, bool cancelling) override;
  // The default item becomes the OK item too.
  void SetDefaultItemID(int32_t id) override;
  int32_t GetDefaultItemID() override { return default_item_id_; }
  void SetCancelItemID(int32_t id) override;
  int32_t GetCancelItemID() override { return cancel_item_id_; }
  void SetOKItemID(int32_t id) override;
  int32_t GetOKItemID() const { return ok_item_id_; }

  // Client procedures and data. With a notify procedure, OK and Cancel no longer end a modal run.
  void Notify(NotifierRefTarget& notifier) override;
  void SendNotify(const char* notifierType) override;
  // Does nothing without a notify procedure.
  void CallNotifyProc(NotifierRefTarget& notifier);
  void SetNotifyProc(NotifyProc proc) override { notify_proc_ = proc; }
  NotifyProc GetNotifyProc() override { return notify_proc_; }
  void SetDestroyProc(DestroyProc proc) override { destroy_proc_ = proc; }
  DestroyProc GetDestroyProc() override { return destroy_proc_; }
  void SetNotifierData(void* data) override;
  void* GetNotifierData() override;
  void SetUserData(void* data) override;
  void* GetUserData() override;

  // Visibility and geometry
  void Show(bool show) override;
  bool IsVisible() override;
  void SetBoundsRect(const NRect& rect) override;
  void GetBoundsRect(NRect& rect) override;
  void SetLocalRect(const NRect& rect) override;
  void GetLocalRect(NRect& rect) override;
  void Size(int32_t width, int32_t height) override;
  void LocalToScreenPoint(NPoint& point) override;
  void ScreenToLocalPoint(NPoint& point) override;
  void SetMinWidth(int32_t width) override;
  int32_t GetMinWidth() override;
  void SetMinHeight(int32_t height) override;
  int32_t GetMinHeight() override;
  void Invalidate() override;
  void InvalidateRect(const NRect& rect) override;
  void Update() override;

  // Title
  void SetText(const char* text) override;
  void SetText(const uint16_t* text) override;
  void GetText(char* buffer, int32_t size) const override;
  void GetText(uint16_t* buffer, int32_t size) const override;
  int32_t GetTextLength() const override;

  // Items. Their init procedures are never called.
  ItemRefTarget* CreateItem(int32_t id, const char* itemType, const NRect& bounds, KIVItemInitProc,
                            void* userData, uint32_t options) override;
  ItemRefTarget* CreateNestedItem(ItemRefTarget& parent, int32_t id, const char* itemType,
                                  const NRect& bounds, KIVItemInitProc, void* userData,
                                  int32_t options) override;
  void DestroyItem(ItemRefTarget& item) override;
  // The least deeply nested item with that ID.
  ItemRefTarget* GetItem(int32_t id) override;
  RadioGroupRefTarget* CreateRadioGroup() override;
  void DestroyRadioGroup(RadioGroupRefTarget& group) override;

  // Focus order
  static void SetFirstFocusItem(ZEL::Item* item);
  static void SetNextFocusItem(ZEL::Item* item, ZEL::Item* next);
  void BeginAdjustingFocusOrder() override;
  void DoneAdjustingFocusOrder() override;
  ItemRefTarget* FirstItem() override;
  ItemRefTarget* LastItem() override;

 private:
  using Registry = AdapterRegistry<ZEL::Window, ZELWindowAdapter>;

  explicit ZELWindowAdapter(ZEL::Window* window);

  static ZEL::Held<ZELWindowAdapter> CreateWindowForDialog(const DialogRequest& request);
  void Populate(const DialogRequest& request);
  void SetPluginRef(WRPlugin* plugin);
  ZEL::Item* FindZELItem(int32_t id);
  std::wstring GetTitle() const;

  static void HandleNotifiedEvent(ZEL::Window& window, ZEL::EventInfo& event);
  // Ends the modal run with the item's ID if it is the OK or the cancel item, and answers whether.
  bool EndModalFor(ItemRefTarget* item);
  // Ends the modal run, or hides the window, as pressing the cancel item would.
  static void CloseAsCancel(ZEL::Window& window);

  static void EndAdapter(ZEL::Window& window);
  void Detach() override { window_ = nullptr; }

  ZEL::Weak<ZEL::Window> window_;
  KIVDialogStyle style_ = kKIVDialogStyle_Unknown;
  int32_t default_item_id_ = kKIVItemID_OK;
  int32_t ok_item_id_ = kKIVItemID_OK;
  int32_t cancel_item_id_ = kKIVItemID_Cancel;
  int32_t modal_result_ = 0;
  NotifyProc notify_proc_ = nullptr;
  DestroyProc destroy_proc_ = nullptr;
  bool swallows_close_events_ = false;
};

}  // namespace KIVSpace
