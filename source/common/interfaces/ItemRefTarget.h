/*
 * Lets a caller work with a dialog item through one set of virtual calls, whichever object model
 * implements it. The default setters store nothing and the default getters return fixed answers,
 * so a value that was set reads back only where a class overrides both. Setting the tab order
 * takes two virtual calls, the first on one item and the second on the other, so that both object
 * models are known. The warning about unused parameters is off because the default bodies name
 * arguments that they ignore.
 */
#pragma once

#include "source/common/interfaces/PictureOperations.h"
#include "source/common/interfaces/WidgetRefTarget.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace KIVSpace {

// The interface behind an item reference.
class ItemRefTarget : public WidgetRefTarget, public PictureOperations {
 public:
  // The cast keeps the address of the ItemRefTarget part. A reference must be cast back to
  // ItemRefTarget* before it is converted to a base or a derived class, since the
  // PictureOperations part lies at another address.
  KIVItemRef GetAPIRef() { return reinterpret_cast<KIVItemRef>(this); }

  // Identity and relations
  virtual void SetItemType(const char* type) {}
  virtual const char* GetItemType() { return ""; }
  virtual void SetItemStyle(int32_t style) {}
  virtual int32_t GetItemStyle() { return 0; }
  virtual void SetPluginRef(WRPlugin* plugin) {}
  virtual DialogRefTarget* GetDialog() = 0;
  // This look-up and the three after it give null by default, so test the result before using it.
  virtual ListRefTarget* GetList() const { return nullptr; }
  virtual HierarchyListRefTarget* GetHierarchyList() { return nullptr; }
  virtual RadioGroupRefTarget* GetRadioGroup() { return nullptr; }
  virtual ItemRefTarget* GetChildItem(int32_t id) { return nullptr; }
  // Membership of this item group.
  virtual void AddItem(ItemRefTarget& item) {}
  virtual void RemoveItem(ItemRefTarget& item) {}
  virtual void SetPopupDialog(int32_t popupItemID, DialogRefTarget* dialog) {}
  virtual DialogRefTarget* GetPopupDialog() { return nullptr; }

  // Look
  virtual void GetBestSize(NPoint* size) {}
  virtual void SetForeColor(KIVColor color) {}
  virtual KIVColor GetForeColor() { return 0; }
  virtual void SetBackColor(KIVColor color) {}
  virtual KIVColor GetBackColor() { return 0; }
  virtual void SetRolloverPictureID(int32_t id, const char* name) {}
  // The default writes neither output. Initialise both before the call, or they hold garbage for
  // an item without rollover pictures.
  virtual void GetRolloverPictureID(int32_t* id, const char** name) {}
  virtual void SetRolloverPicture(KIVIcon* icon) {}
  virtual KIVIcon* GetRolloverPicture() { return nullptr; }
  virtual void SetRollOver(bool rollOver) {}
  virtual bool GetRollOver() { return false; }
  virtual void SetHasRollOverProperty(bool has) {}
  virtual bool GetHasRollOverProperty() { return false; }
  virtual bool ForceRomanFont() { return false; }
  virtual void IgnoreForceRoman(bool ignore) {}
  virtual void ForceLTR(bool force) {}

  // Text editing
  virtual void SetMaxTextLength(int32_t length) {}
  virtual int32_t GetMaxTextLength() { return 0; }
  virtual void SelectAll() {}
  virtual void SetSelectionRange(int32_t start, int32_t end) {}
  // The caller's own values survive the default: with both set to 0 beforehand, an item without
  // text reads as an empty range at 0.
  virtual void GetSelectionRange(int32_t& start, int32_t& end) {}
  virtual void SetJustify(KIVJustify justify) {}
  // A distinct answer, so that an item without this property is not mistaken for one with a real
  // setting. GetUnits does the same.
  virtual KIVJustify GetJustify() { return kKIVJustify_Unknown; }
  virtual void SetSkipClipboardAction(bool skip) {}

  // Numeric text
  virtual void SetUnits(KIVUnits units) {}
  virtual KIVUnits GetUnits() const { return kKIVUnits_Unknown; }
  virtual void SetPrecision(int32_t digits) {}
  virtual int32_t GetPrecision() { return 0; }
  virtual void SetAllowUnits(bool allow) {}
  virtual bool GetAllowUnits() { return false; }
  virtual void SetAllowMath(bool allow) {}
  virtual bool GetAllowMath() { return false; }
  virtual void ShowUnits(bool show) {}
  virtual bool GetShowUnits() { return false; }
  virtual void SetFloatToTextProc(KIVItemFloatToTextProc proc) {}
  virtual KIVItemFloatToTextProc GetFloatToTextProc() { return nullptr; }
  virtual void SetTextToFloatProc(KIVItemTextToFloatProc proc) {}
  virtual KIVItemTextToFloatProc GetTextToFloatProc() { return nullptr; }
  // On false the buffer has not been written here, not even with a terminator, so check the result
  // before reading it.
  virtual bool DefaultFloatToText(float value, char* buffer, int32_t size, bool showUnits) {
    return false;
  }
  virtual bool DefaultFloatToText(float value, uint16_t* buffer, int32_t size, bool showUnits) {
    return false;
  }
  // False leaves *value as it was, so a caller can keep its previous number when the text is not
  // converted.
  virtual bool DefaultTextToFloat(const char* text, float* value) { return false; }
  virtual bool DefaultTextToFloat(const uint16_t* text, float* value) { return false; }
  // Whether the last value entered was a percentage of the one before.
  virtual bool GetPercentageChange() { return false; }

