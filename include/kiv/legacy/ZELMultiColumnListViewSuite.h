/* The older version of the MultiColumnListView suite. Each slot does what it does in the newest. */
#ifndef KIV_LEGACY_ZEL_MULTI_COLUMN_LIST_VIEW_SUITE_H
#define KIV_LEGACY_ZEL_MULTI_COLUMN_LIST_VIEW_SUITE_H

#include "kiv/ZELMultiColumnListViewSuite.h"

typedef struct ZELMultiColumnListViewSuiteRetired {
  /* Create with kZELListViewStyle_UserCanSort. */
  ZELErr (*CreateV2)(ZELPaneRef parent, const WRZELRect* bounds, ZELMultiColumnListViewRef* list);
} ZELMultiColumnListViewSuiteRetired;

/* clang-format off */
#define SAME(name) KIV_SLOT_OF(ZELMultiColumnListViewSuite3, name);
#define OLD(name) KIV_SLOT_OF(ZELMultiColumnListViewSuiteRetired, name);

typedef struct ZELMultiColumnListViewSuite2 {
  SAME(UpCast) SAME(DownCast) OLD(CreateV2) SAME(Destroy) SAME(SetSortHandler) SAME(AddColumn)
  SAME(DeleteColumn) SAME(SetColumnWidth) SAME(ShowColumnHeaders) SAME(HideColumnHeaders)
  SAME(AddRow) SAME(DeleteRow) SAME(SetCellText) SAME(DeleteAllRows) SAME(SetRowHeight)
  SAME(CreateImageList) SAME(AddImageState) SAME(SetCellImage) SAME(SetRowSelectionMode)
  SAME(MakeRowSelected) SAME(ClearRowSelection) SAME(ClearAllRowSelections) SAME(MakeRowVisible)
  SAME(GetColumnWidth) SAME(GetRowHeight) SAME(GetCellText) SAME(GetCellImage) SAME(GetNumberOfRows)
  SAME(GetNumberOfColumns) SAME(GetRowSelectionMode) SAME(IsRowSelected)
  SAME(GetNumberOfSelectedRows) SAME(GetFirstRowSelected) SAME(GetNextRowSelected)
  SAME(GetMinColumnWidth) SAME(GetMaxColumnWidth) SAME(SetMinColumnWidth) SAME(SetMaxColumnWidth)
  SAME(GetCellTextBufferLength)
} ZELMultiColumnListViewSuite2;

#undef SAME
#undef OLD
/* clang-format on */

#endif
