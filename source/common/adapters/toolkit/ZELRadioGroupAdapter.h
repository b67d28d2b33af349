#pragma once

#include "source/common/interfaces/RadioGroupRefTarget.h"

namespace ZEL {
class RadioButtonGroup;
class RadioButtonProtocol;
}  // namespace ZEL

namespace KIVSpace {

// A radio-group reference over a toolkit group, which belongs to no window: it lasts until Destroy.
class ZELRadioGroupAdapter final : public RadioGroupRefTarget {
 public:
  static RadioGroupRefTarget* CreateRadioGroup();
  static void DestroyRadioGroup(RadioGroupRefTarget& group) { group.Destroy(); }
  // Null for a null group and for one without an adapter.
  static ZELRadioGroupAdapter* Find(const ZEL::RadioButtonGroup* group);
  // The toolkit button of a text or picture radio button; null for any other item.
  static ZEL::RadioButtonProtocol* AsRadioButton(ItemRefTarget& item);

  void Destroy() override;
  void Add(ItemRefTarget& item) override;
  // Ignores a button that is not a member.
  void Remove(ItemRefTarget& item) override;

 private:
  explicit ZELRadioGroupAdapter(ZEL::RadioButtonGroup* group);

  ZEL::RadioButtonGroup& GetGroup() const;
  void Detach() override { group_ = nullptr; }

  ZEL::RadioButtonGroup* group_;
};

}  // namespace KIVSpace
