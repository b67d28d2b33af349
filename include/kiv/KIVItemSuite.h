/* Works on one item of a dialog. A procedure that does not apply to the item's type does
 * nothing and gives 0, false or null. Lengths are in points, whatever units a field shows. A
 * procedure fails when a reference is null, destroyed or of another kind, or when a pointer is
 * null that it does not say may be. It then changes nothing and gives 0, false or null unless
 * it says otherwise; one with an error code gives 'Parm'. */
#ifndef KIV_ITEM_SUITE_H
#define KIV_ITEM_SUITE_H

#include "kiv/KIVDialogTypes.h"

#define kKIVItemSuite "KIV Item Suite"
#define kKIVItemSuiteVersion 10

typedef struct KIVItemSuite10 {
  /* Makes an item of a kKIVItemType_ type, which the dialog owns. The bounds are in window
   * coordinates. Null for an unknown type. On this platform `initProc` is never called. */
  KIVItemRef (*Create)(KIVDialogRef dialog, int32_t id, const char* itemType, const KIVRect* bounds,
                       KIVItemInitProc initProc, void* userData, int32_t options);
  /* Destroys the item and the items inside it. Allowed from any callback. */
  void (*Destroy)(KIVItemRef item);
  /* Replaces the drawing of the item. No effect on this platform. */
  void (*SetDrawProc)(KIVItemRef item, KIVItemDrawProc proc);
  /* The draw procedure. Always null on this platform. */
  KIVItemDrawProc (*GetDrawProc)(KIVItemRef item);
  /* Draws as if there were no draw procedure. No effect on this platform. */
  void (*DefaultDraw)(KIVItemRef item, KIVDrawerRef drawer);
  /* Replaces the tracking of the item. No effect on this platform. */
  void (*SetTrackProc)(KIVItemRef item, KIVItemTrackProc proc);
  /* The track procedure. Always null on this platform. */
  KIVItemTrackProc (*GetTrackProc)(KIVItemRef item);
  /* Tracks as if there were no track procedure. Always false on this platform. */
  KIVBoolean (*DefaultTrack)(KIVItemRef item, KIVTrackerRef tracker);
  /* Chooses the actions that reach the track procedure. No effect on this platform. */
  void (*SetMask)(KIVItemRef item, uint32_t actionMask);
  /* The actions that reach the track procedure. Always 0 on this platform. */
  uint32_t (*GetMask)(KIVItemRef item);
  /* Sets what hears the item's notifications, and a container's children's, in place of the
   * dialog; null removes it. A text field's procedure hears only Intermediate Changed: its commit
   * goes to the nearest container with a procedure, or else to the dialog. A slider commits when
   * the mouse button is released, never on its keys. Pressing a check box, radio button or picture
   * button sends Intermediate Changed to the dialog alone. A list box's procedure and its list's
   * run in either order. A table's procedure, like a list box's, hears User Changed when a click
   * or a key makes a new selection. */
  void (*SetNotifyProc)(KIVItemRef item, KIVItemNotifyProc proc);
  /* The notify procedure, or null. */
  KIVItemNotifyProc (*GetNotifyProc)(KIVItemRef item);
  /* Passes the notification on to the dialog, past the procedures of the item's containers. */
  void (*DefaultNotify)(KIVItemRef item, KIVNotifierRef notifier);
  /* Notifies the item. No effect on this platform. */
  void (*SendNotify)(KIVItemRef item, const char* notifierType);
  /* Stores a pointer for the notify procedure's use. The client keeps owning it. */
  void (*SetNotifierData)(KIVItemRef item, void* data);
  /* The pointer last stored with SetNotifierData. */
  void* (*GetNotifierData)(KIVItemRef item);
  /* Sets what is called when the item is destroyed; null removes it. */
  void (*SetDestroyProc)(KIVItemRef item, KIVItemDestroyProc proc);
  /* The destroy procedure, or null. */
  KIVItemDestroyProc (*GetDestroyProc)(KIVItemRef item);
  /* Calls `timerProc` from the main loop every `delay` milliseconds until it answers false, an
   * action in `abortMask` occurs or the object is destroyed. Either procedure may be null. The
   * options are ignored. */
  KIVTimerID (*CreateTimer)(KIVItemRef item, uint32_t delay, uint32_t abortMask,
                            KIVItemTimerProc timerProc, KIVItemTimerAbortProc abortProc,
                            int32_t options);
  /* Removes the timer and calls its abort procedure with kKIVAction_None. An unknown ID is
   * ignored. */
  void (*AbortTimer)(KIVItemRef item, KIVTimerID timer);
  /* Stores a pointer for the client's use. The client keeps owning it. */
  void (*SetUserData)(KIVItemRef item, void* data);
  /* The client's pointer, or null. */
  void* (*GetUserData)(KIVItemRef item);
  /* The ID given at creation; 0 for kKIVItemID_Unique and kKIVItemID_UniqueNegative. */
  int32_t (*GetID)(KIVItemRef item);
  /* The dialog that holds the item. */
  KIVDialogRef (*GetDialog)(KIVItemRef item);
  /* The item's GtkWidget, which the item owns. */
  void* (*GetWindowRef)(KIVItemRef item);
  /* The list of a list box or popup, which lasts as long as the item; else null. A
   * kKIVItemType_SpinEditPopup has none. */
  KIVListRef (*GetList)(KIVItemRef item);
  /* A part of a composite item. Always null on this platform. */
  KIVItemRef (*GetChildItem)(KIVItemRef item, int32_t id);
  /* Gives the item an owner other than its dialog's. No effect on this platform. */
  void (*SetPluginRef)(KIVItemRef item, WRPlugin* plugin);
  /* The plug-in that owns the item. */
  WRPlugin* (*GetPluginRef)(KIVItemRef item);
  /* Changes the type name. No effect on this platform. */
  void (*SetItemType)(KIVItemRef item, const char* itemType);
  /* The kKIVItemType_ name, which the library owns. */
  const char* (*GetItemType)(KIVItemRef item);
  /* Sets the style, whose meaning depends on the type; see kKIVListStyle_MultiSelect. */
  void (*SetItemStyle)(KIVItemRef item, int32_t style);
  /* The style. On this platform only list boxes report one. */
  int32_t (*GetItemStyle)(KIVItemRef item);
  /* Shows or hides the item. */
  void (*Show)(KIVItemRef item, KIVBoolean show);
  /* Whether the item is shown. */
  KIVBoolean (*IsVisible)(KIVItemRef item);
  /* Enables or disables the item. */
  void (*Enable)(KIVItemRef item, KIVBoolean enable);
  /* Whether the item is enabled. */
  KIVBoolean (*IsEnabled)(KIVItemRef item);
  /* Gives the item the keyboard focus, or takes it away. Showing a window focuses the first item
   * of its focus order, at first the first item made that can take the focus, so call this once
   * it is shown (from a timer that the init procedure starts), or start the focus order with the
   * item (SetFirstFocus), which Tab then follows. */
  void (*Activate)(KIVItemRef item, KIVBoolean activate);
  /* Whether the item has the focus. Always false on this platform. */
  KIVBoolean (*IsActive)(KIVItemRef item);
  /* False puts a check box into its mixed state; true brings its value back. */
  void (*Known)(KIVItemRef item, KIVBoolean known);
  /* Whether a check box is not in its mixed state. */
  KIVBoolean (*IsKnown)(KIVItemRef item);
  /* Sets the bounds, given relative to the item's present top-left corner. */
  void (*SetLocalRect)(KIVItemRef item, const KIVRect* rect);
  /* Gives 0, 0, width, height. */
  void (*GetLocalRect)(KIVItemRef item, KIVRect* rect);
  /* Sets the bounds in window coordinates. */
  void (*SetBoundsRect)(KIVItemRef item, const KIVRect* rect);
  /* Gives the bounds in window coordinates. */
  void (*GetBoundsRect)(KIVItemRef item, KIVRect* rect);
  /* Gives the size that the item would like. Always 0, 0 on this platform. */
  void (*GetBestSize)(KIVItemRef item, KIVPoint* size);
  /* Moves the top-left corner, in window coordinates. */
  void (*Move)(KIVItemRef item, int32_t h, int32_t v);
  /* Resizes the item. No effect on this platform. Use SetBoundsRect. */
  void (*Size)(KIVItemRef item, int32_t width, int32_t height);
  /* Converts the point in place. */
  void (*LocalToScreenPoint)(KIVItemRef item, KIVPoint* point);
  /* Converts the point in place. */
  void (*ScreenToLocalPoint)(KIVItemRef item, KIVPoint* point);
  /* Converts the rectangle in place. */
  void (*LocalToScreenRect)(KIVItemRef item, KIVRect* rect);
  /* Converts the rectangle in place. */
  void (*ScreenToLocalRect)(KIVItemRef item, KIVRect* rect);
  /* Marks the item for redrawing. No effect on this platform. */
  void (*Invalidate)(KIVItemRef item);
  /* Marks a part for redrawing. No effect on this platform. */
  void (*InvalidateRect)(KIVItemRef item, const KIVRect* rect);
  /* Redraws now. On this platform it acts only on items that show pictures. */
  void (*Update)(KIVItemRef item);
  /* Sets the cursor and answers whether it was accepted; the name is ignored. Always false on
   * this platform. */
  KIVBoolean (*SetCursorID)(KIVItemRef item, WRPlugin* plugin, int32_t cursorID, const char* name);
  /* Gives the cursor, and null as its name. Any output may be null. Always null and 0 on this
   * platform. */
  void (*GetCursorID)(KIVItemRef item, WRPlugin** plugin, int32_t* cursorID, const char** name);
  /* Sets the picture from an icon resource. The name may be null. */
  void (*SetPictureID)(KIVItemRef item, int32_t id, const char* name);
  /* The resource of the picture. Either output may be null. Always 0 and null on this platform. */
  void (*GetPictureID)(KIVItemRef item, int32_t* id, const char** name);
  /* Sets the selected picture from an icon resource. The name may be null. */
  void (*SetSelectedPictureID)(KIVItemRef item, int32_t id, const char* name);
  /* The resource of the selected picture. Either output may be null. Always 0 and null on this
   * platform. */
  void (*GetSelectedPictureID)(KIVItemRef item, int32_t* id, const char** name);
  /* Sets the disabled picture from an icon resource. The name may be null. */
  void (*SetDisabledPictureID)(KIVItemRef item, int32_t id, const char* name);
  /* The resource of the disabled picture. Either output may be null. Always 0 and null on this
   * platform. */
  void (*GetDisabledPictureID)(KIVItemRef item, int32_t* id, const char** name);
  /* Sets the tool tip; the text may be null. No effect on this platform. */
  void (*SetTipString)(KIVItemRef item, const char* text);
  /* The same from UTF-16 text. */
  void (*SetTipStringW)(KIVItemRef item, const uint16_t* text);
  /* Copies at most `size` bytes of the tool tip. Writes nothing on this platform. */
  void (*GetTipString)(KIVItemRef item, char* buffer, int32_t size);
  /* The same in UTF-16 units. */
  void (*GetTipStringW)(KIVItemRef item, uint16_t* buffer, int32_t size);
  /* The length of the tool tip. Always 0 on this platform. */
  int32_t (*GetTipStringLength)(KIVItemRef item);
  /* The same as GetTipStringLength. */
  int32_t (*GetTipStringLengthW)(KIVItemRef item);
  /* Chooses whether the tool tip is shown. No effect on this platform. */
  void (*EnableTip)(KIVItemRef item, KIVBoolean enable);
  /* Whether the tool tip is shown. Always false on this platform. */
  KIVBoolean (*IsTipEnabled)(KIVItemRef item);
  /* Shows the tool tip now; the point may be null. No effect on this platform. */
  void (*ShowToolTip)(KIVItemRef item, const KIVPoint* where);
  /* Hides the tool tip. No effect on this platform. */
  void (*HideToolTip)(KIVItemRef item);
  /* Sets the font. An unknown code selects the default one. */
  void (*SetFont)(KIVItemRef item, KIVFont font);
  /* The code last set, at first kKIVFont_Default. */
  KIVFont (*GetFont)(KIVItemRef item);
  /* Sets the text from Latin-1 text. A text field's procedure hears the new text as Intermediate
   * Changed, and then the field notifies User Changed as its commit does. A static text notifies
   * that User Changed too, though its own procedure hears nothing. A button or a frame, and a text
   * equal to the one shown, notify nobody. On a numeric field an empty text means 0; a text that is
   * no number, or lies outside the limits, is refused: the number-error handler hears of it and the
   * value's text stays. A keyed text ("$$$/path=default") is localised for the dialog's plug-in,
   * as the Dialog suite's SetText says. */
  void (*SetText)(KIVItemRef item, const char* text);
  /* Sets the text from UTF-16 text, notifying as SetText does. A text with a lone surrogate is
   * refused whole and leaves the item empty. */
  void (*SetTextW)(KIVItemRef item, const uint16_t* text);
  /* Copies the low byte of at most `size` units. A text that fills the buffer gets no
   * terminator. */
  void (*GetText)(KIVItemRef item, char* buffer, int32_t size);
  /* Copies at most `size` units. A text that fills the buffer gets no terminator, and a buffer
   * that ends inside a surrogate pair gets its first half alone: pass GetTextLength + 1. */
  void (*GetTextW)(KIVItemRef item, uint16_t* buffer, int32_t size);
  /* The length of the text in UTF-16 units, without a terminator. */
  int32_t (*GetTextLength)(KIVItemRef item);
  /* The same as GetTextLength. */
  int32_t (*GetTextLengthW)(KIVItemRef item);
  /* Limits a one-line field to that many characters, whether typed or set by program: a longer
   * text is cut. 0 is no limit, though a one-line field holds at most 65,534 bytes of UTF-8. A
   * multi-line field keeps the number but has no limit. */
  void (*SetMaxTextLength)(KIVItemRef item, int32_t length);
  /* The limit last set, at first 0. */
  int32_t (*GetMaxTextLength)(KIVItemRef item);
  /* Selects the whole text. */
  void (*SelectAll)(KIVItemRef item);
  /* Selects the characters from `start` up to `end`; -1 is the end of the text. */
  void (*SetSelectionRange)(KIVItemRef item, int32_t start, int32_t end);
  /* Gives the selected range. */
  void (*GetSelectionRange)(KIVItemRef item, int32_t* start, int32_t* end);
  /* Aligns the text. */
  void (*SetJustify)(KIVItemRef item, KIVJustify justify);
  /* The alignment; kKIVJustify_Unknown on failure and for items without one. */
  KIVJustify (*GetJustify)(KIVItemRef item);
  /* Sets the units in which a text field shows and reads its number. The new text is read back,
   * which rounds the value to the new units at the field's precision. A code that names no units
   * (kKIVUnits_Count and above, the application codes included) means kKIVUnits_None. */
  void (*SetUnits)(KIVItemRef item, KIVUnits units);
  /* The units; kKIVUnits_Unknown on failure and for items without any. */
  KIVUnits (*GetUnits)(KIVItemRef item);
  /* Sets the largest number of digits after the decimal point; trailing zeros are not shown. The
   * text changes at its next rewrite. */
  void (*SetPrecision)(KIVItemRef item, int32_t digits);
  /* The largest number of digits after the decimal point. */
  int32_t (*GetPrecision)(KIVItemRef item);
  /* Turns a check box or radio button on or off. */
  void (*SetBooleanValue)(KIVItemRef item, KIVBoolean value);
  /* Whether a check box or radio button is on. */
  KIVBoolean (*GetBooleanValue)(KIVItemRef item);
  /* Sets the value of a numeric text field, slider or progress bar as an integer. */
  void (*SetIntValue)(KIVItemRef item, int32_t value);
  /* The value as an integer. Any call about its number, even this one, makes a text field numeric
   * for good. */
  int32_t (*GetIntValue)(KIVItemRef item);
  /* Sets the value of a numeric text field as a fixed-point number. */
  void (*SetFixedValue)(KIVItemRef item, KIVFixed value);
  /* The value as a fixed-point number. */
  KIVFixed (*GetFixedValue)(KIVItemRef item);
  /* Sets the value of a numeric text field as a float. */
  void (*SetFloatValue)(KIVItemRef item, float value);
  /* The value as a float. */
  float (*GetFloatValue)(KIVItemRef item);
  /* Sets the minimum of a numeric text field, slider or progress bar as an integer. */
  void (*SetMinIntValue)(KIVItemRef item, int32_t value);
  /* The minimum as an integer. */
  int32_t (*GetMinIntValue)(KIVItemRef item);
  /* Sets the minimum of a numeric text field, slider or progress bar as a fixed-point number. */
  void (*SetMinFixedValue)(KIVItemRef item, KIVFixed value);
  /* The minimum as a fixed-point number. */
  KIVFixed (*GetMinFixedValue)(KIVItemRef item);
  /* Sets the maximum of a numeric text field, slider or progress bar as an integer. */
  void (*SetMaxIntValue)(KIVItemRef item, int32_t value);
  /* The maximum as an integer. */
  int32_t (*GetMaxIntValue)(KIVItemRef item);
  /* Sets the minimum of a numeric text field, slider or progress bar as a float. */
  void (*SetMinFloatValue)(KIVItemRef item, float value);
  /* The minimum as a float. */
  float (*GetMinFloatValue)(KIVItemRef item);
  /* Sets the maximum of a numeric text field, slider or progress bar as a fixed-point number. */
  void (*SetMaxFixedValue)(KIVItemRef item, KIVFixed value);
  /* The maximum as a fixed-point number. */
  KIVFixed (*GetMaxFixedValue)(KIVItemRef item);
  /* Sets the maximum of a numeric text field, slider or progress bar as a float. */
  void (*SetMaxFloatValue)(KIVItemRef item, float value);
  /* The maximum as a float. */
  float (*GetMaxFloatValue)(KIVItemRef item);
  /* Sets the small step of a numeric field; 0 is the default for its units. */
  void (*SetSmallIncrement)(KIVItemRef item, float step);
  /* The small step. */
  float (*GetSmallIncrement)(KIVItemRef item);
  /* Sets the large step of a numeric field; 0 is the default for its units. */
  void (*SetLargeIncrement)(KIVItemRef item, float step);
  /* The large step. */
  float (*GetLargeIncrement)(KIVItemRef item);
  /* Chooses whether the user may type units. No effect on this platform. */
  void (*SetAllowUnits)(KIVItemRef item, KIVBoolean allow);
  /* Whether the user may type units. Always false on this platform, though fields always accept
   * them. */
  KIVBoolean (*GetAllowUnits)(KIVItemRef item);
  /* Chooses whether the user may type arithmetic. No effect on this platform. */
  void (*SetAllowMath)(KIVItemRef item, KIVBoolean allow);
  /* Whether the user may type arithmetic. Always false on this platform. */
  KIVBoolean (*GetAllowMath)(KIVItemRef item);
  /* Replaces the formatting of the value. No effect on this platform. */
  void (*SetFloatToTextProc)(KIVItemRef item, KIVItemFloatToTextProc proc);
  /* The formatting procedure. Always null on this platform. */
  KIVItemFloatToTextProc (*GetFloatToTextProc)(KIVItemRef item);
  /* Formats a value the item's own way, into at most `size` bytes. Always false on this
   * platform. */
  KIVBoolean (*DefaultFloatToText)(KIVItemRef item, float value, char* buffer, int32_t size);
  /* The same in UTF-16 units. */
  KIVBoolean (*DefaultFloatToTextW)(KIVItemRef item, float value, uint16_t* buffer, int32_t size);
  /* Replaces the parsing of typed text. No effect on this platform. */
  void (*SetTextToFloatProc)(KIVItemRef item, KIVItemTextToFloatProc proc);
  /* The parsing procedure. Always null on this platform. */
  KIVItemTextToFloatProc (*GetTextToFloatProc)(KIVItemRef item);
  /* Parses a text the item's own way. Always false on this platform. */
  KIVBoolean (*DefaultTextToFloat)(KIVItemRef item, const char* text, float* value);
  /* The same from UTF-16 text. */
  KIVBoolean (*DefaultTextToFloatW)(KIVItemRef item, const uint16_t* text, float* value);
  /* Chooses whether the units follow the value. No effect on this platform. */
  void (*ShowUnits)(KIVItemRef item, KIVBoolean show);
  /* Whether the units follow the value. Always false on this platform, though fields always show
   * them. */
  KIVBoolean (*GetShowUnits)(KIVItemRef item);
  /* Whether the last value typed was a percentage of the one before. Always false on this
   * platform. */
  KIVBoolean (*WasPercentageChange)(KIVItemRef item);
  /* The top level of a hierarchy list box, which lasts as long as the item; else null. */
  KIVHierarchyListRef (*GetHierarchyList)(KIVItemRef item);
  /* Puts an item into this item group. No effect on this platform. Use the Dialog suite's
   * CreateNestedItem. */
  void (*AddItem)(KIVItemRef item, KIVItemRef member);
  /* Takes an item out of this item group. No effect on this platform. */
  void (*RemoveItem)(KIVItemRef item, KIVItemRef member);
  /* Sets the picture from an icon; null removes it. No effect on this platform. */
  void (*SetPicture)(KIVItemRef item, KIVIconRef icon);
  /* The icon of the picture. Always null on this platform. */
  KIVIconRef (*GetPicture)(KIVItemRef item);
  /* Sets the selected picture from an icon; null removes it. No effect on this platform. */
  void (*SetSelectedPicture)(KIVItemRef item, KIVIconRef icon);
  /* The icon of the selected picture. Always null on this platform. */
  KIVIconRef (*GetSelectedPicture)(KIVItemRef item);
  /* Sets the disabled picture from an icon; null removes it. No effect on this platform. */
  void (*SetDisabledPicture)(KIVItemRef item, KIVIconRef icon);
  /* The icon of the disabled picture. Always null on this platform. */
  KIVIconRef (*GetDisabledPicture)(KIVItemRef item);
  /* Attaches a dialog that pops up from the item; the dialog may be null. No effect on this
   * platform. */
  void (*SetPopupDialog)(KIVItemRef item, int32_t popupItemID, KIVDialogRef dialog);
  /* The attached dialog. Always null on this platform. */
  KIVDialogRef (*GetPopupDialog)(KIVItemRef item);
  /* Sets the text colour from a colour index. No effect on this platform. */
  void (*SetForeColor)(KIVItemRef item, KIVColor color);
  /* The text colour; kKIVColor_Default on failure. On this platform that is the answer of all but
   * static texts, which give 255. */
  KIVColor (*GetForeColor)(KIVItemRef item);
  /* Sets the background colour from a colour index. No effect on this platform. */
  void (*SetBackColor)(KIVItemRef item, KIVColor color);
  /* The background colour; kKIVColor_Default on failure. On this platform that is the answer of all
   * but static texts, which give 255. */
  KIVColor (*GetBackColor)(KIVItemRef item);
  /* Sets the roll-over picture from an icon resource. The name may be null. This platform loads it
   * but does not show it under the pointer. */
  void (*SetRolloverPictureID)(KIVItemRef item, int32_t id, const char* name);
  /* The resource of the roll-over picture. Either output may be null. Always 0 and null on this
   * platform. */
  void (*GetRolloverPictureID)(KIVItemRef item, int32_t* id, const char** name);
  /* Sets the roll-over picture from an icon; null removes it. No effect on this platform. */
  void (*SetRolloverPicture)(KIVItemRef item, KIVIconRef icon);
  /* The icon of the roll-over picture. Always null on this platform. */
  KIVIconRef (*GetRolloverPicture)(KIVItemRef item);
  /* Chooses whether the item reacts to the pointer moving over it. No effect on this platform. */
  void (*SetHasRollOverProperty)(KIVItemRef item, KIVBoolean has);
  /* Whether the item reacts to roll-over. Always false on this platform. */
  KIVBoolean (*GetHasRollOverProperty)(KIVItemRef item);
  /* Puts the item into or out of its roll-over state. No effect on this platform. */
  void (*SetInRollOverState)(KIVItemRef item, KIVBoolean rollOver);
  /* Whether the item is in its roll-over state. Always false on this platform. */
  KIVBoolean (*IsInRollOverState)(KIVItemRef item);
  /* Exempts the item from the host's forcing of the Roman font. No effect on this platform. */
  void (*IgnoreForceRoman)(KIVItemRef item, KIVBoolean ignore);
  /* Chooses whether the item takes the keyboard focus. No effect on this platform. */
  void (*SetWantsFocus)(KIVItemRef item, KIVBoolean wants);
  /* Whether the item takes the keyboard focus. Always false on this platform. */
  KIVBoolean (*GetWantsFocus)(KIVItemRef item);
  /* Makes `next`, which may be null, follow this item; 'PARM' for the item itself. Call it
   * between the Dialog suite's BeginAdjustingFocusOrder and DoneAdjustingFocusOrder, which makes
   * the order the one that Tab follows. */
  WRErr (*SetNextFocus)(KIVItemRef item, KIVItemRef next);
  /* Makes this item the first of the order being built. An order of this item alone keeps Tab on
   * it: to choose only where the focus starts, call Activate once the window is shown. */
  WRErr (*SetFirstFocus)(KIVItemRef item);
  /* Moves this item right after `prior` in the focus order, or to the front for null. An order
   * that nobody set starts as the order of making, each container before its items; from then on
   * Tab and Shift+Tab follow the focus order, as after the Dialog suite's DoneAdjustingFocusOrder,
   * instead of GTK's. */
  WRErr (*MoveFocusItem)(KIVItemRef item, KIVItemRef prior);
  /* Makes a text item read from left to right. No effect on this platform. */
  void (*ForceLTR)(KIVItemRef item, KIVBoolean force);
} KIVItemSuite10;

#endif
