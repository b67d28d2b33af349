/*
 * Presents a classic KIVItem through the ItemRefTarget interface, mostly by passing calls to the
 * object that Wrapped() gives. Related objects on their way out, such as a dialog or a list, are
 * turned into references by AdapterOf, and tip texts on their way in become KIVUIString. Where two
 * references meet, one passes its KIVItem to a virtual method of the other, so neither has to know
 * the other's concrete class. The methods near the end of the class are the receiving side of
 * those calls.
 */
#pragma once

#include "source/common/adapters/core/CoreWidgetAdapter.h"
#include "source/common/items/KIVItem.h"
#include "source/common/lists/KIVHierarchyList.h"
#include "source/common/lists/KIVList.h"

namespace KIVSpace {

// The reference of a classic item.
class ItemAdapter final : public CoreWidgetAdapter<ItemRefTarget, KIVItem> {
 public:
  explicit ItemAdapter(KIVItem& item) : CoreWidgetAdapter(item) {}

  // Double dispatch: the notifier's reference receives this item and calls Notify on it with the
  // KIVNotifier that it wraps.
  void Notify(NotifierRefTarget& notifier) override;

  // Identity and relations
  void SetItemType(const char* type) override { Wrapped()->SetItemType(type); }
  const char* GetItemType() override { return Wrapped()->GetItemType(); }
  void SetItemStyle(int32_t style) override { Wrapped()->SetItemStyle(style); }
  int32_t GetItemStyle() override { return Wrapped()->GetItemStyle(); }
  void SetPluginRef(WRPlugin* plugin) override { Wrapped()->SetPluginRef(plugin); }
  // Returns the reference that belongs to the dialog, so the caller does not get the KIVDialog
  // itself.
  DialogRefTarget* GetDialog() override { return AdapterOf(Wrapped()->GetDialog()); }
  RadioGroupRefTarget* GetRadioGroup() override;
  // Const like the other list and unit queries that the interface declares so; Wrapped() can still
  // be called, and gives the same item.
  ListRefTarget* GetList() const override { return AdapterOf(Wrapped()->GetList()); }
  HierarchyListRefTarget* GetHierarchyList() override {
    return AdapterOf(Wrapped()->GetHierarchyList());
  }
  // The entry receives the KIVItem itself, not this adapter.
  void SetForEntry(KIVListEntry& entry) override { entry.SetEntryItem(Wrapped().get()); }
  ItemRefTarget* GetChildItem(int32_t id) override {
    return AdapterOf(Wrapped()->GetChildItem(id));
  }
  // The argument calls back through AddToItemGroup with its own item, so that in the end this item
  // acts as the group and the argument as the member.
  void AddItem(ItemRefTarget& item) override { item.AddToItemGroup(*Wrapped()); }
  // Takes the same route as AddItem, through RemoveFromItemGroup of the argument.
  void RemoveItem(ItemRefTarget& item) override { item.RemoveFromItemGroup(*Wrapped()); }
  // Ignores a dialog that is not a classic one.
  void SetPopupDialog(int32_t id, DialogRefTarget* dialog) override;
  // Counterpart of SetPopupDialog, but without an id: it takes the dialog from the item and
  // returns its reference.
  DialogRefTarget* GetPopupDialog() override { return AdapterOf(Wrapped()->GetPopupDialog()); }

  // Look
  void GetBestSize(NPoint* size) override { Wrapped()->GetBestSize(size); }
  // The four colour methods work on the item's KIVBase, whereas the rest of this section asks the
  // KIVItem directly.
  void SetForeColor(KIVColor color) override { GetBase()->SetForeColor(color); }
  KIVColor GetForeColor() override { return GetBase()->GetForeColor(); }
  void SetBackColor(KIVColor color) override { GetBase()->SetBackColor(color); }
  KIVColor GetBackColor() override { return GetBase()->GetBackColor(); }
  void SetRollOver(bool roll_over) override { Wrapped()->SetRollOver(roll_over); }
  bool GetRollOver() override { return Wrapped()->GetRollOver(); }
  void SetHasRollOverProperty(bool has) override { Wrapped()->SetHasRollOverProperty(has); }
  bool GetHasRollOverProperty() override { return Wrapped()->GetHasRollOverProperty(); }
  // Also decides the script of the item's texts, see TextScript at the end of the class.
  bool ForceRomanFont() override { return Wrapped()->ForceRomanFont(); }
  void IgnoreForceRoman(bool ignore) override { Wrapped()->IgnoreForceRoman(ignore); }
  void ForceLTR(bool force) override { Wrapped()->ForceLTR(force); }

