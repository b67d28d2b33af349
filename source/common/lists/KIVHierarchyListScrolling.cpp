// How a tree's start path and its scroll bar follow each other.

#include <cmath>

#include "source/common/items/KIVItem.h"
#include "source/common/lists/KIVHierarchyList.h"
#include "source/common/lists/ListArithmetic.h"

namespace {

// A rest of more than a tenth of a row counts as one more.
int32_t InWholeRows(int32_t units, int32_t row_height) {
  constexpr double kRounding = 0.9;
  const double rows = std::trunc((units + kRounding * row_height) / row_height);
  return Util::Saturate<int32_t>(rows * row_height);
}

KIVListEntry* FirstEntryOf(const KIVHierarchyList* level) {
  return level ? level->IndexEntry(0) : nullptr;
}

KIVListEntry* LastRowWithin(KIVListEntry& entry) {
  const KIVHierarchyList* const below = entry.GetShownChildList();
  KIVListEntry* const last = below ? below->IndexEntry(below->NumberOfEntries() - 1) : nullptr;
  return last ? LastRowWithin(*last) : &entry;
}

// In display order. Null at the top of the tree.
KIVListEntry* EntryBefore(const KIVListEntry& entry) {
  const KIVHierarchyList& level = *entry.GetList();
  if (KIVListEntry* before = level.IndexEntry(entry.GetIndex() - 1)) return LastRowWithin(*before);
  return level.GetParentList() ? level.GetParentEntry() : nullptr;
}

// Going back from an entry, the first row that lies at or above a height; else the first of all.
KIVListEntry& RowAtOrAbove(int32_t top, KIVListEntry& from) {
  KIVListEntry* row = &from;
  for (KIVListEntry* entry = &from; entry; entry = EntryBefore(*entry)) {
    if (entry->IsEntryNameHidden()) continue;
    row = entry;
    if (row->BoundsRect().top <= top) break;
  }
  return *row;
}

// Edges included: a row whose top is the view's top shows whole.
bool IsWhollyInside(const NRect& row, const NRect& view) {
  return Meet(row, view) && row.top != view.bottom && row.top >= view.top &&
         row.bottom <= view.bottom;
}

bool IsAbove(const NRect& row, const NRect& view) { return row.bottom <= view.top; }

}  // namespace

void KIVHierarchyList::AdjustVisibleEntries(const NRect& item_bounds) {
  const ZEL::InUse keep(this);
  HeightsChanged();
  entries_per_row_ = EntriesAcross(item_bounds);
  ForEachSurvivor(ChildLists(),
                  [&](KIVHierarchyList& child) { child.AdjustVisibleEntries(item_bounds); });
  if (!GetParentList() && !rows_.empty()) {
    AdjustScrollbar();
    UpdateStartIndexFromScrollbar();
  }
  if (NumberOfSelectedEntries() == 0) return;
  // The first one wins when not all of them fit.
  IndexAllSelectedEntriesInHierarchy(NumberOfAllSelectedEntriesInHierarchy() - 1)->MakeVisible();
  IndexAllSelectedEntriesInHierarchy(0)->MakeVisible();
}

// From the tree to the scroll bar

void KIVHierarchyList::AdjustScrollbar() {
  if (IsBatching() || !IsScrollbarPresent()) return;
  const ZEL::Held<KIVHierarchyList> root = &Root();
  const int32_t old_value = ScrollValue();
  const int32_t excess =
      Minus(root->TotalVerticalUnitsInRootList(), root->NumberOfVisibleVerticalUnitsInRootList());
  const int32_t row_height = root->GetCurrentStartEntryHeightUnits();
  if (root->SetScrollRange(excess > 0 ? InWholeRows(excess, row_height) : 0)) {
    root->UpdateIncrements();
  }
  if (root->ScrollValue() != old_value) root->UpdateStartIndexFromScrollbar();
}

void KIVHierarchyList::UpdateIncrements() {
  const int32_t page =
      Minus(NumberOfVisibleVerticalUnitsInRootList(), GetCurrentEndEntryHeightUnits());
  UpdateScrollbarIncrements(GetCurrentStartEntryHeightUnits(), Plus(page, 1));
}

void KIVHierarchyList::UpdateScrollbar() {
  KIVHierarchyList& root = Root();
  if (!IsScrollbarPresent() || root.rows_.empty()) return;
  GetScrollbar()->SetIntValue(root.GetStartEntryVerticalUnitsInNestedList());
  root.UpdateIncrements();
  InvalidateItem();
}

// The start path

void KIVHierarchyList::UpdateStartIndex(int32_t start) {
  if (start == kStart_OffPath) return;
  Root().UpdateStartIndexRecursive(kStart_OffPath, false);
  UpdateStartIndexRecursive(start, true);
}

void KIVHierarchyList::UpdateStartIndexRecursive(int32_t start, bool descend) {
  if (start == kStart_OffPath) {
    start_index_ = start;
    for (KIVHierarchyList* child : ChildLists()) child->UpdateStartIndexRecursive(start, false);
    return;
  }
  if (std::exchange(start_index_, start) == start) return;

  const KIVListEntry* const entry = IndexEntry(start);
  if (KIVHierarchyList* child = descend && entry ? entry->GetChildList() : nullptr) {
    child->UpdateStartIndexRecursive(entry->IsEntryNameHidden() ? 0 : kStart_ParentRow, true);
  }
  if (KIVHierarchyList* parent = GetParentList()) {
    parent->UpdateStartIndexRecursive(parent_entry_->GetIndex(), false);
  }
}

