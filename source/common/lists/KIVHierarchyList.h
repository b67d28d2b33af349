#pragma once

#include "source/common/interfaces/HierarchyListRefTarget.h"
#include "source/common/lists/KIVListEntry.h"

// One level of a tree. The inner item of a hierarchy list box owns the root, and an entry the level
// below it. The scroll bar counts pixels, here called vertical units.
//
// The first row in view is recorded as a path: each level on it has the index of the entry at or
// inside which the view starts.
class KIVHierarchyList : public KIVRowListOf<KIVListEntry> {
 public:
  // Start indexes that name no entry.
  static constexpr int32_t kStart_ParentRow = -1;
  static constexpr int32_t kStart_OffPath = -2;

  // The root has the item, every other level the parent entry.
  KIVHierarchyList(KIVItem* item, KIVListEntry* parent_entry);
  // Takes the parent level's procedures and looks.
  void InheritProperties(KIVHierarchyList& parent);

  bool IsHierarchical() const override { return true; }
  virtual bool IsMenuList() const { return false; }
  KIVSpace::HierarchyListRefTarget* GetAdapter() const {
    return static_cast<KIVSpace::HierarchyListRefTarget*>(adapter_);
  }
  KIVHierarchyListRef GetAPIRef() const {
    return reinterpret_cast<KIVHierarchyListRef>(GetAdapter());
  }
  KIVScript GetListEntryScript() { return GetEntryScript(); }

  // The way up. It ends at an unlinked entry.
  KIVListEntry* GetParentEntry() const { return parent_entry_.get(); }
  KIVHierarchyList* GetParentList() const;
  KIVHierarchyList& Root() override;
  int32_t GetHierarchyDepth() const;
  // Passes over the ancestors whose name is hidden.
  int32_t GetVisualHierarchyDepth() const;

  // Entries. Any index outside the level appends. Null when memory is short.
  KIVListEntry* InsertEntry(int32_t index);
  // An entry that is still in a level leaves it. Null for an entry above this level.
  KIVListEntry* InsertEntry(KIVListEntry* entry, int32_t index);
  // Destroys the entry.
  void RemoveEntry(int32_t index) { UnlinkOrRemoveEntry(index, true); }
  // The entry lives on without a level, until it is inserted again or destroyed.
  KIVListEntry* UnlinkEntry(int32_t index) { return UnlinkOrRemoveEntry(index, false); }
  // Takes the entry out and tells it nothing.
  void RemoveEntry(KIVListEntry* entry);
  void LetGoOf(KIVRow& entry) override {
    if (!IsBeingFreed(entry)) RemoveEntry(Typed(&entry));
  }
  void SwapEntries(int32_t first, int32_t second);
  void FreeListAndItems() override;
  bool IsEntryInList(const KIVListEntry* entry) const;
  bool IsEntryInListRecursive(const KIVListEntry* entry) const;
  // To be called when an entry has gained its child level, or is about to lose it: the level
  // counts those of its rows that own one.
  void CountChildList(const KIVListEntry& entry, int32_t step);
  // Sets the has-child-levels flag from that count; an empty level leaves the start path.
  void UpdateHierarchyStatus();
  bool HasChildLists() const { return has_child_lists_; }

  // Counting through the subtree, each entry before its children; an index is -1 for an entry that
  // is not reached. Leaves own no level, and are counted in collapsed levels too.
  std::vector<KIVListEntry*> LeafEntries() const;
  int32_t GetLeafIndex(const KIVListEntry* entry) const;
  KIVListEntry* IndexLeafEntry(int32_t n) const;
  int32_t NumberOfLeafEntries() const;
  int32_t GetExpandedIndex(const KIVListEntry* entry) const;
  KIVListEntry* IndexExpandedEntry(int32_t n) const;
  int32_t NumberOfExpandedEntries() const;
  KIVListEntry* IndexAllSelectedEntriesInHierarchy(int32_t n) const;
  int32_t NumberOfAllSelectedEntriesInHierarchy() const;
  // Selected entries that have no selected ancestor.
  KIVListEntry* IndexUnNestedSelectedEntriesInHierarchy(int32_t n) const;
  int32_t NumberOfUnNestedSelectedEntriesInHierarchy() const;

  // Selection
  void SelectEntry(KIVRow* entry) override;
  // Selects and activates the entry, alone unless the level is multi-select.
  void UpdateSelections(KIVListEntry& entry);
  // For this level and all below it.
  void DeselectAll();
  void DeselectAllRecursive();
  // The same, but for the entry's own children. Null spares the root's entries.
  void DeselectAllMinusImmediateChildrenInEntry(const KIVListEntry* entry);
  // Makes the entry and its ancestors the active entries. Null clears them from this level down.
  void ActivateEntryRecursive(KIVListEntry* entry);
  // Where a range of selected entries begins. The root keeps it.
  void SetMultiSelectAnchor(KIVListEntry* entry) { Root().anchor_ = entry; }
  KIVListEntry* GetMultiSelectAnchor() { return Root().anchor_.get(); }
  // Moves the anchor to the only selected entry of the tree, or else clears it.
  void AnchorAtSoleSelection();
  bool DoesEntryContainAnchor(const KIVListEntry& entry);

