/*
 * Supplies the default focus hand-overs, which throw kWRErr_BadArgument for whichever overload is
 * called, so an item accepts just the object model whose pair its class overrides.
 */
#include "source/common/interfaces/ItemRefTarget.h"

#include "framework/WRErrException.h"

namespace KIVSpace {
namespace {

[[noreturn]] void RefuseOtherModel() { throw Trellis::WRErrException(kWRErr_BadArgument); }

}  // namespace

void ItemRefTarget::SetAsNextFocusFor(KIVItem*) { RefuseOtherModel(); }
void ItemRefTarget::SetAsNextFocusFor(ZEL::Item*) { RefuseOtherModel(); }
void ItemRefTarget::SetAsPriorFocus(KIVItem*) { RefuseOtherModel(); }
void ItemRefTarget::SetAsPriorFocus(ZEL::Item*) { RefuseOtherModel(); }

}  // namespace KIVSpace
