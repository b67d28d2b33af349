#pragma once

#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "kiv/ZELMultiColumnListViewSuite.h"
#include "zel/source/unix/TableRecords.h"
#include "zel/source/unix/TreeViews.h"
#include "zel/source/unix/UnixItem.h"
#include "zel/source/unix/WidgetShelter.h"

namespace ZEL {

// A table that keeps its columns, rows and texts in records of its own. A GTK store cannot gain or
// lose a column, so the view is built from the records when it is first needed, and again after
// each change of the columns.
class UnixMultiColumnListView final : public MultiColumnListViewImp, public UnixItem {
 public:
  UnixMultiColumnListView(UnixItem* parent, const NRect& bounds, uint32_t style);

  void SetFont(FontRef font) override;
  Status SetItemVisibility(bool visible) override;
  bool CanFocus() const override { return !rows_.empty(); }
  // The rows take the keyboard, not the scrolled window around them.
  void GrabFocus() override;

  void AddColumn(uint32_t position, const std::wstring& title, uint32_t justification,
                 uint32_t width, uint32_t max_width, uint32_t min_width, uint32_t kind,
                 uint32_t& id) override;
  void DeleteColumn(uint32_t column) override;
  uint32_t GetNumberOfColumns() const override;
  void SetColumnWidth(uint32_t column, uint32_t width) override;
  void GetColumnWidth(uint32_t column, uint32_t& width) const override;
  void SetMinColumnWidth(uint32_t column, uint32_t width) override;
  uint32_t GetMinColumnWidth(uint32_t column) const override;
  void SetMaxColumnWidth(uint32_t column, uint32_t width) override;
  uint32_t GetMaxColumnWidth(uint32_t column) const override;
  void ShowColumnHeaders() override;
  void HideColumnHeaders() override;

  void AddRow(uint32_t& id) override;
  void DeleteRow(uint32_t row) override;
  void DeleteAllRows() override;
  uint32_t GetNumberOfRows() const override;
  void SetRowHeight(uint32_t height) override;
  void GetRowHeight(uint32_t& height) const override;
  void MakeRowVisible(uint32_t row) override;
  void SetCellText(uint32_t row, uint32_t column, const std::wstring& text) override;
  void GetCellText(uint32_t row, uint32_t column, std::wstring& text) const override;

  void CreateImageList(uint32_t format, uint32_t width, uint32_t height, uint32_t depth) override;
  void AddImageState(uint32_t state, void* image) override;
  void SetCellImage(uint32_t row, uint32_t column, uint32_t state) override;
  uint32_t GetCellImage(uint32_t row, uint32_t column) override;
  void SetCustomDrawHandler(uint32_t column, std::shared_ptr<TableCustomDrawHandler> handler,
                            void* user_data) override;

  uint32_t SetRowSelectionMode(uint32_t mode) override;
  uint32_t GetRowSelectionMode() const override;
  void MakeRowSelected(uint32_t row) override;
  void ClearRowSelection(uint32_t row) override;
  void ClearAllRowSelections() override;
  bool IsRowSelected(uint32_t row) const override;
  uint32_t GetNumberOfSelectedRows() const override;
  uint32_t GetFirstRowSelected() const override;
  uint32_t GetNextRowSelected(uint32_t row) const override;
  uint32_t GetLastRowSelected() const {
    return SelectedRows().empty() ? 0 : *SelectedRows().rbegin();
  }

  void SetSortHandler(uint32_t column, std::shared_ptr<SortHandler> handler) override;
  void SetSortColumn(uint32_t column, bool ascending) override;
  void GetSortColumn(uint32_t& column, bool& ascending) const override;
  bool GetUserCanSort() const override;

 private:
  // IDs count up from the one after this.
  static constexpr uint32_t kIDBase = 1024;
  static constexpr FontRef kInitialFont = -1;

  // --- The records ---
  ColumnData* FindColumn(uint32_t id);
  // These throw std::runtime_error with the given text for an unknown ID.
  ColumnData& ColumnOf(uint32_t id, const char* error = kInvalidColumn);
  const ColumnData& ColumnOf(uint32_t id, const char* error = kInvalidColumn) const;
  RowData& RowOf(uint32_t id, const char* error = kInvalidRow);
  const RowData& RowOf(uint32_t id, const char* error = kInvalidRow) const;
  uint32_t IDOf(const GtkTreeIter& iter) const { return row_ids_.at(NodeOf(iter)); }

  // --- The view ---
  bool IsBuilt() const { return view_ != nullptr; }
  GtkTreeSelection* Selection() const { return gtk_tree_view_get_selection(view_.get()); }
  GtkTreeSortable* Sortable() const { return GTK_TREE_SORTABLE(store_.get()); }
  GtkAdjustment* Adjustment() const;
  // Builds the view if there is none and there are columns. True when there is a view.
  bool Initialize();
  void ConnectView();
  void AppendToStore(uint32_t id, RowData& row);
  void ApplySelectionMode();
  void TearDownView();
  void ForgetView();
  // To be called before the store is changed. GTK cannot bear that in the middle of a sort, which
  // is therefore left to finish on a view that is given up.
  void LeaveSortedStore();
  void Release() override { TearDownView(); }

  // --- Selection and events ---
  const std::set<uint32_t>& SelectedRows() const;
  void SendRowEvent(uint32_t event, std::optional<uint32_t> row);
  void Do_selection_changed() { selected_rows_.reset(); }
  void Do_cursor_changed();
  bool Do_move_cursor(GtkMovementStep step, gint count) {
    return PageThenReport(view_.get(), step, count, view_connections_);
  }
  void Do_row_activated(GtkTreePath* path);
  void Do_vadjustment_value_changed();

  // --- Calls to the client's handlers ---
  void RegisterSortFunction(const ColumnData& column);
  void ForceResortOfAllRows();
  static gint S_SortHandler(GtkTreeModel* store, GtkTreeIter* a, GtkTreeIter* b, gpointer column);
  gint Do_SortHandler(uint32_t column, uint32_t row_a, uint32_t row_b);
  bool Do_expose_event();
  void DrawCellsInSight();
  std::vector<uint32_t> RowsInSight(const ColumnData& column) const;
  void DrawCell(uint32_t row, uint32_t column);

  static constexpr char kInvalidColumn[] = "Invalid Column ID\n";
  static constexpr char kInvalidRow[] = "RowIs is invalid\n";
  // Object data on the store for as long as it is this table's.
  static constexpr char kOwnerKey[] = "kiv-table";

  std::vector<ColumnData> columns_;
  // By ID, which is the order of adding.
  std::map<uint32_t, RowData> rows_;
  uint32_t last_column_id_ = kIDBase;
  uint32_t last_row_id_ = kIDBase;

  const uint32_t style_;
  uint32_t selection_mode_ = kZELRowSelection_Single;
  uint32_t sort_column_ = 0;
  bool ascending_ = true;
  bool headers_visible_ = true;
  FontRef font_ = kInitialFont;
  CellImages images_;
  // The rows last known to be selected, by which a move of the cursor is judged.
  std::set<uint32_t> recorded_selection_;

  // All empty while there is no view.
  ObjectRef<GtkTreeStore> store_;
  ObjectRef<GtkTreeView> view_;
  std::vector<const SignalConnection*> view_connections_;
  std::unordered_map<const void*, uint32_t> row_ids_;
  // The view's selection, kept until it changes so that a client can walk it cheaply.
  mutable std::optional<std::set<uint32_t>> selected_rows_;

  WidgetShelter shelter_;
  MainLoopSource pending_draw_;
  bool in_sort_handler_ = false;
};

}  // namespace ZEL
