#pragma once

#include <memory>
#include <string>
#include <utility>

#include "zel/source/common/Pane.h"

namespace ZEL {

// Orders the rows of a table by one column.
class SortHandler {
 public:
  virtual ~SortHandler() = default;

  // Negative when `row_a` comes first, positive when `row_b` does. `list` is the table.
  virtual int32_t Execute(void* list, uint32_t column, uint32_t row_a, uint32_t row_b) = 0;
};

// Draws the cells of one column of a table.
class TableCustomDrawHandler {
 public:
  virtual ~TableCustomDrawHandler() = default;

  virtual void Execute(void* user_data, void* draw_context, uint32_t column, uint32_t row,
                       const NRect& cell) = 0;
};

// The platform half keeps the whole table.
class MultiColumnListViewImp : public virtual ItemImp {
 public:
  virtual void AddColumn(uint32_t position, const std::wstring& title, uint32_t justification,
                         uint32_t width, uint32_t max_width, uint32_t min_width, uint32_t kind,
                         uint32_t& id) = 0;
  virtual void DeleteColumn(uint32_t column) = 0;
  virtual uint32_t GetNumberOfColumns() const = 0;
  virtual void SetColumnWidth(uint32_t column, uint32_t width) = 0;
  virtual void GetColumnWidth(uint32_t column, uint32_t& width) const = 0;
  virtual void SetMinColumnWidth(uint32_t column, uint32_t width) = 0;
  virtual uint32_t GetMinColumnWidth(uint32_t column) const = 0;
  virtual void SetMaxColumnWidth(uint32_t column, uint32_t width) = 0;
  virtual uint32_t GetMaxColumnWidth(uint32_t column) const = 0;
  virtual void ShowColumnHeaders() = 0;
  virtual void HideColumnHeaders() = 0;

  virtual void AddRow(uint32_t& id) = 0;
  virtual void DeleteRow(uint32_t row) = 0;
  virtual void DeleteAllRows() = 0;
  virtual uint32_t GetNumberOfRows() const = 0;
  virtual void SetRowHeight(uint32_t height) = 0;
  virtual void GetRowHeight(uint32_t& height) const = 0;
  virtual void MakeRowVisible(uint32_t row) = 0;
  virtual void SetCellText(uint32_t row, uint32_t column, const std::wstring& text) = 0;
  virtual void GetCellText(uint32_t row, uint32_t column, std::wstring& text) const = 0;

  virtual void CreateImageList(uint32_t format, uint32_t width, uint32_t height,
                               uint32_t depth) = 0;
  virtual void AddImageState(uint32_t state, void* image) = 0;
  virtual void SetCellImage(uint32_t row, uint32_t column, uint32_t state) = 0;
  virtual uint32_t GetCellImage(uint32_t row, uint32_t column) = 0;
  virtual void SetCustomDrawHandler(uint32_t column,
                                    std::shared_ptr<TableCustomDrawHandler> handler,
                                    void* user_data) = 0;

  virtual uint32_t SetRowSelectionMode(uint32_t mode) = 0;
  virtual uint32_t GetRowSelectionMode() const = 0;
  virtual void MakeRowSelected(uint32_t row) = 0;
  virtual void ClearRowSelection(uint32_t row) = 0;
  virtual void ClearAllRowSelections() = 0;
  virtual bool IsRowSelected(uint32_t row) const = 0;
  virtual uint32_t GetNumberOfSelectedRows() const = 0;
  virtual uint32_t GetFirstRowSelected() const = 0;
  virtual uint32_t GetNextRowSelected(uint32_t row) const = 0;

  virtual void SetSortHandler(uint32_t column, std::shared_ptr<SortHandler> handler) = 0;
  virtual void SetSortColumn(uint32_t column, bool ascending) = 0;
  virtual void GetSortColumn(uint32_t& column, bool& ascending) const = 0;
  virtual bool GetUserCanSort() const = 0;
};

struct MultiColumnListViewImpFactory {
  static std::unique_ptr<MultiColumnListViewImp> Create(Pane& parent, const NRect& bounds,
                                                        uint32_t style);
};

// A table. Rows and columns are named by the IDs they get when added; an unknown ID throws. The
// styles, column kinds, justifications and selection modes are those of the table's suite.
//
// A move of the cursor sends kEvent_SelectionChanged when the selection differs from the last one
// recorded, else kEvent_CursorMoved. That and kEvent_RowActivated carry the row's ID.
class MultiColumnListView : public TextlessItem {
 public:
  MultiColumnListView(Pane* parent, const NRect& bounds, uint32_t style)
      : TextlessItem(parent),
        imp_(Attach(MultiColumnListViewImpFactory::Create(*parent, bounds, style))) {}

  void SetFont(FontRef font) override { imp_.SetFont(font); }

  // --- Columns ---

