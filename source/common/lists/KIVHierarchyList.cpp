// A tree level's life, entries, counting, selection and settings.

#include "source/common/lists/KIVHierarchyList.h"

#include <functional>

#include "framework/Shell.h"
#include "source/common/dialogs/KIVTracker.h"
#include "source/common/items/KIVItem.h"
#include "source/common/lists/ListAdapterHooks.h"
#include "source/common/lists/ListArithmetic.h"

namespace {

using EntryTest = bool (*)(const KIVListEntry&);

bool Always(const KIVListEntry&) { return true; }
bool IsLeaf(const KIVListEntry& entry) { return !entry.GetChildList(); }
bool IsExpanded(const KIVListEntry& entry) { return entry.IsHierarchyExpanded(); }
bool IsSelected(const KIVListEntry& entry) { return entry.IsSelected(); }
bool IsUnselected(const KIVListEntry& entry) { return !entry.IsSelected(); }

// One way of counting through a subtree.
struct Walk {
  EntryTest counts;
  EntryTest enters;  // the entry's child level
};
constexpr Walk kEveryEntry = {Always, Always};
constexpr Walk kLeaves = {IsLeaf, Always};
constexpr Walk kExpanded = {Always, IsExpanded};
constexpr Walk kSelected = {IsSelected, Always};
constexpr Walk kUnNestedSelected = {IsSelected, IsUnselected};

void Gather(const KIVHierarchyList& level, Walk walk, std::vector<KIVListEntry*>& found) {
  for (KIVListEntry* entry : level.Entries()) {
    if (walk.counts(*entry)) found.push_back(entry);
    if (entry->GetChildList() && walk.enters(*entry)) Gather(*entry->GetChildList(), walk, found);
  }
}

std::vector<KIVListEntry*> Gather(const KIVHierarchyList& level, Walk walk) {
  std::vector<KIVListEntry*> found;
  Gather(level, walk, found);
  return found;
}

int32_t Count(const KIVHierarchyList& level, Walk walk) {
  return static_cast<int32_t>(Gather(level, walk).size());
}

// Whether a level lies anywhere below an entry.
bool IsBelow(const KIVHierarchyList* level, const KIVListEntry& entry) {
  while (level && level->GetParentEntry() != &entry) level = level->GetParentList();
  return level != nullptr;
}

}  // namespace

KIVHierarchyList::KIVHierarchyList(KIVItem* item, KIVListEntry* parent_entry)
    : KIVRowListOf(item), parent_entry_(parent_entry) {
  entry_width_ = kDefaultEntrySize;
  if (const KIVHierarchyList* parent = GetParentList()) {
    indentation_width_ = parent->indentation_width_;
    if (!parent_entry->IsEntryNameHidden()) start_index_ = kStart_ParentRow;
  }
  adapter_ = KIVSpace::MakeCoreAdapter(*this);
}

void KIVHierarchyList::Teardown() {
  Trellis::CatchAndDrop([this] { KIVRowList::Teardown(); });
  parent_entry_ = {};
  KIVSpace::RetireCoreAdapter(*this);
  adapter_ = nullptr;
}

void KIVHierarchyList::InheritProperties(KIVHierarchyList& parent) {
  procs_ = parent.procs_;
  SetMask(parent.GetMask());
  entry_width_ = parent.entry_width_;
  entry_height_ = parent.GetEntryHeight();
  NRect text_rect = {};
  parent.GetEntryTextRect(text_rect);
  SetEntryTextRect(text_rect);
  parent.GetNonLeafEntryTextRect(non_leaf_text_rect_);
  SetMultiSelect(parent.IsMultiSelect());
  SetDivided(parent.IsDivided());
  flags_ = parent.flags_;
  indentation_width_ = parent.indentation_width_;
  tile_ = tile_requested_ = parent.tile_requested_;
  entries_per_row_ = EntriesAcross(ItemBounds());
}

// The way up and down

KIVHierarchyList* KIVHierarchyList::GetParentList() const {
  return parent_entry_ ? parent_entry_->GetUnvalidatedListPointer() : nullptr;
}

KIVHierarchyList& KIVHierarchyList::Root() {
  KIVHierarchyList* const parent = GetParentList();
  return parent ? parent->Root() : *this;
}

int32_t KIVHierarchyList::GetHierarchyDepth() const {
  const KIVHierarchyList* const parent = GetParentList();
  return parent ? parent->GetHierarchyDepth() + 1 : 0;
}

int32_t KIVHierarchyList::GetVisualHierarchyDepth() const {
  const KIVHierarchyList* const parent = GetParentList();
  if (!parent) return 0;
  return parent->GetVisualHierarchyDepth() + (parent_entry_->IsEntryNameHidden() ? 0 : 1);
}

