/* Works on one entry of a hierarchy list. Its reference lasts until it or an ancestor is
 * removed, or its item is destroyed. A procedure fails when a reference is null, destroyed or
 * of another kind, or when a pointer is null that it does not say may be. It then changes
 * nothing and gives 0, false or null unless it says otherwise. */
#ifndef KIV_LIST_ENTRY_SUITE_H
#define KIV_LIST_ENTRY_SUITE_H

#include "kiv/KIVDialogTypes.h"

#define kKIVListEntrySuite "KIV List Entry Suite"
#define kKIVListEntrySuiteVersion 4

typedef struct KIVListEntrySuite4 {
  /* Appends an entry, which the list owns, with the text " ". */
  KIVListEntryRef (*Create)(KIVHierarchyListRef list);
  /* Removes the entry. No effect on this platform. Use the list's RemoveEntry. */
  void (*Destroy)(KIVListEntryRef entry);
  /* The entry's place in its list, counted from 0. */
  int32_t (*GetIndex)(KIVListEntryRef entry);
  /* The item that shows the tree. */
  KIVItemRef (*GetItem)(KIVListEntryRef entry);
  /* The list that holds the entry. */
  KIVHierarchyListRef (*GetList)(KIVListEntryRef entry);
  /* The level below the entry, or null. */
  KIVHierarchyListRef (*GetChildList)(KIVListEntryRef entry);
  /* Gives the entry an empty level below it, which it owns, in place of any that it had. */
  KIVHierarchyListRef (*CreateChildList)(KIVListEntryRef entry);
  /* Destroys the level below the entry, with all its entries. */
  void (*DeleteChildList)(KIVListEntryRef entry);
  /* Shows or hides the child list. Does nothing without children or under a collapsed parent.
   * Collapsing, by program or by the user, also collapses the levels inside and deselects their
   * entries without a notification, except that in a tree of multiple selection where other
   * entries stay selected, the item's procedure hears User Changed. */
  void (*ExpandHierarchy)(KIVListEntryRef entry, KIVBoolean expand);
  /* Whether the child list is shown. */
  KIVBoolean (*IsHierarchyExpanded)(KIVListEntryRef entry);
  /* Hides the entry's own row. No effect on this platform. */
  void (*HideEntryName)(KIVListEntryRef entry, KIVBoolean hide);
  /* Whether the entry's own row is hidden. Always false on this platform. */
  KIVBoolean (*IsEntryNameHidden)(KIVListEntryRef entry);
  /* Chooses whether the children can be selected. No effect on this platform. */
  void (*EnableChildSelection)(KIVListEntryRef entry, KIVBoolean enable);
  /* Whether the children can be selected. Always false on this platform. */
  KIVBoolean (*IsChildSelectable)(KIVListEntryRef entry);
  /* How deep the entry lies in the tree. Always 0 on this platform. */
  int32_t (*GetHierarchyDepth)(KIVListEntryRef entry);
  /* The same, counting only indented levels. Always 0 on this platform. */
  int32_t (*GetVisualHierarchyDepth)(KIVListEntryRef entry);
  /* Stores an ID of the client's choice. */
  void (*SetID)(KIVListEntryRef entry, int32_t id);
  /* The stored ID, at first 0. */
  int32_t (*GetID)(KIVListEntryRef entry);
  /* Stores a pointer for the client's use. The client keeps owning it. */
  void (*SetUserData)(KIVListEntryRef entry, void* data);
  /* The client's pointer, or null. */
  void* (*GetUserData)(KIVListEntryRef entry);
  /* Draws as if there were no draw procedure. No effect on this platform. */
  void (*DefaultDraw)(KIVListEntryRef entry, KIVDrawerRef drawer);
  /* Tracks as if there were no track procedure. Always false on this platform. */
  KIVBoolean (*DefaultTrack)(KIVListEntryRef entry, KIVTrackerRef tracker);
  /* Acts as the DefaultNotify of the item that shows the list: passes the notification on to the
   * dialog. It never calls the item's own procedure. */
  void (*DefaultNotify)(KIVListEntryRef entry, KIVNotifierRef notifier);
  /* Notifies the entry. No effect on this platform. */
  void (*SendNotify)(KIVListEntryRef entry, const char* notifierType);
  /* Selects or deselects the entry, without scrolling. Notifies nobody. */
  void (*Select)(KIVListEntryRef entry, KIVBoolean select);
  /* Whether the entry is selected. */
  KIVBoolean (*IsSelected)(KIVListEntryRef entry);
  /* Whether an entry below this one is selected. Always false on this platform. */
  KIVBoolean (*AreChildrenSelected)(KIVListEntryRef entry);
  /* Chooses whether the user can pick the entry. */
  void (*Enable)(KIVListEntryRef entry, KIVBoolean enable);
  /* Whether the user can pick the entry. */
  KIVBoolean (*IsEnabled)(KIVListEntryRef entry);
  /* Makes the entry the active one; on this platform, selects or deselects it. */
  void (*Activate)(KIVListEntryRef entry, KIVBoolean activate);
  /* Whether the entry is the active one; on this platform, whether it is selected. */
  KIVBoolean (*IsActive)(KIVListEntryRef entry);
  /* Sets or clears the check mark. No effect on this platform. */
  void (*Check)(KIVListEntryRef entry, KIVBoolean check);
  /* Whether the entry has a check mark. Always false on this platform. */
  KIVBoolean (*IsChecked)(KIVListEntryRef entry);
  /* Turns the entry into a dividing line, or back. No effect on this platform. */
  void (*MakeSeparator)(KIVListEntryRef entry, KIVBoolean separator);
  /* Whether the entry is a dividing line. Always false on this platform. */
  KIVBoolean (*IsSeparator)(KIVListEntryRef entry);
  /* Gives the entry's rectangle in its own coordinates. Writes nothing on this platform. */
  void (*GetLocalRect)(KIVListEntryRef entry, KIVRect* rect);
  /* Gives the rectangle of the expand arrow. Writes nothing on this platform. */
  void (*GetExpandArrowLocalRect)(KIVListEntryRef entry, KIVRect* rect);
  /* Gives the entry's rectangle in its list. Writes nothing on this platform. */
  void (*GetBoundsRect)(KIVListEntryRef entry, KIVRect* rect);
  /* Converts the point in place. No effect on this platform. */
  void (*LocalToScreenPoint)(KIVListEntryRef entry, KIVPoint* point);
  /* Converts the point in place. No effect on this platform. */
  void (*ScreenToLocalPoint)(KIVListEntryRef entry, KIVPoint* point);
  /* Converts the rectangle in place. No effect on this platform. */
  void (*LocalToScreenRect)(KIVListEntryRef entry, KIVRect* rect);
  /* Converts the rectangle in place. No effect on this platform. */
  void (*ScreenToLocalRect)(KIVListEntryRef entry, KIVRect* rect);
  /* Marks the entry for redrawing. No effect on this platform. */
  void (*Invalidate)(KIVListEntryRef entry);
  /* Redraws now. No effect on this platform. */
  void (*Update)(KIVListEntryRef entry);
  /* Sets the picture from an icon resource. The name may be null. The item needs
   * kKIVItemOption_EntryPictures. */
  void (*SetPictureID)(KIVListEntryRef entry, int32_t id, const char* name);
  /* The resource of the picture. Either output may be null. Always 0 and null on this platform. */
  void (*GetPictureID)(KIVListEntryRef entry, int32_t* id, const char** name);
  /* Sets the selected picture from an icon resource. The name may be null. No effect on this
   * platform. */
  void (*SetSelectedPictureID)(KIVListEntryRef entry, int32_t id, const char* name);
  /* The resource of the selected picture. Either output may be null. Always 0 and null on this
   * platform. */
  void (*GetSelectedPictureID)(KIVListEntryRef entry, int32_t* id, const char** name);
  /* Sets the disabled picture from an icon resource. The name may be null. No effect on this
   * platform. */
  void (*SetDisabledPictureID)(KIVListEntryRef entry, int32_t id, const char* name);
  /* The resource of the disabled picture. Either output may be null. Always 0 and null on this
   * platform. */
  void (*GetDisabledPictureID)(KIVListEntryRef entry, int32_t* id, const char** name);
  /* Sets the text from Latin-1 text. A keyed text ("$$$/path=default") is localised for the plug-in
   * of the list's dialog, as the Dialog suite's SetText says. */
  void (*SetText)(KIVListEntryRef entry, const char* text);
  /* Sets the text from UTF-16 text. */
  void (*SetTextW)(KIVListEntryRef entry, const uint16_t* text);
  /* Copies the low byte of at most `size` units. A text that fills the buffer gets no
   * terminator. */
  void (*GetText)(KIVListEntryRef entry, char* buffer, int32_t size);
  /* Copies at most `size` units. A text that fills the buffer gets no terminator. */
  void (*GetTextW)(KIVListEntryRef entry, uint16_t* buffer, int32_t size);
  /* The length of the text in UTF-16 units, without a terminator. */
  int32_t (*GetTextLength)(KIVListEntryRef entry);
  /* The same as GetTextLength. */
  int32_t (*GetTextLengthW)(KIVListEntryRef entry);
  /* Calls `timerProc` from the main loop every `delay` milliseconds until it answers false, an
   * action in `abortMask` occurs or the object is destroyed. Either procedure may be null. The
   * options are ignored. */
  KIVTimerID (*CreateTimer)(KIVListEntryRef entry, uint32_t delay, uint32_t abortMask,
                            KIVListEntryTimerProc timerProc, KIVListEntryTimerAbortProc abortProc,
                            int32_t options);
  /* Removes the timer and calls its abort procedure with kKIVAction_None. An unknown ID is
   * ignored. */
  void (*AbortTimer)(KIVListEntryRef entry, KIVTimerID timer);
  /* Scrolls the entry into view. */
  void (*MakeInBounds)(KIVListEntryRef entry);
  /* Whether the entry is scrolled into view. */
  KIVBoolean (*IsInBounds)(KIVListEntryRef entry);
  /* Always 0. */
  int32_t (*GetHelpID_DEPRECATED)(KIVListEntryRef entry);
  /* Does nothing. */
  void (*SetHelpID_DEPRECATED)(KIVListEntryRef entry, int32_t id);
  /* Does nothing. */
  void (*Help_DEPRECATED)(KIVListEntryRef entry);
  /* Sets the picture from an icon; null removes it. No effect on this platform. */
  void (*SetPicture)(KIVListEntryRef entry, KIVIconRef icon);
  /* The icon of the picture. Always null on this platform. */
  KIVIconRef (*GetPicture)(KIVListEntryRef entry);
  /* Sets the selected picture from an icon; null removes it. No effect on this platform. */
  void (*SetSelectedPicture)(KIVListEntryRef entry, KIVIconRef icon);
  /* The icon of the selected picture. Always null on this platform. */
  KIVIconRef (*GetSelectedPicture)(KIVListEntryRef entry);
  /* Sets the disabled picture from an icon; null removes it. No effect on this platform. */
  void (*SetDisabledPicture)(KIVListEntryRef entry, KIVIconRef icon);
  /* The icon of the disabled picture. Always null on this platform. */
  KIVIconRef (*GetDisabledPicture)(KIVListEntryRef entry);
  /* Sets where the text lies within the entry. No effect on this platform. */
  void (*SetEntryTextRect)(KIVListEntryRef entry, KIVRect* rect);
  /* The item shown inside the entry; always null. */
  KIVItemRef (*GetEntryItem)(KIVListEntryRef entry);
  /* Does nothing. */
  void (*SetEntryItem)(KIVListEntryRef entry, KIVItemRef item);
  /* Sets the font of the text. No effect on this platform. */
  void (*SetFont)(KIVListEntryRef entry, KIVFont font);
  /* Sets the colour of the text. No effect on this platform. */
  void (*SetTextColor)(KIVListEntryRef entry, KIVColor color);
  /* Sets the background colour. No effect on this platform. */
  void (*SetBackgroundColor)(KIVListEntryRef entry, KIVColor color);
  /* Sets the colour of the dividing line. No effect on this platform. */
  void (*SetDividingLineColor)(KIVListEntryRef entry, KIVColor color);
} KIVListEntrySuite4;

#endif
