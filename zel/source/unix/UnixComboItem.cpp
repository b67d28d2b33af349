/*
 * Runs a combo whose pop-up is a one-column tree view, and keeps the entry list, the rows of the
 * tree store and the shown text in step. A row's number is also its entry's index, which is how a
 * click or cursor move finds its entry. The selection that counts is selected_: the program
 * changes it with the view's "changed" signal blocked, and the user changes it through that signal
 * or a button press while open_ is set. A press or activation pops the list down, and Closed then
 * clears open_ before it calls the subclass.
 */
#include "zel/source/unix/UnixComboItem.h"

#include "zel/source/unix/AutoUTF8String.h"
#include "zel/source/unix/HeldRepaint.h"
#include "zel/source/unix/UnixUtilities.h"

namespace ZEL {
namespace {

constexpr int kTextColumn = 0;

}  // namespace

// The members are built in the order in which the header declares them, so store_ exists before
// the view that takes it, and both exist before the combo.
UnixComboItem::UnixComboItem(UnixItem* parent, const NRect& bounds, bool read_only)
    : UnixItem(parent),
      view_(NewTreeView(store_.get())),
      combo_(vnt_combo_new(
          read_only,
          [](VntCombo*, void* self) { return Callee<UnixComboItem>(self)->Do_popFinalize(); }, this,
          [](VntCombo*, void* self) { return Callee<UnixComboItem>(self)->Do_getHeight(); },
          this)) {
  BuildList();
  ConnectCombo();
  vnt_combo_set_size(Combo(), Width(bounds), Height(bounds));
  util_EstablishRelationToLastLabel(vnt_combo_get_text_view(Combo()));
  Place(vnt_combo_get_widget(Combo()), bounds);
}

void UnixComboItem::BuildList() {
  GtkTreeView* view = view_.get();
  gtk_tree_view_insert_column_with_attributes(view, 0, "", Renderer(), "text", kTextColumn,
                                              nullptr);
  gtk_tree_view_set_headers_visible(view, false);
  GtkTreeSelection* selection = gtk_tree_view_get_selection(view);
  // Browse mode keeps at most one row selected and does not let the user deselect it, so
  // Do_selection_changed needs to look at the first row only.
  gtk_tree_selection_set_mode(selection, GTK_SELECTION_BROWSE);

  GtkWidget* scrolled_window = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_container_add(GTK_CONTAINER(scrolled_window), GTK_WIDGET(view));
  gtk_widget_show_all(scrolled_window);
  vnt_combo_set_popup_child(Combo(), scrolled_window);

  ConnectSignal(view, "row-activated", &UnixComboItem::Do_row_activated);
  ConnectSignal(view, "button-press-event", &UnixComboItem::Do_button_press_event);
  ConnectSignal(view, "move-cursor", &UnixComboItem::Do_move_cursor);
  ConnectSignal(view, "key-press-event", &UnixComboItem::Do_key_press_event);
  // Kept so that changes made by the program can block this one handler while they touch the view.
  selection_changed_ = &ConnectSignal(selection, "changed", &UnixComboItem::Do_selection_changed);
}

void UnixComboItem::ConnectCombo() {
  using Self = Callee<UnixComboItem>;
  vnt_combo_connect_pop_up_signal(
      Combo(), [](VntCombo*, void* self) { return Self(self)->Opened(); }, this);
  vnt_combo_connect_pop_down_signal(
      Combo(), [](VntCombo*, void* self) { return Self(self)->Closed(); }, this);
  const auto set_policy = [](VntCombo* combo, GtkPolicyType horizontal, GtkPolicyType vertical,
                             void*) {
    // The cast holds because BuildList has made a scrolled window the pop-up's child.
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(vnt_combo_get_popup_child(combo)),
                                   horizontal, vertical);
  };
  vnt_combo_connect_scroll_policy(Combo(), set_policy, nullptr);
}

void UnixComboItem::Release() {
  // Goes through the shelter in which Choose and Do_row_activated hold a callback, and comes
  // before the combo that shows the view is disposed of.
  shelter_.DestroyWidget(GTK_WIDGET(view_.get()));
  vnt_combo_dispose(Combo());
}

void UnixComboItem::SetFont(FontRef font) {
  vnt_combo_setfont(Combo(), font);
  SetRendererFont(Renderer(), font);
}

void UnixComboItem::ShowText(const std::wstring& text) {
  vnt_combo_set_text(Combo(), AutoUTF8String(text).c_str());
}

