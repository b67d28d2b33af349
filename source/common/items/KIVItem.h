#pragma once

#include <string_view>

#include "source/common/dialogs/KIVBase.h"
#include "source/common/dialogs/KIVDialog.h"
#include "source/common/drawing/KIVCachedPicture.h"
#include "source/common/interfaces/ItemRefTarget.h"
#include "source/common/items/NumericText.h"
#include "source/common/runtime/KIVPooledString.h"

class KIVEntry;
class KIVHierarchyList;
class KIVRadioButtonProtocol;

// What every kind of item is constructed from.
struct KIVItemRequest {
  KIVDialog& dialog;
  int32_t id;
  NRect bounds;
  KIVItemInitProc init_proc = nullptr;
  void* user_data = nullptr;
  uint32_t options = 0;
};

// Item styles of the text fields.
enum { kTextStyle_Numeric = 0x2, kTextStyle_Password = 0x20 };

// The base of every item of a classic dialog: its links, pictures, text settings, value and tool
// tip. The dialog's item list owns it, and it keeps its dialog's storage for as long as its own.
class KIVItem : public KIVBase {
 public:
  // Destroys the item, unless its own or its dialog's destruction has begun.
  virtual void SafeDestroy();

  // Identity
  KIVBaseType GetBaseType() const override { return kBaseType_Item; }
  KIVItem* GetItem() override { return this; }
  KIVDialog* GetDialog() override { return dialog_.get(); }
  KIVSpace::ItemRefTarget* GetAdapter() override { return adapter_; }
  KIVItemRef GetAPIRef() { return reinterpret_cast<KIVItemRef>(adapter_); }
  WRPlugin* GetPluginRef() override { return plugin_; }
  virtual void SetPluginRef(WRPlugin* plugin) { plugin_ = plugin; }
  const char* GetItemType() const { return type_.c_str(); }
  bool IsOfType(std::string_view type) const { return type == GetItemType(); }
  virtual void SetItemType(const char* type) { type_ = type; }
  int32_t GetItemStyle() const { return style_; }
  virtual void SetItemStyle(int32_t style) { style_ = style; }

  // What only some kinds have.
  virtual KIVList* GetList() { return nullptr; }
  virtual KIVHierarchyList* GetHierarchyList() { return nullptr; }
  virtual KIVItem* GetChildItem(int32_t /*id*/) { return nullptr; }
  virtual KIVRadioButtonProtocol* GetRadioButtonProtocol() { return nullptr; }
  virtual bool IsEditable() { return false; }
  virtual void AddItem(KIVItem&) {}
  virtual void RemoveItem(KIVItem&) {}
  virtual void SetDefault(bool) {}
  virtual void SetDisableNotify(bool) {}
  virtual void SetSkipClipboardAction(bool) {}
  virtual void ActiveItemChanged(KIVEntry*) {}
  virtual void ClearInvalid() {}

  // The compound item that this one is a part of, and what that is told of its parts.
  KIVItem* PartOf() const { return owner_.get(); }
  void SetPartOf(KIVItem* owner) { owner_ = owner; }
  virtual void PartKnownChanged(KIVItem* /*part*/, bool /*known*/) {}
  virtual void PartValueChanged(KIVItem* /*part*/, float /*value*/) {}
  virtual void PartTextChanged(KIVItem* /*part*/, const KIVUIString& /*text*/) {}

  // The item group that took the item last.
  KIVItem* GetItemGroup() const { return group_.get(); }
  void SetItemGroup(KIVItem* group) { group_ = group; }
  // The tree entry that shows the item, or that it is renaming.
  virtual KIVListEntry* GetEntry() { return entry_.get(); }
  virtual void SetEntry(const ZEL::Weak<KIVListEntry>& entry) { entry_ = entry; }
  virtual void SetPopupDialog(int32_t id, KIVDialog* dialog);
  virtual KIVDialog* GetPopupDialog() { return popup_dialog_.get(); }
  virtual int32_t GetPopupDialogID() { return popup_dialog_id_; }

