#pragma once

#include "source/common/items/KIVEdgeItem.h"

// A line of text, which can also show the item's value. A known value is formatted again whenever
// a setting that bears on it changes.
class KIVTextStatic : public KIVEdgeItem {
 public:
  explicit KIVTextStatic(const KIVItemRequest& request)
      : KIVEdgeItem(request, kKIVItemType_TextStatic) {}

  void Draw(KIVDrawer& drawer) override;
  void SetJustify(KIVJustify justify) override;

  void SetFloatValue(float value) override;
  // An item that stops being known loses its text.
  void Known(bool known) override;
  void SetUnits(KIVUnits units) override;
  void ShowUnits(bool show) override;
  void SetPrecision(int32_t digits) override;
  void SetMinFloatValue(float value) override;
  void SetMaxFloatValue(float value) override;

  void MakeToolTip(bool tool_tip) override { tool_tip_ = tool_tip; }
  bool IsToolTip() override { return tool_tip_; }
  void MakeToolTipSelected(bool selected) override { tool_tip_selected_ = selected; }
  bool IsToolTipSelected() override { return tool_tip_selected_; }

 protected:
  // Makes the stored value the text, unless the client's procedure cannot format it.
  void ShowValue();
  // Sets a value so that it is formatted even when it has not changed.
  void ForceFloatValue(float value);

 private:
  void Reformat();

  bool tool_tip_ = false;
  bool tool_tip_selected_ = false;
};
