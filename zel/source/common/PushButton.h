#pragma once

#include <memory>
#include <string>

#include "zel/source/common/Pane.h"

namespace ZEL {

// A push button's platform half does only what every item's does.
using PushButtonImp = ItemImp;

struct PushButtonImpFactory {
  static std::unique_ptr<PushButtonImp> Create(Pane& parent, const NRect& bounds,
                                               const std::wstring& label);
};

// A labelled button. A click sends kEvent_Commit.
class PushButton : public Item {
 public:
  PushButton(Pane* parent, const NRect& bounds, const std::wstring& label) : Item(parent) {
    Attach(PushButtonImpFactory::Create(*parent, bounds, label));
  }
};

}  // namespace ZEL
