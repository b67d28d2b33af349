/* What the toolkit suites share.
 *
 * Every procedure returns an error code and gives its results through out-arguments, which a failed
 * call leaves unwritten unless its comment says otherwise. A null pointer gives
 * kZELErr_BadArgument, except where it is called optional. Texts are zero-terminated UTF-16.
 *
 * A reference is its object's address. It is tested for null and nothing else: using one after its
 * object was destroyed, or one of the wrong kind, is undefined. A control's reference may be cast
 * to an item's or a visual object's, and a window's to a visual object's; UpCast does the same.
 * DownCast checks the kind, and writes null and gives kZELErr_BadCast if it is another.
 *
 * An item belongs to its parent and goes with it, unless it is destroyed first. Anything may be
 * destroyed from inside any event procedure. */
#ifndef KIV_ZEL_TYPES_H
#define KIV_ZEL_TYPES_H

#include "kiv/KIVTypes.h"

typedef int32_t ZELErr;
enum {
  kZELErr_None = 0,
  kZELErr_BadArgument = KIV_FOURCC('P', 'A', 'R', 'M'),
  kZELErr_Failed = KIV_FOURCC('?', 'E', 'r', 'r'), /* the toolkit could not do it */
  kZELErr_BadCast = KIV_FOURCC('c', 'a', 's', 't'),
  /* The text and its terminator do not fit. The buffer is left full and unterminated. */
  kZELErr_BufferTooSmall = KIV_FOURCC('s', 't', 'r', '<'),
  /* NotValidated: the focused item did not accept what the user typed, so nothing has changed. */
  kZELErr_EnableNotValidated = KIV_FOURCC('i', 'E', 'o', 'a'),
  kZELErr_EnableRefused = KIV_FOURCC('i', 'E', 'o', 'b'),
  kZELErr_FocusNotValidated = KIV_FOURCC('i', 'F', 'o', 'a'),
  kZELErr_FocusRefused = KIV_FOURCC('i', 'F', 'o', 'b'),
  kZELErr_VisibilityNotValidated = KIV_FOURCC('i', 'S', 'o', 'b'),
  kZELErr_VisibilityRefused = KIV_FOURCC('i', 'S', 'o', 'a')
};

typedef KIVRect WRZELRect;
typedef KIVPoint WRZELPoint;

typedef struct _Opaque_ZELVisualObject* ZELVisualObjectRef;
typedef struct _Opaque_ZELItem* ZELItemRef;
typedef struct _Opaque_ZELWindow* ZELWindowRef;
typedef struct _Opaque_ZELPane* ZELPaneRef;
typedef struct _Opaque_ZELCheckBox* ZELCheckBoxRef;
typedef struct _Opaque_ZELGroupBox* ZELGroupBoxRef;
typedef struct _Opaque_ZELHierarchyListBox* ZELHierarchyListBoxRef;
typedef struct _Opaque_ZELImage* ZELImageRef;
typedef struct _Opaque_ZELMultiColumnListView* ZELMultiColumnListViewRef;
typedef struct _Opaque_ZELPicturePushButton* ZELPicturePushButtonRef;
typedef struct _Opaque_ZELPictureStatic* ZELPictureStaticRef;
typedef struct _Opaque_ZELPopupList* ZELPopupListRef;
typedef struct _Opaque_ZELPushButton* ZELPushButtonRef;
typedef struct _Opaque_ZELRadioButton* ZELRadioButtonRef;
typedef struct _Opaque_ZELRadioButtonGroup* ZELRadioButtonGroupRef;
typedef struct _Opaque_ZELScrollingView* ZELScrollingViewRef;
typedef struct _Opaque_ZELSlider* ZELSliderRef;
typedef struct _Opaque_ZELTab* ZELTabRef;
typedef struct _Opaque_ZELTabGroup* ZELTabGroupRef;
typedef struct _Opaque_ZELTextControl* ZELTextControlRef;
typedef struct _Opaque_ZELTextEditPopup* ZELTextEditPopupRef;
typedef struct _Opaque_ZELEventInfo* ZELEventInfoRef;
typedef struct _Opaque_ZELID* ZELIDRef;
typedef struct _Opaque_ZELVersion* ZELVersionRef;

/* GetIDConstants takes this version and the size of its record, or gives kZELErr_BadArgument. The
 * IDs it hands out last as long as the library and must not be destroyed. */
enum { kZELIDConstantsVersion = 1 };

/* The events that are sent on this platform. */
enum {
  kZELEvent_MouseDown = 1, /* in a text control */
  /* This and the next come only from push buttons, check boxes, radio buttons and picture push
   * buttons. */
  kZELEvent_MouseEnter = 3,
  kZELEvent_MouseLeave = 4,
  kZELEvent_Commit = 5, /* a click, a released slider, a chosen entry, a committed text */
  kZELEvent_TextChanged = 12,
  kZELEvent_SelectionChanged = 20,
  kZELEvent_CursorMoved = 21,
  kZELEvent_RowActivated = 22,
  kZELEvent_Scrolled = 30,
  kZELEvent_TabSwitched = 32,
  kZELEvent_TabSelected = 33, /* from the keyboard */
  kZELEvent_ValueChanging = 34,
  kZELEvent_Destroy = 40, /* goes on to the parents like any other: check its target */
  kZELEvent_ButtonDown = 50,
  kZELEvent_ButtonUp = 51,
  kZELEvent_DrawImageState = 60,
  kZELEvent_FocusIn = 200 /* in a text control */
};

/* Reads the event with the Event suite. The reference is valid only during the call. */
typedef void (*ZELEventProc)(ZELEventInfoRef event);

#endif
