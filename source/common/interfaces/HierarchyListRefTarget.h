#pragma once

#include "source/common/interfaces/RowListRefTarget.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace KIVSpace {

// The interface behind a reference to one level of a tree. A look-up that finds no entry gives
// null. A setter whose name ends in Recursive also applies to the levels below.
class HierarchyListRefTarget : public RowListRefTarget {
 public:
  KIVHierarchyListRef GetAPIRef() { return reinterpret_cast<KIVHierarchyListRef>(this); }

  virtual void SetInitProcRecursive(InitProc proc) {}
  virtual void SetDrawProcRecursive(DrawProc proc) {}
  virtual void SetTrackProcRecursive(TrackProc proc) {}
  virtual void SetNotifyProcRecursive(NotifyProc proc) = 0;
  virtual void SetDestroyProcRecursive(DestroyProc proc) {}
  virtual void SetMaskRecursive(uint32_t mask) {}

  // The entries of this level. kKIVEntryIndex_End appends.
  virtual ListEntryRefTarget* InsertEntry(int32_t index) = 0;
  virtual ListEntryRefTarget* InsertEntry(ListEntryRefTarget* unlinked, int32_t index) {
    return nullptr;
  }
  // Takes an entry out without destroying it.
  virtual ListEntryRefTarget* UnlinkEntry(int32_t index) { return nullptr; }
  virtual void SwapEntries(int32_t first, int32_t second) {}
  virtual ListEntryRefTarget* GetEntry(int32_t id) { return nullptr; }
  virtual ListEntryRefTarget* IndexEntry(int32_t index) = 0;
  virtual ListEntryRefTarget* PickEntry(const NPoint& point) { return nullptr; }
  virtual ListEntryRefTarget* GetActiveEntry() = 0;
  virtual ListEntryRefTarget* IndexSelectedEntry(int32_t n) = 0;
  // Null for the top level.
  virtual ListEntryRefTarget* GetParentEntry() = 0;

  // Walks over the subtree, each entry before its children. The suite passes no null text or entry.
  virtual ListEntryRefTarget* FindEntry(const char* text) = 0;
  virtual ListEntryRefTarget* FindEntry(const uint16_t* text) = 0;
  virtual int16_t GetListEntryScript() { return 0; }
  virtual void DeselectAll() = 0;
  virtual ListEntryRefTarget* IndexAllSelectedEntriesInHierarchy(int32_t n) = 0;
  virtual int32_t NumberOfAllSelectedEntriesInHierarchy() = 0;
  // Un-nested entries have no selected ancestor.
  virtual ListEntryRefTarget* IndexUnNestedSelectedEntriesInHierarchy(int32_t n) = 0;
  virtual int32_t NumberOfUnNestedSelectedEntriesInHierarchy() = 0;
  // A leaf has no child level.
  virtual ListEntryRefTarget* GetActiveLeafEntry() = 0;
  virtual ListEntryRefTarget* PickLeafEntry(const NPoint& point) { return nullptr; }
  virtual ListEntryRefTarget* IndexLeafEntry(int32_t n) = 0;
  virtual int32_t GetLeafIndex(ListEntryRefTarget* entry) = 0;
  virtual int32_t NumberOfLeafEntries() = 0;
  // Expanded entries are those with no collapsed ancestor.
  virtual ListEntryRefTarget* IndexExpandedEntry(int32_t n) = 0;
  virtual int32_t GetExpandedIndex(ListEntryRefTarget* entry) = 0;
  virtual int32_t NumberOfExpandedEntries() = 0;

  // Layout
  virtual void SetEntryWidthRecursive(int32_t width) = 0;
  virtual int32_t GetNonLeafEntryWidth() = 0;
  virtual void SetEntryHeightRecursive(int32_t height) = 0;
  virtual void SetEntryTextRectRecursive(const NRect& rect) {}
  virtual void SetNonLeafEntryTextRect(const NRect& rect) {}
  virtual void SetNonLeafEntryTextRectRecursive(const NRect& rect) {}
  virtual void GetNonLeafEntryTextRect(NRect& rect) {}
  virtual void SetIndentationWidth(int32_t width) {}
  virtual int32_t GetIndentationWidth() { return 0; }
  virtual void SetIndentationWidthRecursive(int32_t width) {}
  virtual void SetLocalLeftMargin(int32_t margin) {}
  virtual int32_t GetLocalLeftMargin() { return 0; }
  // Summed over the levels above.
  virtual int32_t GetGlobalLeftMargin() { return 0; }
  virtual void SetDivided(bool divided) {}
  virtual bool GetDivided() { return false; }
  virtual void SetDividedRecursive(bool divided) {}
  virtual void SetFlags(int32_t flags) {}
  virtual int32_t GetFlags() { return 0; }
  virtual void SetFlagsRecursive(int32_t flags) {}

  // Geometry and redrawing
  virtual void GetLocalRect(NRect& rect) {}
  virtual void LocalToScreenPoint(NPoint& point) {}
  virtual void ScreenToLocalPoint(NPoint& point) {}
  virtual void LocalToGlobalPoint(NPoint& point) {}
  virtual void GlobalToLocalPoint(NPoint& point) {}
  virtual void LocalToGlobalRect(NRect& rect) {}
  virtual void GlobalToLocalRect(NRect& rect) {}
  virtual void Invalidate() {}
  // Bracket changes that are to be redrawn once.
  virtual void StartMultipleItemInvalidate() {}
  virtual void StopMultipleItemInvalidate() {}
};

}  // namespace KIVSpace

#pragma GCC diagnostic pop
