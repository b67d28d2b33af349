#pragma once

#include "source/common/lists/KIVList.h"
#include "source/common/lists/KIVRowBox.h"

// The inner item of a list box.
class KIVListItem : public KIVRowItem {
 public:
  explicit KIVListItem(const KIVItemRequest& request) : KIVRowItem(request, kKIVItemType_ListBox) {}

  KIVList* GetList() override { return static_cast<KIVList*>(GetRowList()); }
  // Losing the focus sends the notification that an activated entry still owes.
  int32_t Activate(bool activate) override;

 private:
  ZEL::Owned<KIVRowList> NewList() override { return ZEL::MakeOwned<KIVList>(this); }
};

// A flat list in a dialog.
class KIVListBox : public KIVRowBox {
 public:
  explicit KIVListBox(const KIVItemRequest& request) : KIVRowBox(request, kKIVItemType_ListBox) {}

  WRErr Init() override;
  KIVList* GetList() override { return ListItem() ? ListItem()->GetList() : nullptr; }
  void SetFont(KIVFont font) override;

 private:
  void ApplyStyleToList() override;
};
