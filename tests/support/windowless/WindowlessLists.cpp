// Lists without windows: the rows in view are drawn, in the inner item's coordinates, entries keep
// their texts and can be removed, and a menu's current entry is its active one.

#include "source/common/dialogs/ObjectWalk.h"
#include "source/common/lists/KIVHierarchyList.h"
#include "source/common/lists/KIVList.h"

namespace {

void DrawAtBounds(KIVRow& entry, KIVDrawer& drawer) {
  const KIVDrawerContext context(drawer);
  // The drawer's bounds are kept and put back by hand, so that each entry starts from the same
  // bounds and none is placed relative to the one before.
  const NRect bounds = drawer.window_bounds();
  drawer.SetBoundsRect(entry.BoundsRect());
  entry.DoDraw(drawer);
  drawer.SetBoundsRect(bounds);
}

template <class List>
void DrawEntriesInView(List& list, KIVDrawer& drawer) {
  ForEachSurvivor(list.Entries(), [&](auto& entry) {
    // Going through the list's own DrawEntry lets one loop serve both kinds of list, whose entry
    // types differ.
    if (entry.IsVisible()) list.DrawEntry(entry, drawer);
  });
}

class WindowlessMenuList : public KIVMenuList {
 public:
  using KIVMenuList::KIVMenuList;

  void MakeCurrentEntry(KIVRow* entry) override { ActivateEntry(entry); }
};

}  // namespace

void KIVList::Draw(KIVDrawer& drawer) {
  // Noted before the entries are drawn, so code run by their drawing already sees the start index
  // of this pass.
  last_drawn_start_ = GetStartIndex();
  DrawEntriesInView(*this, drawer);
}

void KIVList::RemoveEntry(int32_t index) {
  // An index at which there is no entry leaves the list as it was.
  if (KIVEntry* entry = IndexEntry(index)) entry->Destroy();
}

void KIVList::DrawEntry(KIVEntry& entry, KIVDrawer& drawer) { DrawAtBounds(entry, drawer); }
void KIVList::InvalidateFocusRect() {}
void KIVList::RemoveEntry(KIVEntry*) {}
void KIVList::SelectEntry(KIVRow*) {}
bool KIVList::BuildListFromMenu(WRPlugin*, int32_t, const char*) { return false; }

void KIVEntry::SetText(const KIVUIString& text) { text_ = text; }
void KIVEntry::EntryEditBoxDoModal() {}

ZEL::Owned<KIVMenuList> KIVMenuList::Create(KIVItem* item) {
  return ZEL::MakeOwned<WindowlessMenuList>(item);
}

void KIVHierarchyList::Draw(KIVDrawer& drawer) { DrawEntriesInView(*this, drawer); }
// The rectangle is ignored: every visible entry is drawn again, whatever part was asked for.
void KIVHierarchyList::Draw(KIVDrawer& drawer, const NRect&) { Draw(drawer); }
void KIVHierarchyList::DrawEntry(KIVListEntry& entry, KIVDrawer& drawer) {
  DrawAtBounds(entry, drawer);
}
void KIVHierarchyList::InvalidateFocusRect() {}
bool KIVHierarchyList::BuildListFromMenu(WRPlugin*, int32_t, const char*) { return false; }

void KIVListEntry::EntryEditBoxDoModal() {}

// There are no hierarchical menus here, so a caller has to expect null.
ZEL::Owned<KIVHierarchyMenuList> KIVHierarchyMenuList::Create(KIVItem*, KIVListEntry*) {
  return nullptr;
}

bool KIVHierarchyMenuList::IsMenuList() const { return false; }
