#pragma once

#include "kiv/KIVExports.h"
#include "source/common/adapters/core/CoreRowAdapter.h"
#include "source/common/adapters/core/CoreRowListAdapter.h"
#include "source/common/lists/KIVHierarchyList.h"

namespace KIVSpace {

// The reference of one level of a classic tree.
class HierarchyListAdapter final
    : public CoreRowListAdapter<HierarchyListRefTarget, KIVHierarchyList, ListEntryRefTarget> {
 public:
  explicit HierarchyListAdapter(KIVHierarchyList& level) : CoreRowListAdapter(level) {}

  void SetInitProcRecursive(InitProc proc) override { Wrapped()->SetInitProcRecursive(proc); }
  void SetDrawProcRecursive(DrawProc proc) override { Wrapped()->SetDrawProcRecursive(proc); }
  void SetTrackProcRecursive(TrackProc proc) override { Wrapped()->SetTrackProcRecursive(proc); }
  void SetNotifyProcRecursive(NotifyProc proc) override { Wrapped()->SetNotifyProcRecursive(proc); }
  void SetDestroyProcRecursive(DestroyProc proc) override {
    Wrapped()->SetDestroyProcRecursive(proc);
  }
  void SetMaskRecursive(uint32_t mask) override { Wrapped()->SetMaskRecursive(mask); }

  using CoreRowListAdapter::InsertEntry;
  ListEntryRefTarget* InsertEntry(ListEntryRefTarget* entry, int32_t index) override {
    return AdapterOf(Wrapped()->InsertEntry(ClassicEntry(entry), index));
  }
  ListEntryRefTarget* UnlinkEntry(int32_t index) override {
    return AdapterOf(Wrapped()->UnlinkEntry(index));
  }
  void SwapEntries(int32_t first, int32_t second) override {
    Wrapped()->SwapEntries(first, second);
  }
  ListEntryRefTarget* GetParentEntry() override { return AdapterOf(Wrapped()->GetParentEntry()); }
  int16_t GetListEntryScript() override { return Wrapped()->GetListEntryScript(); }

  void DeselectAll() override { Wrapped()->DeselectAll(); }
  ListEntryRefTarget* IndexAllSelectedEntriesInHierarchy(int32_t n) override {
    return AdapterOf(Wrapped()->IndexAllSelectedEntriesInHierarchy(n));
  }
  int32_t NumberOfAllSelectedEntriesInHierarchy() override {
    return Wrapped()->NumberOfAllSelectedEntriesInHierarchy();
  }
  ListEntryRefTarget* IndexUnNestedSelectedEntriesInHierarchy(int32_t n) override {
    return AdapterOf(Wrapped()->IndexUnNestedSelectedEntriesInHierarchy(n));
  }
  int32_t NumberOfUnNestedSelectedEntriesInHierarchy() override {
    return Wrapped()->NumberOfUnNestedSelectedEntriesInHierarchy();
  }
  ListEntryRefTarget* GetActiveLeafEntry() override {
    return AdapterOf(Wrapped()->GetActiveLeafEntry());
  }
  ListEntryRefTarget* PickLeafEntry(const NPoint& point) override {
    return AdapterOf(Wrapped()->PickLeafEntry(point));
  }
  ListEntryRefTarget* IndexLeafEntry(int32_t n) override {
    return AdapterOf(Wrapped()->IndexLeafEntry(n));
  }
  int32_t GetLeafIndex(ListEntryRefTarget* entry) override {
    return Wrapped()->GetLeafIndex(ClassicEntry(entry));
  }
  int32_t NumberOfLeafEntries() override { return Wrapped()->NumberOfLeafEntries(); }
  ListEntryRefTarget* IndexExpandedEntry(int32_t n) override {
    return AdapterOf(Wrapped()->IndexExpandedEntry(n));
  }
  int32_t GetExpandedIndex(ListEntryRefTarget* entry) override {
    return Wrapped()->GetExpandedIndex(ClassicEntry(entry));
  }
  int32_t NumberOfExpandedEntries() override { return Wrapped()->NumberOfExpandedEntries(); }

  void SetEntryWidthRecursive(int32_t width) override { Wrapped()->SetEntryWidthRecursive(width); }
  int32_t GetNonLeafEntryWidth() override { return Wrapped()->GetNonLeafEntryWidth(); }
  void SetEntryHeightRecursive(int32_t height) override {
    Wrapped()->SetEntryHeightRecursive(height);
  }
  void SetEntryTextRectRecursive(const NRect& rect) override {
    Wrapped()->SetEntryTextRectRecursive(rect);
  }
  void SetNonLeafEntryTextRect(const NRect& rect) override {
    Wrapped()->SetNonLeafEntryTextRect(rect);
  }
  void SetNonLeafEntryTextRectRecursive(const NRect& rect) override {
    Wrapped()->SetNonLeafEntryTextRectRecursive(rect);
  }
  void GetNonLeafEntryTextRect(NRect& rect) override { Wrapped()->GetNonLeafEntryTextRect(rect); }
  void SetIndentationWidth(int32_t width) override { Wrapped()->SetIndentationWidth(width); }
  int32_t GetIndentationWidth() override { return Wrapped()->GetIndentationWidth(); }
  void SetIndentationWidthRecursive(int32_t width) override {
    Wrapped()->SetIndentationWidthRecursive(width);
  }
  void SetLocalLeftMargin(int32_t margin) override { Wrapped()->SetLocalLeftMargin(margin); }
  int32_t GetLocalLeftMargin() override { return Wrapped()->GetLocalLeftMargin(); }
  int32_t GetGlobalLeftMargin() override { return Wrapped()->GetGlobalLeftMargin(); }
  void SetDivided(bool divided) override { Wrapped()->SetDivided(divided); }
  bool GetDivided() override { return Wrapped()->IsDivided(); }
  void SetDividedRecursive(bool divided) override { Wrapped()->SetDividedRecursive(divided); }
  void SetFlags(int32_t flags) override { Wrapped()->SetFlags(flags); }
  int32_t GetFlags() override { return Wrapped()->GetFlags(); }
  void SetFlagsRecursive(int32_t flags) override { Wrapped()->SetFlagsRecursive(flags); }

  void GetLocalRect(NRect& rect) override { Wrapped()->GetLocalRect(rect); }
  void LocalToScreenPoint(NPoint& point) override { Wrapped()->LocalToScreenPoint(point); }
  void ScreenToLocalPoint(NPoint& point) override { Wrapped()->ScreenToLocalPoint(point); }
  void LocalToGlobalPoint(NPoint& point) override { Wrapped()->LocalToGlobalPoint(point); }
  void GlobalToLocalPoint(NPoint& point) override { Wrapped()->GlobalToLocalPoint(point); }
  void LocalToGlobalRect(NRect& rect) override { Wrapped()->LocalToGlobalRect(rect); }
  void GlobalToLocalRect(NRect& rect) override { Wrapped()->GlobalToLocalRect(rect); }
  void Invalidate() override { Wrapped()->Invalidate(); }
  void StartMultipleItemInvalidate() override { Wrapped()->StartMultipleItemInvalidate(); }
  void StopMultipleItemInvalidate() override { Wrapped()->StopMultipleItemInvalidate(); }

 private:
  // Null for null and for a toolkit row.
  static KIVListEntry* ClassicEntry(ListEntryRefTarget* entry) {
    return entry ? entry->GetKIVListEntry() : nullptr;
  }
  KIVScript SearchScript() override { return GetSystemScript(); }
};

// The reference of an entry of a classic tree. Clients do not reach the entry's item through it.
class ListEntryAdapter final : public CoreRowAdapter<ListEntryRefTarget, KIVListEntry> {
 public:
  explicit ListEntryAdapter(KIVListEntry& entry) : CoreRowAdapter(entry) {}

