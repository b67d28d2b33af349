#include "zel/source/common/RadioButtonProtocol.h"

#include "framework/Shell.h"
#include "zel/source/common/RadioButtonGroup.h"

namespace ZEL {

bool RadioButtonProtocol::IsRadioGroupSibling(const Item* item) const {
  return group_ && group_ == RadioGroupOf(item);
}

bool RadioButtonProtocol::PartOfEnabledGroup() const { return group_ && group_->GroupIsEnabled(); }

void RadioButtonProtocol::Teardown() {
  // Not left to the destroy event, which a callback can cut short and shut-down switches off.
  if (group_) Trellis::CatchAndDrop([this] { group_->RemoveFromGroup(this, true); });
  Item::Teardown();
}

RadioButtonGroup* RadioGroupOf(const Item* item) {
  const auto* member = dynamic_cast<const RadioButtonProtocol*>(item);
  return member ? member->GetRadioButtonGroup() : nullptr;
}

}  // namespace ZEL