int32_t KIVHierarchyList::GetGlobalLeftMargin() const {
  const KIVHierarchyList* const parent = GetParentList();
  return Plus(local_left_margin_, parent ? parent->GetGlobalLeftMargin() : 0);
}

std::vector<KIVHierarchyList*> KIVHierarchyList::ChildLists() const {
  std::vector<KIVHierarchyList*> levels;
  for (KIVRow* entry : rows_) {
    if (KIVHierarchyList* child = Typed(entry)->GetChildList()) levels.push_back(child);
  }
  return levels;
}

// Entries

// A new entry is in no level yet, so it need not be looked for in one.
KIVListEntry* KIVHierarchyList::InsertEntry(int32_t index) {
  if (IsBeingDestroyed()) return nullptr;
  const ZEL::InUse keep(this);
  const ZEL::Held<KIVListEntry> entry = new KIVListEntry(*this);
  return Place(*entry, index);
}

KIVListEntry* KIVHierarchyList::InsertEntry(KIVListEntry* entry, int32_t index) {
  if (!entry || entry->IsBeingDestroyed() || IsBeingDestroyed() || IsBelow(this, *entry)) {
    return nullptr;
  }
  const ZEL::InUse keep(this);
  const ZEL::InUse keep_entry(entry);
  if (KIVHierarchyList* old_level = entry->GetUnvalidatedListPointer())
    old_level->RemoveEntry(entry);
  return Place(*entry, index);
}

KIVListEntry* KIVHierarchyList::Place(KIVListEntry& entry, int32_t index) {
  entry.SetList(this);
  return Adopt(entry, index) ? &entry : nullptr;
}

KIVListEntry* KIVHierarchyList::UnlinkOrRemoveEntry(int32_t index, bool remove) {
  const ZEL::InUse keep(this);
  const ZEL::Held<KIVListEntry> entry = IndexEntry(index);
  if (!entry) return nullptr;
  Detach(index);
  if (remove) {
    entry->Destroy();
  } else {
    UnlinkOneEntry(*entry);
  }
  EntriesChanged();
  return entry->IsDestroyed() ? nullptr : entry.get();
}

void KIVHierarchyList::RemoveEntry(KIVListEntry* entry) {
  const int32_t index = IndexIn(rows_, entry);
  if (index < 0) return;
  Detach(index);
  EntriesChanged();
}

void KIVHierarchyList::Detach(int32_t index) {
  const KIVListEntry& entry = *IndexEntry(index);
  if (DoesEntryContainAnchor(entry)) SetMultiSelectAnchor(nullptr);
  TakeOut(index);
  if (start_index_ > index) --start_index_;
  start_index_ = std::min(start_index_, NumberOfEntries() - 1);
  if (entry.GetChildList() || rows_.empty()) UpdateHierarchyStatus();
}

void KIVHierarchyList::UnlinkOneEntry(KIVListEntry& entry) {
  entry.SetList(nullptr);
  KIVTracker* const tracker = KIVTracker::GetTracker();
  if (tracker && tracker->GetTarget() == &entry) tracker->SetTarget(GetItem());
}

void KIVHierarchyList::SwapEntries(int32_t first, int32_t second) {
  if (first == second) return;
  if (second == NumberOfEntries()) --second;
  if (!IndexEntry(first) || !IndexEntry(second)) return;
  std::swap(rows_[first], rows_[second]);
  Invalidate();
}

void KIVHierarchyList::FreeListAndItems() {
  const ZEL::InUse keep(this);
  KIVRowList::FreeListAndItems();
  UpdateHierarchyStatus();
}

bool KIVHierarchyList::IsEntryInList(const KIVListEntry* entry) const {
  return IndexIn(rows_, entry) >= 0;
}

bool KIVHierarchyList::IsEntryInListRecursive(const KIVListEntry* entry) const {
  return IndexIn(Gather(*this, kEveryEntry), entry) >= 0;
}

void KIVHierarchyList::UpdateHierarchyStatus() {
  SetHasChildLists(child_lists_ > 0);
  if (rows_.empty()) start_index_ = kStart_OffPath;
}

void KIVHierarchyList::CountChildList(const KIVListEntry& entry, int32_t step) {
  if (entry.in_rows_) AddToChildListCount(step);
}

void KIVHierarchyList::SetInRows(KIVListEntry& entry, bool in) {
  if (std::exchange(entry.in_rows_, in) != in && entry.GetChildList()) {
    AddToChildListCount(in ? 1 : -1);
  }
}

