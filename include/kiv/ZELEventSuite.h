/* Reads the event that an event procedure is given. Asking for something that the event does not
 * carry gives kZELErr_Failed. */
#ifndef KIV_ZEL_EVENT_SUITE_H
#define KIV_ZEL_EVENT_SUITE_H

#include "kiv/ZELTypes.h"

#define kZELEventSuite "ZEL Event Suite"
#define kZELEventSuiteVersion 2

#define kZELNoColumn UINT32_C(0xFFFFFFFF)

typedef struct ZELEventTranslatorSuite2 {
  /* Lets the event go on to older handlers and to the parents. Without it, it is consumed. */
  ZELErr (*SetPropagate)(ZELEventInfoRef event, int32_t propagate);
  /* One of the kZELEvent numbers. */
  ZELErr (*GetZELEvent)(ZELEventInfoRef event, uint32_t* number);
  /* The reference of the item or window concerned; null for an image's event. */
  ZELErr (*GetEventTarget)(ZELEventInfoRef event, void** target);
  /* What was given when the running procedure was installed. */
  ZELErr (*GetUserData)(ZELEventInfoRef event, void** userData);
  /* Always fails on this platform. */
  ZELErr (*GetClickCount)(ZELEventInfoRef event, uint32_t* count);
  /* Always fails on this platform. */
  ZELErr (*GetCursorPosition)(ZELEventInfoRef event, WRZELPoint* position);
  /* Always a space on this platform. */
  ZELErr (*GetCharacter)(ZELEventInfoRef event, uint16_t* character);
  /* Succeeds without writing on this platform. */
  ZELErr (*GetUpdateRect)(ZELEventInfoRef event, WRZELRect* rect);
  /* For kZELEvent_DrawImageState: the GtkWidget to draw on. */
  ZELErr (*GetContextRefForDrawing)(ZELEventInfoRef event, void** context);
  /* For kZELEvent_DrawImageState: the state to draw. */
  ZELErr (*GetImageStateForDrawing)(ZELEventInfoRef event, uint32_t* state);
  /* For kZELEvent_DrawImageState: where to draw it. */
  ZELErr (*GetImageBoundsForDrawing)(ZELEventInfoRef event, WRZELRect* bounds);
  /* For kZELEvent_DrawImageState: the handle given with the state. */
  ZELErr (*GetImageHandleForDrawing)(ZELEventInfoRef event, void** handle);
  /* For kZELEvent_CursorMoved and kZELEvent_RowActivated of a multi-column list. */
  ZELErr (*GetListEventRowID)(ZELEventInfoRef event, uint32_t* row);
  /* Always kZELNoColumn on this platform. */
  ZELErr (*GetListEventColumnID)(ZELEventInfoRef event, uint32_t* column);
} ZELEventTranslatorSuite2;

typedef ZELEventTranslatorSuite2 ZELEventSuite;

#endif