std::wstring UnixComboItem::ShownText() const {
  // The combo hands over an allocated string, which is freed once the conversion has copied it.
  return TextFromUTF8(GMemory<char>(vnt_combo_get_text(Combo())).get());
}

// --- Entries ---

ItemData& UnixComboItem::AddEntry(const std::wstring& text, const std::wstring& row_text,
                                  int32_t index) {
  GtkTreeIter row;
  // GTK reads -1 as "append". With three entries, index 1 puts the row before the second one,
  // while index 3 finds no entry and appends. The entry must land at the same place in the list,
  // or EntryAt would return the wrong one. The iterator can be stored because those of a tree
  // store stay valid until their row is removed.
  gtk_tree_store_insert_with_values(store_.get(), &row, nullptr, entries_.At(index) ? index : -1,
                                    kTextColumn, AutoUTF8String(row_text).c_str(), -1);
  return entries_.Insert(index, std::make_unique<ItemData>(text, row, ++entries_made_));
}

void* UnixComboItem::InsertListItem(void*, const std::wstring& text, int32_t index) {
  return AddEntry(text, text, index).Handle();
}

void UnixComboItem::DeleteListItem(void*, int32_t index, bool) {
  // Ownership moves here, so the entry and its row iterator last until the store's row is gone.
  const std::unique_ptr<ItemData> entry = entries_.Remove(index);
  if (!entry) return;
  if (selected_ == entry.get()) selected_ = nullptr;
  // The view is in the pop-up's window, not in the dialog.
  const HeldRepaint held(GTK_WIDGET(view_.get()));
  {
    // Removing the selected row makes GTK emit "changed", which an open list would take for a
    // choice by the user.
    const SignalBlock by_program(*selection_changed_);
    gtk_tree_store_remove(store_.get(), &entry->row);
  }
  // If entries 1, 2 and 3 were made in that order and the selected 2 goes, 1 is selected. Removing
  // the last entry leaves nothing selected and does not touch the shown text.
  if (!selected_ && entries_.Size() > 0) Select(*FindOldest());
}

void UnixComboItem::SetListItemText(void* handle, const std::wstring& text) {
  ItemData* entry = entries_.Find(handle);
  if (!entry) return;
  entry->text = text;
  SetStoreText(store_.get(), entry->row, kTextColumn, text);
}

void UnixComboItem::RenameEntry(ItemData* entry, const std::wstring& text) {
  // The qualified call keeps an override in a subclass from running here.
  UnixComboItem::SetListItemText(entry, text);
  if (IsListItemSelected(entry)) ShowText(text);
}

void UnixComboItem::GetListItemText(void* handle, std::wstring& text) const {
  if (const ItemData* entry = entries_.Find(handle)) text = entry->text;
}

ItemData* UnixComboItem::FindOldest(const std::wstring* text) const {
  ItemData* oldest = nullptr;
  for (const auto& entry : entries_) {
    if (text && entry->text != *text) continue;
    // Creation numbers are not reused, so there are no ties, and the position in the list does not
    // matter: numbers 3, 1, 2 yield the second entry.
    if (!oldest || entry->creation_number < oldest->creation_number) oldest = entry.get();
  }
  return oldest;
}

ItemData* UnixComboItem::EntryAt(GtkTreePath* path) const {
  // The rows are all at the top level, so the first index of the path is the row number. The path
  // stays the caller's.
  return path ? entries_.At(gtk_tree_path_get_indices(path)[0]) : nullptr;
}

void UnixComboItem::CenterEntry(const ItemData& entry) const {
  CenterRow(view_.get(), PathOf(store_.get(), entry.row).get());
}

int UnixComboItem::NaturalRowHeight() const {
  gint height = 0;
  gtk_cell_renderer_get_size(Renderer(), GTK_WIDGET(view_.get()), nullptr, nullptr, nullptr,
                             nullptr, &height);
  return height;
}

// --- The selection ---

std::vector<void*> UnixComboItem::GetSelectedListItems() const {
  if (!selected_) return {};
  return {selected_};
}

void UnixComboItem::PutCursorOn(const ItemData& entry) {
  if (IsDestroyed()) return;
  // Setting the cursor also selects the row, so the handler must not see it.
  const SignalBlock by_program(*selection_changed_);
  const HeldRepaint held(GTK_WIDGET(view_.get()));
  gtk_tree_view_set_cursor(view_.get(), PathOf(store_.get(), entry.row).get(), nullptr, false);
}

