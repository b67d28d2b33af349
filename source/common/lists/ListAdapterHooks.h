#pragma once

// How classic lists and their entries get the adapters that are their references. The core adapters
// define these.

#include "source/common/interfaces/RefTarget.h"

class KIVHierarchyList;

namespace KIVSpace {

// Makes and registers the object's adapter.
ListRefTarget* MakeCoreAdapter(KIVList& list);
EntryRefTarget* MakeCoreAdapter(KIVEntry& entry);
HierarchyListRefTarget* MakeCoreAdapter(KIVHierarchyList& level);
ListEntryRefTarget* MakeCoreAdapter(KIVListEntry& entry);

// Makes the object's reference stale and drops its timers.
void RetireCoreAdapter(KIVList& list);
void RetireCoreAdapter(KIVEntry& entry);
void RetireCoreAdapter(KIVHierarchyList& level);
void RetireCoreAdapter(KIVListEntry& entry);

}  // namespace KIVSpace
