/*
 * Creates the toolkit's push buttons, radio buttons and check boxes with their adapters, and maps
 * boolean values to the states of these controls. A text check box has the mixed state as well,
 * which stands for an unknown value; its earlier value waits in the adapter meanwhile.
 */
#include "source/common/adapters/toolkit/ButtonAdapters.h"

#include "zel/source/common/CheckBox.h"
#include "zel/source/common/PushButton.h"
#include "zel/source/common/RadioButton.h"

namespace KIVSpace {

ZEL::Item* TextPushButtonAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t) {
  return Adapt<TextPushButtonAdapter>(new ZEL::PushButton(&parent, bounds, L""));
}

ZEL::Item* TextRadioButtonAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t) {
  return Adapt<TextRadioButtonAdapter>(new ZEL::RadioButton(&parent, bounds, L""));
}

void TextRadioButtonAdapter::SetBooleanValue(bool value) {
  GetControl<ZEL::RadioButton>().SetSelected(value);
}

bool TextRadioButtonAdapter::GetBooleanValue() {
  // Preset, so that the result is defined even if the control writes nothing.
  bool selected = false;
  GetControl<ZEL::RadioButton>().GetSelected(selected);
  return selected;
}

void CheckBoxAdapter::SetBooleanValue(bool value) {
  GetControl<ZEL::CheckBox>().SetSelected(value ? ZEL::CheckBox::kState_On
                                                : ZEL::CheckBox::kState_Off);
}

bool CheckBoxAdapter::GetBooleanValue() { return GetState() == ZEL::CheckBox::kState_On; }

uint32_t CheckBoxAdapter::GetState() const {
  uint32_t state = ZEL::CheckBox::kState_Off;
  GetControl<ZEL::CheckBox>().GetSelected(state);
  return state;
}

ZEL::Item* TextCheckBoxAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t) {
  return Adapt<TextCheckBoxAdapter>(new ZEL::CheckBox(&parent, bounds, L""));
}

void TextCheckBoxAdapter::Known(bool known) {
  // A second Known(false) must stop here: the box already reads false in the mixed state, and
  // saving that would lose the real value.
  if (known == IsKnown()) return;
  if (known) {
    SetBooleanValue(saved_value_);
  } else {
    // Read before the box turns mixed. A checked box saves true, shows mixed, and is checked again
    // by Known(true).
    saved_value_ = GetBooleanValue();
    GetControl<ZEL::CheckBox>().SetSelected(ZEL::CheckBox::kState_Mixed);
  }
}

bool TextCheckBoxAdapter::IsKnown() { return GetState() != ZEL::CheckBox::kState_Mixed; }

ZEL::Item* PictureCheckBoxAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t) {
  return Adapt<PictureCheckBoxAdapter>(new ZEL::CheckBox(&parent, bounds, L"Picture Check"));
}

}  // namespace KIVSpace