void UnixComboItem::Select(ItemData& entry) {
  selected_ = &entry;
  PutCursorOn(entry);
  ShowText(entry.text);
}

void UnixComboItem::Choose(ItemData& entry) {
  const WidgetShelter::Callback callback(shelter_);
  selected_ = &entry;
  // Read from the row and not from the entry, because AddEntry may have given the two different
  // texts. The cursor needs no move, as the user is already there.
  const std::wstring text = GetStoreText(store_.get(), entry.row, kTextColumn);
  if (text != ShownText()) ShowText(text);
}

// --- The open list ---

// The view's own height for its rows. GTK makes each row taller than its renderer asks, with room
// for the focus line and the separator below it, so the renderer's height would cut the list short.
int UnixComboItem::Do_getHeight() const {
  GtkRequisition rows{};
  gtk_widget_size_request(GTK_WIDGET(view_.get()), &rows);
  // Rows 300 wide and 120 high in a pop-up 200 wide, with a bar of 15 and a spacing of 3, give
  // 138. At a width of 200 or less they give 120.
  return rows.height + HorizontalScrollBarHeight(rows.width);
}

// Rows wider than the pop-up bring up a scroll bar below them, which would cover the last row.
int UnixComboItem::HorizontalScrollBarHeight(int rows_width) const {
  if (rows_width <= vnt_combo_get_popup_child_width(Combo())) return 0;
  GtkWidget* scrolled_window = vnt_combo_get_popup_child(Combo());
  GtkRequisition bar{};
  gtk_widget_size_request(gtk_scrolled_window_get_hscrollbar(GTK_SCROLLED_WINDOW(scrolled_window)),
                          &bar);
  gint spacing = 0;
  gtk_widget_style_get(scrolled_window, "scrollbar-spacing", &spacing, nullptr);
  return bar.height + spacing;
}

bool UnixComboItem::Opened() {
  // The arrow keys need a cursor to start from, even while nothing is selected.
  if (const ItemData* start = selected_ ? selected_ : entries_.At(0)) PutCursorOn(*start);
  // Placing the cursor has selected the first row. This takes the selection away again but leaves
  // the cursor, and since open_ is still false the handler ignores the change.
  if (!selected_) gtk_tree_selection_unselect_all(gtk_tree_view_get_selection(view_.get()));
  open_ = true;
  return false;
}

void UnixComboItem::Do_selection_changed() {
  if (!open_) return;
  const std::vector<SelectedRow> rows = SelectedRowsOf(view_.get());
  ItemData* entry = rows.empty() ? nullptr : EntryAt(rows.front().path.get());
  if (entry && entry != selected_) Choose(*entry);
}

bool UnixComboItem::Do_button_press_event(GdkEventButton* event) {
  GtkTreePath* path = nullptr;
  gtk_tree_view_get_path_at_pos(view_.get(), static_cast<gint>(event->x),
                                static_cast<gint>(event->y), &path, nullptr, nullptr, nullptr);
  // The path stays null when the press hits no row; nothing is chosen then, but the list still
  // closes. TreePath frees a path that was found.
  if (ItemData* entry = EntryAt(TreePath(path).get()); entry && open_) Choose(*entry);
  Do_row_activated();
  // Stops GTK's own handling of the press, which would otherwise go on with a list that has just
  // closed.
  return true;
}

void UnixComboItem::Do_row_activated() {
  const WidgetShelter::Callback callback(shelter_);
  // Choose may have led to the control's destruction, and the list may have closed already, so
  // both are checked again.
  if (open_ && !IsDestroyed()) vnt_combo_pop_down(Combo());
}

bool UnixComboItem::Closed() {
  // Cleared before the subclass is called, so that whatever the view selects while closing is not
  // taken for a choice.
  open_ = false;
  Do_popDownCallbackFunc();
  return false;
}

const char* UnixComboItem::Do_popFinalize() {
  const ItemData* entry = selected_ ? selected_ : entries_.At(0);
  if (!entry) return " ";
  // Copied into a member because the converted string dies with this statement. The returned
  // pointer holds until the next call.
  final_text_ = AutoUTF8String(GetStoreText(store_.get(), entry->row, kTextColumn)).c_str();
  return final_text_.c_str();
}

}  // namespace ZEL
