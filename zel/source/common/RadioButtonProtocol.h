#pragma once

#include "zel/source/common/Item.h"

namespace ZEL {

class RadioButtonGroup;

// An item that can be a member of a radio group.
class RadioButtonProtocol : public Item {
 public:
  virtual void SetSelected(bool selected) = 0;
  virtual void GetSelected(bool& selected) const = 0;

  RadioButtonGroup* GetRadioButtonGroup() const { return group_; }
  // For the group alone, as the item joins and leaves.
  virtual void SetRadioButtonGroup(RadioButtonGroup* group) { group_ = group; }

  bool IsRadioGroupSibling(const Item* item) const;
  bool PartOfEnabledGroup() const override;

 protected:
  using Item::Item;
  void Teardown() override;

 private:
  RadioButtonGroup* group_ = nullptr;
};

// The group that an item belongs to; null for any other item, and for null.
RadioButtonGroup* RadioGroupOf(const Item* item);

}  // namespace ZEL
