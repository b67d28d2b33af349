/* Works on a whole dialog. On this platform dialogs are made with the ZEL Conversion suite. A
 * procedure fails when a reference is null, destroyed or of another kind, or when a pointer is
 * null that it does not say may be. It then changes nothing and gives 0, false or null unless
 * it says otherwise; one with an error code gives 'Parm'. */
#ifndef KIV_DIALOG_SUITE_H
#define KIV_DIALOG_SUITE_H

#include "kiv/KIVDialogTypes.h"

#define kKIVDialogSuite "KIV Dialog Suite"
#define kKIVDialogSuiteVersion 9

typedef struct KIVDialogSuite9 {
  /* Makes a dialog without the toolkit. Always null on this platform. */
  KIVDialogRef (*Create)(WRPlugin* plugin, const char* name, int32_t id, KIVDialogStyle style,
                         KIVDialogInitProc initProc, void* userData, int32_t options);
  /* Makes such a dialog, runs it and gives the modal result. Always 0 on this platform. */
  int32_t (*Modal)(WRPlugin* plugin, const char* name, int32_t id, KIVDialogStyle style,
                   KIVDialogInitProc initProc, void* userData, int32_t options);
  /* The same for a popup; the options are ignored. Always 0 on this platform. */
  int32_t (*PopupModal)(WRPlugin* plugin, const char* name, int32_t id, KIVDialogInitProc initProc,
                        void* userData, int32_t options);
  /* Shows the dialog until its run is ended, hides it and gives the modal result. A dialog of a
   * style that is not modal returns at once. */
  int32_t (*DisplayAsModal)(KIVDialogRef dialog);
  /* Destroys the dialog and its items, the dialog's destroy procedure first. Allowed from any
   * callback. */
  void (*Destroy)(KIVDialogRef dialog);
  /* Replaces the drawing of the dialog. No effect on this platform. */
  void (*SetDrawProc)(KIVDialogRef dialog, KIVDialogDrawProc proc);
  /* The draw procedure. Always null on this platform. */
  KIVDialogDrawProc (*GetDrawProc)(KIVDialogRef dialog);
  /* Draws as if there were no draw procedure. No effect on this platform. */
  void (*DefaultDraw)(KIVDialogRef dialog, KIVDrawerRef drawer);
  /* Replaces the tracking of the dialog. No effect on this platform. */
  void (*SetTrackProc)(KIVDialogRef dialog, KIVDialogTrackProc proc);
  /* The track procedure. Always null on this platform. */
  KIVDialogTrackProc (*GetTrackProc)(KIVDialogRef dialog);
  /* Tracks as if there were no track procedure. Always false on this platform. */
  KIVBoolean (*DefaultTrack)(KIVDialogRef dialog, KIVTrackerRef tracker);
  /* Chooses the actions that reach the track procedure. No effect on this platform. */
  void (*SetMask)(KIVDialogRef dialog, uint32_t actionMask);
  /* The actions that reach the track procedure. Always 0 on this platform. */
  uint32_t (*GetMask)(KIVDialogRef dialog);
  /* Sets what hears the notifications that items leave unhandled; null removes it. With a
   * procedure, OK and Cancel end a modal run only through DefaultNotify or EndModal. */
  void (*SetNotifyProc)(KIVDialogRef dialog, KIVDialogNotifyProc proc);
  /* The notify procedure, or null. */
  KIVDialogNotifyProc (*GetNotifyProc)(KIVDialogRef dialog);
  /* Ends the modal run when the notification is from the OK or the cancel item, or is the close
   * request of a dialog that has neither, as the cancel item would. */
  void (*DefaultNotify)(KIVDialogRef dialog, KIVNotifierRef notifier);
  /* Notifies the dialog. On this platform only kKIVNotifier_CloseHit acts, like a click on the
   * cancel item. */
  void (*SendNotify)(KIVDialogRef dialog, const char* notifierType);
  /* Stores a pointer for the notify procedure's use. The client keeps owning it. */
  void (*SetNotifierData)(KIVDialogRef dialog, void* data);
  /* The pointer last stored with SetNotifierData. */
  void* (*GetNotifierData)(KIVDialogRef dialog);
  /* Sets what is called when the dialog is destroyed; null removes it. */
  void (*SetDestroyProc)(KIVDialogRef dialog, KIVDialogDestroyProc proc);
  /* The destroy procedure, or null. */
  KIVDialogDestroyProc (*GetDestroyProc)(KIVDialogRef dialog);
  /* Calls `timerProc` from the main loop every `delay` milliseconds until it answers false, an
   * action in `abortMask` occurs or the object is destroyed. Either procedure may be null. The
   * options are ignored. */
  KIVTimerID (*CreateTimer)(KIVDialogRef dialog, uint32_t delay, uint32_t abortMask,
                            KIVDialogTimerProc timerProc, KIVDialogTimerAbortProc abortProc,
                            int32_t options);
  /* Removes the timer and calls its abort procedure with kKIVAction_None. An unknown ID is
   * ignored. */
  void (*AbortTimer)(KIVDialogRef dialog, KIVTimerID timer);
  /* Stores a pointer for the client's use. The client keeps owning it. */
  void (*SetUserData)(KIVDialogRef dialog, void* data);
  /* The client's pointer, or null. */
  void* (*GetUserData)(KIVDialogRef dialog);
  /* The name, which the library owns. Always empty on this platform. */
  const char* (*GetDialogName)(KIVDialogRef dialog);
  /* The resource ID. Always 0 on this platform. */
  int32_t (*GetID)(KIVDialogRef dialog);
  /* The plug-in that made the dialog; null when it was made for none. */
  WRPlugin* (*GetPluginRef)(KIVDialogRef dialog);
  /* The dialog's GtkWindow, which the dialog owns. */
  void* (*GetWindowRef)(KIVDialogRef dialog);
  /* Stores the style; the window does not change. */
  void (*SetDialogStyle)(KIVDialogRef dialog, KIVDialogStyle style);
  /* The stored style; kKIVDialogStyle_Unknown on failure. */
  KIVDialogStyle (*GetDialogStyle)(KIVDialogRef dialog);
  /* Shows or hides the dialog. Showing one of a modal style returns only when it is hidden
   * again. */
  void (*Show)(KIVDialogRef dialog, KIVBoolean show);
  /* Whether the dialog is shown. */
  KIVBoolean (*IsVisible)(KIVDialogRef dialog);
  /* Enables or disables the dialog. No effect on this platform. */
  void (*Enable)(KIVDialogRef dialog, KIVBoolean enable);
  /* Whether the dialog is enabled. Always false on this platform. */
  KIVBoolean (*IsEnabled)(KIVDialogRef dialog);
  /* Activates or deactivates the dialog. No effect on this platform. */
  void (*Activate)(KIVDialogRef dialog, KIVBoolean activate);
  /* Whether the dialog is the active one. Always false on this platform. */
  KIVBoolean (*IsActive)(KIVDialogRef dialog);
  /* Sets the content rectangle, given relative to its present top-left corner. */
  void (*SetLocalRect)(KIVDialogRef dialog, const KIVRect* rect);
  /* Gives 0, 0, width, height. */
  void (*GetLocalRect)(KIVDialogRef dialog, KIVRect* rect);
  /* Sets the content rectangle in screen coordinates. */
  void (*SetBoundsRect)(KIVDialogRef dialog, const KIVRect* rect);
  /* Gives the content rectangle in screen coordinates. */
  void (*GetBoundsRect)(KIVDialogRef dialog, KIVRect* rect);
  /* Moves the top-left corner. No effect on this platform. */
  void (*Move)(KIVDialogRef dialog, int32_t h, int32_t v);
  /* Resizes the content, keeping its top-left corner. Until the dialog is shown or given a place
     of its own, it keeps its centre instead, on its parent window or, where KIV centred it there,
     on the screen, and stays on the screen as far as its size lets it. */
  void (*Size)(KIVDialogRef dialog, int32_t width, int32_t height);
  /* Converts the point in place. */
  void (*LocalToScreenPoint)(KIVDialogRef dialog, KIVPoint* point);
  /* Converts the point in place. */
  void (*ScreenToLocalPoint)(KIVDialogRef dialog, KIVPoint* point);
  /* Converts the rectangle in place. No effect on this platform. */
  void (*LocalToScreenRect)(KIVDialogRef dialog, KIVRect* rect);
  /* Converts the rectangle in place. No effect on this platform. */
  void (*ScreenToLocalRect)(KIVDialogRef dialog, KIVRect* rect);
  /* Marks the dialog for redrawing. No effect on this platform. */
  void (*Invalidate)(KIVDialogRef dialog);
  /* Marks a part for redrawing. No effect on this platform. */
  void (*InvalidateRect)(KIVDialogRef dialog, const KIVRect* rect);
  /* Redraws now. Other pending events are handled too, so callbacks may run. */
  void (*Update)(KIVDialogRef dialog);
  /* Sets the cursor and answers whether it was accepted. True, but without effect, on this
   * platform. */
  KIVBoolean (*SetCursorID)(KIVDialogRef dialog, WRPlugin* plugin, int32_t cursorID);
  /* Gives the cursor; `plugin` may be null. Writes nothing on this platform. */
  void (*GetCursorID)(KIVDialogRef dialog, WRPlugin** plugin, int32_t* cursorID);
  /* Sets the dialog's font. No effect on this platform. */
  void (*SetFont)(KIVDialogRef dialog, KIVFont font);
  /* The dialog's font. Always kKIVFont_None on this platform. */
  KIVFont (*GetFont)(KIVDialogRef dialog);
  /* Sets the title from Latin-1 text. A keyed text ("$$$/path=default") becomes the localised
   * text for the dialog's plug-in, or else its default, taken from the host as UTF-16 where it
   * can; the text stays as written when the host has no keyed strings. SetTextW takes no keys. */
  void (*SetText)(KIVDialogRef dialog, const char* text);
  /* Sets the title from UTF-16 text. */
  void (*SetTextW)(KIVDialogRef dialog, const uint16_t* text);
  /* Copies the low byte of at most `size` units. A text that fills the buffer gets no
   * terminator. */
  void (*GetText)(KIVDialogRef dialog, char* buffer, int32_t size);
  /* Copies at most `size` units. A text that fills the buffer gets no terminator. */
  void (*GetTextW)(KIVDialogRef dialog, uint16_t* buffer, int32_t size);
  /* The length of the title in UTF-16 units, without a terminator. */
  int32_t (*GetTextLength)(KIVDialogRef dialog);
  /* The same as GetTextLength. */
  int32_t (*GetTextLengthW)(KIVDialogRef dialog);
  /* Sets the least width. On this platform it is only stored: the user can go below it. */
  void (*SetMinWidth)(KIVDialogRef dialog, int32_t width);
  /* The least width. */
  int32_t (*GetMinWidth)(KIVDialogRef dialog);
  /* Sets the least height. On this platform it is only stored: the user can go below it. */
  void (*SetMinHeight)(KIVDialogRef dialog, int32_t height);
  /* The least height. */
  int32_t (*GetMinHeight)(KIVDialogRef dialog);
  /* Sets the greatest width. No effect on this platform. */
  void (*SetMaxWidth)(KIVDialogRef dialog, int32_t width);
  /* The greatest width. Always 0 on this platform. */
  int32_t (*GetMaxWidth)(KIVDialogRef dialog);
  /* Sets the greatest height. No effect on this platform. */
  void (*SetMaxHeight)(KIVDialogRef dialog, int32_t height);
  /* The greatest height. Always 0 on this platform. */
  int32_t (*GetMaxHeight)(KIVDialogRef dialog);
  /* Sets the step in which the width is resized. No effect on this platform. */
  void (*SetHorizontalIncrement)(KIVDialogRef dialog, int32_t step);
  /* The step of the width. Always 0 on this platform. */
  int32_t (*GetHorizontalIncrement)(KIVDialogRef dialog);
  /* Sets the step in which the height is resized. No effect on this platform. */
  void (*SetVerticalIncrement)(KIVDialogRef dialog, int32_t step);
  /* The step of the height. Always 0 on this platform. */
  int32_t (*GetVerticalIncrement)(KIVDialogRef dialog);
  /* The item with that ID, nested ones included, or null. Of several, the least deeply nested. */
  KIVItemRef (*GetItem)(KIVDialogRef dialog, int32_t id);
  /* Makes an item of a kKIVItemType_ type, which the dialog owns. The bounds are in window
   * coordinates. Null for an unknown type. On this platform `initProc` is never called. */
  KIVItemRef (*CreateItem)(KIVDialogRef dialog, int32_t id, const char* itemType,
                           const KIVRect* bounds, KIVItemInitProc initProc, void* userData,
                           int32_t options);
  /* Destroys the item and the items inside it. Allowed from any callback. */
  void (*DestroyItem)(KIVDialogRef dialog, KIVItemRef item);
  /* The item after `item`, or the first for null. Always null on this platform. */
  KIVItemRef (*GetNextItem)(KIVDialogRef dialog, KIVItemRef item);
  /* The item before `item`, or the last for null. Always null on this platform. */
  KIVItemRef (*GetPreviousItem)(KIVDialogRef dialog, KIVItemRef item);
  /* Chooses the item that Return activates, which also becomes the OK item. Outside the init
   * procedure, create the item first. */
  void (*SetDefaultItemID)(KIVDialogRef dialog, int32_t id);
  /* The default item's ID, at first kKIVItemID_OK. */
  int32_t (*GetDefaultItemID)(KIVDialogRef dialog);
  /* Chooses the item that Escape and the close box activate; without it they activate the default
   * item, and without either they end the dialog with this ID and hide it. Outside the init
   * procedure, create the item first. */
  void (*SetCancelItemID)(KIVDialogRef dialog, int32_t id);
  /* The cancel item's ID, at first kKIVItemID_Cancel. */
  int32_t (*GetCancelItemID)(KIVDialogRef dialog);
  /* Ends the modal run with a result. On this platform it answers `cancelling`, not success. */
  KIVBoolean (*EndModal)(KIVDialogRef dialog, int32_t modalResult, KIVBoolean cancelling);
  /* Registers a custom item type; '!Unq' when the name is taken or begins with "KIV". Windows
   * on this platform never create such items. */
  WRErr (*RegisterItemType)(WRPlugin* plugin, const char* itemType);
  /* Removes the type and destroys its items; '!Fnd' when the plug-in has not registered it. */
  WRErr (*UnregisterItemType)(WRPlugin* plugin, const char* itemType);
  /* Gives each item the tip that its ID indexes in a string list. No effect on this platform. */
  void (*LoadToolTips)(KIVDialogRef dialog, int32_t stringListID);
  /* Does nothing. */
  void (*SetHelpID_DEPRECATED)(KIVDialogRef dialog, int32_t id);
  /* Always 0. */
  int32_t (*GetHelpID_DEPRECATED)(KIVDialogRef dialog);
  /* Does nothing. */
  void (*Help_DEPRECATED)(KIVDialogRef dialog);
  /* Whether a palette is collapsed. Always false on this platform. */
  KIVBoolean (*IsCollapsed)(KIVDialogRef dialog);
  /* Makes an item group from a plug-in's dialog resource. Always null on this platform. */
  KIVItemRef (*CreateGroupInDialog)(KIVDialogRef dialog, WRPlugin* plugin, const char* name,
                                    int32_t id, KIVItemInitProc initProc, void* userData,
                                    int32_t options);
  /* Does nothing. */
  void (*SetWindowRef)(KIVDialogRef dialog, struct _GtkWidget* window);
  /* Renames the dialog; the name may be null. No effect on this platform. */
  void (*SetDialogName)(KIVDialogRef dialog, const char* name);
  /* Whether the host has hidden all floating dialogs, this one among them. Always false on this
   * platform. */
  KIVBoolean (*IsDialogContextHidden)(KIVDialogRef dialog);
  /* Switches drawing on or off. No effect on this platform. */
  void (*SetUpdateEnabled)(KIVDialogRef dialog, KIVBoolean enabled);
  /* Whether drawing is on. Always true on this platform. */
  KIVBoolean (*IsUpdateEnabled)(KIVDialogRef dialog);
  /* Chooses whether the dialog is kept on the screen. No effect on this platform. */
  void (*SetForcedOnScreen)(KIVDialogRef dialog, KIVBoolean forced);
  /* Whether it is kept on the screen; true on failure, else false on this platform. */
  KIVBoolean (*IsForcedOnScreen)(KIVDialogRef dialog);
  /* Runs the dialog as a popup and gives the modal result. Always 0 on this platform. */
  int32_t (*DisplayAsPopupModal)(KIVDialogRef dialog);
  /* Moves an item in the tab order. '!IMP' on this platform. */
  WRErr (*DEPRECATED_AdjustItemTabOrder)(KIVDialogRef dialog, KIVItemRef item, int32_t position);
  /* Always null; see the ZEL Conversion suite. */
  KIVDialogRef (*CreateZELWindow_DEPRECATED)(WRPlugin* plugin, const char* name, int32_t id,
                                             KIVDialogStyle style, KIVDialogInitProc initProc,
                                             void* userData, int32_t options);
  /* CreateItem inside an item group or a frame; null for any other parent. The bounds are still
   * in window coordinates. */
  KIVItemRef (*CreateNestedItem)(KIVDialogRef dialog, KIVItemRef parent, int32_t id,
                                 const char* itemType, const KIVRect* bounds,
                                 KIVItemInitProc initProc, void* userData, int32_t options);
  /* Applies the order built with the Item suite's SetFirstFocus and SetNextFocus: it is then the
   * whole focus order, and items that the dialog makes later join its end. From then on Tab and
   * Shift+Tab go round that order, passing over items that are hidden, disabled or on a tab page
   * not shown, and never reach an item outside it; a field whose text is refused keeps the focus.
   * Before, and in a dialog whose order nobody set, they follow GTK's order: by the middles of the
   * items from the top, then from left to right. */
  WRErr (*DoneAdjustingFocusOrder)(KIVDialogRef dialog);
  /* Starts a new focus order. */
  WRErr (*BeginAdjustingFocusOrder)(KIVDialogRef dialog);
  /* Gives the first item of the focus order that is an item of the dialog, or null. */
  WRErr (*FirstItem)(KIVDialogRef dialog, KIVItemRef* item);
  /* Gives the last item of the focus order that is an item of the dialog, or null. */
  WRErr (*LastItem)(KIVDialogRef dialog, KIVItemRef* item);
} KIVDialogSuite9;

#endif
