// How a tree measures itself, maps and picks points, and has itself redrawn.

#include "source/common/items/KIVItem.h"
#include "source/common/lists/KIVHierarchyList.h"
#include "source/common/lists/ListArithmetic.h"

// Measures

int32_t KIVHierarchyList::UnitsBefore(int32_t index) {
  // The division drops the rest, so all entries of one tile row get the same top. With 3 per row
  // and a height of 20, index 7 gives 2 * 20 = 40.
  if (!has_child_lists_) return Times(index / entries_per_row_, GetEntryHeight());
  int32_t units = 0;
  for (int32_t before = 0; before < std::min(index, NumberOfEntries()); ++before) {
    units = Plus(units, Height(rows_[before]->LocalRect()));
  }
  return units;
}

int32_t KIVHierarchyList::ParentRowHeight() const {
  // The root has no parent row above its entries, so it adds nothing.
  return GetParentList() ? parent_entry_->OwnRowHeight() : 0;
}

NRect KIVHierarchyList::ViewRect() {
  KIVItem* const item = GetChildItem();
  return item ? item->LocalRect() : NRect{};
}

void KIVHierarchyList::GetLocalRect(NRect& rect) {
  rect = {0, 0, Width(ViewRect()), TotalVerticalUnitsInRootList()};
}

int32_t KIVHierarchyList::TotalVerticalUnitsInRootList() {
  // Adding one less than the row's capacity rounds up, so a part-filled last row counts whole: 7
  // entries at 3 per row give 9 / 3 = 3 rows.
  if (!has_child_lists_) return UnitsBefore(Plus(NumberOfEntries(), EntriesPerRow() - 1));
  // The epoch is shared by all levels of all trees, so one call of HeightsChanged makes every kept
  // sum stale. The sum is kept in 64 bits and is clamped only on return, so later changes still
  // apply to the exact figure.
  if (known_height_epoch_ != heights_epoch_) {
    known_height_ = 0;
    for (KIVRow* row : rows_) known_height_ += Height(row->LocalRect());
    known_height_epoch_ = heights_epoch_;
  }
  return Util::Saturate<int32_t>(known_height_);
}

// Filling a level adds to the heights that are known, so that the scroll bar, which wants the
// root's at every insert, need not add up the rows again.
void KIVHierarchyList::RowAdded(KIVRow& row) {
  // Before the row is measured, which a level with child levels does differently.
  SetInRows(*Typed(&row), true);
  if (has_child_lists_) return RowResized(Height(row.LocalRect()));
  // Rows alike, perhaps in tiles: the level grows by a row or by nothing.
  const int32_t rows = NumberOfEntries();
  const int32_t across = EntriesPerRow();
  // The count already includes the new entry. At 3 per row the 7th entry gives 9 / 3 - 8 / 3 = 1
  // row of growth, the 8th gives 10 / 3 - 9 / 3 = 0.
  LevelResized(Minus(UnitsBefore(Plus(rows, across - 1)), UnitsBefore(Plus(rows - 1, across - 1))));
}

void KIVHierarchyList::RowRemoved(KIVRow& row) {
  SetInRows(*Typed(&row), false);
  // No difference is passed up for a removal. The sums are dropped instead, and each is added up
  // again when next asked for.
  HeightsChanged();
}

void KIVHierarchyList::RowResized(int32_t delta) {
  if (delta == 0 || !has_child_lists_) return;
  // A level whose kept sum is current and counts this one's height measured this one in the same
  // epoch: so a stale level has no sum above it to correct, and is added up afresh when next asked.
  if (known_height_epoch_ != heights_epoch_) return;
  // The parent is told how much the clamped total changed, not the raw delta. Once the sum is at
  // the int32_t limit, 20 more units change nothing here, and the climb ends.
  const int32_t before = TotalVerticalUnitsInRootList();
  known_height_ += delta;
  LevelResized(Minus(TotalVerticalUnitsInRootList(), before));
}

void KIVHierarchyList::LevelResized(int32_t delta) {
  KIVHierarchyList* const parent = GetParentList();
  // A collapsed parent entry does not show this level, so its row keeps its height and the levels
  // above need no correction.
  if (delta == 0 || !parent || !parent_entry_->IsHierarchyExpanded()) return;
  // An entry that its level is destroying is no longer one of its rows.
  if (parent->IsBeingFreed(*parent_entry_)) return;
  parent->RowResized(delta);
}