void KIVHierarchyList::AddToChildListCount(int32_t step) {
  child_lists_ += step;
  SetHasChildLists(child_lists_ > 0);
}

void KIVHierarchyList::SetHasChildLists(bool has) {
  // The level is now measured the other way.
  if (std::exchange(has_child_lists_, has) != has) HeightsChanged();
  SetFlags(flags_);
}

// Counting

std::vector<KIVListEntry*> KIVHierarchyList::LeafEntries() const { return Gather(*this, kLeaves); }

int32_t KIVHierarchyList::GetLeafIndex(const KIVListEntry* entry) const {
  int32_t leaves = 0;
  for (const KIVListEntry* each : Gather(*this, kEveryEntry)) {
    if (each == entry) return leaves;
    if (IsLeaf(*each)) ++leaves;
  }
  return -1;
}

KIVListEntry* KIVHierarchyList::IndexLeafEntry(int32_t n) const {
  return ObjectAt(LeafEntries(), n);
}

int32_t KIVHierarchyList::NumberOfLeafEntries() const { return Count(*this, kLeaves); }

int32_t KIVHierarchyList::GetExpandedIndex(const KIVListEntry* entry) const {
  return IndexIn(Gather(*this, kExpanded), entry);
}

KIVListEntry* KIVHierarchyList::IndexExpandedEntry(int32_t n) const {
  return ObjectAt(Gather(*this, kExpanded), n);
}

int32_t KIVHierarchyList::NumberOfExpandedEntries() const { return Count(*this, kExpanded); }

KIVListEntry* KIVHierarchyList::IndexAllSelectedEntriesInHierarchy(int32_t n) const {
  return ObjectAt(Gather(*this, kSelected), n);
}

int32_t KIVHierarchyList::NumberOfAllSelectedEntriesInHierarchy() const {
  return Count(*this, kSelected);
}

KIVListEntry* KIVHierarchyList::IndexUnNestedSelectedEntriesInHierarchy(int32_t n) const {
  return ObjectAt(Gather(*this, kUnNestedSelected), n);
}

int32_t KIVHierarchyList::NumberOfUnNestedSelectedEntriesInHierarchy() const {
  return Count(*this, kUnNestedSelected);
}

// Selection. Changing an entry may show or hide its item, and so reach a client.

void KIVHierarchyList::SelectEntry(KIVRow* entry) {
  if (entry && !IsMultiSelect()) ActivateEntry(entry);
}

void KIVHierarchyList::UpdateSelections(KIVListEntry& entry) {
  const ZEL::InUse keep(this);
  const ZEL::InUse keep_entry(entry);
  entry.Select(true);
  entry.Activate(true);
  if (!IsMultiSelect()) {
    ForEachSurvivor(rows_, [&](KIVRow& other) { other.Select(&other == &entry); });
  }
  if (Root().IsMultiSelect()) AnchorAtSoleSelection();
}

void KIVHierarchyList::AnchorAtSoleSelection() {
  const std::vector<KIVListEntry*> selected = Gather(Root(), kSelected);
  SetMultiSelectAnchor(selected.size() == 1 ? selected.front() : nullptr);
}

void KIVHierarchyList::DeselectAll() {
  if (IsMultiSelect()) SetMultiSelectAnchor(nullptr);
  DeselectAllRecursive();
}

void KIVHierarchyList::DeselectAllRecursive() {
  ForEachSurvivor(Entries(), [](KIVListEntry& entry) {
    entry.Select(false);
    if (KIVHierarchyList* child = entry.GetChildList()) child->DeselectAll();
  });
}

void KIVHierarchyList::DeselectAllMinusImmediateChildrenInEntry(const KIVListEntry* entry) {
  ForEachSurvivor(Gather(*this, kSelected), [entry](KIVListEntry& each) {
    if (each.IsListed() && each.GetList()->GetParentEntry() != entry) each.Select(false);
  });
}

void KIVHierarchyList::ActivateEntryRecursive(KIVListEntry* entry) {
  if (!entry) {
    ActivateEntry(nullptr);
    for (KIVHierarchyList* child : ChildLists()) {
      if (child->parent_entry_->IsHierarchyExpanded()) child->ActivateEntryRecursive(nullptr);
    }
    return;
  }
  Root().ActivateEntryRecursive(nullptr);
  if (!IsEntryInList(entry)) return;
  for (KIVHierarchyList* level = this; level; level = level->GetParentList()) {
    level->ActivateEntry(entry);
    entry = level->GetParentEntry();
  }
}

