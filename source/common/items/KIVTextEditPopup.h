#pragma once

#include "source/common/items/KIVSpinEditPopup.h"

// A field with a popup menu and no buttons. The platform's field passes it the keys with which the
// user picks among the menu's entries.
class KIVTextEditPopup : public KIVSpinEditPopup {
 public:
  explicit KIVTextEditPopup(const KIVItemRequest& request)
      : KIVTextEditPopup(request, kKIVItemType_TextEditPopup, false) {}

  bool NeedSpin() const override { return false; }

  // Shows the entry that fits the text as the key would leave it, with the caret after what has
  // been typed. An erasing key comes without a character.
  void ExclusiveSelectChar(uint16_t character, uint16_t key);
  // Shows the entry before or after the current one.
  void HandleUpDown(uint16_t key);

 protected:
  KIVTextEditPopup(const KIVItemRequest& request, const char* type, bool platform_flag);

 private:
  // The field's text on either side of its selection, which is ordered and within the text.
  struct Selection {
    int32_t start;
    int32_t end;
    std::string before;
    std::string after;
  };

  Selection ReadSelection();
  void PlaceCaret(int32_t position);
  void MarkTextChanged();

  // The caret was left between the two bytes of a character.
  static inline bool sInTwoByte = false;
};

class KIVTextEditScrollingPopup : public KIVTextEditPopup {
 public:
  explicit KIVTextEditScrollingPopup(const KIVItemRequest& request)
      : KIVTextEditPopup(request, kKIVItemType_TextEditScrollingPopup, true) {}
};