int32_t KIVHierarchyList::GetVerticalUnitsOfList(int32_t from, int32_t to) {
  // An empty level makes this -1, so the loop does not run and the result is 0.
  const int32_t last = to == -1 ? NumberOfEntries() - 1 : std::min(to, NumberOfEntries() - 1);
  int32_t units = 0;
  // One entry stands for its whole tile row, so `from` should be the first of a row: 7 entries at
  // 3 per row visit 0, 3 and 6. With child levels the step is 1.
  for (int32_t index = std::max(from, 0); index <= last; index = Plus(index, EntriesPerRow())) {
    const KIVListEntry& entry = *IndexEntry(index);
    units = Plus(units, entry.OwnRowHeight());
    if (KIVHierarchyList* below = entry.GetShownChildList()) {
      units = Plus(units, below->GetVerticalUnitsOfList(0, -1));
    }
  }
  return units;
}

int32_t KIVHierarchyList::GetEntryVerticalUnitsInList(const KIVListEntry& entry) {
  return Plus(ParentRowHeight(), UnitsBefore(entry.GetIndex()));
}

int32_t KIVHierarchyList::GetEntryVerticalUnitsInRootList(const KIVListEntry& entry) {
  KIVHierarchyList* const parent = GetParentList();
  // Each level adds its parent's row and the entries before. With plain rows of 20, index 2 below
  // the root's entry 1 gives 20 for the root, then 20 + 40 here: 80.
  return Plus(parent ? parent->GetEntryVerticalUnitsInRootList(*parent_entry_) : 0,
              GetEntryVerticalUnitsInList(entry));
}

int32_t KIVHierarchyList::NumberOfVisibleVerticalUnitsInRootList() {
  return GetParentList() ? 0 : Height(ItemBounds());
}

KIVHierarchyList* KIVHierarchyList::NextOnStartPath() const {
  const KIVListEntry* const start = IndexEntry(start_index_);
  KIVHierarchyList* const below = start ? start->GetShownChildList() : nullptr;
  // A level that starts at kStart_ParentRow is not entered: the view then starts at the parent
  // entry's own row, which belongs to this level.
  return below && below->start_index_ >= 0 ? below : nullptr;
}

int32_t KIVHierarchyList::GetStartEntryVerticalUnitsInNestedList() {
  // Start index 0 must not reach the call, since an end of -1 would measure the whole level.
  const int32_t before = start_index_ > 0 ? GetVerticalUnitsOfList(0, start_index_ - 1) : 0;
  KIVHierarchyList* const next = NextOnStartPath();
  if (!next) return before;
  return Plus(Plus(before, next->ParentRowHeight()),
              next->GetStartEntryVerticalUnitsInNestedList());
}

int32_t KIVHierarchyList::GetTopOutofBoundPortionHeight() {
  KIVListEntry* const start = IndexEntry(start_index_);
  return start ? Plus(UnitsBefore(start_index_), start->GetTopOutofBoundPortionHeight()) : 0;
}

int32_t KIVHierarchyList::GetCurrentStartEntryHeightUnits() {
  KIVHierarchyList* const next = NextOnStartPath();
  return next ? next->GetCurrentStartEntryHeightUnits() : GetEntryHeight();
}

int32_t KIVHierarchyList::GetCurrentEndEntryHeightUnits() {
  if (start_index_ < 0) return 0;
  int32_t covered = 0;
  return EndEntryHeightFrom(start_index_, NumberOfVisibleVerticalUnitsInRootList(), covered);
}

int32_t KIVHierarchyList::GetEndEntryHeightUnitsRecursive(int32_t limit, int32_t& covered) {
  return EndEntryHeightFrom(0, limit, covered);
}

// The height of the row that reaches the limit, or else of the last one; 0 without rows.
int32_t KIVHierarchyList::EndEntryHeightFrom(int32_t first, int32_t limit, int32_t& covered) {
  int32_t height = 0;
  covered = 0;
  const auto add = [&](int32_t row_height, int32_t units) {
    // A row without height does not replace the last height found, so the result is that of a row
    // that can be seen.
    if (row_height != 0) height = row_height;
    covered = Plus(covered, units);
    return covered >= limit;
  };
  for (int32_t index = first; index < NumberOfEntries(); ++index) {
    const KIVListEntry& entry = *IndexEntry(index);
    if (add(entry.OwnRowHeight(), entry.OwnRowHeight())) break;
    KIVHierarchyList* const below = entry.GetChildList();
    if (!below) continue;
    int32_t units = 0;
    // The level below gets only what is left of the limit: with 100 wanted and 40 covered it stops
    // at 60. What it covered comes back in `units` and is added here.
    const int32_t last = below->GetEndEntryHeightUnitsRecursive(Minus(limit, covered), units);
    if (add(last, units)) break;
  }
  return height;
}

// Coordinates

NPoint KIVHierarchyList::EntryOffset(int32_t index) {
  // Only the root takes off what is scrolled away. The levels below are placed relative to their
  // parent entry, so taking it off there too would count it once per level.
  const int32_t scrolled = GetParentList() ? 0 : GetTopOutofBoundPortionHeight();
  return {GridOffset(index).h, Minus(UnitsBefore(index), scrolled)};
}

