#pragma once

#include "framework/Shell.h"
#include "source/common/items/KIVItem.h"

// The classic item that one of the library's own procedures is called for. Throws 'Parm' when the
// reference is not that of a live item of that kind.
template <class Kind = KIVItem>
Kind& ClassicItemOf(KIVSpace::CallbackTarget* target) {
  auto& adapter = Trellis::ReferenceFromAPIRef<KIVSpace::ItemRefTarget>(target);
  return Trellis::Required(dynamic_cast<Kind*>(adapter.GetKIVItem()));
}
