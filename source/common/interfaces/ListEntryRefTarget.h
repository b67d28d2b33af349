#pragma once

#include "source/common/interfaces/RowRefTarget.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace KIVSpace {

// The interface behind a reference to an entry of a hierarchy list.
class ListEntryRefTarget : public RowRefTarget {
 public:
  KIVListEntryRef GetAPIRef() { return reinterpret_cast<KIVListEntryRef>(this); }

  // The level that holds the entry, with and without a check that the level is valid.
  virtual HierarchyListRefTarget* GetList() = 0;
  virtual HierarchyListRefTarget* GetUnvalidatedListPointer() = 0;

  virtual HierarchyListRefTarget* GetChildList() = 0;
  virtual HierarchyListRefTarget* CreateChildList() = 0;
  virtual void DeleteChildList() = 0;
  virtual void ExpandHierarchy(bool expand) = 0;
  virtual bool IsHierarchyExpanded() = 0;
  virtual void EnableChildSelection(bool enable) {}
  virtual bool IsChildSelectable() { return false; }
  virtual bool AreChildrenSelected() { return false; }
  virtual int32_t GetHierarchyDepth() { return 0; }
  // Counts only the levels that are indented.
  virtual int32_t GetVisualHierarchyDepth() { return 0; }

  virtual void HideEntryName(bool hide) {}
  virtual bool IsEntryNameHidden() { return false; }
  virtual void GetExpandArrowLocalRect(NRect& rect) {}
  // An item shown inside the entry.
  virtual void SetEntryItem(ItemRefTarget* item) {}
  virtual ItemRefTarget* GetEntryItem() { return nullptr; }
  virtual void SetFont(KIVFont font) {}
  virtual void SetTextColor(KIVColor color) {}
  virtual void SetBackgroundColor(KIVColor color) {}
  virtual void SetDividingLineColor(KIVColor color) {}

  // Null for a toolkit row.
  virtual KIVListEntry* GetKIVListEntry() { return nullptr; }
};

}  // namespace KIVSpace

#pragma GCC diagnostic pop