  // An action that the item does not take, and a notifier without a procedure, go to the dialog.
  bool DoTrack(KIVTracker& tracker) override;
  // A null notifier stands for a user change.
  void DoNotify(KIVNotifier* notifier) override;
  void SendNotify(const char* type) override;
  void Notify(KIVNotifier* notifier) override;

  // Geometry. Setting the bounds sends a notifier.
  void SetBoundsRect(const NRect& rect) override;
  void LocalToScreenPoint(NPoint& point) override;
  void ScreenToLocalPoint(NPoint& point) override;
  virtual void GetBestSize(NPoint* size);
  // Whether the item overlaps its dialog by at least two pixels.
  bool IsOnDialog();
  void Erase() override;

  // Focus
  bool IsActive() override;
  // Activates an editable neighbour; false when none would.
  bool AutoSelectEditableItem();
  bool GetWantsFocus() const { return wants_focus_; }
  // Ignored by the built-in types, but for the picture push button.
  void SetWantsFocus(bool wants);

  // Pictures. The item takes over an icon that it is given.
  virtual void SetPictureID(int32_t id, const char* name);
  virtual void SetSelectedPictureID(int32_t id, const char* name);
  virtual void SetDisabledPictureID(int32_t id, const char* name);
  void SetRolloverPictureID(int32_t id, const char* name);
  void GetPictureID(int32_t* id, const char** name) { picture_.GetPictureID(id, name); }
  void GetSelectedPictureID(int32_t* id, const char** name) { selected_.GetPictureID(id, name); }
  void GetDisabledPictureID(int32_t* id, const char** name) { disabled_.GetPictureID(id, name); }
  void GetRolloverPictureID(int32_t* id, const char** name) { rollover_.GetPictureID(id, name); }
  void SetPicture(KIVIcon* icon);
  void SetSelectedPicture(KIVIcon* icon);
  void SetDisabledPicture(KIVIcon* icon);
  void SetRolloverPicture(KIVIcon* icon);
  KIVIcon* GetPicture() { return picture_.GetPicture(plugin_); }
  KIVIcon* GetSelectedPicture() { return selected_.GetPicture(plugin_); }
  KIVIcon* GetDisabledPicture() { return disabled_.GetPicture(plugin_); }
  KIVIcon* GetRolloverPicture() { return rollover_.GetPicture(plugin_); }

  // Roll-over
  bool GetRollOver() const { return roll_over_; }
  virtual void SetRollOver(bool roll_over) { roll_over_ = roll_over; }
  bool GetHasRollOverProperty() const { return has_roll_over_property_; }
  void SetHasRollOverProperty(bool has) { has_roll_over_property_ = has; }
  // Whether a local point is far enough inside to highlight the item.
  bool IsInRollOverRect(NPoint point);

  // Text
  void SetText(const KIVUIString& text) override;
  KIVFont GetFont() override;
  bool ForceRomanFont() override;
  virtual void IgnoreForceRoman(bool ignore);
  bool IsLTRForced() const { return ltr_forced_; }
  void ForceLTR(bool force) { ltr_forced_ = force; }
  int32_t GetMaxTextLength() const { return max_text_length_; }
  virtual void SetMaxTextLength(int32_t length) { max_text_length_ = length; }
  virtual void GetSelectionRange(int32_t& start, int32_t& end);
  virtual void SetSelectionRange(int32_t start, int32_t end);
  virtual void SelectAll() { SetSelectionRange(0, GetMaxTextLength()); }
  KIVJustify GetJustify() const { return justify_; }
  virtual void SetJustify(KIVJustify justify) { justify_ = justify; }