bool KIVHierarchyList::DoesEntryContainAnchor(const KIVListEntry& entry) {
  const KIVListEntry* const anchor = GetMultiSelectAnchor();
  return anchor && (anchor == &entry || IsBelow(anchor->GetUnvalidatedListPointer(), entry));
}

KIVRow* KIVHierarchyList::ClickBesideEntries(KIVTracker& tracker, KIVRow* was_active) {
  if (tracker.HasModifier(kKIVModifier_ButtonHeld)) Root().DeselectAll();
  return was_active;
}

// Settings

void KIVHierarchyList::SetFlags(int32_t flags) {
  flags_ = has_child_lists_ ? flags & ~kKIVHierarchyFlag_NoChildLists : flags;
}

void KIVHierarchyList::SetTile(bool tile) {
  tile_requested_ = tile;
  const bool in_effect = tile && !has_child_lists_;
  if (std::exchange(tile_, in_effect) != in_effect) AdjustVisibleEntries(ItemBounds());
}

void KIVHierarchyList::SetEntryWidth(int32_t width) {
  entry_width_ = width;
  const int32_t across = width > 0 ? EntriesAcross(ItemBounds()) : 1;
  if (std::exchange(entries_per_row_, across) == across) return;
  HeightsChanged();
  AdjustScrollbar();
}

void KIVHierarchyList::GetNonLeafEntryTextRect(NRect& rect) const {
  if (non_leaf_text_rect_ == kNoTextRect) return GetEntryTextRect(rect);
  rect = non_leaf_text_rect_;
}

template <class Setter, class Value>
void KIVHierarchyList::SetOnEveryLevel(Setter set, const Value& value) {
  const ZEL::InUse keep(this);
  std::invoke(set, *this, value);
  ForEachSurvivor(ChildLists(),
                  [&](KIVHierarchyList& child) { child.SetOnEveryLevel(set, value); });
}

void KIVHierarchyList::SetInitProcRecursive(KIVSpace::InitProc proc) {
  SetOnEveryLevel(&KIVHierarchyList::SetInitProc, proc);
}

void KIVHierarchyList::SetDrawProcRecursive(KIVSpace::DrawProc proc) {
  SetOnEveryLevel(&KIVHierarchyList::SetDrawProc, proc);
}

void KIVHierarchyList::SetTrackProcRecursive(KIVSpace::TrackProc proc) {
  SetOnEveryLevel(&KIVHierarchyList::SetTrackProc, proc);
}

void KIVHierarchyList::SetNotifyProcRecursive(KIVSpace::NotifyProc proc) {
  SetOnEveryLevel(&KIVHierarchyList::SetNotifyProc, proc);
}

void KIVHierarchyList::SetDestroyProcRecursive(KIVSpace::DestroyProc proc) {
  SetOnEveryLevel(&KIVHierarchyList::SetDestroyProc, proc);
}

void KIVHierarchyList::SetMaskRecursive(uint32_t mask) {
  SetOnEveryLevel(&KIVHierarchyList::SetMask, mask);
}

void KIVHierarchyList::SetFlagsRecursive(int32_t flags) {
  SetOnEveryLevel(&KIVHierarchyList::SetFlags, flags);
}

void KIVHierarchyList::SetMultiSelectRecursive(bool multi_select) {
  SetOnEveryLevel(&KIVHierarchyList::SetMultiSelect, multi_select);
}

void KIVHierarchyList::SetTileRecursive(bool tile) {
  SetOnEveryLevel(&KIVHierarchyList::SetTile, tile);
}

void KIVHierarchyList::SetDividedRecursive(bool divided) {
  SetOnEveryLevel(&KIVHierarchyList::SetDivided, divided);
}

void KIVHierarchyList::SetEntryWidthRecursive(int32_t width) {
  SetOnEveryLevel(&KIVHierarchyList::SetEntryWidth, width);
}

void KIVHierarchyList::SetEntryHeightRecursive(int32_t height) {
  HeightsChanged();
  SetOnEveryLevel([](KIVHierarchyList& level, int32_t value) { level.entry_height_ = value; },
                  height);
}

void KIVHierarchyList::SetEntryTextRectRecursive(const NRect& rect) {
  SetOnEveryLevel(&KIVHierarchyList::SetEntryTextRect, rect);
}

void KIVHierarchyList::SetNonLeafEntryTextRectRecursive(const NRect& rect) {
  SetOnEveryLevel(&KIVHierarchyList::SetNonLeafEntryTextRect, rect);
}

void KIVHierarchyList::SetIndentationWidthRecursive(int32_t width) {
  SetOnEveryLevel(&KIVHierarchyList::SetIndentationWidth, width);
}
