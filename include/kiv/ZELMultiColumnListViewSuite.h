/* Tables. Rows and columns are named by the IDs they get when added, from 1025 on; an unknown ID
 * gives kZELErr_Failed unless a comment says otherwise.
 *
 * Adding or deleting a column keeps the rows and their texts, but drops the cells' images, the
 * selection, the row height and the sorting. So add the columns first.
 *
 * A move of the cursor sends kZELEvent_SelectionChanged when the selection has changed, else
 * kZELEvent_CursorMoved. That and kZELEvent_RowActivated carry the row's ID. */
#ifndef KIV_ZEL_MULTI_COLUMN_LIST_VIEW_SUITE_H
#define KIV_ZEL_MULTI_COLUMN_LIST_VIEW_SUITE_H

#include "kiv/ZELTypes.h"

#define kZELMultiColumnListViewSuite "ZEL Multi Column List View Suite"
#define kZELMultiColumnListViewSuiteVersion 3

/* Only GetUserCanSort reads this: the header of a text column sorts in either case. */
enum { kZELListViewStyle_UserCanSort = 0x1 };

/* A column of any other kind is not shown. */
enum {
  /* Sorts on a click. With kZELColumnKind_Image added, the image comes before the text. */
  kZELColumnKind_Text = 0x1,
  kZELColumnKind_Image = 0x2,
  kZELColumnKind_CustomDrawn = 0x4 /* on its own */
};

/* Centre and right align a column's texts within its widest text, not within the column. */
enum { kZELColumnJustify_Left = 0, kZELColumnJustify_Center = 1, kZELColumnJustify_Right = 2 };

enum { kZELRowSelection_None = 0, kZELRowSelection_Single = 1, kZELRowSelection_Multiple = 2 };

#define kZELColumnWidth_NoLimit 0xFFFFFFFFu

/* Negative when `row_a` comes first, positive when `row_b` does. Changing the table from here is
 * safe, but drops what adding a column drops. */
typedef int32_t (*ZELSortProc)(ZELMultiColumnListViewRef list, uint32_t column, uint32_t row_a,
                               uint32_t row_b);

/* Called for each cell in sight whenever the table has been drawn. On this platform the context is
 * null and the rectangle is all zeros: the procedure leaves a GdkPixbuf as object data under
 * kZELCurrentPixbufKey on the table's GtkWindow. The cell takes a reference of its own. */
typedef void (*ZELCustomDrawProc)(ZELMultiColumnListViewRef list, uint32_t column, uint32_t row,
                                  void* context, const WRZELRect* cell, void* user_data);
#define kZELCurrentPixbufKey "CurrentPixbuf"