  // How the value is shown and typed. Setting the units also decides whether they are shown.
  KIVUnits GetUnits() const { return units_; }
  KIVUnits GetActualUnits() const { return NumericText::ActualUnits(units_); }
  virtual void SetUnits(KIVUnits units);
  int32_t GetPrecision() const { return precision_; }
  virtual void SetPrecision(int32_t digits) { precision_ = digits; }
  bool GetAllowUnits() const { return allow_units_; }
  virtual void SetAllowUnits(bool allow) { allow_units_ = allow; }
  bool GetAllowMath() const { return allow_math_; }
  virtual void SetAllowMath(bool allow) { allow_math_ = allow; }
  bool GetShowUnits() const { return show_units_; }
  virtual void ShowUnits(bool show) { show_units_ = show; }
  // Whether the text typed last was a percentage of the old value; lasts for one notification.
  bool GetPercentageChange() const { return percentage_change_; }

  // Between value and text, by the client's procedure or else the default. All answer success.
  KIVItemFloatToTextProc GetFloatToTextProc() const { return float_to_text_proc_; }
  virtual void SetFloatToTextProc(KIVItemFloatToTextProc proc) { float_to_text_proc_ = proc; }
  KIVItemTextToFloatProc GetTextToFloatProc() const { return text_to_float_proc_; }
  virtual void SetTextToFloatProc(KIVItemTextToFloatProc proc) { text_to_float_proc_ = proc; }
  bool FloatToText(float value, KIVUIString& text, bool show_units);
  virtual bool DefaultFloatToText(float value, KIVUIString& text, bool show_units);
  // A client's procedure gets full-width digits as ASCII, and the text is rewritten so.
  bool TextToFloat(KIVUIString& text, float& value);
  virtual bool DefaultTextToFloat(const KIVUIString& text, float* value);

  // The conversions that need no item.
  static constexpr void (&ValueToString)(float, KIVUIString&, KIVUnits, int32_t,
                                         bool) = NumericText::ValueToString;
  static constexpr auto& StringToValue = NumericText::StringToValue;
  static constexpr auto& UsuallyShowsUnits = NumericText::UsuallyShowsUnits;

  // The value, in points where it is a length. An item that is not known shows a mixed state.
  bool IsKnown() const { return known_; }
  virtual void Known(bool known);
  virtual float GetFloatValue() { return value_; }
  virtual void SetFloatValue(float value);
  bool GetBooleanValue() { return GetFloatValue() != 0; }
  virtual void SetBooleanValue(bool value) { SetFloatValue(value ? 1 : 0); }
  int32_t GetIntValue();
  virtual void SetIntValue(int32_t value) { SetFloatValue(static_cast<float>(value)); }
  NFixed GetFixedValue() { return FloatToFixed(GetFloatValue()); }
  virtual void SetFixedValue(NFixed value) { SetFloatValue(FixedToFloat(value)); }

  // The limits, which do not clamp the value. As integers they are rounded inward.
  float GetMinFloatValue() const { return min_; }
  virtual void SetMinFloatValue(float value) { min_ = value; }
  int32_t GetMinIntValue() const;
  virtual void SetMinIntValue(int32_t value) { SetMinFloatValue(static_cast<float>(value)); }
  NFixed GetMinFixedValue() const { return FloatToFixed(min_); }
  virtual void SetMinFixedValue(NFixed value) { SetMinFloatValue(FixedToFloat(value)); }
  float GetMaxFloatValue() const { return max_; }
  virtual void SetMaxFloatValue(float value) { max_ = value; }
  int32_t GetMaxIntValue() const;
  virtual void SetMaxIntValue(int32_t value) { SetMaxFloatValue(static_cast<float>(value)); }
  NFixed GetMaxFixedValue() const { return FloatToFixed(max_); }
  virtual void SetMaxFixedValue(NFixed value) { SetMaxFloatValue(FixedToFloat(value)); }
  // The limits as the user can type them at the item's precision.
  float EffectiveMinFloatValue() const;
  float EffectiveMaxFloatValue() const;

