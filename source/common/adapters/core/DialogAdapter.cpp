#include "source/common/adapters/core/DialogAdapter.h"

#include "framework/Shell.h"
#include "source/common/dialogs/DialogStyles.h"
#include "source/common/dialogs/KIVDialogGroups.h"
#include "source/common/dialogs/KIVFocusOrder.h"
#include "source/common/interfaces/NotifierRefTarget.h"
#include "source/common/items/KIVItem.h"
#include "source/common/items/KIVRadioGroup.h"
#include "source/common/runtime/Scripts.h"

namespace KIVSpace {

KIVDialogRef DialogAdapter::Create(WRPlugin* plugin, const char* name, int32_t id,
                                   KIVDialogStyle style, KIVDialogInitProc init_proc,
                                   void* user_data, uint32_t options) {
  KIVDialog* const dialog =
      KIVDialog::Create(plugin, name, id, style, init_proc, user_data, options);
  return dialog ? dialog->GetAPIRef() : nullptr;
}

int32_t DialogAdapter::Modal(WRPlugin* plugin, const char* name, int32_t id, KIVDialogStyle style,
                             KIVDialogInitProc init_proc, void* user_data, uint32_t options) {
  return KIVDialog::Modal(plugin, name, id, style, init_proc, user_data, options);
}

int32_t DialogAdapter::PopupModal(WRPlugin* plugin, const char* name, int32_t id,
                                  KIVDialogInitProc init_proc, void* user_data) {
  return KIVDialog::PopupModal(plugin, name, id, init_proc, user_data);
}

KIVScript DialogAdapter::TextScript() { return GetDefaultSystemScript(); }

void DialogAdapter::Notify(NotifierRefTarget& notifier) { notifier.NotifyInDialog(*Wrapped()); }

void DialogAdapter::SetHorizontalIncrement(int32_t step) {
  if (step > 0) Wrapped()->SetHorizontalIncrement(step);
}

void DialogAdapter::SetVerticalIncrement(int32_t step) {
  if (step > 0) Wrapped()->SetVerticalIncrement(step);
}

ItemRefTarget* DialogAdapter::CreateItem(int32_t id, const char* type, const NRect& bounds,
                                         KIVItemInitProc init_proc, void* user_data,
                                         uint32_t options) {
  return AdapterOf(Wrapped()->CreateItem(id, type, bounds, init_proc, user_data, options));
}

ItemRefTarget* DialogAdapter::CreateNestedItem(ItemRefTarget& parent, int32_t id, const char* type,
                                               const NRect& bounds, KIVItemInitProc init_proc,
                                               void* user_data, int32_t options) {
  const ZEL::InUse keep(parent);
  ItemRefTarget* const item =
      CreateItem(id, &Trellis::Required(type), bounds, init_proc, user_data, options);
  // The init procedure may have destroyed the parent.
  if (item && !parent.IsDestroyed() &&
      std::string_view(parent.GetItemType()) == kKIVItemType_ItemGroup) {
    parent.AddItem(*item);
  }
  return item;
}

ItemRefTarget* DialogAdapter::CreateGroupInDialog(WRPlugin* plugin, const char* name, int32_t id,
                                                  KIVItemInitProc init_proc, void* user_data,
                                                  uint32_t options) {
  return AdapterOf(
      KIVDialog::CreateGroupInDialog(*Wrapped(), plugin, name, id, init_proc, user_data, options));
}

void DialogAdapter::DestroyItem(ItemRefTarget& item) { item.DestroyInDialog(*Wrapped()); }

ItemRefTarget* DialogAdapter::GetItem(int32_t id) { return AdapterOf(Wrapped()->GetItem(id)); }

ItemRefTarget* DialogAdapter::GetNextItem(ItemRefTarget* item) {
  return item ? AdapterOf(item->GetNextItemInDialog(*Wrapped())) : FirstItem();
}

ItemRefTarget* DialogAdapter::GetPreviousItem(ItemRefTarget* item) {
  return item ? AdapterOf(item->GetPreviousItemInDialog(*Wrapped())) : LastItem();
}

ItemRefTarget* DialogAdapter::FirstItem() { return GetItem(kKIVItemID_First); }

ItemRefTarget* DialogAdapter::LastItem() { return GetItem(kKIVItemID_Last); }

void DialogAdapter::SetItemPopup(ItemRefTarget& item, int32_t id) {
  if (KIVItem* classic = item.GetKIVItem()) classic->SetPopupDialog(id, GetKIVDialog());
}

RadioGroupRefTarget* DialogAdapter::CreateRadioGroup() {
  return AdapterOf(Wrapped()->CreateRadioGroup());
}

void DialogAdapter::DestroyRadioGroup(RadioGroupRefTarget& group) {
  Wrapped()->DestroyRadioGroup(group.GetKIVRadioGroup());
}

void DialogAdapter::BeginAdjustingFocusOrder() { FocusOrder::Initialize(*Wrapped()); }

void DialogAdapter::DoneAdjustingFocusOrder() { FocusOrder::ExecuteRequestsForDialog(*Wrapped()); }

WRErr DialogAdapter::DEPRECATED_AdjustItemTabOrder(ItemRefTarget& item, int32_t position) {
  return item.AdjustTabOrderInDialog(*Wrapped(), position);
}

void DialogAdapter::SetDialogRestoreGroupName(const char* name) {
  Wrapped()->SetRestoreGroupName(KIVPooledString(name));
}

const char* DialogAdapter::GetDialogRestoreGroupName() {
  return Wrapped()->GetRestoreGroupName().c_str();
}

void DialogAdapter::SetDialogSaveGroupName(const char* name) {
  Wrapped()->SetSaveGroupName(KIVPooledString(name));
}

WRErr DialogAdapter::GetDialogGroupInfo(const char** group_name, int32_t* code) {
  *group_name = nullptr;
  *code = kKIVPositionCode_None;
  return Trellis::CatchAsCode([&]() -> WRErr {
    if (!IsGroupedStyle(GetDialogStyle())) return kWRErr_BadParameter;
    *group_name = GetDialogSaveGroupName();
    *code = GetDialogPositionCode() & ~kKIVPositionCode_Collapsed;
    if (IsCollapsed()) *code |= kKIVPositionCode_Collapsed;
    return kWRErr_None;
  });
}

WRErr DialogAdapter::SetDialogGroupInfo(const char* group_name, int32_t code) {
  return Trellis::CatchAsCode([&] { RestoreDialogGroupInfo(*Wrapped(), group_name, code); });
}

WRErr DialogAdapter::SetTabGroup(const char* group_name, bool bring_to_front) {
  return Trellis::CatchAsCode([&]() -> WRErr {
    if (!IsGroupedStyle(GetDialogStyle())) return kWRErr_BadArgument;
    AddDialogTab(GetKIVDialog(), group_name, bring_to_front);
    return kWRErr_None;
  });
}

}  // namespace KIVSpace
