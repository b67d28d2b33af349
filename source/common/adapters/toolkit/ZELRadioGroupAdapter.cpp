#include "source/common/adapters/toolkit/ZELRadioGroupAdapter.h"

#include <string_view>

#include "framework/WRErrException.h"
#include "source/common/interfaces/AdapterRegistry.h"
#include "source/common/interfaces/ItemRefTarget.h"
#include "zel/source/common/RadioButtonGroup.h"

namespace KIVSpace {
namespace {

using Registry = AdapterRegistry<ZEL::RadioButtonGroup, ZELRadioGroupAdapter>;

}  // namespace

ZELRadioGroupAdapter::ZELRadioGroupAdapter(ZEL::RadioButtonGroup* group) : group_(group) {
  // A client may also destroy the group through its toolkit suite. No handler can stop a listener.
  group->SetListener(ZEL::kEvent_Destroy, [group](ZEL::EventInfo&) {
    Registry::Instance().DestroyAssociatedAdapter(*group);
  });
}

RadioGroupRefTarget* ZELRadioGroupAdapter::CreateRadioGroup() {
  auto group = ZEL::MakeOwned<ZEL::RadioButtonGroup>();
  Registry::Instance().RegisterAdapter(*group, new ZELRadioGroupAdapter(group.get()));
  return Find(group.release());
}

ZELRadioGroupAdapter* ZELRadioGroupAdapter::Find(const ZEL::RadioButtonGroup* group) {
  return Registry::Instance().FindAdapter(group);
}

ZEL::RadioButtonProtocol* ZELRadioGroupAdapter::AsRadioButton(ItemRefTarget& item) {
  const std::string_view type = item.GetItemType();
  if (type != kKIVItemType_TextRadioButton && type != kKIVItemType_PictureRadioButton)
    return nullptr;
  return static_cast<ZEL::RadioButtonProtocol*>(item.GetZELItemRef());
}

ZEL::RadioButtonGroup& ZELRadioGroupAdapter::GetGroup() const { return Trellis::Required(group_); }

void ZELRadioGroupAdapter::Destroy() {
  if (group_) group_->Destroy();
}

void ZELRadioGroupAdapter::Add(ItemRefTarget& item) {
  ZEL::RadioButtonGroup& group = GetGroup();
  if (ZEL::RadioButtonProtocol* button = AsRadioButton(item)) group.AddToGroup(button);
}

void ZELRadioGroupAdapter::Remove(ItemRefTarget& item) {
  ZEL::RadioButtonGroup& group = GetGroup();
  if (ZEL::RadioButtonProtocol* button = AsRadioButton(item)) group.RemoveFromGroup(button, true);
}

}  // namespace KIVSpace