  KIVListEntry* GetKIVListEntry() override { return Wrapped().get(); }
  HierarchyListRefTarget* GetList() override { return AdapterOf(Wrapped()->GetList()); }
  HierarchyListRefTarget* GetUnvalidatedListPointer() override {
    return AdapterOf(Wrapped()->GetUnvalidatedListPointer());
  }
  void Notify(NotifierRefTarget& notifier) override { notifier.NotifyInListEntry(*Wrapped()); }

  HierarchyListRefTarget* GetChildList() override { return AdapterOf(Wrapped()->GetChildList()); }
  HierarchyListRefTarget* CreateChildList() override {
    return AdapterOf(Wrapped()->CreateChildList());
  }
  void DeleteChildList() override { Wrapped()->DeleteChildList(); }
  void ExpandHierarchy(bool expand) override { Wrapped()->ExpandHierarchy(expand); }
  bool IsHierarchyExpanded() override { return Wrapped()->IsHierarchyExpanded(); }
  void EnableChildSelection(bool enable) override { Wrapped()->EnableChildSelection(enable); }
  bool IsChildSelectable() override { return Wrapped()->IsChildSelectable(); }
  bool AreChildrenSelected() override { return Wrapped()->AreChildrenSelected(); }
  int32_t GetHierarchyDepth() override { return Wrapped()->GetHierarchyDepth(); }
  int32_t GetVisualHierarchyDepth() override { return Wrapped()->GetVisualHierarchyDepth(); }

  void HideEntryName(bool hide) override { Wrapped()->HideEntryName(hide); }
  bool IsEntryNameHidden() override { return Wrapped()->IsEntryNameHidden(); }
  void GetExpandArrowLocalRect(NRect& rect) override { Wrapped()->GetExpandArrowLocalRect(rect); }
  void SetFont(KIVFont font) override { Wrapped()->SetFont(font); }
  void SetTextColor(KIVColor color) override { Wrapped()->SetTextColor(color); }
  void SetBackgroundColor(KIVColor color) override { Wrapped()->SetBackgroundColor(color); }
  void SetDividingLineColor(KIVColor color) override { Wrapped()->SetDividingLineColor(color); }

 private:
  KIVScript TextScript() override {
    HierarchyListRefTarget* const level = GetUnvalidatedListPointer();
    if (!level) return GetSystemScript();
    return level->GetListEntryScript();
  }
};

}  // namespace KIVSpace