bool KIVHierarchyList::StartsAt(const KIVListEntry& entry) {
  if (entry.GetChildList() && entry.GetChildList()->start_index_ >= 0) return false;
  for (const KIVListEntry* step = &entry; step && step->IsListed();
       step = step->GetList()->GetParentEntry()) {
    if (step->GetList()->start_index_ != step->GetIndex()) return false;
  }
  return true;
}

void KIVHierarchyList::StartViewAt(KIVListEntry& entry) {
  KIVHierarchyList& level = *entry.GetList();
  level.UpdateStartIndex(RoundDown(entry.GetIndex(), level.EntriesPerRow()));
}

// From the scroll bar to the tree

void KIVHierarchyList::FollowScrollbar() {
  const ZEL::Held<KIVItem> item = GetChildItem();
  if (!UpdateStartIndexFromScrollbar() || !item) return;
  UpdateScrollbar();
  item->Update();
}

bool KIVHierarchyList::UpdateStartIndexFromScrollbar() {
  if (!IsScrollbarPresent()) return false;
  KIVListEntry* const first = Root().FirstRowFrom(ScrollValue());
  if (!first) return false;
  const bool changed = !StartsAt(*first);
  StartViewAt(*first);
  return changed;
}

// The first row whose top lies at or below that many units of this level. Null past the end.
KIVListEntry* KIVHierarchyList::FirstRowFrom(int32_t units) {
  int32_t index = 0;
  for (; index < NumberOfEntries(); index = Plus(index, EntriesPerRow())) {
    const int32_t extent = GetVerticalUnitsOfList(index, index);
    if (units < extent) break;
    units = Minus(units, extent);
  }
  KIVListEntry* const entry = IndexEntry(index);
  if (!entry) return nullptr;

  KIVHierarchyList* const below = entry->GetShownChildList();
  if (units == 0) return entry->IsEntryNameHidden() ? FirstEntryOf(below) : entry;
  if (units < entry->OwnRowHeight())
    return FirstEntryOf(below) ? FirstEntryOf(below) : RowAfter(index);
  return below ? below->FirstRowFrom(Minus(units, entry->OwnRowHeight())) : nullptr;
}

// The next row that has a height, on this level or one above it.
KIVListEntry* KIVHierarchyList::RowAfter(int32_t index) {
  const int32_t across = EntriesPerRow();
  for (int32_t next = Plus(index, across); next < NumberOfEntries(); next = Plus(next, across)) {
    if (GetVerticalUnitsOfList(next, next) != 0) return IndexEntry(next);
  }
  KIVHierarchyList* const parent = GetParentList();
  return parent ? parent->RowAfter(parent_entry_->GetIndex()) : nullptr;
}

int32_t KIVHierarchyList::ComputeStartIndexFromScrollbar() {
  if (!IsScrollbarPresent()) return start_index_;
  KIVHierarchyList* const parent = GetParentList();
  int32_t units =
      Minus(ScrollValue(), parent ? parent->GetEntryVerticalUnitsInRootList(*parent_entry_) : 0);
  if (units < 0) return kStart_OffPath;
  units = Minus(units, ParentRowHeight());
  if (units < 0) return kStart_ParentRow;

  int32_t start = 0;
  if (has_child_lists_) {
    for (; start < NumberOfEntries() - 1; ++start) {
      units = Minus(units, Height(rows_[start]->LocalRect()));
      if (units < 0) break;
    }
  } else {
    // At the end of the range the last row is to show whole.
    const bool rounds_up = ScrollValue() == GetScrollbar()->GetMaxIntValue() &&
                           Remainder(units, GetEntryHeight()) != 0;
    start = Times(Plus(Quotient(units, GetEntryHeight()), rounds_up ? 1 : 0), entries_per_row_);
  }
  return IndexEntry(start) ? start : kStart_OffPath;
}

void KIVHierarchyList::UpdateStartIndexFromScrollbarRecursive() {
  const int32_t start = ComputeStartIndexFromScrollbar();
  const bool moved = start != start_index_;
  if (moved) {
    UpdateStartIndexRecursive(kStart_OffPath, false);
    start_index_ = start;
  }
  const KIVListEntry* const entry = IndexEntry(start);
  if (KIVHierarchyList* below = entry ? entry->GetShownChildList() : nullptr) {
    below->UpdateStartIndexFromScrollbarRecursive();
  }
  if (moved) UpdateScrollbar();
}

// Bringing an entry into view

void KIVHierarchyList::MakeVisible(int32_t index) {
  KIVListEntry* const entry = IndexEntry(index);
  if (!entry || !IsScrollbarPresent()) return;
  const int32_t height = GetEntryHeight();
  const NRect view = ViewRect();
  NRect row = entry->BoundsRect();
  if (entry->IsChildSelectable()) row.bottom = Plus(row.top, Minus(height, 1));

  if (IsAbove(row, view)) {
    StartViewAt(*entry);
  } else if (!IsWhollyInside(row, view)) {
    // The row becomes the last one. The view starts at the next row boundary, since at the one
    // before it would end short of the row.
    int32_t top = Minus(row.bottom, Height(view));
    const int32_t rest = Remainder(top, height);
    top = Plus(top - rest, rest > 0 ? height : 0);
    StartViewAt(RowAtOrAbove(top, *entry));
  }
  UpdateScrollbar();
}

bool KIVHierarchyList::IsVisible(int32_t index) {
  KIVListEntry* const entry = IndexEntry(index);
  return !IsScrollbarPresent() || (entry && Meet(entry->BoundsRect(), ViewRect()));
}