  // Pictures
  void SetPictureID(int32_t id, const char* name) override { Wrapped()->SetPictureID(id, name); }
  // Both results come back through the pointers, which are handed on unchecked. The selected,
  // disabled and rollover pictures below follow the same pattern.
  void GetPictureID(int32_t* id, const char** name) override { Wrapped()->GetPictureID(id, name); }
  // The icon pointer goes to the item as it is; this adapter keeps no copy and releases nothing.
  void SetPicture(KIVIcon* icon) override { Wrapped()->SetPicture(icon); }
  KIVIcon* GetPicture() override { return Wrapped()->GetPicture(); }
  void SetSelectedPictureID(int32_t id, const char* name) override {
    Wrapped()->SetSelectedPictureID(id, name);
  }
  void GetSelectedPictureID(int32_t* id, const char** name) override {
    Wrapped()->GetSelectedPictureID(id, name);
  }
  void SetSelectedPicture(KIVIcon* icon) override { Wrapped()->SetSelectedPicture(icon); }
  KIVIcon* GetSelectedPicture() override { return Wrapped()->GetSelectedPicture(); }
  void SetDisabledPictureID(int32_t id, const char* name) override {
    Wrapped()->SetDisabledPictureID(id, name);
  }
  void GetDisabledPictureID(int32_t* id, const char** name) override {
    Wrapped()->GetDisabledPictureID(id, name);
  }
  void SetDisabledPicture(KIVIcon* icon) override { Wrapped()->SetDisabledPicture(icon); }
  KIVIcon* GetDisabledPicture() override { return Wrapped()->GetDisabledPicture(); }
  void SetRolloverPictureID(int32_t id, const char* name) override {
    Wrapped()->SetRolloverPictureID(id, name);
  }
  void GetRolloverPictureID(int32_t* id, const char** name) override {
    Wrapped()->GetRolloverPictureID(id, name);
  }
  void SetRolloverPicture(KIVIcon* icon) override { Wrapped()->SetRolloverPicture(icon); }
  KIVIcon* GetRolloverPicture() override { return Wrapped()->GetRolloverPicture(); }

  // Text editing
  void SetMaxTextLength(int32_t length) override { Wrapped()->SetMaxTextLength(length); }
  int32_t GetMaxTextLength() override { return Wrapped()->GetMaxTextLength(); }
  void SelectAll() override { Wrapped()->SelectAll(); }
  // Start and end are passed on without being ordered or limited to the text here.
  void SetSelectionRange(int32_t start, int32_t end) override {
    Wrapped()->SetSelectionRange(start, end);
  }
  // The references are filled by the item, so nothing is written by this adapter itself.
  void GetSelectionRange(int32_t& start, int32_t& end) override {
    Wrapped()->GetSelectionRange(start, end);
  }
  void SetJustify(KIVJustify justify) override { Wrapped()->SetJustify(justify); }
  KIVJustify GetJustify() override { return Wrapped()->GetJustify(); }
  // Only for the plain and the multi-line text edit.
  void SetSkipClipboardAction(bool skip) override;

