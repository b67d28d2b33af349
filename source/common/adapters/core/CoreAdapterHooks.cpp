#include "source/common/dialogs/CoreAdapterHooks.h"

#include "source/common/adapters/core/DialogAdapter.h"
#include "source/common/adapters/core/HierarchyListAdapter.h"
#include "source/common/adapters/core/ItemAdapter.h"
#include "source/common/adapters/core/ListAdapter.h"
#include "source/common/adapters/core/NotifierAdapter.h"
#include "source/common/adapters/core/RadioGroupAdapter.h"
#include "source/common/interfaces/AdapterRegistry.h"
#include "source/common/lists/ListAdapterHooks.h"

namespace KIVSpace {
namespace {

template <class Adapter, class Classic>
Adapter* Make(Classic& object) {
  auto* const adapter = new Adapter(object);
  AdapterRegistry<Classic, Adapter>::Instance().RegisterAdapter(object, adapter);
  return adapter;
}

template <class Adapter, class Classic>
void Retire(Classic& object) {
  AdapterRegistry<Classic, Adapter>::Instance().DestroyAssociatedAdapter(object);
}

}  // namespace

DialogRefTarget* MakeCoreAdapter(KIVDialog& dialog) { return Make<DialogAdapter>(dialog); }
ItemRefTarget* MakeCoreAdapter(KIVItem& item) { return Make<ItemAdapter>(item); }
NotifierRefTarget* MakeCoreAdapter(KIVNotifier& notifier) {
  return Make<NotifierAdapter>(notifier);
}
RadioGroupRefTarget* MakeCoreAdapter(KIVRadioGroup& group) {
  return Make<RadioGroupAdapter>(group);
}
ListRefTarget* MakeCoreAdapter(KIVList& list) { return Make<ListAdapter>(list); }
EntryRefTarget* MakeCoreAdapter(KIVEntry& entry) { return Make<EntryAdapter>(entry); }
HierarchyListRefTarget* MakeCoreAdapter(KIVHierarchyList& level) {
  return Make<HierarchyListAdapter>(level);
}
ListEntryRefTarget* MakeCoreAdapter(KIVListEntry& entry) { return Make<ListEntryAdapter>(entry); }

void RetireCoreAdapter(KIVDialog& dialog) { Retire<DialogAdapter>(dialog); }
void RetireCoreAdapter(KIVItem& item) { Retire<ItemAdapter>(item); }
void RetireCoreAdapter(KIVNotifier& notifier) { Retire<NotifierAdapter>(notifier); }
void RetireCoreAdapter(KIVRadioGroup& group) { Retire<RadioGroupAdapter>(group); }
void RetireCoreAdapter(KIVList& list) { Retire<ListAdapter>(list); }
void RetireCoreAdapter(KIVEntry& entry) { Retire<EntryAdapter>(entry); }
void RetireCoreAdapter(KIVHierarchyList& level) { Retire<HierarchyListAdapter>(level); }
void RetireCoreAdapter(KIVListEntry& entry) { Retire<ListEntryAdapter>(entry); }

}  // namespace KIVSpace
