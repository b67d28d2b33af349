#pragma once

#include "source/common/items/KIVItem.h"
#include "source/common/items/KIVRadioGroup.h"

namespace KIVSpace {

// The reference of a classic radio group.
class RadioGroupAdapter final : public RadioGroupRefTarget {
 public:
  explicit RadioGroupAdapter(KIVRadioGroup& group) : wrapped_(&group) {}

  void Destroy() override { GetKIVRadioGroup()->Destroy(); }
  void Add(ItemRefTarget& item) override { GetKIVRadioGroup()->Add(ButtonOf(item)); }
  void Remove(ItemRefTarget& item) override { GetKIVRadioGroup()->Remove(ButtonOf(item)); }
  KIVRadioGroup* GetKIVRadioGroup() override { return &Trellis::Required(wrapped_); }

 private:
  // Null, which the group ignores, for a toolkit item and for one that is no radio button.
  static KIVRadioButtonProtocol* ButtonOf(ItemRefTarget& item) {
    KIVItem* const classic = item.GetKIVItem();
    return classic ? classic->GetRadioButtonProtocol() : nullptr;
  }

  void Detach() override { wrapped_ = nullptr; }

  KIVRadioGroup* wrapped_;
};

}  // namespace KIVSpace
