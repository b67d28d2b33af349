/* Works on one entry of a flat list. Its reference lasts until it is removed or its item is
 * destroyed. A procedure fails when a reference is null, destroyed or of another kind, or when
 * a pointer is null that it does not say may be. It then changes nothing and gives 0, false or
 * null unless it says otherwise. */
#ifndef KIV_ENTRY_SUITE_H
#define KIV_ENTRY_SUITE_H

#include "kiv/KIVDialogTypes.h"

#define kKIVEntrySuite "KIV Entry Suite"
#define kKIVEntrySuiteVersion 6

typedef struct KIVEntrySuite6 {
  /* Appends an entry, which the list owns, with the text " ". */
  KIVEntryRef (*Create)(KIVListRef list);
  /* Removes the entry. No effect on this platform. Use the list's RemoveEntry. */
  void (*Destroy)(KIVEntryRef entry);
  /* Draws as if there were no draw procedure. No effect on this platform. */
  void (*DefaultDraw)(KIVEntryRef entry, KIVDrawerRef drawer);
  /* Tracks as if there were no track procedure. Always false on this platform. */
  KIVBoolean (*DefaultTrack)(KIVEntryRef entry, KIVTrackerRef tracker);
  /* Acts as the DefaultNotify of the item that shows the list: passes the notification on to the
   * dialog. It never calls the item's own procedure. */
  void (*DefaultNotify)(KIVEntryRef entry, KIVNotifierRef notifier);
  /* Notifies the entry. No effect on this platform. */
  void (*SendNotify)(KIVEntryRef entry, const char* notifierType);
  /* The entry's place in its list, counted from 0. A removed or null entry gives 0 too, as the
   * first does; GetList tells them apart. */
  int32_t (*GetIndex)(KIVEntryRef entry);
  /* The list that holds the entry; null for a removed or null entry. */
  KIVListRef (*GetList)(KIVEntryRef entry);
  /* Stores an ID of the client's choice. */
  void (*SetID)(KIVEntryRef entry, int32_t id);
  /* The stored ID, or the index while none is stored. */
  int32_t (*GetID)(KIVEntryRef entry);
  /* Stores a pointer for the client's use. The client keeps owning it. */
  void (*SetUserData)(KIVEntryRef entry, void* data);
  /* The client's pointer, or null. */
  void* (*GetUserData)(KIVEntryRef entry);
  /* Selects the entry and scrolls it into view, or deselects it. Notifies nobody. */
  void (*Select)(KIVEntryRef entry, KIVBoolean select);
  /* Whether the entry is selected. */
  KIVBoolean (*IsSelected)(KIVEntryRef entry);
  /* Scrolls the entry into view. */
  void (*MakeInBounds)(KIVEntryRef entry);
  /* Whether the entry is scrolled into view. Tells nothing about a popup on this platform. */
  KIVBoolean (*IsInBounds)(KIVEntryRef entry);
  /* Chooses whether the user can pick the entry. On this platform only a list box enforces it. */
  void (*Enable)(KIVEntryRef entry, KIVBoolean enable);
  /* What Enable was last told, at first true. Always true in a text edit popup. */
  KIVBoolean (*IsEnabled)(KIVEntryRef entry);
  /* Makes the entry the active one; on this platform, selects or deselects it. */
  void (*Activate)(KIVEntryRef entry, KIVBoolean activate);
  /* Whether the entry is the active one; on this platform, whether it is selected. */
  KIVBoolean (*IsActive)(KIVEntryRef entry);
  /* Sets or clears the check mark. No effect on this platform. */
  void (*Check)(KIVEntryRef entry, KIVBoolean check);
  /* Whether the entry has a check mark. Always false on this platform. */
  KIVBoolean (*IsChecked)(KIVEntryRef entry);
  /* Turns the entry into a dividing line, or back. No effect on this platform. */
  void (*MakeSeparator)(KIVEntryRef entry, KIVBoolean separator);
  /* Whether the entry is a dividing line. Always false on this platform. */
  KIVBoolean (*IsSeparator)(KIVEntryRef entry);
  /* Gives the entry's rectangle in its own coordinates. Always zeros on this platform. */
  void (*GetLocalRect)(KIVEntryRef entry, KIVRect* rect);
  /* Gives the entry's rectangle in its list. Always zeros on this platform. */
  void (*GetBoundsRect)(KIVEntryRef entry, KIVRect* rect);
  /* Converts the point in place. No effect on this platform. */
  void (*LocalToScreenPoint)(KIVEntryRef entry, KIVPoint* point);
  /* Converts the point in place. No effect on this platform. */
  void (*ScreenToLocalPoint)(KIVEntryRef entry, KIVPoint* point);
  /* Converts the rectangle in place. No effect on this platform. */
  void (*LocalToScreenRect)(KIVEntryRef entry, KIVRect* rect);
  /* Converts the rectangle in place. No effect on this platform. */
  void (*ScreenToLocalRect)(KIVEntryRef entry, KIVRect* rect);
  /* Marks the entry for redrawing. No effect on this platform. */
  void (*Invalidate)(KIVEntryRef entry);
  /* Marks a part for redrawing. No effect on this platform. */
  void (*InvalidateRect)(KIVEntryRef entry, const KIVRect* rect);
  /* Redraws now. No effect on this platform. */
  void (*Update)(KIVEntryRef entry);
  /* Sets the picture from an icon resource. The name may be null. No effect on this platform. */
  void (*SetPictureID)(KIVEntryRef entry, int32_t id, const char* name);
  /* The resource of the picture. Either output may be null. Always 0 and null on this platform. */
  void (*GetPictureID)(KIVEntryRef entry, int32_t* id, const char** name);
  /* Sets the selected picture from an icon resource. The name may be null. No effect on this
   * platform. */
  void (*SetSelectedPictureID)(KIVEntryRef entry, int32_t id, const char* name);
  /* The resource of the selected picture. Either output may be null. Always 0 and null on this
   * platform. */
  void (*GetSelectedPictureID)(KIVEntryRef entry, int32_t* id, const char** name);
  /* Sets the disabled picture from an icon resource. The name may be null. No effect on this
   * platform. */
  void (*SetDisabledPictureID)(KIVEntryRef entry, int32_t id, const char* name);
  /* The resource of the disabled picture. Either output may be null. Always 0 and null on this
   * platform. */
  void (*GetDisabledPictureID)(KIVEntryRef entry, int32_t* id, const char** name);
  /* Sets the picture from an icon; null removes it. No effect on this platform. */
  void (*SetPicture)(KIVEntryRef entry, KIVIconRef icon);
  /* The icon of the picture. Always null on this platform. */
  KIVIconRef (*GetPicture)(KIVEntryRef entry);
  /* Sets the selected picture from an icon; null removes it. No effect on this platform. */
  void (*SetSelectedPicture)(KIVEntryRef entry, KIVIconRef icon);
  /* The icon of the selected picture. Always null on this platform. */
  KIVIconRef (*GetSelectedPicture)(KIVEntryRef entry);
  /* Sets the disabled picture from an icon; null removes it. No effect on this platform. */
  void (*SetDisabledPicture)(KIVEntryRef entry, KIVIconRef icon);
  /* The icon of the disabled picture. Always null on this platform. */
  KIVIconRef (*GetDisabledPicture)(KIVEntryRef entry);
  /* Sets the text from Latin-1 text. A keyed text ("$$$/path=default") is localised for the plug-in
   * of the list's dialog, as the Dialog suite's SetText says. */
  void (*SetText)(KIVEntryRef entry, const char* text);
  /* Sets the text from UTF-16 text. */
  void (*SetTextW)(KIVEntryRef entry, const uint16_t* text);
  /* Copies the low byte of at most `size` units. A text that fills the buffer gets no
   * terminator. */
  void (*GetText)(KIVEntryRef entry, char* buffer, int32_t size);
  /* Copies at most `size` units. A text that fills the buffer gets no terminator. */
  void (*GetTextW)(KIVEntryRef entry, uint16_t* buffer, int32_t size);
  /* The length of the text in UTF-16 units, without a terminator. */
  int32_t (*GetTextLength)(KIVEntryRef entry);
  /* The same as GetTextLength. */
  int32_t (*GetTextLengthW)(KIVEntryRef entry);
  /* Calls `timerProc` from the main loop every `delay` milliseconds until it answers false, an
   * action in `abortMask` occurs or the object is destroyed. Either procedure may be null. The
   * options are ignored. */
  KIVTimerID (*CreateTimer)(KIVEntryRef entry, uint32_t delay, uint32_t abortMask,
                            KIVEntryTimerProc timerProc, KIVEntryTimerAbortProc abortProc,
                            int32_t options);
  /* Removes the timer and calls its abort procedure with kKIVAction_None. An unknown ID is
   * ignored. */
  void (*AbortTimer)(KIVEntryRef entry, KIVTimerID timer);
  /* Always 0. */
  int32_t (*GetHelpID_DEPRECATED)(KIVEntryRef entry);
  /* Does nothing. */
  void (*SetHelpID_DEPRECATED)(KIVEntryRef entry, int32_t id);
  /* Does nothing. */
  void (*Help_DEPRECATED)(KIVEntryRef entry);
  /* Sets the style of the check mark. No effect on this platform. */
  void (*SetCheckGlyph)(KIVEntryRef entry, KIVStandardCheckGlyphID glyph);
  /* The style of the check mark. Always kKIVCheckGlyph_None on this platform. */
  KIVStandardCheckGlyphID (*GetCheckGlyph)(KIVEntryRef entry);
  /* Does nothing. */
  void (*SetScript)(KIVEntryRef entry, KIVScript script);
  /* Always -1. */
  KIVScript (*GetScript)(KIVEntryRef entry);
} KIVEntrySuite6;

#endif
