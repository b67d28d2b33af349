#pragma once

// The levels of a hierarchy list box and their nodes. The whole tree is one control.

#include "source/common/adapters/toolkit/RowAdapter.h"
#include "source/common/adapters/toolkit/RowListAdapter.h"
#include "source/common/adapters/toolkit/RowNotifyProc.h"
#include "source/common/adapters/toolkit/ZELIconAdapter.h"
#include "source/common/interfaces/HierarchyListRefTarget.h"
#include "source/common/interfaces/ListEntryRefTarget.h"
#include "zel/source/common/HierarchyListBox.h"

namespace KIVSpace {

class ZELListEntryAdapter;

// One level, with the icons of its nodes' pictures. The registry owns the top level, and a node
// owns its child level.
class ZELHierarchyListAdapter final
    : public RowListAdapter<HierarchyListRefTarget, ListEntryRefTarget, ZELListEntryAdapter>,
      private ZELIconAdapter {
 public:
  using Registry = AdapterRegistry<ZEL::HierarchyListBox, ZELHierarchyListAdapter>;

  // The top level, and the level below `parent`, which is a node of `above`.
  explicit ZELHierarchyListAdapter(ZEL::HierarchyListBox& box);
  ZELHierarchyListAdapter(ZELHierarchyListAdapter& above, ZELListEntryAdapter& parent);

  ZEL::HierarchyListBox& GetBox() const;
  ListEntryRefTarget* GetParentEntry() override;

  // The procedure set last, in either way and on any level, takes the whole tree's events.
  void SetNotifyProc(NotifyProc proc) override;
  NotifyProc GetNotifyProc() override { return notify_proc_.Get(); }
  void SetNotifyProcRecursive(NotifyProc proc) override;

  // The tree has one entry size.
  void SetEntryWidthRecursive(int32_t width) override { SetEntryWidth(width); }
  int32_t GetNonLeafEntryWidth() override { return GetEntryWidth(); }
  void SetEntryHeightRecursive(int32_t height) override { SetEntryHeight(height); }

  // In the whole tree, and without notifying.
  void DeselectAll() override;
  ListEntryRefTarget* GetActiveLeafEntry() override;

  ListEntryRefTarget* IndexAllSelectedEntriesInHierarchy(int32_t n) override;
  int32_t NumberOfAllSelectedEntriesInHierarchy() override;
  ListEntryRefTarget* IndexUnNestedSelectedEntriesInHierarchy(int32_t n) override;
  int32_t NumberOfUnNestedSelectedEntriesInHierarchy() override;
  ListEntryRefTarget* IndexLeafEntry(int32_t n) override;
  int32_t GetLeafIndex(ListEntryRefTarget* entry) override;
  int32_t NumberOfLeafEntries() override;
  ListEntryRefTarget* IndexExpandedEntry(int32_t n) override;
  int32_t GetExpandedIndex(ListEntryRefTarget* entry) override;
  int32_t NumberOfExpandedEntries() override;

  // The state of the box's image list that shows the picture, which is loaded if this level does
  // not have it yet. Keeps nothing when it throws.
  uint32_t FindImageState(int32_t id, const char* name);

 private:
  // A way of numbering the subtree: which nodes count, and whose child levels are entered.
  struct Numbering {
    Test counts;
    Test enters;
  };

  static const ZEL::ID kMenu_UserData;
  static const ZEL::ID kMenu_NotifierData;

  static RowRefTarget* GetZELListEntryAdapter(const ZEL::Item& box, const void* row);

  void* GetParentRow() const override;
  ZEL::Owned<ZELListEntryAdapter> MakeEntry(void* row) override;
  void DeleteRow(void* row, int32_t index) override;
  void Detach() override;

  // Depth first, each node before its children: the first node that passes `test`, or null.
  ZELListEntryAdapter* Walk(const Test& test, const Test& enters) const;
  ZELListEntryAdapter* Find(const Test& test) const override;

  Numbering AllSelected() const;
  Numbering UnNestedSelected() const;
  static Numbering Leaves();
  static Numbering Visible();
  ListEntryRefTarget* NodeAt(int32_t n, const Numbering& numbering) const;
  // How many nodes count before this one; -1 when the walk does not reach it.
  int32_t NumberOf(const ListEntryRefTarget* node, const Numbering& numbering) const;
  int32_t Count(const Numbering& numbering) const;

  void AddToImageList(uint32_t state, const KIVIcon& icon);

  ZELListEntryAdapter* parent_ = nullptr;
  RowNotifyProc notify_proc_{GetZELListEntryAdapter};
  RowNotifyProc recursive_notify_proc_{GetZELListEntryAdapter};
};

// One node. It is a leaf until it is given a child level, even an empty one.
class ZELListEntryAdapter final : public RowAdapter<ListEntryRefTarget, ZELHierarchyListAdapter> {
 public:
  ZELListEntryAdapter(ZELHierarchyListAdapter& level, void* row) : RowAdapter(level, row) {}

  HierarchyListRefTarget* GetList() override { return &Owner(); }
  HierarchyListRefTarget* GetUnvalidatedListPointer() override { return GetList(); }
  int32_t GetIndex() override { return Owner().FindIndex(*this); }
  void SetID(int32_t id) override { id_ = id; }
  int32_t GetID() override { return id_; }

  void Enable(bool enable) override;
  bool IsEnabled() override;
  // Throws unless the box was made with kKIVItemOption_EntryPictures.
  void SetPictureID(int32_t id, const char* name) override;

  ZELHierarchyListAdapter* GetChildList() override { return children_.get(); }
  // Deletes an earlier child level first.
  HierarchyListRefTarget* CreateChildList() override;
  void DeleteChildList() override;
  void ExpandHierarchy(bool expand) override;
  bool IsHierarchyExpanded() override;

 private:
  void Detach() override;

  ZEL::Owned<ZELHierarchyListAdapter> children_;
  int32_t id_ = 0;
};

}  // namespace KIVSpace
