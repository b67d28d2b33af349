#include "zel/source/unix/UnixMultiColumnListView.h"

#include <algorithm>
#include <stdexcept>

#include "zel/source/unix/HeldRepaint.h"
#include "zel/source/unix/UnixFontRegistry.h"
#include "zel/source/unix/UnixUtilities.h"

namespace ZEL {
namespace {

constexpr uint32_t kDefaultRowHeight = 18;
constexpr char kNoSuchCell[] = "Trying to set cellText, without adding the row\n";
constexpr char kNoLimitsForColumn[] = "Trying to get min width fro invalid col id\n";

}  // namespace

std::unique_ptr<MultiColumnListViewImp> MultiColumnListViewImpFactory::Create(Pane& parent,
                                                                              const NRect& bounds,
                                                                              uint32_t style) {
  return std::make_unique<UnixMultiColumnListView>(parent.GetChildContainer(), bounds, style);
}

UnixMultiColumnListView::UnixMultiColumnListView(UnixItem* parent, const NRect& bounds,
                                                 uint32_t style)
    : UnixItem(parent), style_(style) {
  GtkWidget* window = NewScrolledWindow();
  gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(window), GTK_SHADOW_IN);
  Place(window, bounds);
  ConnectSignal(window, "expose-event", &UnixMultiColumnListView::Do_expose_event);
}

void UnixMultiColumnListView::SetFont(FontRef font) {
  font_ = font;
  for (const ColumnData& column : columns_) {
    if (!column.built) continue;
    SetRendererFont(column.text_renderer, font);
    ApplyFont(gtk_tree_view_column_get_widget(column.built), font);
  }
}

Status UnixMultiColumnListView::SetItemVisibility(bool visible) {
  if (!IsDestroyed()) gtk_widget_set_visible(Control(), visible);
  return kStatus_Done;
}

void UnixMultiColumnListView::GrabFocus() {
  if (IsBuilt()) {
    gtk_widget_grab_focus(GTK_WIDGET(view_.get()));
  } else {
    UnixItem::GrabFocus();
  }
}

// --- The view ---

GtkAdjustment* UnixMultiColumnListView::Adjustment() const {
  return gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(Control()));
}

bool UnixMultiColumnListView::Initialize() {
  if (IsBuilt()) return true;
  // A widget without a parent has been destroyed, perhaps with a host's container.
  if (columns_.empty() || IsDestroyed() || !gtk_widget_get_parent(Control())) return false;
  // An expose can arrive while the old view is on its way out.
  if (gtk_bin_get_child(GTK_BIN(Control()))) return false;
  // GTK repaints the whole window on the spot when a view is put into a shown scrolled window, and
  // a client's drawing there could end this table halfway through.
  const HeldRepaint held(Control());

  std::vector<GType> types;
  for (size_t i = 0; i < columns_.size(); ++i)
    types.insert(types.end(), {G_TYPE_STRING, GDK_TYPE_PIXBUF});
  store_.reset(gtk_tree_store_newv(static_cast<gint>(types.size()), types.data()));
  g_object_set_data(G_OBJECT(store_.get()), kOwnerKey, this);
  for (auto& [id, row] : rows_) AppendToStore(id, row);

  view_ = NewTreeView(store_.get());
  gtk_container_add(GTK_CONTAINER(Control()), GTK_WIDGET(view_.get()));
  for (ColumnData& column : columns_) {
    column.Build(view_.get());
    if (column.IsSortable() && column.sort_handler) RegisterSortFunction(column);
  }
  SetFont(font_);
  gtk_tree_view_set_headers_visible(view_.get(), headers_visible_);
  ApplySelectionMode();
  ConnectView();
  // GTK goes on using the adjustment after a scroll has been reported, so a sheltered view keeps
  // it.
  g_object_set_data_full(G_OBJECT(view_.get()), "kiv-adjustment", g_object_ref(Adjustment()),
                         g_object_unref);
  gtk_widget_show(GTK_WIDGET(view_.get()));
  return true;
}

void UnixMultiColumnListView::ConnectView() {
  using Self = UnixMultiColumnListView;
  view_connections_ = {
      &ConnectSignal(view_.get(), "cursor-changed", &Self::Do_cursor_changed),
      &ConnectSignal(view_.get(), "move-cursor", &Self::Do_move_cursor),
      &ConnectSignal(view_.get(), "row-activated", &Self::Do_row_activated),
      // A host may destroy the container that the table is in.
      &ConnectSignal(view_.get(), "destroy", &Self::ForgetView),
      &ConnectSignal(Selection(), "changed", &Self::Do_selection_changed),
      &ConnectSignal(Adjustment(), "value-changed", &Self::Do_vadjustment_value_changed),
  };
}

