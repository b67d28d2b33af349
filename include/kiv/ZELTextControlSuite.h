/* Text fields, static text and spin edits. The text itself is the title text of the VisualObject
 * suite. Any procedure that concerns the number, even a getter, makes a field numeric for good:
 * from then on a typed text is validated when it is committed, and setting a text that is not a
 * number in range gives kZELErr_Failed. Values that are lengths are in points, whatever units are
 * shown. */
#ifndef KIV_ZEL_TEXT_CONTROL_SUITE_H
#define KIV_ZEL_TEXT_CONTROL_SUITE_H

#include "kiv/ZELTypes.h"

#define kZELTextControlSuite "ZEL TextControl Suite"
#define kZELTextControlSuiteVersion 3

/* The styles that Create builds from its flags. */
typedef struct ZELTextControlIDConstants1 {
  ZELIDRef kStyle_ReadOnly;
  ZELIDRef kStyle_Selectable;
  ZELIDRef kStyle_Password;
  ZELIDRef kStyle_MultiLine;
  ZELIDRef kStyle_HorizontalScrollbar;
  ZELIDRef kStyle_VerticalScrollbar;
  ZELIDRef kStyle_LeftJustify;
  ZELIDRef kStyle_CenterJustify;
  ZELIDRef kStyle_RightJustify;
} ZELTextControlIDConstants1;

/* Any other number leaves the default. A single-line field always shows its text at the left. */
enum { kZELJustify_Left = 0, kZELJustify_Center = 1, kZELJustify_Right = 2 };

enum { kZELNumberError_OutOfRange = 0, kZELNumberError_Invalid = 1 };

/* Called while the field still shows the refused text. For a spin edit, `field` is the text control
 * inside it. */
typedef void (*ZELNumberErrorProc)(ZELItemRef field, int32_t error);

typedef struct ZELTextControlSuite3 {
  /* The same object as an item. */
  ZELErr (*UpCast)(ZELTextControlRef field, ZELItemRef* item);
  /* kZELErr_BadCast, with null written, for an item of another kind. */
  ZELErr (*DownCast)(ZELItemRef item, ZELTextControlRef* field);
  /* Fills the record; `size` is its sizeof. */
  ZELErr (*GetIDConstants)(ZELTextControlIDConstants1* constants, uint32_t version, uint32_t size);
  /* A field that belongs to the pane. One that is read-only and not selectable is static text, in
   * which "&" marks the mnemonic. The scroll bars are for multi-line fields. */
  ZELErr (*Create)(ZELPaneRef parent, const WRZELRect* bounds, const uint16_t* text,
                   KIVBoolean readOnly, KIVBoolean selectable, KIVBoolean password,
                   KIVBoolean multiLine, KIVBoolean horizontalScrollBar,
                   KIVBoolean verticalScrollBar, int32_t justification, ZELTextControlRef* field);
  /* A numeric field with arrows, in a pane that is in a window. Units other than the first
   * kKIVUnits_Count give kZELErr_BadArgument. Making it notifies nobody. The spin edit never takes
   * the focus itself (the Item suite's SetFocus gives kZELErr_FocusRefused), nor do its arrows; its
   * field does. The spin edit's first child (GetNthChild 0) is a pane, whose first child is the
   * field and whose second the arrows. */
  ZELErr (*CreateSpinEdit)(ZELPaneRef parent, const WRZELRect* bounds, KIVBoolean readOnly,
                           KIVBoolean selectable, int32_t justification, float minimum,
                           float maximum, float value, KIVUnits units, ZELTextControlRef* field);
  /* Destroys the field; its reference must not be used again. */
  ZELErr (*Destroy)(ZELTextControlRef field);
  /* No effect on this platform. */
  ZELErr (*DisableAccelerators)(ZELTextControlRef field, KIVBoolean disable);
  /* Positions count characters; an end of -1 is the end of the text. Static text has no selection.
   * */
  ZELErr (*SetSelectionRange)(ZELTextControlRef field, int32_t start, int32_t end);
  /* Sets the one procedure of the process that hears of refused texts, in the dialog manager's
   * fields too; it hears before the field puts the value's text back. The library's own tells
   * nobody, and once replaced cannot be had back: null leaves none at all. */
  ZELErr (*SetGlobalNumberErrorHandler)(ZELNumberErrorProc proc);
  /* Shows the value, which is thereby rounded to the precision, and commits the text if that
   * changed. A value outside the range is ignored. */
  ZELErr (*SetFloatValue)(ZELTextControlRef field, float value);
  /* At first -32768. A value below it moves up to it. */
  ZELErr (*SetMinFloatValue)(ZELTextControlRef field, float minimum);
  /* At first 32767. A value above it moves down to it. */
  ZELErr (*SetMaxFloatValue)(ZELTextControlRef field, float maximum);
  /* The step of the arrows and the Up and Down keys, at first 1. 0 stands for the units' default.
   * */
  ZELErr (*SetSmallIncrement)(ZELTextControlRef field, float increment);
  /* The step of those keys with Shift, at first 10. */
  ZELErr (*SetLargeIncrement)(ZELTextControlRef field, float increment);
  /* The most decimals shown, at first 2. It applies when the text is next rewritten. */
  ZELErr (*SetPrecision)(ZELTextControlRef field, int32_t precision);
  /* Both are the caret when nothing is selected, and 0 for static text. */
  ZELErr (*GetSelectionRange)(ZELTextControlRef field, int32_t* start, int32_t* end);
  /* What the text says if that is a number in range, committed or not; else the last good value. */
  ZELErr (*GetFloatValue)(ZELTextControlRef field, float* value);
  /* The lowest value accepted. */
  ZELErr (*GetMinFloatValue)(ZELTextControlRef field, float* minimum);
  /* The highest value accepted. */
  ZELErr (*GetMaxFloatValue)(ZELTextControlRef field, float* maximum);
  /* 0 while the default has not been asked for. */
  ZELErr (*GetSmallIncrement)(ZELTextControlRef field, float* increment);
  /* 0 while the default has not been asked for. */
  ZELErr (*GetLargeIncrement)(ZELTextControlRef field, float* increment);
  /* The precision as it was set. */
  ZELErr (*GetPrecision)(ZELTextControlRef field, int32_t* precision);
  /* In characters; 0 for no limit. Only a single-line field enforces it. */
  ZELErr (*SetMaxTextLength)(ZELTextControlRef field, int32_t length);
  /* At first 0. */
  ZELErr (*GetMaxTextLength)(ZELTextControlRef field, int32_t* length);
} ZELTextControlSuite3;
typedef ZELTextControlSuite3 ZELTextControlSuite;

#endif
