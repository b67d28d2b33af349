#pragma once

// A list in a dialog is two items: the box, which the client creates and which draws the frame and
// carries the style, and the inner item, which owns the list. These are what the flat and the tree
// pair share. The inner item and the scroll bar are items of the dialog in their own right: the box
// works without either, and they outlive it.

#include "source/common/items/KIVEdgeItem.h"
#include "source/common/lists/KIVRowList.h"

// The inner item. It routes drawing, clicks and keys to its list and the entries.
class KIVRowItem : public KIVEdgeItem {
 public:
  // Makes the list, with rows as high as the font.
  WRErr Init() override;
  void Draw(KIVDrawer& drawer) override;
  bool Track(KIVTracker& tracker) override;
  // The active entry for a key, else the one under the pointer; without one, the item itself.
  KIVVirtualBase* TransferTrackerToChild(KIVTracker& tracker) override;
  int32_t MouseActivate(KIVTracker& tracker, bool activate) override;
  void SetBoundsRect(const NRect& rect) override;

  // Null before Init and once the item is destroyed.
  KIVRowList* GetRowList() const { return list_.get(); }

 protected:
  KIVRowItem(const KIVItemRequest& request, const char* type);
  void Teardown() override;

  virtual ZEL::Owned<KIVRowList> NewList() = 0;

 private:
  bool TrackKeyStroke(KIVTracker& tracker);

  ZEL::Owned<KIVRowList> list_;
};

// The box. It answers for its inner item, and lays that and the scroll bar out.
class KIVRowBox : public KIVEdgeItem {
 public:
  enum { kChild_Scrollbar = 1, kChild_ListItem = 2 };

  KIVRowItem* ListItem() const { return list_item_.get(); }
  KIVItem* Scrollbar() const { return scrollbar_.get(); }
  KIVItem* GetChildItem(int32_t id) override;
  // All three are in the dialog's coordinates.
  void CalculateRects(const NRect& bounds, NRect& list_rect, NRect& scroll_rect) const;

  void SetMask(uint32_t mask) override;
  uint32_t GetMask() override;
  void Draw(KIVDrawer& drawer) override;
  void Update() override;
  void Show(bool show) override;
  // Leaves the scroll bar alone.
  void Enable(bool enable) override;
  int32_t Activate(bool activate) override;
  int32_t MouseActivate(KIVTracker& tracker, bool activate) override;
  bool IsActive() override;
  void SetBoundsRect(const NRect& rect) override;
  void SetItemStyle(int32_t style) override;

 protected:
  using KIVEdgeItem::KIVEdgeItem;

  bool HasStyle(int32_t style) const { return (GetItemStyle() & style) != 0; }
  // Hands the multi-select, divided and tile styles to the list.
  virtual void ApplyStyleToList() = 0;

  // The steps of Init. AddListItem takes over an item made with `new` from a ListItemRequest.
  KIVItemRequest ListItemRequest(uint32_t options);
  WRErr AddListItem(KIVRowItem* item);
  // Null when the dialog makes no item of the type.
  KIVItem* CreatePart(const char* type, const NRect& bounds);
  void AddScrollbar();
  void TrimToWholeRows();

 private:
  KIVRowList* GetRowList() const { return list_item_ ? list_item_->GetRowList() : nullptr; }
  template <class Visit>
  void ForEachPart(Visit visit);

  ZEL::Weak<KIVRowItem> list_item_;
  ZEL::Weak<KIVItem> scrollbar_;
};
