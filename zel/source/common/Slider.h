#pragma once

#include <cstdint>
#include <memory>

#include "zel/source/common/Pane.h"

namespace ZEL {

// Has no effect on this platform, where a slider is vertical when it is higher than wide.
using SliderControlOrientation = uint16_t;

class SliderImp : public virtual ItemImp {
 public:
  virtual void SetValue(int32_t value) = 0;
  virtual void SetMinimum(int32_t minimum) = 0;
  virtual void SetMaximum(int32_t maximum) = 0;
  virtual int32_t GetValue() const = 0;
  virtual int32_t GetMinimum() const = 0;
  virtual int32_t GetMaximum() const = 0;
};

struct SliderImpFactory {
  static std::unique_ptr<SliderImp> Create(Pane& parent, const NRect& bounds, int32_t value,
                                           int32_t minimum, int32_t maximum, uint16_t tick_count,
                                           SliderControlOrientation orientation);
};

// A thumb on an integer range. It sends kEvent_ValueChanging as the thumb moves and kEvent_Commit
// when the mouse button is released.
class Slider : public TextlessItem {
 public:
  // A key moves the thumb by one of `tick_count` parts of the range, or by 1 if that is 0.
  Slider(Pane* parent, const NRect& bounds, int32_t value, int32_t minimum, int32_t maximum,
         uint16_t tick_count, SliderControlOrientation orientation)
      : TextlessItem(parent),
        imp_(Attach(SliderImpFactory::Create(*parent, bounds, value, minimum, maximum, tick_count,
                                             orientation))) {}

  // Sends no event. A value outside the range reads back as it was set until the thumb moves.
  void SetValue(int32_t value) { imp_.SetValue(value); }
  // A limit that pushes the thumb sends kEvent_ValueChanging. Limits that leave no range are kept,
  // and apply once they do.
  void SetMinimum(int32_t minimum) { imp_.SetMinimum(minimum); }
  void SetMaximum(int32_t maximum) { imp_.SetMaximum(maximum); }

  int32_t GetValue() const { return imp_.GetValue(); }
  int32_t GetMinimum() const { return imp_.GetMinimum(); }
  int32_t GetMaximum() const { return imp_.GetMaximum(); }

 private:
  SliderImp& imp_;
};

}  // namespace ZEL