  // Numeric text
  void SetUnits(KIVUnits units) override { Wrapped()->SetUnits(units); }
  KIVUnits GetUnits() const override { return Wrapped()->GetUnits(); }
  void SetPrecision(int32_t digits) override { Wrapped()->SetPrecision(digits); }
  int32_t GetPrecision() override { return Wrapped()->GetPrecision(); }
  void SetAllowUnits(bool allow) override { Wrapped()->SetAllowUnits(allow); }
  bool GetAllowUnits() override { return Wrapped()->GetAllowUnits(); }
  void SetAllowMath(bool allow) override { Wrapped()->SetAllowMath(allow); }
  bool GetAllowMath() override { return Wrapped()->GetAllowMath(); }
  void ShowUnits(bool show) override { Wrapped()->ShowUnits(show); }
  bool GetShowUnits() override { return Wrapped()->GetShowUnits(); }
  // The procedure is passed on without a wrapper, so GetFloatToTextProc can return the item's own
  // pointer.
  void SetFloatToTextProc(KIVItemFloatToTextProc proc) override {
    Wrapped()->SetFloatToTextProc(proc);
  }
  KIVItemFloatToTextProc GetFloatToTextProc() override { return Wrapped()->GetFloatToTextProc(); }
  void SetTextToFloatProc(KIVItemTextToFloatProc proc) override {
    Wrapped()->SetTextToFloatProc(proc);
  }
  KIVItemTextToFloatProc GetTextToFloatProc() override { return Wrapped()->GetTextToFloatProc(); }
  // Calls the item's default conversion by name, not the procedure set through SetFloatToTextProc,
  // so such a procedure can call this one for the cases it leaves alone.
  bool DefaultFloatToText(float value, char* buffer, int32_t size, bool show_units) override;
  bool DefaultFloatToText(float value, uint16_t* buffer, int32_t size, bool show_units) override;
  // The number comes back through `value`, and the item's verdict as the return value. Text of
  // either width is first made a KIVUIString, so both overloads run the same conversion.
  bool DefaultTextToFloat(const char* text, float* value) override;
  bool DefaultTextToFloat(const uint16_t* text, float* value) override;
  bool GetPercentageChange() override { return Wrapped()->GetPercentageChange(); }

  // Values
  void Known(bool known) override { Wrapped()->Known(known); }
  bool IsKnown() override { return Wrapped()->IsKnown(); }
  void SetBooleanValue(bool value) override { Wrapped()->SetBooleanValue(value); }
  bool GetBooleanValue() override { return Wrapped()->GetBooleanValue(); }
  // Integer, fixed and float values each have their own setter on the item. Nothing is converted
  // here, so how a value set in one form reads in another is for the item to decide.
  void SetIntValue(int32_t value) override { Wrapped()->SetIntValue(value); }
  int32_t GetIntValue() override { return Wrapped()->GetIntValue(); }
  void SetFixedValue(NFixed value) override { Wrapped()->SetFixedValue(value); }
  NFixed GetFixedValue() override { return Wrapped()->GetFixedValue(); }
  void SetFloatValue(float value) override { Wrapped()->SetFloatValue(value); }
  float GetFloatValue() override { return Wrapped()->GetFloatValue(); }
  // The limits are passed on as they come, without comparing the minimum with the maximum or with
  // the current value.
  void SetMinIntValue(int32_t value) override { Wrapped()->SetMinIntValue(value); }
  int32_t GetMinIntValue() override { return Wrapped()->GetMinIntValue(); }
  void SetMinFixedValue(NFixed value) override { Wrapped()->SetMinFixedValue(value); }
  NFixed GetMinFixedValue() override { return Wrapped()->GetMinFixedValue(); }
  void SetMinFloatValue(float value) override { Wrapped()->SetMinFloatValue(value); }
  float GetMinFloatValue() override { return Wrapped()->GetMinFloatValue(); }
  void SetMaxIntValue(int32_t value) override { Wrapped()->SetMaxIntValue(value); }
  int32_t GetMaxIntValue() override { return Wrapped()->GetMaxIntValue(); }
  void SetMaxFixedValue(NFixed value) override { Wrapped()->SetMaxFixedValue(value); }
  NFixed GetMaxFixedValue() override { return Wrapped()->GetMaxFixedValue(); }
  void SetMaxFloatValue(float value) override { Wrapped()->SetMaxFloatValue(value); }
  float GetMaxFloatValue() override { return Wrapped()->GetMaxFloatValue(); }
  void SetSmallIncrement(float step) override { Wrapped()->SetSmallIncrement(step); }
  float GetSmallIncrement() const override { return Wrapped()->GetSmallIncrement(); }
  void SetLargeIncrement(float step) override { Wrapped()->SetLargeIncrement(step); }
  float GetLargeIncrement() const override { return Wrapped()->GetLargeIncrement(); }

