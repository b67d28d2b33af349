#pragma once

// The buttons that show a text.

#include "source/common/adapters/toolkit/ZELItemAdapter.h"

namespace KIVSpace {

class TextPushButtonAdapter final : public ZELItemAdapter {
 public:
  using ZELItemAdapter::ZELItemAdapter;
  static const char* GetKIVItemType() { return kKIVItemType_TextPushButton; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);
};

// Selecting it deselects the rest of its group.
class TextRadioButtonAdapter final : public ZELItemAdapter {
 public:
  using ZELItemAdapter::ZELItemAdapter;
  static const char* GetKIVItemType() { return kKIVItemType_TextRadioButton; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);

  void SetBooleanValue(bool value) override;
  bool GetBooleanValue() override;
};

// What both kinds of check box share. A box in the mixed state reads false.
class CheckBoxAdapter : public ZELItemAdapter {
 public:
  using ZELItemAdapter::ZELItemAdapter;

  void SetBooleanValue(bool value) override;
  bool GetBooleanValue() override;

 protected:
  uint32_t GetState() const;
};

// Shows the mixed state while its value is not known.
class TextCheckBoxAdapter final : public CheckBoxAdapter {
 public:
  using CheckBoxAdapter::CheckBoxAdapter;
  static const char* GetKIVItemType() { return kKIVItemType_TextCheckBox; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);

  void Known(bool known) override;
  bool IsKnown() override;

 private:
  // The value to show when the box is made known again.
  bool saved_value_ = false;
};

// On this platform an ordinary check box, without pictures.
class PictureCheckBoxAdapter final : public CheckBoxAdapter {
 public:
  using CheckBoxAdapter::CheckBoxAdapter;
  static const char* GetKIVItemType() { return kKIVItemType_PictureCheckBox; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);
};

}  // namespace KIVSpace
