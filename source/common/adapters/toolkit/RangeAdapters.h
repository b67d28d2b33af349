/*
 * Declares the adapters of the slider and the progress bar, which answer an item's integer calls
 * from their ZEL control. Neither class adds data members, so the value and the limits live in the
 * control alone. The item factory registers a kind by its GetKIVItemType and CreateZELItem.
 */
#pragma once

// The items that hold an integer between two limits, at first 0 in 0 to 100.

#include "source/common/adapters/toolkit/ZELItemAdapter.h"

namespace KIVSpace {

// Does no clamping of its own, unlike the progress bar.
class SliderAdapter final : public ZELItemAdapter {
 public:
  using ZELItemAdapter::ZELItemAdapter;
  static const char* GetKIVItemType() { return kKIVItemType_Slider; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);

  void SetIntValue(int32_t value) override;
  int32_t GetIntValue() override;
  void SetMinIntValue(int32_t value) override;
  int32_t GetMinIntValue() override;
  void SetMaxIntValue(int32_t value) override;
  int32_t GetMaxIntValue() override;
};

// Its value and limits are clamped to 0..65535.
class ProgressBarAdapter final : public ZELItemAdapter {
 public:
  using ZELItemAdapter::ZELItemAdapter;
  static const char* GetKIVItemType() { return kKIVItemType_ProgressBar; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);

  void SetIntValue(int32_t value) override;
  int32_t GetIntValue() override;
  void SetMinIntValue(int32_t value) override;
  int32_t GetMinIntValue() override;
  void SetMaxIntValue(int32_t value) override;
  int32_t GetMaxIntValue() override;
};

}  // namespace KIVSpace
