/* Drop-down lists. Closing the list on another entry sends kZELEvent_Commit and, if nobody
 * handles that, kZELEvent_SelectionChanged. */
#ifndef KIV_ZEL_POPUP_LIST_SUITE_H
#define KIV_ZEL_POPUP_LIST_SUITE_H

#include "kiv/ZELTypes.h"

#define kZELPopupListSuite "ZEL PopupList Suite"
#define kZELPopupListSuiteVersion 2

typedef struct ZELPopupListSuite2 {
  /* The same object as an item. */
  ZELErr (*UpCast)(ZELPopupListRef popup, ZELItemRef* item);
  /* The same object as a popup list, if it is one. */
  ZELErr (*DownCast)(ZELItemRef item, ZELPopupListRef* popup);
  /* Makes an empty list. The text is required, but not shown. */
  ZELErr (*Create)(ZELPaneRef parent, const WRZELRect* bounds, const uint16_t* text,
                   ZELPopupListRef* popup);
  /* Sends kZELEvent_Destroy and removes it. */
  ZELErr (*Destroy)(ZELPopupListRef popup);
  /* An index that names no entry, such as 0xFFFFFFFF, appends. The two flags have no effect. */
  ZELErr (*InsertPopupListEntry)(ZELPopupListRef popup, const uint16_t* text, uint32_t index,
                                 KIVBoolean separator, KIVBoolean enabled);
  /* An unknown index is ignored. If nothing is selected afterwards, the oldest entry is. */
  ZELErr (*DeletePopupListEntry)(ZELPopupListRef popup, uint32_t index);
  /* No effect on this platform. */
  ZELErr (*SetSelectionGlyph)(ZELPopupListRef popup, uint32_t glyph);
  /* Selects the first entry with exactly that text, if there is one. Sends no event. */
  ZELErr (*SetSelectedMenuText)(ZELPopupListRef popup, const uint16_t* text);
  /* No effect on this platform. */
  ZELErr (*SetMenuItemWidth)(ZELPopupListRef popup, uint32_t width);
  /* No effect on this platform. */
  ZELErr (*SetMenuItemHeight)(ZELPopupListRef popup, uint32_t height);
  /* Hands nothing back: the argument is a plain value. */
  ZELErr (*GetSelectionGlyph)(ZELPopupListRef popup, uint32_t unused);
  /* The selected entry's text; empty when there is none. The buffer must have room for the
   * longest entry and its terminator. */
  ZELErr (*GetSelectedMenuText)(ZELPopupListRef popup, uint16_t* buffer);
  /* Hands nothing back: the argument is a plain value. */
  ZELErr (*GetMenuItemWidth)(ZELPopupListRef popup, uint32_t unused);
  /* Hands nothing back: the argument is a plain value. */
  ZELErr (*GetMenuItemHeight)(ZELPopupListRef popup, uint32_t unused);
} ZELPopupListSuite2;

typedef ZELPopupListSuite2 ZELPopupListSuite;

#endif
