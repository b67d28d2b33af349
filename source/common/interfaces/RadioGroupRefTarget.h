#pragma once

#include "source/common/interfaces/RefTarget.h"

namespace KIVSpace {

// The interface behind a radio-group reference.
class RadioGroupRefTarget : public RefTarget {
 public:
  KIVRadioGroupRef GetAPIRef() { return reinterpret_cast<KIVRadioGroupRef>(this); }

  // Destroys the group; its members stay.
  virtual void Destroy() = 0;

  // An item that is no radio button is ignored.
  virtual void Add(ItemRefTarget& item) = 0;
  virtual void Remove(ItemRefTarget& item) = 0;

  // Null for a toolkit group.
  virtual KIVRadioGroup* GetKIVRadioGroup() { return nullptr; }
};

}  // namespace KIVSpace
