/*
 * Exposes the toolkit's multi-column table to clients: its columns, rows, cell texts and images,
 * selection and sorting. A client creates the list in a pane, adds columns and rows, and keeps the
 * numbers that AddColumn and AddRow write back, since later calls address cells by row and column.
 * The procedures are stateless and forward to ListView. Control also flows the other way: sort and
 * draw procedures are wrapped in handlers that the table holds and calls when it needs an order or
 * a drawn cell.
 */
#include "kiv/legacy/ZELMultiColumnListViewSuite.h"
#include "wrzel/source/ListViewCallbacks.h"
#include "wrzel/source/SuiteShell.h"
#include "zel/source/common/MultiColumnListView.h"

namespace WRZEL {
namespace {

using ListView = ZEL::MultiColumnListView;
using Ref = ZELMultiColumnListViewRef;

// GetCellText and GetCellTextBufferLength both read through here, so they work from the same text.
// The string starts empty, and stays so if the toolkit writes nothing into it.
std::wstring CellTextOf(const ListView& list, uint32_t row, uint32_t column) {
  std::wstring text;
  list.GetCellText(row, column, text);
  return text;
}

struct MultiColumnListViewProcs : ControlProcs<Ref> {
  // The list argument comes before the style in CreateControl, because whatever follows the
  // out-argument is extra for the control being made.
  static ZELErr Create(ZELPaneRef parent, const WRZELRect* bounds, uint32_t style, Ref* list) {
    return CreateControl(parent, bounds, list, style);
  }

  // Has no style argument and fixes it to kZELListViewStyle_UserCanSort. A client that wants
  // another style has to use Create.
  static ZELErr CreateV2(ZELPaneRef parent, const WRZELRect* bounds, Ref* list) {
    return Create(parent, bounds, kZELListViewStyle_UserCanSort, list);
  }

  // --- Columns ---

  static ZELErr AddColumn(Ref list, uint32_t position, const uint16_t* title,
                          uint32_t justification, uint32_t width, uint32_t max_width,
                          uint32_t min_width, uint32_t kind, uint32_t* column) {
    // The toolkit takes the column by reference and writes straight into the client's variable.
    // Callers should use that number afterwards and not assume that it equals position.
    return Call(list, {title, column}, [&](ListView& target) {
      target.AddColumn(position, ToText(title), justification, width, max_width, min_width, kind,
                       *column);
    });
  }

  static ZELErr DeleteColumn(Ref list, uint32_t column) {
    return Set(list, &ListView::DeleteColumn, column);
  }

  static ZELErr GetNumberOfColumns(Ref list, uint32_t* count) {
    return Get(list, &ListView::GetNumberOfColumns, count);
  }

  static ZELErr SetColumnWidth(Ref list, uint32_t column, uint32_t width) {
    return Set(list, &ListView::SetColumnWidth, column, width);
  }

  // The toolkit's width getter fills a reference, while those for the minimum and maximum return
  // their value. That is why the three lambdas differ although the procedures look alike to the
  // client.
  static ZELErr GetColumnWidth(Ref list, uint32_t column, uint32_t* width) {
    return Call(list, {width}, [&](ListView& target) { target.GetColumnWidth(column, *width); });
  }

  static ZELErr SetMinColumnWidth(Ref list, uint32_t column, uint32_t width) {
    return Set(list, &ListView::SetMinColumnWidth, column, width);
  }

  static ZELErr GetMinColumnWidth(Ref list, uint32_t column, uint32_t* width) {
    return Call(list, {width},
                [&](ListView& target) { *width = target.GetMinColumnWidth(column); });
  }

  static ZELErr SetMaxColumnWidth(Ref list, uint32_t column, uint32_t width) {
    return Set(list, &ListView::SetMaxColumnWidth, column, width);
  }

  static ZELErr GetMaxColumnWidth(Ref list, uint32_t column, uint32_t* width) {
    return Call(list, {width},
                [&](ListView& target) { *width = target.GetMaxColumnWidth(column); });
  }

  static ZELErr ShowColumnHeaders(Ref list) { return Set(list, &ListView::ShowColumnHeaders); }

  static ZELErr HideColumnHeaders(Ref list) { return Set(list, &ListView::HideColumnHeaders); }

  // --- Rows and cells ---

  static ZELErr AddRow(Ref list, uint32_t* row) {
    // The new row's number is written by the toolkit through the reference, directly into the
    // client's variable.
    return Call(list, {row}, [&](ListView& target) { target.AddRow(*row); });
  }

  static ZELErr DeleteRow(Ref list, uint32_t row) { return Set(list, &ListView::DeleteRow, row); }

  static ZELErr DeleteAllRows(Ref list) { return Set(list, &ListView::DeleteAllRows); }

