/* The type names by which a notifier says what happened. */
#ifndef KIV_NOTIFIER_TYPES_H
#define KIV_NOTIFIER_TYPES_H

#include "kiv/KIVTypes.h"

/* The user clicked a button, committed a value or changed a selection. */
#define kKIVNotifier_UserChanged "KIV User Changed Notifier"
/* The user is still typing, dragging or holding a button down. */
#define kKIVNotifier_IntermediateChanged "KIV Intermediate Changed Notifier"
/* Escape or the close box, outside a modal run, of a dialog with neither a cancel nor a default
 * item; the notifier has no item. */
#define kKIVNotifier_CloseHit "KIV Close Hit Notifier"

/* Windows on this platform send none of the following. */

/* Dialogs */
#define kKIVNotifier_BoundsChanged "KIV Bounds Changed Notifier"
#define kKIVNotifier_ZoomHit "KIV Zoom Hit Notifier"
#define kKIVNotifier_Cycle "KIV Cycle Notifier"
#define kKIVNotifier_Expand "KIV Expand Notifier"
#define kKIVNotifier_Collapse "KIV Collapse Notifier"
#define kKIVNotifier_ActivateWindow "KIV Activate Window Notifier"
#define kKIVNotifier_DeactivateWindow "KIV Deactivate Window Notifier"
#define kKIVNotifier_WindowMovedByDrag "KIV Window Moved By Drag"

/* Item groups and hierarchy lists */
#define kKIVNotifier_ShowGroup "KIV Show Group Notifier"
#define kKIVNotifier_HideGroup "KIV Hide Group Notifier"
#define kKIVNotifier_EntryTextChanged "KIV Entry Text Changed Notifier"
#define kKIVNotifier_ListItemExpand "KIV List Item Expand Notifier"
#define kKIVNotifier_ListItemCollapse "KIV List Item Collapse Notifier"
#define kKIVNotifier_ListItemDeleted "KIV List Item Deleted Notifier"

/* Text edits */
#define kKIVNotifier_NumberOutOfBounds "KIV Number Out Of Bounds Notifier"
#define kKIVNotifier_ContextMenuChanged "KIV Context Menu Changed Notifier"
#define kKIVNotifier_PreClipboardCut "KIV Pre Clipboard Cut Notifier"
#define kKIVNotifier_PostClipboardCut "KIV Post Clipboard Cut Notifier"
#define kKIVNotifier_PreClipboardCopy "KIV Pre Clipboard Copy Notifier"
#define kKIVNotifier_PostClipboardCopy "KIV Post Clipboard Copy Notifier"
#define kKIVNotifier_PreClipboardPaste "KIV Pre Clipboard Paste Notifier"
#define kKIVNotifier_PostClipboardPaste "KIV Post Clipboard Paste Notifier"
#define kKIVNotifier_PreClipboardClear "KIV Pre Clipboard Clear Notifier"
#define kKIVNotifier_PostClipboardClear "KIV Post Clipboard Clear Notifier"
#define kKIVNotifier_PreClipboardUndo "KIV Pre Clipboard Undo Notifier"
#define kKIVNotifier_PostClipboardUndo "KIV Post Clipboard Undo Notifier"
#define kKIVNotifier_PreClipboardRedo "KIV Pre Clipboard Redo Notifier"
#define kKIVNotifier_PostClipboardRedo "KIV Post Clipboard Redo Notifier"
#define kKIVNotifier_PreSelectionChange "KIV Pre Selection Change Notification"
#define kKIVNotifier_TextSelectionChange "KIV Text Selection Change Notification"

#endif
