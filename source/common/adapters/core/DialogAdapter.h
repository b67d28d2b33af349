#pragma once

#include "source/common/adapters/core/CoreWidgetAdapter.h"
#include "source/common/dialogs/KIVDialog.h"

namespace KIVSpace {

// The reference of a classic dialog.
class DialogAdapter final : public CoreWidgetAdapter<DialogRefTarget, KIVDialog> {
 public:
  explicit DialogAdapter(KIVDialog& dialog) : CoreWidgetAdapter(dialog) {}

  // On this platform these give null and 0, and call no init procedure.
  static KIVDialogRef Create(WRPlugin* plugin, const char* name, int32_t id, KIVDialogStyle style,
                             KIVDialogInitProc init_proc, void* user_data, uint32_t options);
  static int32_t Modal(WRPlugin* plugin, const char* name, int32_t id, KIVDialogStyle style,
                       KIVDialogInitProc init_proc, void* user_data, uint32_t options);
  static int32_t PopupModal(WRPlugin* plugin, const char* name, int32_t id,
                            KIVDialogInitProc init_proc, void* user_data);

  KIVDialog* GetKIVDialog() const { return Wrapped().get(); }
  void Notify(NotifierRefTarget& notifier) override;

  void SetDialogName(const char* name) override { Wrapped()->SetDialogName(KIVPooledString(name)); }
  const char* GetDialogName() override { return Wrapped()->GetDialogName().c_str(); }
  void SetDialogStyle(KIVDialogStyle style) override { Wrapped()->SetDialogStyle(style); }
  KIVDialogStyle GetDialogStyle() override { return Wrapped()->GetDialogStyle(); }
  void SetOptions(uint32_t options) override { Wrapped()->SetOptions(options); }
  uint32_t GetOptions() override { return Wrapped()->GetOptions(); }
  void SetIsModal(bool modal) override { Wrapped()->SetIsModal(modal); }
  void SetIsFloating(bool floating) override { Wrapped()->SetIsFloating(floating); }
  bool IsInitialized() override { return Wrapped()->IsInitialized(); }

  WRErr Activate(bool activate) override { return Wrapped()->Activate(activate); }
  bool IsCollapsed() override { return Wrapped()->IsCollapsed(); }
  bool IsContextHidden() override { return Wrapped()->GetHiding().context_hidden; }
  void SetUpdateEnabled(bool enabled) override { Wrapped()->SetUpdateEnabled(enabled); }
  bool IsUpdateEnabled() override { return Wrapped()->IsUpdateEnabled(); }
  void SetForcedOnScreen(bool forced) override { Wrapped()->SetForcedOnScreen(forced); }
  bool IsForcedOnScreen() override { return Wrapped()->IsForcedOnScreen(); }

  void SetMinWidth(int32_t width) override { Wrapped()->SetMinWidth(width); }
  int32_t GetMinWidth() override { return Wrapped()->GetMinWidth(); }
  void SetMinHeight(int32_t height) override { Wrapped()->SetMinHeight(height); }
  int32_t GetMinHeight() override { return Wrapped()->GetMinHeight(); }
  void SetMaxWidth(int32_t width) override { Wrapped()->SetMaxWidth(width); }
  int32_t GetMaxWidth() override { return Wrapped()->GetMaxWidth(); }
  void SetMaxHeight(int32_t height) override { Wrapped()->SetMaxHeight(height); }
  int32_t GetMaxHeight() override { return Wrapped()->GetMaxHeight(); }
  // A step of 0 or less is ignored.
  void SetHorizontalIncrement(int32_t step) override;
  int32_t GetHorizontalIncrement() override { return Wrapped()->GetHorizontalIncrement(); }
  void SetVerticalIncrement(int32_t step) override;
  int32_t GetVerticalIncrement() override { return Wrapped()->GetVerticalIncrement(); }

  int32_t DisplayAsModal() override { return Wrapped()->DisplayAsModal(); }
  int32_t DisplayAsPopupModal() override { return Wrapped()->DisplayAsPopupModal(); }
  bool EndModal(int32_t result, bool force) override { return Wrapped()->EndModal(result, force); }
  void SetDefaultItemID(int32_t id) override { Wrapped()->SetDefaultItemID(id); }
  int32_t GetDefaultItemID() override { return Wrapped()->GetDefaultItemID(); }
  void SetCancelItemID(int32_t id) override { Wrapped()->SetCancelItemID(id); }
  int32_t GetCancelItemID() override { return Wrapped()->GetCancelItemID(); }
  void SetOKItemID(int32_t id) override { Wrapped()->SetOKItemID(id); }

  ItemRefTarget* CreateItem(int32_t id, const char* type, const NRect& bounds,
                            KIVItemInitProc init_proc, void* user_data, uint32_t options) override;
  // The item is made in the dialog itself; a parent that is an item group also takes it as a
  // member.
  ItemRefTarget* CreateNestedItem(ItemRefTarget& parent, int32_t id, const char* type,
                                  const NRect& bounds, KIVItemInitProc init_proc, void* user_data,
                                  int32_t options) override;
  ItemRefTarget* CreateGroupInDialog(WRPlugin* plugin, const char* name, int32_t id,
                                     KIVItemInitProc init_proc, void* user_data,
                                     uint32_t options) override;
  WRErr MakeItems(bool first, bool second) override { return Wrapped()->MakeItems(first, second); }
  void DestroyItem(ItemRefTarget& item) override;
  ItemRefTarget* GetItem(int32_t id) override;
  ItemRefTarget* GetNextItem(ItemRefTarget* item) override;
  ItemRefTarget* GetPreviousItem(ItemRefTarget* item) override;
  void LoadToolTips(int32_t list_id) override { Wrapped()->LoadToolTips(list_id); }
  void SetItemPopup(ItemRefTarget& item, int32_t id) override;
  RadioGroupRefTarget* CreateRadioGroup() override;
  void DestroyRadioGroup(RadioGroupRefTarget& group) override;

  void BeginAdjustingFocusOrder() override;
  void DoneAdjustingFocusOrder() override;
  ItemRefTarget* FirstItem() override;
  ItemRefTarget* LastItem() override;
  WRErr DEPRECATED_AdjustItemTabOrder(ItemRefTarget& item, int32_t position) override;

  void SetDialogRestoreGroupName(const char* name) override;
  const char* GetDialogRestoreGroupName() override;
  void SetDialogSaveGroupName(const char* name) override;
  const char* GetDialogSaveGroupName() override { return Wrapped()->GetSaveGroupName().c_str(); }
  int32_t GetDialogPositionCode() override { return Wrapped()->GetPositionCode(); }
  // For a style that is in no group these give 'Parm', 0 and 'PARM'.
  WRErr GetDialogGroupInfo(const char** group_name, int32_t* code) override;
  WRErr SetDialogGroupInfo(const char* group_name, int32_t code) override;
  WRErr SetTabGroup(const char* group_name, bool bring_to_front) override;

 private:
  KIVScript TextScript() override;
};

}  // namespace KIVSpace