NPoint KIVHierarchyList::GlobalOffset() {
  KIVHierarchyList* const parent = GetParentList();
  if (!parent) return {};
  // The level begins right under its parent entry's own row. That corner is mapped into the parent
  // level, and the parent's own offset is added, up to the root's zero.
  NPoint corner = {0, ParentRowHeight()};
  parent->EntryToLocalPoint(*parent_entry_, corner);
  return Plus(corner, parent->GlobalOffset());
}

void KIVHierarchyList::EntryToLocalRect(const KIVListEntry& entry, NRect& rect) {
  rect = Plus(rect, EntryOffset(entry.GetIndex()));
}

void KIVHierarchyList::LocalToEntryRect(const KIVListEntry& entry, NRect& rect) {
  rect = Minus(rect, EntryOffset(entry.GetIndex()));
}

void KIVHierarchyList::LocalToGlobalPoint(NPoint& point) { point = Plus(point, GlobalOffset()); }
void KIVHierarchyList::GlobalToLocalPoint(NPoint& point) { point = Minus(point, GlobalOffset()); }
void KIVHierarchyList::LocalToGlobalRect(NRect& rect) { rect = Plus(rect, GlobalOffset()); }
void KIVHierarchyList::GlobalToLocalRect(NRect& rect) { rect = Minus(rect, GlobalOffset()); }

void KIVHierarchyList::LocalToScreenPoint(NPoint& point) {
  LocalToGlobalPoint(point);
  KIVRowList::LocalToScreenPoint(point);
}

void KIVHierarchyList::ScreenToLocalPoint(NPoint& point) {
  KIVRowList::ScreenToLocalPoint(point);
  GlobalToLocalPoint(point);
}

// Picking

KIVListEntry* KIVHierarchyList::PickEntry(NPoint point) {
  const NRect view = ViewRect();
  // Entries before the start index lie above the view. The two negative start values name no
  // entry, so the search then begins at 0.
  for (int32_t index = std::max(start_index_, 0); index < NumberOfEntries(); ++index) {
    KIVListEntry* const entry = IndexEntry(index);
    if (!entry->IsEnabled()) continue;
    const NRect bounds = entry->BoundsRect();
    if (ContainsWithEdges(bounds, point)) return entry;
    // Rows run downwards, so the first enabled entry outside the view ends the search. Disabled
    // ones are passed over before this test.
    if (!Meet(bounds, view)) break;
  }
  return nullptr;
}

KIVListEntry* KIVHierarchyList::PickLeafEntry(NPoint point) {
  // The shift serves this lookup only. The level below is given the point as it came, so the
  // shifts do not add up with depth.
  KIVListEntry* const entry = PickEntry(Offset(point, 1, 0));
  KIVHierarchyList* const below = entry ? entry->GetSelectableChildList() : nullptr;
  if (!below) return entry;
  // The lower edge still belongs to the entry: with a top of 100 and a row of 20, 120 picks the
  // entry and 121 goes to the level below, which may find nothing.
  const bool in_own_row = !entry->IsEntryNameHidden() &&
                          point.v <= Plus(entry->BoundsRect().top, entry->OwnRowHeight());
  return in_own_row ? entry : below->PickLeafEntry(point);
}

// Redrawing

bool KIVHierarchyList::IsBatching() const {
  const KIVHierarchyList* const parent = GetParentList();
  return batching_ || (parent && parent->IsBatching());
}

void KIVHierarchyList::StopMultipleItemInvalidate() {
  const ZEL::InUse keep(this);
  // Must come first, as the next two calls do nothing while the flag is set. If a level above is
  // still batching, the scroll bar goes on waiting for that one.
  batching_ = false;
  AdjustScrollbar();
  Invalidate();
}

void KIVHierarchyList::Invalidate() {
  if (!batching_) InvalidateView();
}

void KIVHierarchyList::InvalidateFromEntry(KIVListEntry&) { InvalidateView(); }

void KIVHierarchyList::InvalidateView() {
  if (KIVItem* item = GetShowingItem()) item->GetDialog()->InvalidateRect(item->BoundsRect());
}

void KIVHierarchyList::InvalidateEntry(KIVRow& entry) {
  KIVItem* const item = GetShowingItem();
  if (batching_ || !item) return;
  // The rectangle starts in the entry's own coordinates and reaches the dialog's by way of the
  // screen's.
  NRect area = entry.LocalRect();
  entry.LocalToScreenRect(area);
  item->GetDialog()->ScreenToLocalRect(area);
  item->GetDialog()->InvalidateRect(area);
}