  // The steps. A stored 0 stands for the default of the item's units.
  float GetSmallIncrement() const { return small_increment_; }
  virtual void SetSmallIncrement(float step) { small_increment_ = step; }
  float GetLargeIncrement() const { return large_increment_; }
  virtual void SetLargeIncrement(float step) { large_increment_ = step; }
  float GetSmallIncrementToUse() const;
  float GetLargeIncrementToUse() const;
  // The value after one signed step, snapped to that step's grid.
  float IncrementedValue(float step);

  // Tool tips. The string is kept with a blank at each end.
  const KIVUIString& GetTipString() const { return tip_string_; }
  virtual void SetTipString(const KIVUIString& text);
  virtual bool IsTipEnabled() { return tip_enabled_; }
  void EnableTip(bool enable) { tip_enabled_ = enable; }
  // Whether both the runtime and the item allow a tip.
  bool CheckToolTip();
  // At a screen point, or near the pointer for null. Force shows even a disabled tip.
  void ShowToolTip(const NPoint* where, bool force);
  void HideToolTip();
  virtual void AdjustToolTipPosition(NPoint& position, NPoint& size) = 0;
  // For the text inside a tool-tip window.
  virtual void MakeToolTip(bool) {}
  virtual bool IsToolTip() { return false; }
  virtual void MakeToolTipSelected(bool) {}
  virtual bool IsToolTipSelected() { return false; }
  // The item whose tip is showing.
  static inline ZEL::Weak<KIVItem> sToolTipItem;

 protected:
  KIVItem(const KIVItemRequest& request, const char* type);
  ~KIVItem() override;
  // An override that releases what a destroy procedure may still use calls DoDestroy first.
  void Teardown() override;

  // Sets the value without telling the owner, and redraws the item when it has changed.
  void StoreAndRedraw(float value);

  // Kinds write these directly where nothing is to be redrawn and no owner told.
  float value_ = 0;
  bool known_ = true;
  // A picture on show has been replaced since the item was last drawn.
  bool picture_changed_ = false;

 private:
  static NFixed FloatToFixed(float value);
  static float FixedToFloat(NFixed value);

  void ReplacePicture(KIVCachedPicture& picture, int32_t id, const char* name);
  void ReplacePicture(KIVCachedPicture& picture, KIVIcon* icon);
  void RedrawIfInUse(const KIVCachedPicture& picture);
  NPoint ToolTipPosition(NPoint size);

  const ZEL::Held<KIVDialog> dialog_;
  KIVSpace::ItemRefTarget* adapter_ = nullptr;
  WRPlugin* plugin_;
  KIVPooledString type_;
  int32_t style_ = 0;
  ZEL::Weak<KIVItem> owner_;
  ZEL::Weak<KIVItem> group_;
  ZEL::Weak<KIVListEntry> entry_;
  ZEL::Weak<KIVDialog> popup_dialog_;
  int32_t popup_dialog_id_ = 0;

  KIVCachedPicture picture_;
  KIVCachedPicture selected_;
  KIVCachedPicture disabled_;
  KIVCachedPicture rollover_;
  bool roll_over_ = false;
  bool has_roll_over_property_ = false;
  bool wants_focus_ = false;
  bool ltr_forced_ = false;

  int32_t max_text_length_;
  int32_t selection_start_ = 0;
  int32_t selection_end_ = 0;
  KIVJustify justify_;
  KIVUnits units_;
  int32_t precision_;
  bool allow_units_;
  bool allow_math_;
  bool show_units_;
  bool percentage_change_ = false;
  KIVItemFloatToTextProc float_to_text_proc_ = nullptr;
  KIVItemTextToFloatProc text_to_float_proc_ = nullptr;

  float min_ = INT16_MIN;
  float max_ = INT16_MAX;
  float small_increment_ = 0;
  float large_increment_ = 0;

  KIVUIString tip_string_;
  bool tip_enabled_ = true;
};