  static ZELErr GetNumberOfRows(Ref list, uint32_t* count) {
    return Get(list, &ListView::GetNumberOfRows, count);
  }

  static ZELErr SetRowHeight(Ref list, uint32_t height) {
    return Set(list, &ListView::SetRowHeight, height);
  }

  static ZELErr GetRowHeight(Ref list, uint32_t* height) {
    return Get(list, &ListView::GetRowHeight, height);
  }

  static ZELErr MakeRowVisible(Ref list, uint32_t row) {
    return Set(list, &ListView::MakeRowVisible, row);
  }

  static ZELErr SetCellText(Ref list, uint32_t row, uint32_t column, const uint16_t* text) {
    return Call(list, {text},
                [&](ListView& target) { target.SetCellText(row, column, ToText(text)); });
  }

  // A client first asks GetCellTextBufferLength for the size, allocates a buffer of that many
  // units and passes the same number as length. What CopyText returns becomes the error code of
  // the call.
  static ZELErr GetCellText(Ref list, uint32_t row, uint32_t column, uint32_t length,
                            uint16_t* buffer) {
    return Call(list, {buffer}, [&](ListView& target) {
      return CopyText(CellTextOf(target, row, column), length, buffer);
    });
  }

  // Fetches the whole text just to measure it, and nothing is kept for the GetCellText that
  // follows. If the cell's text changes between the two calls, the length has to be asked for
  // again.
  static ZELErr GetCellTextBufferLength(Ref list, uint32_t row, uint32_t column, uint32_t* length) {
    return Call(list, {length}, [&](ListView& target) {
      *length = BufferLengthOf(CellTextOf(target, row, column));
    });
  }

  // --- Images ---

  static ZELErr CreateImageList(Ref list, uint32_t format, uint32_t width, uint32_t height,
                                uint32_t depth) {
    // Format, size and depth are given once for the whole list of images; AddImageState then
    // supplies the handle for one state, and SetCellImage refers to it by its number.
    return Set(list, &ListView::CreateImageList, format, width, height, depth);
  }

  static ZELErr AddImageState(Ref list, uint32_t state, void* handle) {
    return Call(list, {handle}, [&](ListView& target) { target.AddImageState(state, handle); });
  }

  static ZELErr SetCellImage(Ref list, uint32_t row, uint32_t column, uint32_t state) {
    return Set(list, &ListView::SetCellImage, row, column, state);
  }

  // Gives back a state number of the kind SetCellImage takes, not the handle behind it.
  static ZELErr GetCellImage(Ref list, uint32_t row, uint32_t column, uint32_t* state) {
    return Call(list, {state},
                [&](ListView& target) { *state = target.GetCellImage(row, column); });
  }

  // The draw handler stores the list ref because the table does not pass the list when it asks for
  // a cell to be drawn. The user data takes another path: it is handed to the table here and
  // returns as an argument of the handler's Execute. Neither is owned, so the client's data must
  // stay valid while the handler is set.
  static ZELErr SetCustomDrawHandler(Ref list, int32_t column, ZELCustomDrawProc proc,
                                     void* user_data) {
    return Call(list, {proc}, [&](ListView& target) {
      target.SetCustomDrawHandler(column, std::make_shared<CallbackCustomDrawHandler>(list, proc),
                                  user_data);
    });
  }

  // --- The selection ---

  static ZELErr SetRowSelectionMode(Ref list, uint32_t mode, uint32_t* previous) {
    // The mode in force before the change is written without a null test of its own here, so
    // previous is not optional in the way handler_id is in the item suite.
    return Call(list, {previous},
                [&](ListView& target) { *previous = target.SetRowSelectionMode(mode); });
  }

  static ZELErr GetRowSelectionMode(Ref list, uint32_t* mode) {
    return Get(list, &ListView::GetRowSelectionMode, mode);
  }

  static ZELErr MakeRowSelected(Ref list, uint32_t row) {
    return Set(list, &ListView::MakeRowSelected, row);
  }

  // Takes one row out of the selection; ClearAllRowSelections is the call that empties it.
  static ZELErr ClearRowSelection(Ref list, uint32_t row) {
    return Set(list, &ListView::ClearRowSelection, row);
  }

  static ZELErr ClearAllRowSelections(Ref list) {
    return Set(list, &ListView::ClearAllRowSelections);
  }

  static ZELErr IsRowSelected(Ref list, uint32_t row, uint32_t* selected) {
    return Call(list, {selected}, [&](ListView& target) { *selected = target.IsRowSelected(row); });
  }

  static ZELErr GetNumberOfSelectedRows(Ref list, uint32_t* count) {
    return Get(list, &ListView::GetNumberOfSelectedRows, count);
  }

  static ZELErr GetFirstRowSelected(Ref list, uint32_t* row) {
    return Get(list, &ListView::GetFirstRowSelected, row);
  }

