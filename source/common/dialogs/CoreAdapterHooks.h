#pragma once

// How classic dialogs, items, notifiers and radio groups get the adapters that are their
// references. The core adapters define these.

#include "source/common/interfaces/RefTarget.h"

class KIVNotifier;

namespace KIVSpace {

// Makes and registers the object's adapter.
DialogRefTarget* MakeCoreAdapter(KIVDialog& dialog);
ItemRefTarget* MakeCoreAdapter(KIVItem& item);
NotifierRefTarget* MakeCoreAdapter(KIVNotifier& notifier);
RadioGroupRefTarget* MakeCoreAdapter(KIVRadioGroup& group);

// Makes the object's reference stale and drops its timers. A second call does nothing.
void RetireCoreAdapter(KIVDialog& dialog);
void RetireCoreAdapter(KIVItem& item);
void RetireCoreAdapter(KIVNotifier& notifier);
void RetireCoreAdapter(KIVRadioGroup& group);

}  // namespace KIVSpace