  // Settings of this level.
  void SetFlags(int32_t flags);
  int32_t GetFlags() const { return flags_; }
  bool HasFlag(int32_t flag) const { return (flags_ & flag) != 0; }
  // A level that has child levels remembers the request, but does not tile.
  void SetTile(bool tile);
  bool IsTileRequested() const { return tile_requested_; }
  void SetEntryWidth(int32_t width) override;
  int32_t GetNonLeafEntryWidth() { return FullRowWidth(); }
  int32_t EntriesPerRow() const override { return has_child_lists_ ? 1 : entries_per_row_; }
  void SetNonLeafEntryTextRect(const NRect& rect) { non_leaf_text_rect_ = rect; }
  // The leaves' rectangle unless one has been set.
  void GetNonLeafEntryTextRect(NRect& rect) const;
  void SetIndentationWidth(int32_t width) { indentation_width_ = width; }
  int32_t GetIndentationWidth() const { return indentation_width_; }
  void SetLocalLeftMargin(int32_t margin) { local_left_margin_ = margin; }
  int32_t GetLocalLeftMargin() const { return local_left_margin_; }
  // Summed up to the root.
  int32_t GetGlobalLeftMargin() const;
  // Tells the platform's drawing that the rows have filled the level to its right edge.
  void SetBackgroundExtended(bool extended) { background_extended_ = extended; }
  bool IsBackgroundExtended() const { return background_extended_; }

  // The same for this level and all below it.
  void SetInitProcRecursive(KIVSpace::InitProc proc);
  void SetDrawProcRecursive(KIVSpace::DrawProc proc);
  void SetTrackProcRecursive(KIVSpace::TrackProc proc);
  void SetNotifyProcRecursive(KIVSpace::NotifyProc proc);
  void SetDestroyProcRecursive(KIVSpace::DestroyProc proc);
  void SetMaskRecursive(uint32_t mask);
  void SetFlagsRecursive(int32_t flags);
  void SetMultiSelectRecursive(bool multi_select);
  void SetTileRecursive(bool tile);
  void SetDividedRecursive(bool divided);
  void SetEntryWidthRecursive(int32_t width);
  // Lays nothing out.
  void SetEntryHeightRecursive(int32_t height);
  void SetEntryTextRectRecursive(const NRect& rect);
  void SetNonLeafEntryTextRectRecursive(const NRect& rect);
  void SetIndentationWidthRecursive(int32_t width);

  // Measures
  // The rows' heights are kept as they are filled; any other change to them is to say so here,
  // and has them all added up again when next asked for.
  static void HeightsChanged() { ++heights_epoch_; }
  // One row of this level has grown by that many units, or shrunk.
  void RowResized(int32_t delta);
  void GetLocalRect(NRect& rect);
  // Of the entries `from` to `to`, with what is expanded below them. -1 stands for the last.
  int32_t GetVerticalUnitsOfList(int32_t from, int32_t to);
  // From the top of the parent entry, and of the root, to the entry's.
  int32_t GetEntryVerticalUnitsInList(const KIVListEntry& entry);
  int32_t GetEntryVerticalUnitsInRootList(const KIVListEntry& entry);
  int32_t TotalVerticalUnitsInRootList();
  // The height of the view; 0 on every level but the root.
  int32_t NumberOfVisibleVerticalUnitsInRootList();
  // What lies above the first row in view.
  int32_t GetStartEntryVerticalUnitsInNestedList();
  int32_t GetTopOutofBoundPortionHeight();
  // The heights of the first and the last row in view.
  int32_t GetCurrentStartEntryHeightUnits();
  int32_t GetCurrentEndEntryHeightUnits();
  int32_t GetEndEntryHeightUnitsRecursive(int32_t limit, int32_t& covered);

  // Layout and scrolling
  void AdjustVisibleEntries(const NRect& item_bounds) override;
  bool IsScrollbarPresent() { return GetScrollbar() != nullptr; }
  // Fits the range to the tree.
  void AdjustScrollbar() override;
  // Sets the value from the start path.
  void UpdateScrollbar();
  int32_t GetStartIndex() const { return start_index_; }
  // Makes the view start at an entry of this level.
  void UpdateStartIndex(int32_t start);
  void UpdateStartIndexRecursive(int32_t start, bool descend);
  // Sets the start path to the first row at or below the value. True when that changed it.
  bool UpdateStartIndexFromScrollbar();
  // The same level by level, to the row that the value lies in.
  void UpdateStartIndexFromScrollbarRecursive();
  int32_t ComputeStartIndexFromScrollbar();
  void MakeVisible(int32_t index) override;
  bool IsVisible(int32_t index) override;

