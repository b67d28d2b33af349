/*
 * Shows a tree of rows in a GtkTreeView and turns GTK's signals into the toolkit's events. A row
 * exists in the GtkTreeStore, as a record in a list, and in two maps that find the record by
 * handle or by store node; insertion and deletion keep these in step. Selection and cursor signals
 * meet in ReportCursorAt, which compares the selected rows with those last reported to choose the
 * event. SendRowEvent sends it, or queues it until Do_event_after while GTK is still busy with
 * certain input. Clients may delete rows or destroy the view during an event, so code that
 * continues afterwards checks again.
 */
#include "zel/source/unix/UnixHierarchyListBox.h"

#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <stdexcept>

#include "zel/source/unix/AutoUTF8String.h"
#include "zel/source/unix/HeldRepaint.h"
#include "zel/source/unix/UnixUtilities.h"

namespace ZEL {
namespace {

// The numbers follow the column types that the store is created with: a string, then a pixbuf.
constexpr int kTextColumn = 0;
constexpr int kImageColumn = 1;

bool HasStyle(const std::vector<ID>& styles, const ID& style) {
  return std::ranges::find(styles, style) != styles.end();
}

}  // namespace

std::unique_ptr<HierarchyListBoxImp> HierarchyListBoxImpFactory::Create(
    Pane& parent, const NRect& bounds, const std::vector<ID>& styles) {
  return std::make_unique<UnixHierarchyListBox>(parent.GetChildContainer(), bounds, styles);
}

// The show-selection and single-level styles make no difference on this platform.
UnixHierarchyListBox::UnixHierarchyListBox(UnixItem* parent, const NRect& bounds,
                                           const std::vector<ID>& styles)
    : UnixItem(parent),
      images_allowed_(HasStyle(styles, HierarchyListBox::kStyle_TextImageStyle)),
      multiple_selection_(!HasStyle(styles, HierarchyListBox::kStyle_SingleSelection)) {
  // BuildView has to run before ConnectSignals, because it fills adjustment_, whose signal is
  // connected there.
  BuildView();
  // The scrolled window asks for the bounds itself, as does the frame around it, which Place
  // sizes.
  RequestSize(scrolled_window_.get(), bounds);
  GtkWidget* frame = gtk_frame_new(nullptr);
  gtk_frame_set_shadow_type(GTK_FRAME(frame), GTK_SHADOW_IN);
  gtk_container_add(GTK_CONTAINER(frame), scrolled_window_.get());
  Place(frame, bounds);
  // This waits until Place has set Control(), since the size-request handler is connected to that
  // widget.
  ConnectSignals(HasStyle(styles, HierarchyListBox::kStyle_EditLabels));
}

void UnixHierarchyListBox::BuildView() {
  GtkTreeViewColumn* column = gtk_tree_view_column_new();
  GtkCellRenderer* image_renderer = gtk_cell_renderer_pixbuf_new();
  gtk_tree_view_column_pack_start(column, image_renderer, /*expand=*/false);
  gtk_tree_view_column_add_attribute(column, image_renderer, "pixbuf", kImageColumn);
  // The text renderer is a member because SetFont and the edit-labels style change it later, while
  // the image renderer is left to the column.
  gtk_tree_view_column_pack_end(column, text_renderer_.get(), /*expand=*/false);
  gtk_tree_view_column_add_attribute(column, text_renderer_.get(), "text", kTextColumn);
  gtk_tree_view_append_column(View(), column);
  gtk_tree_view_set_headers_visible(View(), false);
  // Browse mode lets the user move the single selection but not clear it.
  gtk_tree_selection_set_mode(Selection(),
                              multiple_selection_ ? GTK_SELECTION_MULTIPLE : GTK_SELECTION_BROWSE);

  // Adding the view to the scrolled window gives it that window's adjustments, so the vertical one
  // is fetched afterwards. Fetched earlier, it would not be the one that scrolls.
  gtk_container_add(GTK_CONTAINER(scrolled_window_.get()), GTK_WIDGET(View()));
  adjustment_ = Retain(gtk_tree_view_get_vadjustment(View()));
}

void UnixHierarchyListBox::ConnectSignals(bool edit_labels) {
  using Self = UnixHierarchyListBox;
  // The connections for the selection, the cursor and scrolling are kept, because other methods
  // block them or pass them on. The handler for the selection runs after GTK's own.
  selection_changed_ = &ConnectSignalAfter(Selection(), "changed", &Self::Do_selection_changed);
  cursor_changed_ = &ConnectSignal(View(), "cursor-changed", &Self::Do_cursor_changed);
  ConnectSignal(View(), "move-cursor", &Self::Do_move_cursor);
  ConnectSignal(View(), "row-activated", &Self::Do_row_activated);
  ConnectSignal(View(), "key-press-event", &Self::Do_key_pressed);
  ConnectSignal(View(), "button-press-event", &Self::Do_button_pressed);
  ConnectSignal(View(), "event-after", &Self::Do_event_after);
  ConnectSignalAfter(Control(), "size-request", &Self::Do_size_request);
  scrolled_ =
      &ConnectSignal(adjustment_.get(), "value-changed", &Self::Do_vadjustment_value_changed);
  if (edit_labels) {
    // GTK starts editing by itself once the renderer is editable, and Do_edited stores the
    // outcome.
    g_object_set(text_renderer_.get(), "editable", true, nullptr);
    ConnectSignal(text_renderer_.get(), "edited", &Self::Do_edited);
  }
}

// Teardown calls this after the destroy event and before the frame goes. The scrolled window is
// destroyed through the same shelter that the event senders open their callbacks on, since a
// client may destroy the list from inside one of those.
void UnixHierarchyListBox::Release() { shelter_.DestroyWidget(scrolled_window_.get()); }

// UnixItem's version also suspends the children. Here it is enough to hide the frame, and what it
// holds disappears with it.
Status UnixHierarchyListBox::SetItemVisibility(bool visible) {
  if (!IsDestroyed()) gtk_widget_set_visible(Control(), visible);
  return kStatus_Done;
}

// --- Rows ---

HierarchyRowData& UnixHierarchyListBox::RowOf(const void* entry) const {
  // The handle is compared as an address and not followed until it has been found. The address of
  // a deleted row may be given to a later one, which is why code that has to wait compares row
  // numbers too.
  const auto found = by_handle_.find(entry);
  if (found == by_handle_.end()) throw std::runtime_error("The entry is not in this list");
  return *found->second;
}

// A null parent adds the row at the top level. An index of -1 or less appends it, as does one
// beyond the last child.
void* UnixHierarchyListBox::InsertListItem(void* parent, const std::wstring& text, int32_t index) {
  GtkTreeIter* parent_iter = parent ? &RowOf(parent).iter : nullptr;
  GtkTreeIter iter;
  // The row and its text go in with one call, so the view does not meet the row without its text.
  gtk_tree_store_insert_with_values(store_.get(), &iter, parent_iter, std::max(index, -1),
                                    kTextColumn, AutoUTF8String(text).c_str(), -1);
  // A std::list leaves its elements where they are while others come and go. The handles, which
  // are addresses of these records, and both maps depend on that.
  Row& row = rows_.emplace_back(iter, ++rows_made_);
  by_handle_[&row] = std::prev(rows_.end());
  // Iterators of a GtkTreeStore stay valid as long as their row exists, so the record can keep one
  // and its node can serve as a key.
  by_node_[NodeOf(iter)] = &row;

  // A list at its top stays there. GTK would scroll to keep the former first row in its place.
  if (!parent && index == 0 && HasView() && gtk_adjustment_get_value(adjustment_.get()) == 0) {
    const HeldRepaint held(Control());
    gtk_tree_view_scroll_to_cell(View(), PathTo(&row).get(), nullptr, /*use_align=*/true, 0, 0);
  }
  return &row;
}

void UnixHierarchyListBox::DeleteListItem(void* entry, int32_t, bool) {
  // Deleting an unknown handle does nothing, whereas RowOf would throw.
  if (!by_handle_.contains(entry)) return;
  const InUse keep(GetItem());
  const HeldRepaint held(Control());
  const bool was_selected = IsListItemSelected(entry);
  // Both facts are taken before the removal. In multiple mode the count also covers selected
  // descendants: if 3 rows were selected and one of them lay under the deleted row, 2 remain and
  // the difference is noticed below.
  const size_t selected_before = multiple_selection_ ? SelectedRowsOf(View()).size() : 0;

  // Clients hear of the new selection only once the records and the store agree again.
  GtkTreeIter iter = RowOf(entry).iter;
  bool has_next = false;
  std::vector<uint64_t> forgotten;
  {
    const SignalBlock quiet_selection(*selection_changed_);
    const SignalBlock quiet_cursor(*cursor_changed_);
    // GTK leaks what it knows of the children of a row that is removed while expanded.
    if (HasView() && IsHierarchyExpanded(entry))
      gtk_tree_view_collapse_row(View(), PathTo(entry).get());
    // ForgetSubtree walks the store, so it has to run before the rows are removed from it. The
    // removal then moves iter to the next row of the same level, or returns false if there is
    // none.
    forgotten = ForgetSubtree(iter);
    has_next = gtk_tree_store_remove(store_.get(), &iter);
  }

  if (!multiple_selection_) {
    // In single mode the selection passes to the next sibling. After the last row of a level has
    // gone, nothing is selected here.
    if (was_selected && has_next) SelectListItem(&RowOf(iter), true);
  } else if (SelectedRowsOf(View()).size() != selected_before) {
    // The signal was blocked during the removal, so its handler is called by hand.
    Do_selection_changed();
  }
  // What is reported now counts the deleted rows as unselected; later reports know nothing of them.
  for (const uint64_t number : forgotten) reported_selection_.erase(number);
}

std::vector<uint64_t> UnixHierarchyListBox::ForgetSubtree(GtkTreeIter root) {
  std::vector<uint64_t> forgotten;
  // A stack of iterators takes the place of recursion. For a root with the children A and B, the
  // root is forgotten first, then B with what lies under it, then A.
  for (std::vector<GtkTreeIter> pending{root}; !pending.empty();) {
    GtkTreeIter iter = pending.back();
    pending.pop_back();
    GtkTreeIter child;
    for (bool more = gtk_tree_model_iter_children(Model(), &child, &iter); more;
         more = gtk_tree_model_iter_next(Model(), &child)) {
      pending.push_back(child);
    }
    const Row* row = by_node_.extract(NodeOf(iter)).mapped();
    // The number is read before the next line erases the record that holds it.
    forgotten.push_back(row->number);
    rows_.erase(by_handle_.extract(row).mapped());
  }
  return forgotten;
}

void* UnixHierarchyListBox::GetListItem(void* parent, int32_t index) {
  GtkTreeIter child;
  GtkTreeIter* parent_iter = parent ? &RowOf(parent).iter : nullptr;
  // GTK takes a negative index for a programming error, so it is answered with null here, as is an
  // index past the last child.
  if (index < 0 || !gtk_tree_model_iter_nth_child(Model(), &child, parent_iter, index))
    return nullptr;
  return &RowOf(child);
}

// The answer is null for a row at the top level.
void* UnixHierarchyListBox::GetParentListItem(void* entry) {
  GtkTreeIter parent;
  return gtk_tree_model_iter_parent(Model(), &parent, &RowOf(entry).iter) ? &RowOf(parent)
                                                                          : nullptr;
}

void UnixHierarchyListBox::ExpandHierarchy(void* entry, bool expand) {
  const InUse keep(GetItem());
  const HeldRepaint held(Control());
  // The path is made before the check for a view, so an unknown handle throws even after the view
  // has gone.
  const TreePath path = PathTo(entry);
  if (!HasView()) return;
  if (expand) {
    gtk_tree_view_expand_row(View(), path.get(), /*open_all=*/false);
  } else {
    gtk_tree_view_collapse_row(View(), path.get());
  }
}

bool UnixHierarchyListBox::IsHierarchyExpanded(void* entry) {
  // A row without children counts as collapsed, and the view is not asked about it.
  return gtk_tree_model_iter_has_child(Model(), &RowOf(entry).iter) &&
         gtk_tree_view_row_expanded(View(), PathTo(entry).get());
}

void UnixHierarchyListBox::SetListItemText(void* entry, const std::wstring& text) {
  SetStoreText(store_.get(), RowOf(entry).iter, kTextColumn, text);
}

void UnixHierarchyListBox::GetListItemText(void* entry, std::wstring& text) const {
  text = GetStoreText(store_.get(), RowOf(entry).iter, kTextColumn);
}

// GTK hands over the edited text without storing it. The path is a string such as 2:0, the first
// child of the third top-level row, and one that leads to no row is ignored.
void UnixHierarchyListBox::Do_edited(const char* path, const char* text) {
  GtkTreeIter iter;
  if (gtk_tree_model_get_iter_from_string(Model(), &iter, path)) {
    gtk_tree_store_set(store_.get(), &iter, kTextColumn, text, -1);
  }
}

// --- The selection ---

void UnixHierarchyListBox::SelectListItem(void* entry, bool select) {
  const InUse keep(GetItem());
  const HeldRepaint held(Control());
  GtkTreeIter iter = RowOf(entry).iter;
  // The iterator and the number are copied, because selecting calls clients, who may delete the
  // row. The number later tells whether the handle still means the same row.
  const uint64_t number = RowOf(entry).number;
  if (!HasView()) return;
  if (!select) {
    gtk_tree_selection_unselect_iter(Selection(), &iter);
    return;
  }

  if (!gtk_widget_get_realized(GTK_WIDGET(View()))) {
    // GTK brings the cursor into sight only in a view that is on the screen already.
    gtk_tree_view_scroll_to_cell(View(), PathTo(entry).get(), nullptr, /*use_align=*/false, 0, 0);
  }
  gtk_tree_selection_select_iter(Selection(), &iter);
  // The call above may have run Do_selection_changed and a client with it. By now the view may be
  // gone, or the row deleted and its address in use for another.
  if (!HasView() || !by_handle_.contains(entry) || RowOf(entry).number != number) return;
  if (multiple_selection_) {
    MoveCursorKeepingSelection(PathTo(entry).get());
    // The cursor was moved with its signals blocked, so the report is made by hand. If the new
    // selection has been reported already, this comes out as a cursor event.
    Do_cursor_changed();
  } else {
    // This raises cursor-changed, so in single mode GTK's signal leads to the report.
    gtk_tree_view_set_cursor(View(), PathTo(entry).get(), nullptr, /*start_editing=*/false);
  }
}

// GTK makes the cursor's row the only selected one.
void UnixHierarchyListBox::MoveCursorKeepingSelection(GtkTreePath* path) {
  const SignalBlock quiet_selection(*selection_changed_);
  const SignalBlock quiet_cursor(*cursor_changed_);
  const bool selected = gtk_tree_selection_path_is_selected(Selection(), path);
  // The selection is noted before the cursor moves, because the move clears it.
  const std::vector<SelectedRow> rows = SelectedRowsOf(View());
  gtk_tree_view_set_cursor(View(), path, nullptr, /*start_editing=*/false);
  if (!HasView()) return;
  // If rows 1, 3 and 5 are selected and the cursor goes to 3, GTK leaves 3 alone. The loop brings
  // back 1 and 5, and taking 3 out and in again makes it the latest.
  for (const SelectedRow& row : rows) gtk_tree_selection_select_path(Selection(), row.path.get());
  // The row selected last is the one that a Shift-click extends from.
  gtk_tree_selection_unselect_path(Selection(), path);
  // A row that was not selected before ends up unselected, though the cursor is on it.
  if (selected) gtk_tree_selection_select_path(Selection(), path);
}

bool UnixHierarchyListBox::IsListItemSelected(void* entry) const {
  GtkTreeIter iter = RowOf(entry).iter;
  return HasView() && gtk_tree_selection_iter_is_selected(Selection(), &iter);
}

std::vector<void*> UnixHierarchyListBox::GetSelectedListItems() const {
  std::vector<void*> entries;
  for (const SelectedRow& row : SelectedRowsOf(View())) entries.push_back(&RowOf(row.iter));
  return entries;
}

void UnixHierarchyListBox::DeSelectAll() {
  if (HasView()) gtk_tree_selection_unselect_all(Selection());
}

void UnixHierarchyListBox::SetMultipleSelectionStyle(bool multiple) {
  const InUse keep(GetItem());
  // The flag changes before GTK is told, since a change of mode can raise the changed signal,
  // whose handler branches on the flag.
  multiple_selection_ = multiple;
  if (!HasView()) return;
  gtk_tree_selection_set_mode(Selection(),
                              multiple ? GTK_SELECTION_MULTIPLE : GTK_SELECTION_SINGLE);
}

void UnixHierarchyListBox::UnselectDisabledRows() {
  // Unselecting raises the changed signal, which would lead back here through
  // Do_selection_changed. The loop runs over a list made beforehand, so the selection can shrink
  // meanwhile.
  const SignalBlock no_reentry(*selection_changed_);
  for (const SelectedRow& row : SelectedRowsOf(View())) {
    if (!RowOf(row.iter).enabled) gtk_tree_selection_unselect_path(Selection(), row.path.get());
  }
}

// A new selection counts as a move of the cursor, ahead of the one that GTK makes for a click or a
// key. That is how such a move comes to send both of the cursor's events. GTK also says that the
// selection changed whenever it puts the cursor on the row that is selected already; that selection
// has been reported, and the cursor's own move reports the cursor, so a pick is heard once.
void UnixHierarchyListBox::Do_selection_changed() {
  const HeldRepaint held(Control());
  UnselectDisabledRows();
  const std::vector<SelectedRow> rows = SelectedRowsOf(View());
  // Once row 4 has been reported, selecting row 7 compares {7} with {4} and goes on. When GTK
  // repeats the signal, {7} meets {7} and nothing is sent. An empty selection is not reported
  // either.
  if (rows.empty() || NumbersOf(rows) == reported_selection_) return;

  const SignalBlock no_reentry(*selection_changed_);
  if (multiple_selection_) {
    // Really moving the cursor would unselect the other rows.
    ReportCursorAt(RowOf(CursorRowOf(View()).value_or(rows.back().iter)));
  } else {
    // The cursor signal is not blocked, so this move reaches ReportCursorAt by way of
    // Do_cursor_changed.
    gtk_tree_view_set_cursor(View(), rows.back().path.get(), nullptr, /*start_editing=*/false);
  }
}

// --- Events ---

void UnixHierarchyListBox::Do_cursor_changed() {
  if (const auto cursor = CursorRowOf(View()); cursor && HasView()) ReportCursorAt(RowOf(*cursor));
}

bool UnixHierarchyListBox::Do_move_cursor(GtkMovementStep step, gint count) {
  // The connections passed along are those whose handlers tell clients of a selection, a cursor
  // move and a scroll.
  return PageThenReport(View(), step, count, {selection_changed_, cursor_changed_, scrolled_});
}

std::set<uint64_t> UnixHierarchyListBox::NumbersOf(const std::vector<SelectedRow>& rows) const {
  std::set<uint64_t> numbers;
  for (const SelectedRow& row : rows) numbers.insert(RowOf(row.iter).number);
  return numbers;
}

// Sends a cursor event if the selected rows are those of the last report, and a selection event
// otherwise. A selection event names the most recently added of the newly selected rows: going
// from {2, 5} to {2, 5, 8, 9} names row 9.
void UnixHierarchyListBox::ReportCursorAt(Row& cursor) {
  const std::vector<SelectedRow> rows = SelectedRowsOf(View());
  std::set<uint64_t> selection = NumbersOf(rows);
  if (selection == reported_selection_) {
    SendRowEvent(kEvent_CursorMoved, cursor);
    return;
  }

  Row* newest_selected = nullptr;
  for (const SelectedRow& selected : rows) {
    Row& row = RowOf(selected.iter);
    if (reported_selection_.contains(row.number)) continue;
    if (!newest_selected || row.number > newest_selected->number) newest_selected = &row;
  }
  // The new selection is stored before the event goes out, because a client may change the
  // selection in answer and so come back here.
  reported_selection_ = std::move(selection);
  // If rows have only been unselected, as from {2, 5} to {2}, no row is new and the oldest row of
  // the list is named.
  SendRowEvent(kEvent_SelectionChanged, newest_selected ? *newest_selected : rows_.front());
}

void UnixHierarchyListBox::Do_row_activated(GtkTreePath* path) {
  if (const auto iter = RowAt(View(), path)) SendRowEvent(kEvent_RowActivated, RowOf(*iter));
}

void UnixHierarchyListBox::SendRowEvent(uint32_t event, Row& row) {
  if (holding_events_) {
    // The number is queued with the address, so that Do_event_after can tell whether the row is
    // still the same one.
    held_events_.push_back({event, &row, row.number});
    return;
  }
  const WidgetShelter::Callback callback(shelter_);
  EventInfo info(event, GetEventTarget());
  // The row's handle reaches the client as the menu item of the event.
  info.SetMenuItem(&row);
  DispatchEvent(info);
}

// GTK leaks a path if a client removes the row that the space bar or such a click is selecting.
bool UnixHierarchyListBox::Do_button_pressed(GdkEventButton* event) {
  // A click with Shift or Control holds events back until Do_event_after, and a plain click does
  // not. Returning false lets GTK go on with the click.
  holding_events_ = event->state & (GDK_SHIFT_MASK | GDK_CONTROL_MASK);
  return false;
}

void UnixHierarchyListBox::Do_event_after(GdkEvent* finished) {
  // An event handled inside another must not end the hold that the outer one still needs.
  if (IsEventInsideAnother(*finished)) return;
  holding_events_ = false;
  // The flag is cleared first, or SendRowEvent would queue these events again. The queue is
  // emptied before the loop, so events that clients cause meanwhile do not disturb it.
  for (const auto& [event, entry, number] : std::exchange(held_events_, {})) {
    // Events for rows deleted in the meantime are dropped, even if a newer row has the same
    // address.
    if (by_handle_.contains(entry) && RowOf(entry).number == number)
      SendRowEvent(event, RowOf(entry));
  }
}

// Returning true keeps the key from GTK, and returning false lets GTK handle it. Keys that set
// holding_events_ are left to GTK, and Do_event_after sends what they caused.
bool UnixHierarchyListBox::Do_key_pressed(GdkEventKey* event) {
  GtkWidget* window = gtk_widget_get_toplevel(Control());
  // GTK returns the topmost ancestor even if that is not a window, as in a tree of widgets that
  // has not been put into one.
  if (!GTK_IS_WINDOW(window)) return false;

  const auto single_selected_row = [this] {
    std::vector<SelectedRow> rows = SelectedRowsOf(View());
    // An empty path means that there is no single row to act on, either in multiple mode or with
    // nothing selected.
    return multiple_selection_ || rows.empty() ? nullptr : std::move(rows.front().path);
  };
  switch (event->keyval) {
    case GDK_Return:
    case GDK_KP_Enter: gtk_window_activate_default(GTK_WINDOW(window)); return true;
    case GDK_Right:
    case GDK_KP_Right:
      if (const TreePath path = single_selected_row()) {
        // The right arrow opens the whole subtree, while ExpandHierarchy opens one level.
        gtk_tree_view_expand_row(View(), path.get(), /*open_all=*/true);
      }
      // The key is used up even if there was no row to expand, so GTK's own handling does not
      // follow.
      return true;
    case GDK_Left:
    case GDK_KP_Left:
      if (const TreePath path = single_selected_row()) CollapseOrGoToParent(path.get());
      return true;
    // These fail inside GTK if a client removes the rows meanwhile: BackSpace, for one, goes on to
    // scroll to the parent row that it has just selected.
    case GDK_BackSpace:
    case GDK_Home:
    case GDK_KP_Home:
    case GDK_End:
    case GDK_KP_End:
    case GDK_space:
    case GDK_KP_Space: holding_events_ = true; return false;
    default: return false;
  }
}

void UnixHierarchyListBox::CollapseOrGoToParent(GtkTreePath* path) {
  const HeldRepaint held(Control());
  if (gtk_tree_view_row_expanded(View(), path)) {
    gtk_tree_view_collapse_row(View(), path);
  } else if (gtk_tree_path_get_depth(path) > 1) {
    // Path 2:0 has a depth of 2 and becomes 2, its parent, which is then collapsed and selected.
    // Path 2 has a depth of 1, so a collapsed row there is left as it is. The caller's path is
    // changed in place.
    gtk_tree_path_up(path);
    gtk_tree_view_collapse_row(View(), path);
    // Collapsing can change the selection and so reach a client who destroys the list.
    if (HasView()) gtk_tree_selection_select_path(Selection(), path);
  }
}

// --- Scrolling ---

void UnixHierarchyListBox::MakeListItemVisible(void* entry) {
  const InUse keep(GetItem());
  CenterRow(View(), PathTo(entry).get());
}

bool UnixHierarchyListBox::IsListItemVisible(void* entry) const {
  const GdkRectangle cell = CellAreaOf(View(), PathTo(entry).get());
  // A height of 0 stands for a row without an area in the view, such as one under a collapsed
  // parent.
  if (cell.height == 0) return false;
  GdkRectangle visible;
  gtk_tree_view_get_visible_rect(View(), &visible);
  gint top = 0;
  // The cell is given in the coordinates of the bin window and the visible part in those of the
  // whole tree, so one has to be converted before they are compared.
  gtk_tree_view_convert_bin_window_to_tree_coords(View(), 0, cell.y, nullptr, &top);
  const int middle = top + cell.height / 2;
  // The middle of the row decides. If 100 to 160 is visible, a row of height 20 at 148 has its
  // middle at 158 and counts as visible, but at 150 its middle is 160 and it does not.
  return visible.y < middle && middle < visible.y + visible.height;
}

int32_t UnixHierarchyListBox::GetListItemHeight() const {
  if (rows_.empty() || !TryToRealize(View())) return 0;
  // The oldest row is at the top level, because a parent is added before its children and takes
  // them along when deleted. No collapsed parent can therefore hide it from being measured.
  return CellAreaOf(View(), PathTo(&rows_.front()).get()).height;
}

// Scrolls down to selected rows that lie below the view, the newest last.
void UnixHierarchyListBox::Do_size_request(GtkRequisition* requisition) {
  std::vector<SelectedRow> rows = SelectedRowsOf(View());
  // A window asks for sizes as it is being realized, and must not be realized from inside that.
  const bool window_realized = gtk_widget_get_realized(gtk_widget_get_toplevel(Control()));
  if (rows.empty() || !window_realized || !TryToRealize(View())) return;
  std::ranges::sort(rows, {}, [this](const SelectedRow& row) { return RowOf(row.iter).number; });

  const double step = gtk_adjustment_get_step_increment(adjustment_.get());
  const HeldRepaint held(Control());
  for (const SelectedRow& row : rows) {
    const int overhang = CellAreaOf(View(), row.path.get()).y - requisition->height;
    // With a height of 200 and a step of 10, a row at 250 has an overhang of 50 and sets the
    // adjustment to 60. A row at 200 or above leaves it alone.
    if (overhang > 0) gtk_adjustment_set_value(adjustment_.get(), overhang + step);
  }
}

void UnixHierarchyListBox::Do_vadjustment_value_changed() {
  // The callback stays open during the report, in which a client may destroy the list.
  const WidgetShelter::Callback callback(shelter_);
  ReportScroll(*this, GTK_SCROLLED_WINDOW(scrolled_window_.get()));
}

// --- Images ---

void UnixHierarchyListBox::RequireImagesAllowed() const {
  if (!images_allowed_) {
    throw std::runtime_error("The type of the hierarchical list does not allow for images");
  }
}

void UnixHierarchyListBox::CreateImageList(uint32_t format, uint32_t width, uint32_t height,
                                           uint32_t depth) {
  RequireImagesAllowed();
  images_.Create(format, width, height, depth);
}

void UnixHierarchyListBox::GetImageListInfo(uint32_t& format, uint32_t& width, uint32_t& height,
                                            uint32_t& depth) const {
  const Image& list = images_.List();
  format = list.GetImageFormat();
  list.GetImageWidth(width);
  list.GetImageHeight(height);
  depth = list.GetBitDepth();
}

void UnixHierarchyListBox::AddImageState(uint32_t state, void* image) {
  // A list made without the text-image style throws here, before its images are touched.
  RequireImagesAllowed();
  images_.List().AddImageState(state, image);
}

void UnixHierarchyListBox::SetImage(void* entry, uint32_t state) {
  images_.Show(store_.get(), RowOf(entry).iter, kImageColumn, state);
}

uint32_t UnixHierarchyListBox::GetImage(void* entry) const {
  return images_.StateOf(store_.get(), RowOf(entry).iter, kImageColumn);
}

}  // namespace ZEL
