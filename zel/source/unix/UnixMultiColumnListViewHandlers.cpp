// The two services of the table that call the client's handlers: sorting and custom-drawn cells.

#include <algorithm>

#include "util/Saturate.h"
#include "zel/source/common/ScopedFlag.h"
#include "zel/source/unix/UnixMultiColumnListView.h"

namespace ZEL {

// --- Sorting ---

bool UnixMultiColumnListView::GetUserCanSort() const {
  return style_ & kZELListViewStyle_UserCanSort;
}

void UnixMultiColumnListView::SetSortHandler(uint32_t column,
                                             std::shared_ptr<SortHandler> handler) {
  const InUse keep(GetItem());
  ColumnData* data = FindColumn(column);
  if (!data) return;
  data->sort_handler = std::move(handler);
  LeaveSortedStore();
  if (IsBuilt()) RegisterSortFunction(*data);
}

void UnixMultiColumnListView::RegisterSortFunction(const ColumnData& column) {
  gtk_tree_sortable_set_sort_func(Sortable(), column.TextPosition(), S_SortHandler,
                                  GUINT_TO_POINTER(column.id), nullptr);
}

void UnixMultiColumnListView::SetSortColumn(uint32_t column, bool ascending) {
  if (column == sort_column_ && ascending == ascending_) return;
  sort_column_ = column;
  ascending_ = ascending;
  ForceResortOfAllRows();
}

void UnixMultiColumnListView::GetSortColumn(uint32_t& column, bool& ascending) const {
  column = sort_column_;
  ascending = ascending_;
}

// GTK sorts only when its own column or order changes, so it is given the wrong order first.
void UnixMultiColumnListView::ForceResortOfAllRows() {
  const InUse keep(GetItem());
  LeaveSortedStore();
  for (const bool ascending : {!ascending_, ascending_}) {
    const ColumnData* column = FindColumn(sort_column_);
    if (!column || !IsBuilt()) return;
    gtk_tree_sortable_set_sort_column_id(Sortable(), column->TextPosition(),
                                         ascending ? GTK_SORT_ASCENDING : GTK_SORT_DESCENDING);
  }
}

gint UnixMultiColumnListView::S_SortHandler(GtkTreeModel* store, GtkTreeIter* a, GtkTreeIter* b,
                                            gpointer column) {
  return GuardCallback([&] {
    auto* self =
        static_cast<UnixMultiColumnListView*>(g_object_get_data(G_OBJECT(store), kOwnerKey));
    return self ? self->Do_SortHandler(GPOINTER_TO_UINT(column), self->IDOf(*a), self->IDOf(*b))
                : 0;
  });
}

gint UnixMultiColumnListView::Do_SortHandler(uint32_t column, uint32_t row_a, uint32_t row_b) {
  const InUse keep(GetItem());
  const WidgetShelter::Callback callback(shelter_);
  const ScopedFlag sorting(in_sort_handler_);
  const std::shared_ptr<SortHandler> handler = ColumnOf(column).sort_handler;
  return handler ? handler->Execute(GetItem(), column, row_a, row_b) : 0;
}

// --- Custom-drawn cells ---

void UnixMultiColumnListView::SetCustomDrawHandler(uint32_t column,
                                                   std::shared_ptr<TableCustomDrawHandler> handler,
                                                   void* user_data) {
  ColumnData* data = FindColumn(column);
  if (!data) return;
  data->draw_handler = std::move(handler);
  data->draw_user_data = user_data;
}

// The handlers are called once this paint is over, and their pictures bring on the next. In the
// middle of it GTK is walking the pane's children, any of which a handler may destroy.
bool UnixMultiColumnListView::Do_expose_event() {
  if (!Initialize() || std::ranges::none_of(columns_, &ColumnData::IsCustomDrawn)) return false;
  const auto draw = [this] {
    DrawCellsInSight();
    return false;
  };
  pending_draw_ = MainLoopSource::Idle(draw, G_PRIORITY_HIGH);
  return false;
}

void UnixMultiColumnListView::DrawCellsInSight() {
  if (!IsBuilt()) return;
  const InUse keep(GetItem());

  // Listed beforehand, by row and then by column, because a handler may change the table.
  std::set<std::pair<uint32_t, uint32_t>> cells;
  for (const ColumnData& column : columns_) {
    if (!column.IsCustomDrawn() || !column.draw_handler) continue;
    for (const uint32_t row : RowsInSight(column)) cells.emplace(row, column.id);
  }
  for (const auto& [row, column] : cells) DrawCell(row, column);
}

// An estimate that takes the scroll range to stand for rows of one height.
std::vector<uint32_t> UnixMultiColumnListView::RowsInSight(const ColumnData& column) const {
  gint fixed_height = 0;
  gtk_cell_renderer_get_fixed_size(column.text_renderer, nullptr, &fixed_height);
  uint32_t height = fixed_height;
  if (fixed_height <= 0) GetRowHeight(height);

  GtkAdjustment* adjustment = Adjustment();
  const double range = gtk_adjustment_get_upper(adjustment) - gtk_adjustment_get_lower(adjustment);
  const double scaled = gtk_adjustment_get_value(adjustment) * rows_.size() * height;
  const int64_t top = range > 0 ? Util::Saturate<int32_t>(scaled / range) : 0;
  NRect bounds{};
  GetRect(Item::kRect_BoundsInParent, bounds);
  const int64_t bottom = top + Height(bounds) - 1;

  std::vector<uint32_t> ids;
  GtkTreeModel* model = GTK_TREE_MODEL(store_.get());
  GtkTreeIter iter;
  bool more = gtk_tree_model_get_iter_first(model, &iter);
  for (int64_t row_top = 0; more && row_top <= bottom; row_top += height) {
    if (row_top + height > top) ids.push_back(IDOf(iter));
    more = gtk_tree_model_iter_next(model, &iter);
  }
  return ids;
}

// The handler draws by leaving a pixbuf on the window. One that leaves none repeats the last.
void UnixMultiColumnListView::DrawCell(uint32_t row, uint32_t column) {
  const auto exists = [&] { return IsBuilt() && rows_.contains(row) && FindColumn(column); };
  if (!exists()) return;
  const ColumnData& data = ColumnOf(column);
  if (const auto handler = data.draw_handler) {
    handler->Execute(data.draw_user_data, nullptr, column, row, NRect{});
  }
  if (!exists()) return;

  void* pixbuf =
      g_object_get_data(G_OBJECT(gtk_widget_get_toplevel(Control())), kZELCurrentPixbufKey);
  if (!pixbuf) return;
  gtk_tree_store_set(store_.get(), &RowOf(row).iter, ColumnOf(column).ImagePosition(), pixbuf, -1);
}

}  // namespace ZEL