  // Coordinates. The root's, which are the global ones, begin at the first row in view.
  void EntryToLocalRect(const KIVListEntry& entry, NRect& rect);
  void LocalToEntryRect(const KIVListEntry& entry, NRect& rect);
  void LocalToGlobalPoint(NPoint& point);
  void GlobalToLocalPoint(NPoint& point);
  void LocalToGlobalRect(NRect& rect);
  void GlobalToLocalRect(NRect& rect);
  void LocalToScreenPoint(NPoint& point) override;
  void ScreenToLocalPoint(NPoint& point) override;
  // Both take a global point. PickEntry stays on this level.
  KIVListEntry* PickEntry(NPoint point);
  KIVListEntry* PickLeafEntry(NPoint point) override;

  // Redrawing. Between Start and Stop, changes neither redraw nor adjust the scroll bar.
  void StartMultipleItemInvalidate() { batching_ = true; }
  void StopMultipleItemInvalidate();
  void Invalidate() override;
  void InvalidateEntry(KIVRow& entry) override;
  void InvalidateFromEntry(KIVListEntry& entry);

  // The platform defines these. Here they do nothing, and no menu is read.
  void Draw(KIVDrawer& drawer) override;
  void Draw(KIVDrawer& drawer, const NRect& rect);
  void DrawEntry(KIVListEntry& entry, KIVDrawer& drawer);
  void InvalidateFocusRect();
  bool BuildListFromMenu(WRPlugin* plugin, int32_t id, const char* name) override;

 protected:
  ~KIVHierarchyList() override = default;
  void Teardown() override;

 private:
  template <class Setter, class Value>
  void SetOnEveryLevel(Setter set, const Value& value);
  std::vector<KIVHierarchyList*> ChildLists() const;
  void SetHasChildLists(bool has);
  // Whether the entry is among the rows, which count it while it owns a level.
  void SetInRows(KIVListEntry& entry, bool in);
  void AddToChildListCount(int32_t step);
  void RowAdded(KIVRow& row) override;
  void RowRemoved(KIVRow& row) override;
  // The whole level has grown by that many units: so has its parent entry's row, if it shows it.
  void LevelResized(int32_t delta);
  // Puts in an entry that no level holds.
  KIVListEntry* Place(KIVListEntry& entry, int32_t index);
  KIVListEntry* UnlinkOrRemoveEntry(int32_t index, bool remove);
  // Takes an entry out, and off the start path and the anchor.
  void Detach(int32_t index);
  void UnlinkOneEntry(KIVListEntry& entry);
  // Whether this level or one above it is between Start and Stop.
  bool IsBatching() const;
  void InvalidateView();
  KIVRow* ClickBesideEntries(KIVTracker& tracker, KIVRow* was_active) override;

  NPoint EntryOffset(int32_t index) override;
  // The top-left of this level in the root's coordinates.
  NPoint GlobalOffset();
  int32_t UnitsBefore(int32_t index);
  int32_t ParentRowHeight() const;
  int32_t EndEntryHeightFrom(int32_t first, int32_t limit, int32_t& covered);
  // The next level of the start path, when the view starts at or inside one of its entries.
  KIVHierarchyList* NextOnStartPath() const;
  KIVListEntry* FirstRowFrom(int32_t units);
  KIVListEntry* RowAfter(int32_t index);
  static bool StartsAt(const KIVListEntry& entry);
  static void StartViewAt(KIVListEntry& entry);
  void UpdateIncrements();
  void FollowScrollbar() override;
  NRect ViewRect();

  ZEL::Weak<KIVListEntry> parent_entry_;
  ZEL::Weak<KIVListEntry> anchor_;
  bool has_child_lists_ = false;
  // The rows that own a level.
  int32_t child_lists_ = 0;
  bool tile_requested_ = false;
  int32_t flags_ = kKIVHierarchyFlag_SelectAcrossLevels;
  int32_t start_index_ = kStart_OffPath;
  NRect non_leaf_text_rect_ = kNoTextRect;
  int32_t indentation_width_ = kDefaultEntrySize;
  int32_t local_left_margin_ = 0;
  bool background_extended_ = false;
  bool batching_ = false;
  // The sum of the rows' heights, when it was added up in the current epoch; a level without child
  // levels needs none, since its rows are alike.
  int64_t known_height_ = 0;
  uint64_t known_height_epoch_ = 0;
  static inline uint64_t heights_epoch_ = 1;
};

// A level behind one of the platform's menus.
class KIVHierarchyMenuList : public KIVHierarchyList {
 public:
  using KIVHierarchyList::KIVHierarchyList;

  // The platform defines these; one without menus gives null and false.
  static ZEL::Owned<KIVHierarchyMenuList> Create(KIVItem* item, KIVListEntry* parent_entry);
  bool IsMenuList() const override;
};