  // Tool tips
  void SetTipString(const char* text) override { Wrapped()->SetTipString(KIVUIString(text)); }
  // Either width becomes a KIVUIString, so the item gets one kind of text whichever overload the
  // client calls.
  void SetTipString(const uint16_t* text) override { Wrapped()->SetTipString(KIVUIString(text)); }
  void GetTipString(char* buffer, int32_t size) const override;
  void GetTipString(uint16_t* buffer, int32_t size) const override;
  // Measured on the same text that GetTipString copies, so a client can ask first and size its
  // buffer. A tip that is set between the two calls makes the length stale.
  int32_t GetTipStringLength() const override { return LengthOf(Wrapped()->GetTipString()); }
  void EnableTip(bool enable) override { Wrapped()->EnableTip(enable); }
  bool IsTipEnabled() override { return Wrapped()->IsTipEnabled(); }
  // `where` is passed on as a pointer, so null reaches the item as null.
  void ShowToolTip(const NPoint* where, bool force) override {
    Wrapped()->ShowToolTip(where, force);
  }
  void HideToolTip() override { Wrapped()->HideToolTip(); }
  void MakeToolTip(bool tool_tip) override { Wrapped()->MakeToolTip(tool_tip); }

  // Focus
  bool Activate(bool activate) override { return Wrapped()->Activate(activate) != 0; }
  void SetWantsFocus(bool wants) override { Wrapped()->SetWantsFocus(wants); }
  bool GetWantsFocus() override { return Wrapped()->GetWantsFocus(); }
  // Goes to FocusOrder, not to the item itself.
  void SetFirstFocus() override;
  // Null is allowed and is queued as a request without a next item.
  void SetNextFocus(ItemRefTarget* next) override;
  // Null is allowed and moves this item to the front of its dialog's list.
  void MoveFocusItem(ItemRefTarget* prior) override;
  using ItemRefTarget::SetAsNextFocusFor;
  using ItemRefTarget::SetAsPriorFocus;
  // Reached from SetNextFocus of another reference, so the roles are swapped: this item is the one
  // that follows `previous`. The using-declarations above keep the base's overloads of both names
  // visible, which the overrides would otherwise hide.
  void SetAsNextFocusFor(KIVItem* previous) override;
  // Reached from MoveFocusItem of the reference being moved. This item only marks the place, and
  // `item` comes behind it. Throws kWRErr_BadArgument if this item is not in its own dialog's
  // list.
  void SetAsPriorFocus(KIVItem* item) override;

  // What the core adapters ask of one another
  KIVItem* GetKIVItem() override { return Wrapped().get(); }
  KIVBase* GetBase() override { return Wrapped()->GetBase(); }
  KIVItem* PartOf() override { return Wrapped()->PartOf(); }
  // The second half of AddItem: `group` comes from the reference that was called, the member from
  // this one.
  void AddToItemGroup(KIVItem& group) override { group.AddItem(*Wrapped()); }
  void RemoveFromItemGroup(KIVItem& group) override { group.RemoveItem(*Wrapped()); }
  // Asks the dialog to destroy the item, whereas DoDestroy asks the item itself.
  void DestroyInDialog(KIVDialog& dialog) override { dialog.DestroyItem(*Wrapped()); }
  // Searches the list of the dialog passed in, which need not be looked up from the item first.
  KIVItem* GetNextItemInDialog(KIVDialog& dialog) override;
  KIVItem* GetPreviousItemInDialog(KIVDialog& dialog) override;
  // Returns the dialog's error code to the caller instead of throwing.
  WRErr AdjustTabOrderInDialog(KIVDialog& dialog, int32_t position) override;
  void DoDestroy() override { Wrapped()->DoDestroy(); }

 private:
  // Roman while the item forces a Roman font, otherwise the system script. Worked out anew on each
  // call, so it follows a change in the item.
  KIVScript TextScript() override;
};

}  // namespace KIVSpace