  // Appends a column whatever `position` says. The maximum width is raised to the minimum and the
  // width is clamped between them. Adding or deleting a column makes the platform rebuild its view,
  // which drops the images, the selection, the row height and the sorting.
  void AddColumn(uint32_t position, const std::wstring& title, uint32_t justification,
                 uint32_t width, uint32_t max_width, uint32_t min_width, uint32_t kind,
                 uint32_t& id) {
    imp_.AddColumn(position, title, justification, width, max_width, min_width, kind, id);
  }
  void DeleteColumn(uint32_t column) { imp_.DeleteColumn(column); }
  uint32_t GetNumberOfColumns() const { return imp_.GetNumberOfColumns(); }
  void SetColumnWidth(uint32_t column, uint32_t width) { imp_.SetColumnWidth(column, width); }
  void GetColumnWidth(uint32_t column, uint32_t& width) const {
    imp_.GetColumnWidth(column, width);
  }
  void SetMinColumnWidth(uint32_t column, uint32_t width) { imp_.SetMinColumnWidth(column, width); }
  uint32_t GetMinColumnWidth(uint32_t column) const { return imp_.GetMinColumnWidth(column); }
  void SetMaxColumnWidth(uint32_t column, uint32_t width) { imp_.SetMaxColumnWidth(column, width); }
  uint32_t GetMaxColumnWidth(uint32_t column) const { return imp_.GetMaxColumnWidth(column); }
  void ShowColumnHeaders() { imp_.ShowColumnHeaders(); }
  void HideColumnHeaders() { imp_.HideColumnHeaders(); }

  // --- Rows and cells ---

  void AddRow(uint32_t& id) { imp_.AddRow(id); }
  void DeleteRow(uint32_t row) { imp_.DeleteRow(row); }
  // Row IDs then start again.
  void DeleteAllRows() { imp_.DeleteAllRows(); }
  uint32_t GetNumberOfRows() const { return imp_.GetNumberOfRows(); }
  void SetRowHeight(uint32_t height) { imp_.SetRowHeight(height); }
  void GetRowHeight(uint32_t& height) const { imp_.GetRowHeight(height); }
  void MakeRowVisible(uint32_t row) { imp_.MakeRowVisible(row); }
  void SetCellText(uint32_t row, uint32_t column, const std::wstring& text) {
    imp_.SetCellText(row, column, text);
  }
  void GetCellText(uint32_t row, uint32_t column, std::wstring& text) const {
    imp_.GetCellText(row, column, text);
  }

  // --- Images ---

  // The other image operations throw until this has succeeded.
  void CreateImageList(uint32_t format, uint32_t width, uint32_t height, uint32_t depth) {
    imp_.CreateImageList(format, width, height, depth);
  }
  void AddImageState(uint32_t state, void* image) { imp_.AddImageState(state, image); }
  // A state without an image changes nothing.
  void SetCellImage(uint32_t row, uint32_t column, uint32_t state) {
    imp_.SetCellImage(row, column, state);
  }
  // 0 for a cell without an image.
  uint32_t GetCellImage(uint32_t row, uint32_t column) { return imp_.GetCellImage(row, column); }
  // Does nothing for an unknown column.
  void SetCustomDrawHandler(uint32_t column, std::shared_ptr<TableCustomDrawHandler> handler,
                            void* user_data) {
    imp_.SetCustomDrawHandler(column, std::move(handler), user_data);
  }

  // --- Selection: changing it by program sends no event ---

  // Returns the previous mode. A new mode clears the selection.
  uint32_t SetRowSelectionMode(uint32_t mode) { return imp_.SetRowSelectionMode(mode); }
  uint32_t GetRowSelectionMode() const { return imp_.GetRowSelectionMode(); }
  // Throws between a change of the columns and the rebuild.
  void MakeRowSelected(uint32_t row) { imp_.MakeRowSelected(row); }
  void ClearRowSelection(uint32_t row) { imp_.ClearRowSelection(row); }
  void ClearAllRowSelections() { imp_.ClearAllRowSelections(); }
  bool IsRowSelected(uint32_t row) const { return imp_.IsRowSelected(row); }
  uint32_t GetNumberOfSelectedRows() const { return imp_.GetNumberOfSelectedRows(); }
  // In the order of adding, not of display. 0 when there is none.
  uint32_t GetFirstRowSelected() const { return imp_.GetFirstRowSelected(); }
  uint32_t GetNextRowSelected(uint32_t row) const { return imp_.GetNextRowSelected(row); }

  // --- Sorting: an unknown column sorts nothing ---

  void SetSortHandler(uint32_t column, std::shared_ptr<SortHandler> handler) {
    imp_.SetSortHandler(column, std::move(handler));
  }
  // Sorts only when the column or the direction differs from the last one set.
  void SetSortColumn(uint32_t column, bool ascending) { imp_.SetSortColumn(column, ascending); }
  // A click on a header does not change this.
  void GetSortColumn(uint32_t& column, bool& ascending) const {
    imp_.GetSortColumn(column, ascending);
  }
  bool GetUserCanSort() const { return imp_.GetUserCanSort(); }

 private:
  MultiColumnListViewImp& imp_;
};

}  // namespace ZEL
