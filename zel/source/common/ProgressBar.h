#pragma once

#include <cstdint>
#include <memory>

#include "zel/source/common/Pane.h"

namespace ZEL {

// Holds a progress bar's numbers, and is told when they change.
class ProgressBarImp : public virtual ItemImp {
 public:
  enum UpdateType { kUpdate_Minimum, kUpdate_Maximum, kUpdate_Value, kUpdate_RangeAndValue };

  virtual void UpdateControl(UpdateType type) = 0;

 protected:
  ProgressBarImp(uint16_t minimum, uint16_t maximum)
      : minimum_(minimum), maximum_(maximum), value_(minimum) {}

  uint16_t minimum_;
  uint16_t maximum_;
  uint16_t value_;

 private:
  friend class ProgressBar;
};

struct ProgressBarImpFactory {
  static std::unique_ptr<ProgressBarImp> Create(Pane& parent, const NRect& bounds, uint16_t minimum,
                                                uint16_t maximum);
};

// A value in a range, at first the minimum. On this platform it shows as a plain blue rectangle.
class ProgressBar : public TextlessItem {
 public:
  ProgressBar(Pane* parent, const NRect& bounds, uint16_t minimum, uint16_t maximum);

  // Clamped to the range.
  void SetValue(uint16_t value);
  // A limit carries the value along. One that would leave no range is ignored.
  void SetMinimum(uint16_t minimum);
  void SetMaximum(uint16_t maximum);

  uint16_t GetValue() const { return imp_.value_; }
  uint16_t GetMinimum() const { return imp_.minimum_; }
  uint16_t GetMaximum() const { return imp_.maximum_; }

 private:
  uint16_t Clamped(uint16_t value) const;
  void FollowLimit(ProgressBarImp::UpdateType limit);

  ProgressBarImp& imp_;
};

}  // namespace ZEL
