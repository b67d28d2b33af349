/* The codes, names and client procedures that the dialog-manager suites share. */
#ifndef KIV_DIALOG_TYPES_H
#define KIV_DIALOG_TYPES_H

#include "kiv/KIVItemTypes.h"
#include "kiv/KIVNotifierTypes.h"
#include "kiv/KIVTypes.h"

/* The kind of window. On this platform Modal, Alert and ResizingModal give a modal window;
   Floating, ResizingFloating and NoCloseFloating a floating one; and every other style, PlainModal
   too, a document window. Only ResizingModal and ResizingFloating can be resized. */
typedef int32_t KIVDialogStyle;
enum {
  kKIVDialogStyle_Unknown = -1,
  kKIVDialogStyle_Modal = 0,
  kKIVDialogStyle_Alert = 1,
  kKIVDialogStyle_Floating = 2,
  kKIVDialogStyle_TabbedFloating = 3,
  kKIVDialogStyle_ResizingFloating = 4,
  kKIVDialogStyle_TabbedResizingFloating = 5,
  kKIVDialogStyle_Popup = 6, /* Is never activated. */
  kKIVDialogStyle_NoCloseFloating = 7,
  kKIVDialogStyle_PlainModal = 8,
  kKIVDialogStyle_PopupControl = 9, /* Is not shown when it is created. */
  kKIVDialogStyle_ResizingModal = 10,
  kKIVDialogStyle_Sideways = 11, /* Collapses to no width instead of no height. */
  kKIVDialogStyle_NoCloseSideways = 12,
  kKIVDialogStyle_DockOnly = 13, /* Joins docks but no tab group. */
  kKIVDialogStyle_TabbedPalette = 14,
  kKIVDialogStyle_TabbedResizingPalette = 15,
  kKIVDialogStyle_Hosted = 0x10000 /* Never becomes the last active dialog. */
};

/* Creation options of a dialog. No effect on this platform. */
enum {
  kKIVDialogOption_ReloadLayout = 0x4, /* Reread the resource when the language changes. */
  kKIVDialogOption_ForceRoman = 0x20,
  kKIVDialogOption_IgnoreForceRoman = 0x10000, /* Also an option of items. */
  kKIVDialogOption_Modal = 0x20000000,
  kKIVDialogOption_Floating = 0x40000000
};
/* Makes the modal and floating options count. */
#define kKIVDialogOption_HasModality 0x80000000u

/* Where a palette sits in its dialog group. */
enum {
  kKIVPositionCode_None = -1,
  kKIVPositionCode_DockMask = 0xFF,
  kKIVPositionCode_TabMask = 0xFF00,
  kKIVPositionCode_TabShift = 8,
  kKIVPositionCode_FrontTab = 0x10000,
  kKIVPositionCode_Collapsed = 0x20000,
  kKIVPositionCode_DockVisible = 0x40000
};

/* Values of KIVFont. */
enum {
  kKIVFont_None = -1,
  kKIVFont_Default = 0,
  kKIVFont_Large = 1,
  kKIVFont_Small = 2,
  kKIVFont_LargeItalic = 3,
  kKIVFont_SmallItalic = 4,
  kKIVFont_LargeBold = 5,
  kKIVFont_SmallBold = 6,
  kKIVFont_LargeBoldItalic = 7,
  kKIVFont_SmallBoldItalic = 8,
  kKIVFont_Monospace = 9,
  kKIVFont_MonospaceItalic = 10,
  kKIVFont_MonospaceBold = 11,
  kKIVFont_MonospaceBoldItalic = 12,
  kKIVFont_Script = 13 /* The font that the host's Unicode suite supplies. */
};

/* One of the indexes below, or 0xRRGGBBFF. Drawers on this platform know only packed colours,
   black, white, background, shadow and red; items know only the indexes. */
typedef int32_t KIVColor;
enum {
  kKIVColor_Black = 0,
  kKIVColor_White = 1,
  kKIVColor_Highlight = 2,
  kKIVColor_HighlightText = 3,
  kKIVColor_Light = 4,
  kKIVColor_Background = 5,
  kKIVColor_Shadow = 6,
  kKIVColor_Disabled = 7,
  kKIVColor_ButtonUp = 8,
  kKIVColor_ButtonDown = 9,
  kKIVColor_DarkShadow = 10,
  kKIVColor_Blue = 11,
  kKIVColor_Outline = 12,
  kKIVColor_Gray = 13,
  kKIVColor_Foreground = 14,
  kKIVColor_Text = 15,
  kKIVColor_Red = 16,
  kKIVColor_MediumGray = 17,
  kKIVColor_LightGray = 18,
  kKIVColor_Frame = 19,
  kKIVColor_Default = 254,   /* The owner's colour; also what a failed colour getter gives. */
  kKIVColor_PackedTag = 0xFF /* The low byte of a packed colour. */
};

/* Each channel has its 8-bit intensity in the high byte. */
typedef struct _t_KIVRGBColor {
  uint16_t red;
  uint16_t green;
  uint16_t blue;
} KIVRGBColor;

