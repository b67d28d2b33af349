#pragma once

#include "source/common/lists/KIVHierarchyList.h"
#include "source/common/lists/KIVRowBox.h"

// The inner item of a hierarchy list box. It owns the root level.
class KIVHierarchyListItem : public KIVRowItem {
 public:
  explicit KIVHierarchyListItem(const KIVItemRequest& request)
      : KIVRowItem(request, kKIVItemType_HierarchyListBox) {}

  KIVHierarchyList* GetHierarchyList() override {
    return static_cast<KIVHierarchyList*>(GetRowList());
  }
  int32_t Activate(bool activate) override;

 private:
  ZEL::Owned<KIVRowList> NewList() override {
    return ZEL::MakeOwned<KIVHierarchyList>(this, nullptr);
  }
};

// A tree in a dialog. Its third part is a hidden edit box, in which entries are renamed.
class KIVHierarchyListBox : public KIVRowBox {
 public:
  enum { kChild_EditBox = 3 };

  explicit KIVHierarchyListBox(const KIVItemRequest& request)
      : KIVRowBox(request, kKIVItemType_HierarchyListBox) {}

  WRErr Init() override;
  KIVHierarchyList* GetHierarchyList() override;
  KIVItem* GetChildItem(int32_t id) override;

  // The edit box's notify procedure: a user change ends the renaming.
  static void entryEditNotifyProc(KIVSpace::CallbackTarget* target, KIVNotifierRef notifier);

 private:
  void ApplyStyleToList() override;
  void AddEditBox();

  ZEL::Weak<KIVItem> edit_box_;
};