void UnixMultiColumnListView::AppendToStore(uint32_t id, RowData& row) {
  gtk_tree_store_append(store_.get(), &row.iter, nullptr);
  row_ids_[NodeOf(row.iter)] = id;
  for (size_t i = 0; i < row.cells.size(); ++i) {
    SetStoreText(store_.get(), row.iter, columns_[i].TextPosition(), row.cells[i]);
  }
}

void UnixMultiColumnListView::TearDownView() {
  if (!IsBuilt()) return;
  const auto view = Retain(GTK_WIDGET(view_.get()));
  ForgetView();
  shelter_.DestroyWidget(view.get());
  // The next expose builds the new view.
  gtk_widget_queue_draw(Control());
}

void UnixMultiColumnListView::ForgetView() {
  for (const SignalConnection* connection : std::exchange(view_connections_, {}))
    DisconnectSignal(connection);
  for (ColumnData& column : columns_) column.ForgetBuiltParts();
  g_object_set_data(G_OBJECT(store_.get()), kOwnerKey, nullptr);
  row_ids_.clear();
  selected_rows_.reset();
  view_.reset();
  store_.reset();
}

void UnixMultiColumnListView::LeaveSortedStore() {
  if (in_sort_handler_) TearDownView();
}

// --- Columns ---

ColumnData* UnixMultiColumnListView::FindColumn(uint32_t id) {
  const auto found = std::ranges::find(columns_, id, &ColumnData::id);
  return found == columns_.end() ? nullptr : &*found;
}

ColumnData& UnixMultiColumnListView::ColumnOf(uint32_t id, const char* error) {
  ColumnData* column = FindColumn(id);
  if (!column) throw std::runtime_error(error);
  return *column;
}

const ColumnData& UnixMultiColumnListView::ColumnOf(uint32_t id, const char* error) const {
  return const_cast<UnixMultiColumnListView*>(this)->ColumnOf(id, error);
}

void UnixMultiColumnListView::AddColumn(uint32_t, const std::wstring& title, uint32_t justification,
                                        uint32_t width, uint32_t max_width, uint32_t min_width,
                                        uint32_t kind, uint32_t& id) {
  TearDownView();
  ColumnData column;
  column.id = ++last_column_id_;
  column.index = columns_.size();
  column.title = title;
  column.justification = justification;
  column.min_width = min_width;
  column.max_width = std::max(max_width, min_width);
  column.width = std::clamp(width, column.min_width, column.max_width);
  column.kind = kind;
  if (columns_.empty()) sort_column_ = column.id;
  id = columns_.emplace_back(std::move(column)).id;
}

void UnixMultiColumnListView::DeleteColumn(uint32_t column) {
  const size_t index = ColumnOf(column).index;
  TearDownView();
  columns_.erase(columns_.begin() + index);
  for (size_t i = index; i < columns_.size(); ++i) columns_[i].index = i;
  for (auto& [id, row] : rows_) {
    if (index < row.cells.size()) row.cells.erase(row.cells.begin() + index);
  }
  if (sort_column_ == column) sort_column_ = columns_.empty() ? 0 : columns_.front().id;
}

uint32_t UnixMultiColumnListView::GetNumberOfColumns() const { return columns_.size(); }

void UnixMultiColumnListView::SetColumnWidth(uint32_t column, uint32_t width) {
  ColumnOf(column).SetWidth(width);
}

void UnixMultiColumnListView::SetMinColumnWidth(uint32_t column, uint32_t width) {
  ColumnOf(column).SetMinWidth(width);
}

void UnixMultiColumnListView::SetMaxColumnWidth(uint32_t column, uint32_t width) {
  ColumnOf(column).SetMaxWidth(width);
}

void UnixMultiColumnListView::GetColumnWidth(uint32_t column, uint32_t& width) const {
  width = ColumnOf(column, "Trying to get width fro invalid col id\n").GetWidth();
}

uint32_t UnixMultiColumnListView::GetMinColumnWidth(uint32_t column) const {
  return ColumnOf(column, kNoLimitsForColumn).GetMinWidth();
}

uint32_t UnixMultiColumnListView::GetMaxColumnWidth(uint32_t column) const {
  return ColumnOf(column, kNoLimitsForColumn).GetMaxWidth();
}

void UnixMultiColumnListView::ShowColumnHeaders() {
  headers_visible_ = true;
  if (IsBuilt()) gtk_tree_view_set_headers_visible(view_.get(), true);
}

