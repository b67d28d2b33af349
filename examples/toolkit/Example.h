/* A window of the toolkit's controls, in columns. Each column has a file of its own, and a line
 * here and in Main.c's list. */
#ifndef EXAMPLE_H
#define EXAMPLE_H

#include "kiv/ZELEventSuite.h"
#include "kiv/ZELItemSuite.h"
#include "kiv/ZELVisualObjectSuite.h"

enum { kColumnHeight = 420, kRowHeight = 28, kGap = 8 };

/* Each fills the pane of its column, which is `width` wide and kColumnHeight high. */
void AddButtons(ZELPaneRef pane, int32_t width);
void AddLists(ZELPaneRef pane, int32_t width);
void AddFields(ZELPaneRef pane, int32_t width);
void AddPanels(ZELPaneRef pane, int32_t width);

/* The suites that every column needs. */
extern const ZELEventSuite* gEvent;
extern const ZELItemSuite* gItem;
extern const ZELVisualObjectSuite* gVisual;

/* A suite that is given back when the window has closed: ACQUIRE(ZELCheckBoxSuite). */
#define ACQUIRE(suite) ((const suite*)Acquire(k##suite, k##suite##Version))
const void* Acquire(const char* name, int32_t version);

/* Abandons the example if the call fails. Only for building the window, not in event procedures. */
#define CHECK(call) Check(call, #call)
void Check(ZELErr result, const char* call);

/* The UTF-16 form of an ASCII text. Several results can be in use at once, but not for long. */
const uint16_t* Wide(const char* ascii);

/* The bounds of a row at `*top`, which moves on to the next. */
WRZELRect NextRow(int32_t* top, int32_t width);

/* Sets the title, label or content of an item. */
void SetTitle(void* item, const char* ascii);

/* Calls `proc` for that event of an item. */
void OnEvent(void* item, uint32_t event, ZELEventProc proc, void* userData);
void* UserDataOf(ZELEventInfoRef event);

#endif