  // Values. An item that is not known shows a mixed state.
  virtual void Known(bool known) {}
  // An item that does not override this counts as not known, even after Known(true).
  virtual bool IsKnown() { return false; }
  virtual void SetBooleanValue(bool value) {}
  virtual bool GetBooleanValue() { return false; }
  virtual void SetIntValue(int32_t value) {}
  virtual int32_t GetIntValue() { return 0; }
  virtual void SetFixedValue(NFixed value) {}
  virtual NFixed GetFixedValue() { return 0; }
  virtual void SetFloatValue(float value) {}
  virtual float GetFloatValue() { return 0; }
  virtual void SetMinIntValue(int32_t value) {}
  virtual int32_t GetMinIntValue() { return 0; }
  virtual void SetMinFixedValue(NFixed value) {}
  virtual NFixed GetMinFixedValue() { return 0; }
  virtual void SetMinFloatValue(float value) {}
  virtual float GetMinFloatValue() { return 0; }
  virtual void SetMaxIntValue(int32_t value) {}
  virtual int32_t GetMaxIntValue() { return 0; }
  virtual void SetMaxFixedValue(NFixed value) {}
  virtual NFixed GetMaxFixedValue() { return 0; }
  virtual void SetMaxFloatValue(float value) {}
  // Both limits are 0 by default, which is no usable range: clamping 5 to it would give 0.
  virtual float GetMaxFloatValue() { return 0; }
  // A step of 0 stands for the default of the item's units.
  virtual void SetSmallIncrement(float step) {}
  virtual float GetSmallIncrement() const { return 0; }
  virtual void SetLargeIncrement(float step) {}
  virtual float GetLargeIncrement() const { return 0; }

  // Tool tips. A text or a position may be null.
  virtual void SetTipString(const char* text) {}
  virtual void SetTipString(const uint16_t* text) {}
  // Nothing is written by default, so put a terminator in the buffer first if it will be read
  // regardless.
  virtual void GetTipString(char* buffer, int32_t size) const {}
  virtual void GetTipString(uint16_t* buffer, int32_t size) const {}
  virtual int32_t GetTipStringLength() const { return 0; }
  virtual void EnableTip(bool enable) {}
  virtual bool IsTipEnabled() { return false; }
  virtual void ShowToolTip(const NPoint* where, bool) {}
  virtual void HideToolTip() {}

  // Focus
  virtual bool Activate(bool activate) = 0;
  virtual void SetWantsFocus(bool wants) {}
  virtual bool GetWantsFocus() { return false; }
  virtual void SetFirstFocus() = 0;
  // An implementation knows its own model but not that of `next`. It passes its own object to
  // next->SetAsNextFocusFor, where the argument's type picks the overload and the class of `next`
  // accepts or refuses it.
  virtual void SetNextFocus(ItemRefTarget* next) = 0;
  // Moves this item right after `prior`, or to the front for null.
  virtual void MoveFocusItem(ItemRefTarget* prior) = 0;

  // The second halves of SetNextFocus and MoveFocusItem. Each implementation overrides the pair for
  // its own object model; an item of the other model is refused with 'PARM'.
  virtual void SetAsNextFocusFor(KIVItem* previous);
  // A class that overrides just one overload hides the other from calls made through that class.
  // Calls through ItemRefTarget still reach both.
  virtual void SetAsNextFocusFor(ZEL::Item* previous);
  virtual void SetAsPriorFocus(KIVItem* item);
  // Called on the prior item, with the item to be moved as its argument. A null prior has no
  // object to call, so MoveFocusItem must deal with the front position itself.
  virtual void SetAsPriorFocus(ZEL::Item* item);

  // Null for a classic item.
  virtual ZEL::Item* GetZELItemRef() { return nullptr; }

  // What the core adapters ask of one another. A toolkit item has no part in it.
  virtual KIVItem* GetKIVItem() { return nullptr; }
  virtual KIVBase* GetBase() { return nullptr; }
  virtual KIVItem* PartOf() { return nullptr; }
  // The roles are the reverse of AddItem: here the object called is the member and the argument is
  // the group.
  virtual void AddToItemGroup(KIVItem& group) {}
  virtual void RemoveFromItemGroup(KIVItem& group) {}
  virtual void DestroyInDialog(KIVDialog& dialog) {}
  virtual KIVItem* GetNextItemInDialog(KIVDialog& dialog) { return nullptr; }
  virtual KIVItem* GetPreviousItemInDialog(KIVDialog& dialog) { return nullptr; }
  // An error rather than silence, so that the caller can tell that the tab order was not changed.
  virtual WRErr AdjustTabOrderInDialog(KIVDialog& dialog, int32_t position) {
    return kWRErr_Unimplemented;
  }
  virtual void SetForEntry(KIVListEntry& entry) {}
  virtual void DoDestroy() {}
  virtual void MakeToolTip(bool) {}
};

}  // namespace KIVSpace

#pragma GCC diagnostic pop
