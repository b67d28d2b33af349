/* A thumb on an integer range. It sends kZELEvent_ValueChanging as the thumb moves and
 * kZELEvent_Commit when the mouse button is released. */
#ifndef KIV_ZEL_SLIDER_SUITE_H
#define KIV_ZEL_SLIDER_SUITE_H

#include "kiv/ZELTypes.h"

#define kZELSliderSuite "ZEL Slider Suite"
#define kZELSliderSuiteVersion 2

typedef struct ZELSliderSuite2 {
  /* The same object as an item. */
  ZELErr (*UpCast)(ZELSliderRef slider, ZELItemRef* item);
  /* kZELErr_BadCast, with null written, for an item of another kind. */
  ZELErr (*DownCast)(ZELItemRef item, ZELSliderRef* slider);
  /* A slider that belongs to the pane, vertical when it is higher than wide: `orientation` has no
   * effect on this platform. A key moves the thumb by one of `tickCount` parts of the range, or by
   * 1 if that is 0. */
  ZELErr (*Create)(ZELPaneRef parent, const WRZELRect* bounds, int32_t value, int32_t minimum,
                   int32_t maximum, uint16_t tickCount, uint16_t orientation, ZELSliderRef* slider);
  /* Destroys the slider; its reference must not be used again. */
  ZELErr (*Destroy)(ZELSliderRef slider);
  /* Sends no event. The thumb stops at the limits, but the value is kept as it is. */
  ZELErr (*SetValue)(ZELSliderRef slider, int32_t value);
  /* Sends kZELEvent_ValueChanging if it pushes the thumb. Limits that leave no range are kept, and
   * apply once they do. */
  ZELErr (*SetMinimum)(ZELSliderRef slider, int32_t minimum);
  /* As SetMinimum. */
  ZELErr (*SetMaximum)(ZELSliderRef slider, int32_t maximum);
  /* The value last set, or the thumb's position if it has moved since. */
  ZELErr (*GetValue)(ZELSliderRef slider, int32_t* value);
  /* The minimum as it was set. */
  ZELErr (*GetMinimum)(ZELSliderRef slider, int32_t* minimum);
  /* The maximum as it was set. */
  ZELErr (*GetMaximum)(ZELSliderRef slider, int32_t* maximum);
} ZELSliderSuite2;
typedef ZELSliderSuite2 ZELSliderSuite;

#endif
