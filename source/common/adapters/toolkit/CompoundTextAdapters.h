#pragma once

// Text fields that come with a drop-down list or with spin arrows.

#include "source/common/adapters/toolkit/NumericTextAdapter.h"
#include "source/common/adapters/toolkit/ZELListAdapter.h"

namespace KIVSpace {

// A field that can hold a number, with a list of choices.
class TextEditPopupAdapter : public WithFlatList<NumericTextAdapter> {
 public:
  using WithFlatList::WithFlatList;
  static const char* GetKIVItemType() { return kKIVItemType_TextEditPopup; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);

  void SetSelectionRange(int32_t start, int32_t end) override;
  void GetSelectionRange(int32_t& start, int32_t& end) override;

 private:
  Events NotifiedEvents() const override;
};

class TextEditScrollingPopupAdapter final : public TextEditPopupAdapter {
 public:
  using TextEditPopupAdapter::TextEditPopupAdapter;
  static const char* GetKIVItemType() { return kKIVItemType_TextEditScrollingPopup; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);

 private:
  Events NotifiedEvents() const override { return ZELItemAdapter::NotifiedEvents(); }
};

// Has no arrows on this platform.
class SpinEditScrollingPopupAdapter final : public TextEditPopupAdapter {
 public:
  using TextEditPopupAdapter::TextEditPopupAdapter;
  static const char* GetKIVItemType() { return kKIVItemType_SpinEditScrollingPopup; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);

 private:
  Events NotifiedEvents() const override { return ZELItemAdapter::NotifiedEvents(); }
};

// Looks like a text edit popup, but has only a text: no list and no value.
class SpinEditPopupAdapter final : public ZELItemAdapter {
 public:
  using ZELItemAdapter::ZELItemAdapter;
  static const char* GetKIVItemType() { return kKIVItemType_SpinEditPopup; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);
};

// Its item is the decorator that holds the field and the arrows, and that their events rise to.
class SpinEditAdapter final : public NumericTextAdapter {
 public:
  using NumericTextAdapter::NumericTextAdapter;
  static const char* GetKIVItemType() { return kKIVItemType_SpinEdit; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);
  // The adapter of the spin edit that holds an item without an adapter of its own, or null.
  static ZELItemAdapter* FindForPart(const ZEL::Item& part);

 private:
  Events NotifiedEvents() const override;
  ZEL::Item& GetFocusItem() const override;
};

}  // namespace KIVSpace