  // Together with GetFirstRowSelected this walks the selection. No cursor is kept between calls:
  // the client passes the row it got last and receives the one after it, and the toolkit's answer
  // at the end of the walk is passed on unchanged.
  static ZELErr GetNextRowSelected(Ref list, uint32_t row, uint32_t* next) {
    return Call(list, {next}, [&](ListView& target) { *next = target.GetNextRowSelected(row); });
  }

  // --- Sorting ---

  static ZELErr SetSortHandler(Ref list, int32_t column, ZELSortProc proc) {
    // The sort procedure gets no user data, only the list, the column and two rows. Its handler
    // begins with an order of 0, so the rows count as equal if the procedure never sets one.
    return Call(list, {proc}, [&](ListView& target) {
      target.SetSortHandler(column, std::make_shared<CallbackSortHandler>(proc));
    });
  }

  // KIVBoolean is an integer type to the client, so the comparison folds any nonzero value to
  // true: 1 and 2 both mean ascending.
  static ZELErr SetCurrentSortColumn(Ref list, uint32_t column, KIVBoolean ascending) {
    return Set(list, &ListView::SetSortColumn, column, ascending != 0);
  }

  static ZELErr GetCurrentSortColumn(Ref list, uint32_t* column, KIVBoolean* ascending) {
    return Call(list, {column, ascending}, [&](ListView& target) {
      // The toolkit wants a reference to a real bool, which a KIVBoolean can't stand in for, hence
      // the local. The column needs no such step and is filled in place.
      bool is_ascending = false;
      target.GetSortColumn(*column, is_ascending);
      *ascending = is_ascending;
    });
  }

  static ZELErr GetUserCanSort(Ref list, KIVBoolean* can_sort) {
    return Get(list, &ListView::GetUserCanSort, can_sort);
  }
};

// clang-format off
template <class Table>
consteval Table Procs() {
  TRELLIS_BEGIN_TABLE(Table, MultiColumnListViewProcs)
  TRELLIS_SLOT(UpCast) TRELLIS_SLOT(DownCast) TRELLIS_SLOT(Create) TRELLIS_SLOT(Destroy)
  TRELLIS_SLOT(SetSortHandler) TRELLIS_SLOT(AddColumn) TRELLIS_SLOT(DeleteColumn)
  TRELLIS_SLOT(SetColumnWidth) TRELLIS_SLOT(ShowColumnHeaders) TRELLIS_SLOT(HideColumnHeaders)
  TRELLIS_SLOT(AddRow) TRELLIS_SLOT(DeleteRow) TRELLIS_SLOT(SetCellText) TRELLIS_SLOT(DeleteAllRows)
  TRELLIS_SLOT(SetRowHeight) TRELLIS_SLOT(CreateImageList) TRELLIS_SLOT(AddImageState)
  TRELLIS_SLOT(SetCellImage) TRELLIS_SLOT(SetRowSelectionMode) TRELLIS_SLOT(MakeRowSelected)
  TRELLIS_SLOT(ClearRowSelection) TRELLIS_SLOT(ClearAllRowSelections) TRELLIS_SLOT(MakeRowVisible)
  TRELLIS_SLOT(GetUserCanSort) TRELLIS_SLOT(GetColumnWidth) TRELLIS_SLOT(GetRowHeight)
  TRELLIS_SLOT(GetCellText) TRELLIS_SLOT(GetCellImage) TRELLIS_SLOT(GetNumberOfRows)
  TRELLIS_SLOT(GetNumberOfColumns) TRELLIS_SLOT(GetRowSelectionMode) TRELLIS_SLOT(IsRowSelected)
  TRELLIS_SLOT(GetNumberOfSelectedRows) TRELLIS_SLOT(GetFirstRowSelected)
  TRELLIS_SLOT(GetNextRowSelected) TRELLIS_SLOT(GetMinColumnWidth) TRELLIS_SLOT(GetMaxColumnWidth)
  TRELLIS_SLOT(SetMinColumnWidth) TRELLIS_SLOT(SetMaxColumnWidth)
  TRELLIS_SLOT(GetCellTextBufferLength) TRELLIS_SLOT(SetCurrentSortColumn)
  TRELLIS_SLOT(GetCurrentSortColumn) TRELLIS_SLOT(SetCustomDrawHandler) TRELLIS_SLOT(CreateV2)
  TRELLIS_END_TABLE
}
// clang-format on

Trellis::SuiteProvider
    sVersion2(kZELMultiColumnListViewSuite, 2, Procs<ZELMultiColumnListViewSuite2>());
// Shares its procedures with version 2, so changing what one of them does can alter both tables.
Trellis::SuiteProvider sVersion3(kZELMultiColumnListViewSuite, 3,
                                 Procs<ZELMultiColumnListViewSuite3>());

}  // namespace
}  // namespace WRZEL
