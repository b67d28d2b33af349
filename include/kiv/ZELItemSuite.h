/* What every pane and control has. */
#ifndef KIV_ZEL_ITEM_SUITE_H
#define KIV_ZEL_ITEM_SUITE_H

#include "kiv/ZELTypes.h"

#define kZELItemSuite "ZEL Item Suite"
#define kZELItemSuiteVersion 3

typedef struct ZELItemIDConstants1 {
  ZELIDRef kRect_BoundsInParent;
  ZELIDRef kRect_BoundsInWindow;
} ZELItemIDConstants1;

typedef struct ZELItemSuite3 {
  /* The same object as a visual object. */
  ZELErr (*UpCast)(ZELItemRef item, ZELVisualObjectRef* object);
  /* The same object as an item, if it is one. */
  ZELErr (*DownCast)(ZELVisualObjectRef object, ZELItemRef* item);
  /* Fills the record; see kZELIDConstantsVersion. */
  ZELErr (*GetIDConstants)(ZELItemIDConstants1* constants, uint32_t version, uint32_t size);
  /* Moves the item under another, also in another window. Fails, changing nothing, if either has no
   * window or the new parent lies inside the item or cannot hold it. */
  ZELErr (*ChangeParent)(ZELItemRef item, ZELItemRef parent);
  /* Always kZELErr_Failed on this platform. */
  ZELErr (*CallDefaultHandler)(ZELItemRef item, ZELEventInfoRef event);
  /* Calls `proc` for that event of the item, or of a descendant that did not consume it. The newest
   * handler runs first. `userData` and `handlerID` are optional. */
  ZELErr (*SetEventHandler)(ZELItemRef item, uint32_t event, ZELEventProc proc, void* userData,
                            uint32_t* handlerID);
  /* ID 0 is a bad argument; one that the item does not hold is ignored. */
  ZELErr (*RemoveEventHandler)(ZELItemRef item, uint32_t handlerID);
  /* Disabling can give kZELErr_EnableNotValidated. */
  ZELErr (*Enable)(ZELItemRef item, int32_t enable);
  /* Can give kZELErr_FocusNotValidated or kZELErr_FocusRefused. With 0 it only validates. */
  ZELErr (*SetFocus)(ZELItemRef item, int32_t focus);
  /* Null for a root pane. */
  ZELErr (*GetParent)(ZELItemRef item, ZELItemRef* parent);
  /* Null for an item outside the toolkit's windows. */
  ZELErr (*GetWindow)(ZELItemRef item, ZELWindowRef* window);
  /* The item's own flag. It reads 0 while the pane it was in is hidden. */
  ZELErr (*IsEnabled)(ZELItemRef item, int32_t* enabled);
  /* The number of direct children. */
  ZELErr (*GetChildCount)(ZELItemRef item, uint32_t* count);
  /* Counts from 0, oldest first. Writes null beyond the last. */
  ZELErr (*GetNthChild)(ZELItemRef item, uint32_t index, ZELItemRef* child);
  /* Puts a wchar_t copy of `value` on the widget as object data, for automation tools. Fails if the
   * widget has other data of that name. */
  ZELErr (*AddQtagAttribute)(ZELItemRef item, const uint16_t* name, const uint16_t* value);
  /* No effect on this platform. */
  ZELErr (*SetAccessibilityInformation)(ZELItemRef item, uint32_t kind, const uint16_t* text);
  /* No effect on this platform. */
  ZELErr (*ClearAccessibilityInformation)(ZELItemRef item, uint32_t kind);
} ZELItemSuite3;

typedef ZELItemSuite3 ZELItemSuite;

#endif