void UnixMultiColumnListView::HideColumnHeaders() {
  headers_visible_ = false;
  if (IsBuilt()) gtk_tree_view_set_headers_visible(view_.get(), false);
}

// --- Rows and cells ---

RowData& UnixMultiColumnListView::RowOf(uint32_t id, const char* error) {
  const auto found = rows_.find(id);
  if (found == rows_.end()) throw std::runtime_error(error);
  return found->second;
}

const RowData& UnixMultiColumnListView::RowOf(uint32_t id, const char* error) const {
  return const_cast<UnixMultiColumnListView*>(this)->RowOf(id, error);
}

void UnixMultiColumnListView::AddRow(uint32_t& id) {
  LeaveSortedStore();
  const bool built = Initialize();
  id = ++last_row_id_;
  RowData& row = rows_[id];
  if (built) AppendToStore(id, row);
}

void UnixMultiColumnListView::DeleteRow(uint32_t row) {
  GtkTreeIter iter = RowOf(row, "Trying to remove a nonexistent row\n").iter;
  LeaveSortedStore();
  rows_.erase(row);
  recorded_selection_.erase(row);
  row_ids_.erase(NodeOf(iter));
  if (!IsBuilt()) return;
  const HeldRepaint held(Control());
  gtk_tree_store_remove(store_.get(), &iter);
}

void UnixMultiColumnListView::DeleteAllRows() {
  const InUse keep(GetItem());
  LeaveSortedStore();
  ClearAllRowSelections();
  rows_.clear();
  row_ids_.clear();
  last_row_id_ = kIDBase;
  if (!IsBuilt()) return;
  const HeldRepaint held(Control());
  gtk_tree_store_clear(store_.get());

  // Clients hear of the scroll back to the top even when the view was there already.
  const auto adjustment = Retain(Adjustment());
  gtk_adjustment_set_value(adjustment.get(), 0);
  gtk_adjustment_value_changed(adjustment.get());
}

uint32_t UnixMultiColumnListView::GetNumberOfRows() const { return rows_.size(); }

void UnixMultiColumnListView::SetRowHeight(uint32_t height) {
  if (!Initialize()) return;
  for (const ColumnData& column : columns_) {
    if (!column.built) continue;
    gtk_cell_renderer_set_fixed_size(column.text_renderer, -1,
                                     std::min<uint32_t>(height, kMaxWidgetExtent));
    // GTK would keep the heights of the rows that it has measured already.
    gtk_tree_view_column_queue_resize(column.built);
  }
}

void UnixMultiColumnListView::GetRowHeight(uint32_t& height) const {
  height = kDefaultRowHeight;
  if (!IsBuilt() || rows_.empty()) return;
  const TreePath first = PathOf(store_.get(), rows_.begin()->second.iter);
  if (const int measured = CellAreaOf(view_.get(), first.get()).height; measured > 0)
    height = measured;
}

void UnixMultiColumnListView::MakeRowVisible(uint32_t row) {
  const InUse keep(GetItem());
  const RowData& record = RowOf(row);
  if (Initialize()) CenterRow(view_.get(), PathOf(store_.get(), record.iter).get());
}

void UnixMultiColumnListView::SetCellText(uint32_t row, uint32_t column, const std::wstring& text) {
  const InUse keep(GetItem());
  RowData& record = RowOf(row, kNoSuchCell);
  const ColumnData& data = ColumnOf(column, kNoSuchCell);
  if (record.cells.size() <= data.index) record.cells.resize(columns_.size());
  record.cells[data.index] = text;
  LeaveSortedStore();
  if (IsBuilt()) SetStoreText(store_.get(), record.iter, data.TextPosition(), text);
}

void UnixMultiColumnListView::GetCellText(uint32_t row, uint32_t column, std::wstring& text) const {
  const std::vector<std::wstring>& cells = RowOf(row).cells;
  const size_t index = ColumnOf(column).index;
  text = index < cells.size() ? cells[index] : std::wstring();
}

// --- Images ---

void UnixMultiColumnListView::CreateImageList(uint32_t format, uint32_t width, uint32_t height,
                                              uint32_t depth) {
  images_.Create(format, width, height, depth);
}

void UnixMultiColumnListView::AddImageState(uint32_t state, void* image) {
  images_.List().AddImageState(state, image);
}

