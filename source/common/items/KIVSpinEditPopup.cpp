// What a spin edit popup passes on to its parts.

#include "source/common/items/KIVSpinEditPopup.h"

KIVSpinEditPopup::KIVSpinEditPopup(const KIVItemRequest& request, const char* type,
                                   bool platform_flag)
    : KIVEdgeItem(request, type), platform_flag_(platform_flag) {
  SetMask(kKIVActionMask_ButtonDown | kKIVActionMask_ButtonUp);
}

bool KIVSpinEditPopup::NeedPopupMenu() const {
  return !IsOfType(kKIVItemType_PopupControl) && !IsOfType(kKIVItemType_PopupSpinEditControl);
}

KIVItem* KIVSpinEditPopup::GetChildItem(int32_t id) {
  switch (id) {
    case kPart_UpButton: return up_button_.get();
    case kPart_DownButton: return down_button_.get();
    case kPart_Edit: return edit_.get();
    case kPart_Popup: return popup_.get();
    default: return nullptr;
  }
}

template <class Operation, class... Arguments>
void KIVSpinEditPopup::TellParts(std::initializer_list<int32_t> parts, Operation operation,
                                 const Arguments&... arguments) {
  const ZEL::InUse keep(this);
  for (const int32_t id : parts) {
    if (const ZEL::Held<KIVItem> part = GetChildItem(id)) (part.get()->*operation)(arguments...);
  }
}

// Text and value

void KIVSpinEditPopup::SetText(const KIVUIString& text) {
  const ZEL::InUse keep(this);
  if (!edit_) KIVItem::SetText(text);
  TellParts({kPart_Popup, kPart_Edit}, &KIVItem::SetText, text);
}

void KIVSpinEditPopup::SetFloatValue(float value) {
  const ZEL::InUse keep(this);
  if (GetMinFloatValue() != 0 || GetMaxFloatValue() != 0) {
    value = std::min(std::max(value, GetMinFloatValue()), GetMaxFloatValue());
  }
  TellParts({kPart_Popup, kPart_Edit}, &KIVItem::SetFloatValue, value);
  KIVItem::SetFloatValue(value);
}

void KIVSpinEditPopup::Known(bool known) {
  const ZEL::InUse keep(this);
  TellParts({kPart_Edit}, &KIVItem::Known, known);
  // The popup knows best whether one of its entries has the value.
  if (!known) TellParts({kPart_Popup}, &KIVItem::Known, false);
  TellParts({kPart_UpButton, kPart_DownButton}, &KIVItem::Enable, known && IsEnabled());
  known_ = known;
}

void KIVSpinEditPopup::PartKnownChanged(KIVItem* part, bool known) {
  if (part == edit_.get()) TellParts({kPart_UpButton, kPart_DownButton}, &KIVItem::Enable, known);
}

KIVItem& KIVSpinEditPopup::FieldOrSelf() {
  if (edit_) return *edit_;
  return *this;
}

bool KIVSpinEditPopup::DefaultFloatToText(float value, KIVUIString& text, bool show_units) {
  const KIVItem& field = FieldOrSelf();
  ValueToString(value, text, field.GetUnits(), field.GetPrecision(),
                show_units || field.GetShowUnits());
  return true;
}

bool KIVSpinEditPopup::DefaultTextToFloat(const KIVUIString& text, float* value) {
  KIVItem& field = FieldOrSelf();
  return StringToValue(text, Trellis::Required(value), field.IsKnown() ? field.GetFloatValue() : 0,
                       field.GetUnits(), field.GetAllowUnits(), field.GetAllowMath(),
                       field.IsKnown(), nullptr);
}

// Settings

void KIVSpinEditPopup::SetUnits(KIVUnits units) {
  KIVItem::SetUnits(units);
  TellParts({kPart_Edit, kPart_Popup}, &KIVItem::SetUnits, units);
}

void KIVSpinEditPopup::SetJustify(KIVJustify justify) {
  KIVItem::SetJustify(justify);
  TellParts({kPart_Edit, kPart_Popup}, &KIVItem::SetJustify, justify);
}

void KIVSpinEditPopup::SetPrecision(int32_t digits) {
  KIVItem::SetPrecision(digits);
  TellParts({kPart_Edit, kPart_Popup}, &KIVItem::SetPrecision, digits);
}

void KIVSpinEditPopup::SetMinFloatValue(float value) {
  KIVItem::SetMinFloatValue(value);
  TellParts({kPart_Edit, kPart_Popup}, &KIVItem::SetMinFloatValue, value);
}

void KIVSpinEditPopup::SetMaxFloatValue(float value) {
  KIVItem::SetMaxFloatValue(value);
  TellParts({kPart_Edit, kPart_Popup}, &KIVItem::SetMaxFloatValue, value);
}

void KIVSpinEditPopup::IgnoreForceRoman(bool ignore) {
  KIVItem::IgnoreForceRoman(ignore);
  TellParts({kPart_Edit, kPart_Popup}, &KIVItem::IgnoreForceRoman, ignore);
}