typedef int32_t KIVJustify;
enum {
  kKIVJustify_Unknown = -1,
  kKIVJustify_Left = 0,
  kKIVJustify_Center = 1,
  kKIVJustify_Right = 2
};

typedef int32_t KIVIconType;
enum {
  kKIVIconType_Image = 5, /* The icon's data is an image reference. */
  kKIVIconType_Unknown = 7
};

/* The style of an entry's check mark. Other values are the client's own. */
typedef int32_t KIVStandardCheckGlyphID;
enum { kKIVCheckGlyph_None = -1, kKIVCheckGlyph_Default = 0 };

/* What the user did. */
typedef int32_t KIVAction;
enum {
  kKIVAction_Drag = 1, /* The pointer moved with the button down. */
  kKIVAction_Move = -1,
  kKIVAction_ButtonDown = 2,
  kKIVAction_ButtonUp = -2,
  kKIVAction_Enter = 11,
  kKIVAction_Leave = -11,
  kKIVAction_KeyStroke = -15,
  kKIVAction_None = 0x7FFFFFFF /* Also what a timer aborted by a program is told. */
};

/* Sets of actions, for tracking masks and timer abort masks. On this platform only button-down,
   button-up and key-stroke abort timers. */
#define kKIVActionMask_Drag 0x00000002u
#define kKIVActionMask_Move 0x00020000u
#define kKIVActionMask_ButtonDown 0x00000004u
#define kKIVActionMask_ButtonUp 0x00040000u
#define kKIVActionMask_Enter 0x00000800u
#define kKIVActionMask_Leave 0x08000000u
#define kKIVActionMask_KeyStroke 0x80000000u
#define kKIVActionMask_All 0xFFFFFFFFu

typedef uint32_t KIVModifiers;
enum {
  kKIVModifier_None = 0,
  kKIVModifier_ButtonHeld = 0x4,
  kKIVModifier_Extend = 0x20,    /* Extends a selection; asks for the large step. */
  kKIVModifier_Toggle = 0x40,    /* Toggles one entry of a selection. */
  kKIVModifier_Recursive = 0x80, /* Expands or collapses a whole subtree. */
  kKIVModifier_DoubleClick = 0x800,
  kKIVModifier_TripleClick = 0x2000
};

typedef int32_t KIVMouseState;
enum { kKIVMouseState_Up = 0, kKIVMouseState_Down = 1 };

/* Virtual keys of a key stroke. Codes from the space up are typed characters. No key reaches a
   client on this platform, so none of these is ever given: a key stroke that aborts a timer
   reaches its abort procedure as kKIVAction_KeyStroke alone, without the key. */
enum {
  kKIVKey_None = 0,
  kKIVKey_Enter = 3,
  kKIVKey_First = 4,
  kKIVKey_Last = 5,
  kKIVKey_Backspace = 8,
  kKIVKey_Return = 13,
  kKIVKey_Escape = 27,
  kKIVKey_Left = 28,
  kKIVKey_Right = 29,
  kKIVKey_Up = 30,
  kKIVKey_Down = 31,
  kKIVKey_Space = 32,
  kKIVKey_Delete = 127,
  kKIVKey_DoubleByte = 0x8000
};

/* Names a timer; never 0. */
typedef uint32_t KIVTimerID;

/* The procedures that a client gives to each kind of object, which is their first argument:
   KIVDialogInitProc, KIVItemNotifyProc, KIVEntryTimerProc and so on. A procedure may destroy any
   object, its own included. The drawer, tracker and notifier last only for the call.

   A timer procedure answers true to be called again after the same delay. An abort procedure is
   told the action that aborted the timer; it is not called when the timer's object is destroyed. */
#define KIV_DECLARE_CLIENT_PROCS(Kind)                                        \
  typedef WRErr (*Kind##InitProc)(Kind##Ref self);                            \
  typedef void (*Kind##DrawProc)(Kind##Ref self, KIVDrawerRef drawer);        \
  typedef KIVBoolean (*Kind##TrackProc)(Kind##Ref self, KIVTrackerRef track); \
  typedef void (*Kind##NotifyProc)(Kind##Ref self, KIVNotifierRef notifier);  \
  typedef void (*Kind##DestroyProc)(Kind##Ref self);                          \
  typedef KIVBoolean (*Kind##TimerProc)(Kind##Ref self, KIVTimerID timer);    \
  typedef void (*Kind##TimerAbortProc)(Kind##Ref self, KIVTimerID timer, KIVAction action)

KIV_DECLARE_CLIENT_PROCS(KIVDialog);
KIV_DECLARE_CLIENT_PROCS(KIVItem);
KIV_DECLARE_CLIENT_PROCS(KIVEntry);
KIV_DECLARE_CLIENT_PROCS(KIVListEntry);

#undef KIV_DECLARE_CLIENT_PROCS

/* A client's own formatting and parsing of an item's number. Each answers whether it converted. */
typedef KIVBoolean (*KIVItemFloatToTextProc)(KIVItemRef item, float value, char* buffer,
                                             int32_t size);
typedef KIVBoolean (*KIVItemTextToFloatProc)(KIVItemRef item, const char* text, float* value);

#endif