void UnixMultiColumnListView::SetCellImage(uint32_t row, uint32_t column, uint32_t state) {
  const InUse keep(GetItem());
  const RowData& record = RowOf(row);
  const int position = ColumnOf(column).ImagePosition();
  LeaveSortedStore();
  if (Initialize()) images_.Show(store_.get(), record.iter, position, state);
}

uint32_t UnixMultiColumnListView::GetCellImage(uint32_t row, uint32_t column) {
  const RowData& record = RowOf(row);
  const int position = ColumnOf(column).ImagePosition();
  return Initialize() ? images_.StateOf(store_.get(), record.iter, position) : 0;
}

// --- The selection ---

void UnixMultiColumnListView::ApplySelectionMode() {
  GtkSelectionMode mode = GTK_SELECTION_NONE;
  if (selection_mode_ == kZELRowSelection_Single) mode = GTK_SELECTION_SINGLE;
  if (selection_mode_ == kZELRowSelection_Multiple) mode = GTK_SELECTION_MULTIPLE;
  gtk_tree_selection_set_mode(Selection(), mode);
}

uint32_t UnixMultiColumnListView::SetRowSelectionMode(uint32_t mode) {
  const uint32_t previous = std::exchange(selection_mode_, mode);
  if (mode != previous) {
    ClearAllRowSelections();
    if (IsBuilt()) ApplySelectionMode();
  }
  return previous;
}

uint32_t UnixMultiColumnListView::GetRowSelectionMode() const { return selection_mode_; }

const std::set<uint32_t>& UnixMultiColumnListView::SelectedRows() const {
  if (selected_rows_) return *selected_rows_;
  std::set<uint32_t> ids;
  if (IsBuilt()) {
    for (const SelectedRow& row : SelectedRowsOf(view_.get())) ids.insert(IDOf(row.iter));
  }
  return selected_rows_.emplace(std::move(ids));
}

void UnixMultiColumnListView::MakeRowSelected(uint32_t row) {
  RowData& record = RowOf(row);
  if (!IsBuilt()) throw std::runtime_error("Row Iter Is is invalid\n");
  const HeldRepaint held(Control());
  gtk_tree_selection_select_iter(Selection(), &record.iter);
  recorded_selection_.insert(row);
}

void UnixMultiColumnListView::ClearRowSelection(uint32_t row) {
  RowData& record = RowOf(row);
  if (!IsBuilt()) return;
  gtk_tree_selection_unselect_iter(Selection(), &record.iter);
  recorded_selection_.erase(row);
}

void UnixMultiColumnListView::ClearAllRowSelections() {
  if (IsBuilt()) gtk_tree_selection_unselect_all(Selection());
  recorded_selection_.clear();
}

bool UnixMultiColumnListView::IsRowSelected(uint32_t row) const {
  if (!rows_.contains(row)) throw std::runtime_error(kInvalidRow);
  return (IsBuilt() ? SelectedRows() : recorded_selection_).contains(row);
}

uint32_t UnixMultiColumnListView::GetNumberOfSelectedRows() const { return SelectedRows().size(); }

uint32_t UnixMultiColumnListView::GetFirstRowSelected() const {
  return SelectedRows().empty() ? 0 : *SelectedRows().begin();
}

uint32_t UnixMultiColumnListView::GetNextRowSelected(uint32_t row) const {
  const auto next = SelectedRows().upper_bound(row);
  return rows_.contains(row) && next != SelectedRows().end() ? *next : 0;
}

// --- Events ---

void UnixMultiColumnListView::Do_cursor_changed() {
  const std::optional<GtkTreeIter> cursor = CursorRowOf(view_.get());
  if (!cursor) return;
  if (recorded_selection_ == SelectedRows()) {
    SendRowEvent(kEvent_CursorMoved, IDOf(*cursor));
    return;
  }
  recorded_selection_ = SelectedRows();
  SendRowEvent(kEvent_SelectionChanged, std::nullopt);
}

void UnixMultiColumnListView::Do_row_activated(GtkTreePath* path) {
  if (const auto iter = RowAt(view_.get(), path)) SendRowEvent(kEvent_RowActivated, IDOf(*iter));
}

void UnixMultiColumnListView::Do_vadjustment_value_changed() {
  const WidgetShelter::Callback callback(shelter_);
  ReportScroll(*this, GTK_SCROLLED_WINDOW(Control()));
}

void UnixMultiColumnListView::SendRowEvent(uint32_t event, std::optional<uint32_t> row) {
  const WidgetShelter::Callback callback(shelter_);
  EventInfo info(event, GetEventTarget());
  if (row) info.SetListEventRowID(*row);
  DispatchEvent(info);
}

}  // namespace ZEL
