// This platform has no native lists or menus: it draws and removes no rows, and keeps no text for
// the entries of flat lists.

#include "source/common/lists/KIVHierarchyList.h"
#include "source/common/lists/KIVList.h"

void KIVList::Draw(KIVDrawer&) {}
void KIVList::DrawEntry(KIVEntry&, KIVDrawer&) {}
void KIVList::InvalidateFocusRect() {}
void KIVList::RemoveEntry(int32_t) {}
void KIVList::RemoveEntry(KIVEntry*) {}
void KIVList::SelectEntry(KIVRow*) {}
bool KIVList::BuildListFromMenu(WRPlugin*, int32_t, const char*) { return false; }

void KIVEntry::SetText(const KIVUIString&) {}
void KIVEntry::EntryEditBoxDoModal() {}

ZEL::Owned<KIVMenuList> KIVMenuList::Create(KIVItem*) { return nullptr; }

void KIVHierarchyList::Draw(KIVDrawer&) {}
void KIVHierarchyList::Draw(KIVDrawer&, const NRect&) {}
void KIVHierarchyList::DrawEntry(KIVListEntry&, KIVDrawer&) {}
void KIVHierarchyList::InvalidateFocusRect() {}
bool KIVHierarchyList::BuildListFromMenu(WRPlugin*, int32_t, const char*) { return false; }

void KIVListEntry::EntryEditBoxDoModal() {}

ZEL::Owned<KIVHierarchyMenuList> KIVHierarchyMenuList::Create(KIVItem*, KIVListEntry*) {
  return nullptr;
}

bool KIVHierarchyMenuList::IsMenuList() const { return false; }
