#include "source/common/dialogs/CoreAdapterHooks.h"

#include "source/common/adapters/core/DialogAdapter.h"
#include "source/common/adapters/core/ItemAdapter.h"
#include "source/common/adapters/core/NotifierAdapter.h"
#include "source/common/adapters/core/RadioGroupAdapter.h"
#include "source/common/interfaces/AdapterRegistry.h"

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

void RetireCoreAdapter(KIVDialog& dialog) { Retire<DialogAdapter>(dialog); }
void RetireCoreAdapter(KIVItem& item) { Retire<ItemAdapter>(item); }
void RetireCoreAdapter(KIVNotifier& notifier) { Retire<NotifierAdapter>(notifier); }
void RetireCoreAdapter(KIVRadioGroup& group) { Retire<RadioGroupAdapter>(group); }

}  // namespace KIVSpace