typedef struct ZELMultiColumnListViewSuite3 {
  /* The same object as an item. */
  ZELErr (*UpCast)(ZELMultiColumnListViewRef list, ZELItemRef* item);
  /* The same object as a table, if it is one. */
  ZELErr (*DownCast)(ZELItemRef item, ZELMultiColumnListViewRef* list);
  /* Makes a table without rows or columns. Its font is at first -1, which draws the titles and
   * rows in the host's script font once the host has given its main window and a dialog-manager
   * item has been set to kKIVFont_Script, and else in a bold italic default. The VisualObject
   * suite's SetFont(table, 0) gives it the plain font of the other controls. */
  ZELErr (*Create)(ZELPaneRef parent, const WRZELRect* bounds, uint32_t style,
                   ZELMultiColumnListViewRef* list);
  /* Sends kZELEvent_Destroy and removes it. */
  ZELErr (*Destroy)(ZELMultiColumnListViewRef list);
  /* Orders the column by `proc` instead of by its texts. An unknown column is ignored. */
  ZELErr (*SetSortHandler)(ZELMultiColumnListViewRef list, int32_t column, ZELSortProc proc);
  /* Appends a column, whatever the position. The maximum is raised to the minimum and the width
   * clamped between them; a width of 0 follows the contents. The first column becomes the sort
   * column. */
  ZELErr (*AddColumn)(ZELMultiColumnListViewRef list, uint32_t position, const uint16_t* title,
                      uint32_t justification, uint32_t width, uint32_t max_width,
                      uint32_t min_width, uint32_t kind, uint32_t* column);
  /* Deletes it with its cells. The first column left takes over as the sort column. */
  ZELErr (*DeleteColumn)(ZELMultiColumnListViewRef list, uint32_t column);
  /* In pixels. The last column also takes the room that is left. */
  ZELErr (*SetColumnWidth)(ZELMultiColumnListViewRef list, uint32_t column, uint32_t width);
  /* They are shown at first. */
  ZELErr (*ShowColumnHeaders)(ZELMultiColumnListViewRef list);
  /* Hides the row of titles. */
  ZELErr (*HideColumnHeaders)(ZELMultiColumnListViewRef list);
  /* Appends an empty row. */
  ZELErr (*AddRow)(ZELMultiColumnListViewRef list, uint32_t* row);
  /* Deletes it with its cells. */
  ZELErr (*DeleteRow)(ZELMultiColumnListViewRef list, uint32_t row);
  /* In a sorted table the row may move. */
  ZELErr (*SetCellText)(ZELMultiColumnListViewRef list, uint32_t row, uint32_t column,
                        const uint16_t* text);
  /* Also scrolls to the top, and starts the row IDs again. */
  ZELErr (*DeleteAllRows)(ZELMultiColumnListViewRef list);
  /* In pixels, for all rows. */
  ZELErr (*SetRowHeight)(ZELMultiColumnListViewRef list, uint32_t height);
  /* Replaces the image list; the formats are the Image suite's. Without one, the other image
   * procedures give kZELErr_Failed. */
  ZELErr (*CreateImageList)(ZELMultiColumnListViewRef list, uint32_t format, uint32_t width,
                            uint32_t height, uint32_t depth);
  /* Adds to the image list, which takes a reference of its own to a pixbuf (see the Image
   * suite). */
  ZELErr (*AddImageState)(ZELMultiColumnListViewRef list, uint32_t state, void* handle);
  /* A state without an image changes nothing; one of a client-drawn image list gives
   * kZELErr_Failed. */
  ZELErr (*SetCellImage)(ZELMultiColumnListViewRef list, uint32_t row, uint32_t column,
                         uint32_t state);
  /* Single at first; an unknown mode acts as none. A new mode clears the selection. */
  ZELErr (*SetRowSelectionMode)(ZELMultiColumnListViewRef list, uint32_t mode, uint32_t* previous);
  /* Sends no event. After a change of the columns it fails until the table is next drawn or
   * given a row. */
  ZELErr (*MakeRowSelected)(ZELMultiColumnListViewRef list, uint32_t row);
  /* Sends no event. */
  ZELErr (*ClearRowSelection)(ZELMultiColumnListViewRef list, uint32_t row);
  /* Sends no event. */
  ZELErr (*ClearAllRowSelections)(ZELMultiColumnListViewRef list);
  /* Scrolls the row to the middle. */
  ZELErr (*MakeRowVisible)(ZELMultiColumnListViewRef list, uint32_t row);
  /* Whether the style has kZELListViewStyle_UserCanSort. */
  ZELErr (*GetUserCanSort)(ZELMultiColumnListViewRef list, KIVBoolean* can_sort);
  /* The width on the screen, or the one set until the column has been laid out. */
  ZELErr (*GetColumnWidth)(ZELMultiColumnListViewRef list, uint32_t column, uint32_t* width);
  /* The height of the oldest row; 18 until there is one on the screen. */
  ZELErr (*GetRowHeight)(ZELMultiColumnListViewRef list, uint32_t* height);
  /* Gives kZELErr_BufferTooSmall when the terminator does not fit in `length` units. */
  ZELErr (*GetCellText)(ZELMultiColumnListViewRef list, uint32_t row, uint32_t column,
                        uint32_t length, uint16_t* buffer);
  /* The state that the cell shows, or 0. */
  ZELErr (*GetCellImage)(ZELMultiColumnListViewRef list, uint32_t row, uint32_t column,
                         uint32_t* state);
  /* How many rows there are. */
  ZELErr (*GetNumberOfRows)(ZELMultiColumnListViewRef list, uint32_t* count);
  /* Columns that are not shown count too. */
  ZELErr (*GetNumberOfColumns)(ZELMultiColumnListViewRef list, uint32_t* count);
  /* The mode as it was set. */
  ZELErr (*GetRowSelectionMode)(ZELMultiColumnListViewRef list, uint32_t* mode);
  /* Writes 1 or 0. */
  ZELErr (*IsRowSelected)(ZELMultiColumnListViewRef list, uint32_t row, uint32_t* selected);
  /* How many rows are selected. */
  ZELErr (*GetNumberOfSelectedRows)(ZELMultiColumnListViewRef list, uint32_t* count);
  /* In the order of adding, however the table is sorted; 0 when there is none. */
  ZELErr (*GetFirstRowSelected)(ZELMultiColumnListViewRef list, uint32_t* row);
  /* 0 when there is no further one, or `row` is unknown. */
  ZELErr (*GetNextRowSelected)(ZELMultiColumnListViewRef list, uint32_t row, uint32_t* next);
  /* The limit in force. */
  ZELErr (*GetMinColumnWidth)(ZELMultiColumnListViewRef list, uint32_t column, uint32_t* width);
  /* Once the table has been drawn or given a row, this is kZELColumnWidth_NoLimit until it is
   * set again. */
  ZELErr (*GetMaxColumnWidth)(ZELMultiColumnListViewRef list, uint32_t column, uint32_t* width);
  /* The user cannot make the column narrower. */
  ZELErr (*SetMinColumnWidth)(ZELMultiColumnListViewRef list, uint32_t column, uint32_t width);
  /* Holds only when set after the table has been drawn or given a row. */
  ZELErr (*SetMaxColumnWidth)(ZELMultiColumnListViewRef list, uint32_t column, uint32_t width);
  /* The text's length in units, plus 1 for the terminator. */
  ZELErr (*GetCellTextBufferLength)(ZELMultiColumnListViewRef list, uint32_t row, uint32_t column,
                                    uint32_t* length);
  /* Sorts, unless both are as GetCurrentSortColumn gives them. An unknown column sorts nothing. */
  ZELErr (*SetCurrentSortColumn)(ZELMultiColumnListViewRef list, uint32_t column,
                                 KIVBoolean ascending);
  /* What was last set. A click on a header does not change it. */
  ZELErr (*GetCurrentSortColumn)(ZELMultiColumnListViewRef list, uint32_t* column,
                                 KIVBoolean* ascending);
  /* For a column of the custom-drawn kind. `user_data` is optional. An unknown column is
   * ignored. */
  ZELErr (*SetCustomDrawHandler)(ZELMultiColumnListViewRef list, int32_t column,
                                 ZELCustomDrawProc proc, void* user_data);
} ZELMultiColumnListViewSuite3;

typedef ZELMultiColumnListViewSuite3 ZELMultiColumnListViewSuite;

#endif