void KIVSpinEditPopup::SetFont(KIVFont font) {
  KIVItem::SetFont(font);
  TellParts({kPart_Edit, kPart_Popup}, &KIVItem::SetFont, font);
}

void KIVSpinEditPopup::SetAllowUnits(bool allow) {
  KIVItem::SetAllowUnits(allow);
  TellParts({kPart_Edit, kPart_Popup}, &KIVItem::SetAllowUnits, allow);
}

void KIVSpinEditPopup::SetAllowMath(bool allow) {
  KIVItem::SetAllowMath(allow);
  TellParts({kPart_Edit, kPart_Popup}, &KIVItem::SetAllowMath, allow);
}

void KIVSpinEditPopup::ShowUnits(bool show) {
  KIVItem::ShowUnits(show);
  TellParts({kPart_Edit, kPart_Popup}, &KIVItem::ShowUnits, show);
}

void KIVSpinEditPopup::SetFloatToTextProc(KIVItemFloatToTextProc proc) {
  KIVItem::SetFloatToTextProc(proc);
  TellParts({kPart_Edit, kPart_Popup}, &KIVItem::SetFloatToTextProc, proc);
}

void KIVSpinEditPopup::SetTextToFloatProc(KIVItemTextToFloatProc proc) {
  KIVItem::SetTextToFloatProc(proc);
  TellParts({kPart_Edit, kPart_Popup}, &KIVItem::SetTextToFloatProc, proc);
}

void KIVSpinEditPopup::SetDisableNotify(bool disable) {
  TellParts({kPart_Edit, kPart_Popup}, &KIVItem::SetDisableNotify, disable);
}

bool KIVSpinEditPopup::PopupAloneSteps() const {
  return popup_ && IsOfType(kKIVItemType_PopupControl);
}

void KIVSpinEditPopup::SetSmallIncrement(float step) {
  if (PopupAloneSteps()) return popup_->SetSmallIncrement(step);
  KIVItem::SetSmallIncrement(step);
  TellParts({kPart_Edit, kPart_Popup}, &KIVItem::SetSmallIncrement, step);
}

void KIVSpinEditPopup::SetLargeIncrement(float step) {
  if (PopupAloneSteps()) return popup_->SetLargeIncrement(step);
  KIVItem::SetLargeIncrement(step);
  TellParts({kPart_Edit, kPart_Popup}, &KIVItem::SetLargeIncrement, step);
}

void KIVSpinEditPopup::SetTipString(const KIVUIString& text) {
  const ZEL::InUse keep(this);
  TellParts({kPart_Popup, kPart_Edit, kPart_UpButton, kPart_DownButton}, &KIVItem::SetTipString,
            text);
  KIVItem::SetTipString(text);
}

void KIVSpinEditPopup::Show(bool show) {
  const ZEL::InUse keep(this);
  KIVItem::Show(show);
  TellParts({kPart_UpButton, kPart_DownButton, kPart_Edit, kPart_Popup}, &KIVItem::Show, show);
}

// Geometry

template <class Place>
void KIVSpinEditPopup::LayOutParts(Place place) {
  struct PartLayout {
    int32_t id;
    void (KIVSpinEditPopup::*calculate)(const NRect&, NRect&);
  };
  static constexpr PartLayout kLayouts[] = {
      {kPart_Edit, &KIVSpinEditPopup::CalculateEditBounds},
      {kPart_Popup, &KIVSpinEditPopup::CalculatePopupBounds},
      {kPart_UpButton, &KIVSpinEditPopup::CalculateUpButtonBounds},
      {kPart_DownButton, &KIVSpinEditPopup::CalculateDownButtonBounds},
  };
  const ZEL::InUse keep(this);
  for (const auto& [id, calculate] : kLayouts) {
    const ZEL::Held<KIVItem> part = GetChildItem(id);
    if (!part) continue;
    NRect rect = {};
    (this->*calculate)(BoundsRect(), rect);
    place(*part, rect);
  }
}

void KIVSpinEditPopup::SetBoundsRect(const NRect& rect) {
  const ZEL::InUse keep(this);
  KIVItem::SetBoundsRect(rect);
  Move(rect.left, rect.top);
  Size(Width(rect), Height(rect));
}

void KIVSpinEditPopup::Move(int32_t h, int32_t v) {
  Erase();
  const NRect bounds = BoundsRect();
  KIVBase::SetBoundsRect(RectAt(h, v, Width(bounds), Height(bounds)));
  LayOutParts([](KIVItem& part, const NRect& rect) { part.Move(rect.left, rect.top); });
}

void KIVSpinEditPopup::Size(int32_t width, int32_t height) {
  Erase();
  const NRect bounds = BoundsRect();
  KIVBase::SetBoundsRect(RectAt(bounds.left, bounds.top, width, height));
  LayOutParts([](KIVItem& part, const NRect& rect) { part.SetBoundsRect(rect); });
}
