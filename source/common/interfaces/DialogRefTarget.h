/*
 * Gives a dialog's operations defaults that do nothing, so that a dialog class overrides just what
 * it supports. An unsupported setter is silently ignored, a getter gives a neutral value such as
 * 0, an empty string or null, and an operation with a WRErr result reports kWRErr_Unimplemented.
 * No state is kept here, so a setter and its getter have to be overridden together for a value to
 * read back.
 */
#pragma once

#include "source/common/interfaces/WidgetRefTarget.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace KIVSpace {

// The interface behind a dialog reference.
class DialogRefTarget : public WidgetRefTarget {
 public:
  // The reference is this object's own address, not a handle looked up in a table, so it goes
  // stale when the dialog is destroyed.
  KIVDialogRef GetAPIRef() { return reinterpret_cast<KIVDialogRef>(this); }

  // Identity
  virtual void SetDialogName(const char* name) {}
  // Empty rather than null, so the result can be read as a C string without a check.
  virtual const char* GetDialogName() { return ""; }
  virtual void SetDialogStyle(KIVDialogStyle style) {}
  virtual KIVDialogStyle GetDialogStyle() { return kKIVDialogStyle_Unknown; }
  virtual void SetOptions(uint32_t options) {}
  virtual uint32_t GetOptions() { return 0; }
  virtual void SetIsModal(bool modal) {}
  virtual void SetIsFloating(bool floating) {}
  virtual bool IsInitialized() { return false; }
  // Null for a dialog without a toolkit window.
  virtual ZEL::Window* GetZELWindowRef() { return nullptr; }

  // State
  virtual void Hide() { Show(false); }
  virtual WRErr Activate(bool activate) { return kWRErr_Unimplemented; }
  virtual bool IsCollapsed() { return false; }
  virtual bool IsContextHidden() { return false; }
  virtual void SetUpdateEnabled(bool enabled) {}
  // True, unlike the other state queries here: a dialog that ignores SetUpdateEnabled() never
  // stops updating on its account.
  virtual bool IsUpdateEnabled() { return true; }
  virtual void SetForcedOnScreen(bool forced) {}
  virtual bool IsForcedOnScreen() { return false; }
  // Answers true without looking at the plug-in or the id, and sets no cursor.
  bool SetCursorID(WRPlugin* plugin, int32_t id) override { return true; }

  // Size limits and resize steps
  virtual void SetMinWidth(int32_t width) {}
  // A limit set on a dialog without overrides reads back as 0: after SetMinWidth(200) this still
  // gives 0. The other limits and the increments behave the same way.
  virtual int32_t GetMinWidth() { return 0; }
  virtual void SetMinHeight(int32_t height) {}
  virtual int32_t GetMinHeight() { return 0; }
  virtual void SetMaxWidth(int32_t width) {}
  virtual int32_t GetMaxWidth() { return 0; }
  virtual void SetMaxHeight(int32_t height) {}
  virtual int32_t GetMaxHeight() { return 0; }
  virtual void SetHorizontalIncrement(int32_t step) {}
  virtual int32_t GetHorizontalIncrement() { return 0; }
  virtual void SetVerticalIncrement(int32_t step) {}
  virtual int32_t GetVerticalIncrement() { return 0; }

  // Modal runs, which give the modal result
  virtual int32_t DisplayAsModal() { return 0; }
  // Returns at once without a modal run, so this 0 cannot be told from a run that ended with the
  // result 0.
  virtual int32_t DisplayAsPopupModal() { return 0; }
  // False because there is no modal run to end.
  virtual bool EndModal(int32_t modalResult, bool cancelling) { return false; }
  virtual void SetDefaultItemID(int32_t id) {}
  virtual int32_t GetDefaultItemID() { return 0; }
  virtual void SetCancelItemID(int32_t id) {}
  virtual int32_t GetCancelItemID() { return 0; }
  virtual void SetOKItemID(int32_t id) {}

  // Items
  virtual ItemRefTarget* CreateItem(int32_t id, const char* itemType, const NRect& bounds,
                                    KIVItemInitProc initProc, void* userData, uint32_t options) {
    // Callers have to check for null before they use the new item; the same goes for the other
    // creating calls below.
    return nullptr;
  }
  // The options are signed here but unsigned in CreateItem(). An override must repeat the exact
  // types, or it declares a separate function and this default still runs.
  virtual ItemRefTarget* CreateNestedItem(ItemRefTarget& parent, int32_t id, const char* itemType,
                                          const NRect& bounds, KIVItemInitProc initProc,
                                          void* userData, int32_t options) {
    return nullptr;
  }
  // Makes an item group from another plug-in's dialog resource.
  virtual ItemRefTarget* CreateGroupInDialog(WRPlugin* plugin, const char* name, int32_t id,
                                             KIVItemInitProc initProc, void* userData,
                                             uint32_t options) {
    return nullptr;
  }
  virtual WRErr MakeItems(bool, bool) { return kWRErr_Unimplemented; }
  virtual void DestroyItem(ItemRefTarget& item) {}
  virtual ItemRefTarget* GetItem(int32_t id) { return nullptr; }
  // Null asks for the first and the last item.
  virtual ItemRefTarget* GetNextItem(ItemRefTarget* item) { return nullptr; }
  // A walk starts by passing null and stops when it gets null, so over a dialog without items it
  // ends after one call.
  virtual ItemRefTarget* GetPreviousItem(ItemRefTarget* item) { return nullptr; }
  virtual void LoadToolTips(int32_t stringListID) {}
  virtual void SetItemPopup(ItemRefTarget& item, int32_t popupItemID) {}
  virtual void DisplayMenu(ListRefTarget& menu, NPoint where) {}
  virtual RadioGroupRefTarget* CreateRadioGroup() { return nullptr; }
  // Takes a reference, so a null result of CreateRadioGroup() must not be passed on to it.
  virtual void DestroyRadioGroup(RadioGroupRefTarget& group) {}

  // Focus order
  virtual void BeginAdjustingFocusOrder() {}
  virtual void DoneAdjustingFocusOrder() {}
  virtual ItemRefTarget* FirstItem() { return nullptr; }
  virtual ItemRefTarget* LastItem() { return nullptr; }
  virtual WRErr DEPRECATED_AdjustItemTabOrder(ItemRefTarget& item, int32_t position) {
    return kWRErr_Unimplemented;
  }

  // Palette groups
  virtual void SetDialogRestoreGroupName(const char* name) {}
  virtual const char* GetDialogRestoreGroupName() { return ""; }
  virtual void SetDialogSaveGroupName(const char* name) {}
  virtual const char* GetDialogSaveGroupName() { return ""; }
  virtual int32_t GetDialogPositionCode() { return 0; }
  // Both outputs are set even though the call fails, so a caller that ignores the error does not
  // read uninitialized variables. Neither pointer is checked, so both must be valid. The missing
  // name is null here, not the empty string that the group name getters give.
  virtual WRErr GetDialogGroupInfo(const char** groupName, int32_t* positionCode) {
    *groupName = nullptr;
    *positionCode = kKIVPositionCode_None;
    return kWRErr_Unimplemented;
  }
  virtual WRErr SetDialogGroupInfo(const char* groupName, int32_t positionCode) {
    return kWRErr_Unimplemented;
  }
  virtual WRErr SetTabGroup(const char* groupName, bool bringToFront) {
    return kWRErr_Unimplemented;
  }
};

}  // namespace KIVSpace

#pragma GCC diagnostic pop
