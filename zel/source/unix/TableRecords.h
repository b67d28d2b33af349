#pragma once

#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

#include "zel/source/common/MultiColumnListView.h"

namespace ZEL {

// A column of a table.
struct ColumnData {
  // The store has two columns for each of the table's: the text's, then the image's.
  static constexpr int kStoreColumns = 2;

  int TextPosition() const { return static_cast<int>(index) * kStoreColumns; }
  int ImagePosition() const { return TextPosition() + 1; }

  bool IsSortable() const;
  bool IsCustomDrawn() const;

  // Adds the GTK column, for a kind that has one.
  void Build(GtkTreeView* view);
  void ForgetBuiltParts();

  // These store the value and pass it on to a built column.
  void SetWidth(uint32_t value);
  void SetMinWidth(uint32_t value);
  void SetMaxWidth(uint32_t value);
  // A built column answers for itself.
  uint32_t GetWidth() const;
  uint32_t GetMinWidth() const;
  uint32_t GetMaxWidth() const;

  uint32_t id = 0;
  // The place among the table's columns.
  size_t index = 0;
  std::wstring title;
  uint32_t justification = 0;
  uint32_t width = 0;
  uint32_t max_width = 0;
  uint32_t min_width = 0;
  uint32_t kind = 0;

  // The view's, and null while there is no view.
  GtkTreeViewColumn* built = nullptr;
  GtkCellRenderer* text_renderer = nullptr;

  // Shared with a running call, which may replace them or delete the column.
  std::shared_ptr<SortHandler> sort_handler;
  std::shared_ptr<TableCustomDrawHandler> draw_handler;
  void* draw_user_data = nullptr;
};

// A row of a table.
struct RowData {
  // By column index. The texts missing at the end are empty.
  std::vector<std::wstring> cells;
  // Valid while there is a view.
  GtkTreeIter iter{};
};

}  // namespace ZEL
