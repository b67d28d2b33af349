/* Combo boxes: a text field with a drop-down list. The field's text is its title in the
 * VisualObject suite. Each change of it sends kZELEvent_TextChanged; Return, losing the focus or
 * closing the list commits a changed text with kZELEvent_Commit.
 *
 * The first numeric procedure, even a getter, makes the field numeric for good. The TextControl
 * suite's procedures work on a combo box too. */
#ifndef KIV_ZEL_TEXT_EDIT_POPUP_SUITE_H
#define KIV_ZEL_TEXT_EDIT_POPUP_SUITE_H

#include "kiv/ZELTypes.h"

#define kZELTextEditPopupSuite "ZEL TextEditPopup Suite"
#define kZELTextEditPopupSuiteVersion 2

typedef struct ZELTextEditPopupSuite2 {
  /* The same object as an item. */
  ZELErr (*UpCast)(ZELTextEditPopupRef popup, ZELItemRef* item);
  /* The same object as a text edit popup, if it is one. */
  ZELErr (*DownCast)(ZELItemRef item, ZELTextEditPopupRef* popup);
  /* Makes a field that shows the text, with an empty list. */
  ZELErr (*Create)(ZELPaneRef parent, const WRZELRect* bounds, const uint16_t* text,
                   ZELTextEditPopupRef* popup);
  /* Sends kZELEvent_Destroy and removes it. */
  ZELErr (*Destroy)(ZELTextEditPopupRef popup);
  /* An index that names no entry appends. A separator shows as a blank row; `enabled` has no
   * effect on this platform. */
  ZELErr (*InsertPopupListEntry)(ZELTextEditPopupRef popup, const uint16_t* text, int32_t index,
                                 KIVBoolean separator, KIVBoolean enabled);
  /* An unknown index is ignored. If nothing is selected afterwards, the oldest entry is, and its
   * text is shown. */
  ZELErr (*DeletePopupListEntry)(ZELTextEditPopupRef popup, int32_t index);
  /* No effect on this platform. To select an entry, set the title to its text. */
  ZELErr (*SetSelectedMenuText)(ZELTextEditPopupRef popup, const uint16_t* text);
  /* No effect. */
  ZELErr (*SetSelectionRange)(ZELTextEditPopupRef popup, int32_t start, int32_t end);
  /* Shows the value. One outside the range is ignored. */
  ZELErr (*SetIntValue)(ZELTextEditPopupRef popup, int32_t value);
  /* Shows the value. One outside the range is ignored. */
  ZELErr (*SetFloatValue)(ZELTextEditPopupRef popup, float value);
  /* At first -32768. A value below it moves up to it. */
  ZELErr (*SetMinIntValue)(ZELTextEditPopupRef popup, int32_t minimum);
  /* The same limit as a float. */
  ZELErr (*SetMinFloatValue)(ZELTextEditPopupRef popup, float minimum);
  /* At first 32767. A value above it moves down to it. */
  ZELErr (*SetMaxIntValue)(ZELTextEditPopupRef popup, int32_t maximum);
  /* The same limit as a float. */
  ZELErr (*SetMaxFloatValue)(ZELTextEditPopupRef popup, float maximum);
  /* The step of a spin edit around the field, at first 1. */
  ZELErr (*SetSmallIncrement)(ZELTextEditPopupRef popup, float increment);
  /* The large step, at first 10. */
  ZELErr (*SetLargeIncrement)(ZELTextEditPopupRef popup, float increment);
  /* The most decimals shown, at first 2. It applies when the text is next rewritten. */
  ZELErr (*SetPrecision)(ZELTextEditPopupRef popup, int32_t precision);
  /* The length of the selected entry's text, without a terminator; 0 when there is none. */
  ZELErr (*GetSelectedMenuTextLength)(ZELTextEditPopupRef popup, uint32_t* length);
  /* Copies at most `length` units of the selected entry's text, which typing does not change. A
   * text that fills the buffer gets no terminator, and still succeeds. */
  ZELErr (*GetSelectedMenuText)(ZELTextEditPopupRef popup, uint32_t length, uint16_t* buffer);
  /* Writes nothing. */
  ZELErr (*GetSelectionRange)(ZELTextEditPopupRef popup, int32_t* start, int32_t* end);
  /* The value as an integer; see GetFloatValue. */
  ZELErr (*GetIntValue)(ZELTextEditPopupRef popup, int32_t* value);
  /* What the text says if that is a number in range, committed or not; else the last good value. */
  ZELErr (*GetFloatValue)(ZELTextEditPopupRef popup, float* value);
  /* The lowest value accepted, as an integer. */
  ZELErr (*GetMinIntValue)(ZELTextEditPopupRef popup, int32_t* minimum);
  /* The lowest value accepted. */
  ZELErr (*GetMinFloatValue)(ZELTextEditPopupRef popup, float* minimum);
  /* The highest value accepted, as an integer. */
  ZELErr (*GetMaxIntValue)(ZELTextEditPopupRef popup, int32_t* maximum);
  /* The highest value accepted. */
  ZELErr (*GetMaxFloatValue)(ZELTextEditPopupRef popup, float* maximum);
  /* The small step as it was set. */
  ZELErr (*GetSmallIncrement)(ZELTextEditPopupRef popup, float* increment);
  /* The large step as it was set. */
  ZELErr (*GetLargeIncrement)(ZELTextEditPopupRef popup, float* increment);
  /* The precision as it was set. */
  ZELErr (*GetPrecision)(ZELTextEditPopupRef popup, int32_t* precision);
} ZELTextEditPopupSuite2;

typedef ZELTextEditPopupSuite2 ZELTextEditPopupSuite;

#endif
