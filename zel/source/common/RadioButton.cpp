/*
 * Forwards selection to the platform widget and keeps the rest of the group, picture buttons
 * included, in step through RadioButtonGroup.
 */
#include "zel/source/common/RadioButton.h"

#include "zel/source/common/RadioButtonGroup.h"

namespace ZEL {

RadioButton::RadioButton(Pane* parent, const NRect& bounds, const std::wstring& label)
    : RadioButtonProtocol(parent),
      imp_(Attach(RadioButtonImpFactory::Create(*parent, bounds, label))) {}

void RadioButton::SetSelected(bool selected) {
  imp_.SetSelected(selected);
  RadioButtonGroup* group = GetRadioButtonGroup();
  // DeselectOthers calls its members back with false only, so this does not recurse.
  if (selected && group) group->DeselectOthers(this);
}

void RadioButton::SetRadioButtonGroup(RadioButtonGroup* group) {
  RadioButtonProtocol::SetRadioButtonGroup(group);
  imp_.SetPlatformGroup(group ? FindPlatformSibling(*group) : nullptr);
}

RadioButtonImp* RadioButton::FindPlatformSibling(const RadioButtonGroup& group) const {
  // Picture buttons are members too, but have no radio widget.
  for (RadioButtonProtocol* member : group.GetMembers()) {
    auto* button = dynamic_cast<RadioButton*>(member);
    // The group lists this button before calling SetRadioButtonGroup, so the search has to skip
    // it.
    if (button && button != this) return &button->imp_;
  }
  return nullptr;
}

}  // namespace ZEL
