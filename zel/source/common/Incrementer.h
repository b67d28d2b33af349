#pragma once

#include <memory>

#include "zel/source/common/Pane.h"

namespace ZEL {

// The arrows' platform half has no operation of its own.
using IncrementerImp = ItemImp;

struct IncrementerImpFactory {
  static std::unique_ptr<IncrementerImp> Create(Pane& parent, const NRect& bounds);
};

// An up and a down arrow. A click sends kEvent_ValueChanging, steps the target by its small
// increment and sends kEvent_Commit.
class Incrementer : public TextlessItem {
 public:
  Incrementer(Pane* parent, const NRect& bounds, IncrementableProtocol* target)
      : TextlessItem(parent), target_(target), keep_target_(dynamic_cast<Destroyable*>(target)) {
    Attach(IncrementerImpFactory::Create(*parent, bounds));
  }

  IncrementableProtocol* GetTarget() const { return target_; }
  void SetEventTarget(Item* item) { Implementor().SetEventTarget(item); }

 private:
  IncrementableProtocol* const target_;
  const InUse keep_target_;  // A client can destroy the target and leave the arrows.
};

}  // namespace ZEL
