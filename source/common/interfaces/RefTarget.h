#pragma once

// Every dialog-manager reference is the address of an object that implements one of eight
// interfaces. What several of them have in common is declared once:
//
//   RefTarget
//     ElementRefTarget       text, geometry, timers
//       WidgetRefTarget        DialogRefTarget, ItemRefTarget
//       RowRefTarget           EntryRefTarget, ListEntryRefTarget
//     RowListRefTarget       ListRefTarget, HierarchyListRefTarget
//     NotifierRefTarget
//     RadioGroupRefTarget
//
// An operation is pure where every implementation has work to do. The others come with the answer
// of an object that does not support them: no effect, outputs left alone, and zero or null.

#include "framework/Verifiable.h"
#include "source/common/interfaces/CallbackTarget.h"
#include "util/Geometry.h"
#include "zel/source/common/Lifetime.h"

class KIVBase;
class KIVDialog;
class KIVDrawer;
class KIVEntry;
class KIVIcon;
class KIVItem;
class KIVList;
class KIVListEntry;
class KIVRadioGroup;
class KIVTracker;

namespace ZEL {
class Item;
class Window;
}  // namespace ZEL

namespace KIVSpace {

class DialogRefTarget;
class EntryRefTarget;
class HierarchyListRefTarget;
class ItemRefTarget;
class ListEntryRefTarget;
class ListRefTarget;
class NotifierRefTarget;
class RadioGroupRefTarget;

// Base of the eight interfaces. An object is made with `new` or ZEL::MakeOwned and ended with
// Retire(), by its ZEL::Owned or by its registry; never with `delete`.
class RefTarget : public CallbackTarget, public Trellis::Verifiable, public ZEL::Destroyable {
 public:
  // The reference is stale and the timers are gone at once. The storage stays for as long as a
  // suite procedure or a ZEL::InUse guard is using the object. Later calls do nothing.
  void Retire() noexcept { Destroyable::Destroy(); }

  void* GetUserDataInCallback() override { return nullptr; }
  WRPlugin* GetPluginRefInCallback() override { return nullptr; }
  KIVTimerID CreateTimerInCallback(uint32_t, uint32_t, TimerProc, TimerAbortProc) override {
    return 0;
  }

 protected:
  ~RefTarget() override = default;

  // Called once by Retire(): forget the adapted object, and retire the adapters that this one owns.
  virtual void Detach() {}

 private:
  // Some interfaces have a Destroy() of their own, which destroys the adapted object.
  using Destroyable::Destroy;

  void Teardown() final;
};

}  // namespace KIVSpace
