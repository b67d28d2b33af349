#pragma once

#include "source/common/items/KIVPictureItems.h"

// A button with an arrow, whose text and value are those of its list's current entry. A platform
// derives the one that has a list, and tells it when the user chooses an entry.
class KIVPopupMenu : public KIVPicturePushButton {
 public:
  // Item styles. The two round ones are drawn for an item of 16 by 16 pixels.
  enum { kStyle_ArrowDown = 1, kStyle_Round = 2, kStyle_RoundAlternate = 4 };

  explicit KIVPopupMenu(const KIVItemRequest& request)
      : KIVPopupMenu(request, kKIVItemType_PopupMenu) {}

  // Makes the entry with that text current; when there is none, the item stops being known.
  void SetText(const KIVUIString& text) override;
  KIVUIString GetText() override;
  void SetFloatValue(float value) override;

  // The field of the compound item that this one is a part of; null when there is none.
  KIVItem* GetEditItem();
  // Passes the entry's text or value to that field.
  void ActiveItemChanged(KIVEntry* entry) override;

  void Draw(KIVDrawer& drawer) override;
  void DrawPopupArrow(KIVDrawer& drawer, const NRect& rect);

 protected:
  KIVPopupMenu(const KIVItemRequest& request, const char* type);

  // Unlike a push button's pressed state, this has nothing to do with the value.
  bool pushed_in_ = false;

 private:
  void DrawSquareButton(KIVDrawer& drawer, const NRect& bounds);
  void DrawRoundButton(KIVDrawer& drawer, const NRect& bounds);
};
