#include "zel/source/unix/TreeViews.h"

#include <list>
#include <stdexcept>

#include "zel/source/unix/AutoUTF8String.h"
#include "zel/source/unix/HeldRepaint.h"
#include "zel/source/unix/UnixFontRegistry.h"
#include "zel/source/unix/UnixItem.h"
#include "zel/source/unix/UnixUtilities.h"

namespace ZEL {
namespace {

constexpr char kGoToParentSignal[] = "select-cursor-parent";
constexpr char kExpandOrCollapseSignal[] = "expand-collapse-cursor-row";
constexpr char kWatchedSearchBoxKey[] = "kiv-watched-search-box";

// Finds the rows of ascending paths by stepping on from the last one, where GTK would start from
// the top each time.
class RowWalker {
 public:
  explicit RowWalker(GtkTreeModel* model) : model_(model) {}

  GtkTreeIter WalkTo(GtkTreePath* path) {
    const gint* indices = gtk_tree_path_get_indices(path);
    const size_t depth = gtk_tree_path_get_depth(path);
    for (size_t level = 0; level < depth; ++level) {
      if (level == levels_.size()) Descend();
      while (levels_[level].index < indices[level]) Step(level);
    }
    return levels_[depth - 1].row;
  }

 private:
  struct Level {
    GtkTreeIter row;
    int index;
  };

  void Descend() {
    GtkTreeIter first;
    gtk_tree_model_iter_children(model_, &first, levels_.empty() ? nullptr : &levels_.back().row);
    levels_.push_back({first, 0});
  }

  void Step(size_t level) {
    levels_.resize(level + 1);
    gtk_tree_model_iter_next(model_, &levels_[level].row);
    ++levels_[level].index;
  }

  GtkTreeModel* model_;
  std::vector<Level> levels_;
};

// The box that opens when the user types in a list closes when the list loses the focus, and needs
// the list's window for that.
void CloseSearchBox(GtkWidget* view) {
  GdkEventFocus focus_out{GDK_FOCUS_CHANGE, gtk_widget_get_window(view), true, false};
  GTK_WIDGET_GET_CLASS(view)->focus_out_event(view, &focus_out);
}

// GTK draws the expander that the pointer was over once more when its row goes, even once the list
// has no windows. Told that the pointer left, it would draw the expander at once, which a list
// that is no longer shown cannot either; a list without expanders just forgets.
void ForgetPointer(GtkTreeView* view) {
  const bool expanders = gtk_tree_view_get_show_expanders(view);
  gtk_tree_view_set_show_expanders(view, false);
  GdkEventCrossing leave{};
  leave.type = GDK_LEAVE_NOTIFY;
  leave.window = gtk_tree_view_get_bin_window(view);
  leave.send_event = true;
  leave.mode = GDK_CROSSING_NORMAL;
  leave.detail = GDK_NOTIFY_ANCESTOR;
  GTK_WIDGET_GET_CLASS(view)->leave_notify_event(GTK_WIDGET(view), &leave);
  gtk_tree_view_set_show_expanders(view, expanders);
}

void LeaveBeforeUnrealizing(GtkWidget* view) {
  CloseSearchBox(view);
  ForgetPointer(GTK_TREE_VIEW(view));
}

void PickPopupItemsOfFieldsBelow(GtkWidget* widget) {
  if (GTK_IS_ENTRY(widget)) PickPopupItemsByMnemonic(widget);
  for (GtkWidget* child : ChildrenOf(widget)) PickPopupItemsOfFieldsBelow(child);
}

// The box opens with the first letter that the user types into the list, and holds the input. The
// menu of its field has mnemonics, as every field's has.
void WatchSearchBox(GtkWidget*, GdkEvent* event) {
  GtkWidget* box = gtk_grab_get_current();
  if (event->type != GDK_KEY_PRESS || !GTK_IS_WINDOW(box) ||
      GTK_WINDOW(box)->type != GTK_WINDOW_POPUP ||
      g_object_get_data(G_OBJECT(box), kWatchedSearchBoxKey)) {
    return;
  }
  g_object_set_data(G_OBJECT(box), kWatchedSearchBoxKey, GINT_TO_POINTER(true));
  PickPopupItemsOfFieldsBelow(box);
}

// GTK leaks a path each time that a key finds no parent row to go to, or no children to show.
gboolean SkipIfNoParentRow(GtkTreeView* view) {
  std::optional<GtkTreeIter> cursor = CursorRowOf(view);
  GtkTreeIter parent;
  if (cursor && !gtk_tree_model_iter_parent(gtk_tree_view_get_model(view), &parent, &*cursor)) {
    g_signal_stop_emission_by_name(view, kGoToParentSignal);
  }
  return false;
}

gboolean SkipIfNoChildRows(GtkTreeView* view) {
  std::optional<GtkTreeIter> cursor = CursorRowOf(view);
  if (cursor && !gtk_tree_model_iter_has_child(gtk_tree_view_get_model(view), &*cursor)) {
    g_signal_stop_emission_by_name(view, kExpandOrCollapseSignal);
  }
  return false;
}

}  // namespace

TreePath PathOf(GtkTreeStore* store, GtkTreeIter row) {
  return TreePath(gtk_tree_model_get_path(GTK_TREE_MODEL(store), &row));
}

void SetStoreText(GtkTreeStore* store, GtkTreeIter row, int column, const std::wstring& text) {
  gtk_tree_store_set(store, &row, column, AutoUTF8String(text).c_str(), -1);
}

std::wstring GetStoreText(GtkTreeStore* store, GtkTreeIter row, int column) {
  char* text = nullptr;
  gtk_tree_model_get(GTK_TREE_MODEL(store), &row, column, &text, -1);
  return TextFromUTF8(GMemory<char>(text).get());
}

ObjectRef<GtkTreeView> NewTreeView(GtkTreeStore* store) {
  GtkWidget* view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
  g_signal_connect(view, "unrealize", G_CALLBACK(LeaveBeforeUnrealizing), nullptr);
  g_signal_connect(view, "event-after", G_CALLBACK(WatchSearchBox), nullptr);
  g_signal_connect(view, kGoToParentSignal, G_CALLBACK(SkipIfNoParentRow), nullptr);
  g_signal_connect(view, kExpandOrCollapseSignal, G_CALLBACK(SkipIfNoChildRows), nullptr);
  return Retain(GTK_TREE_VIEW(view));
}

GtkWidget* NewScrolledWindow() {
  GtkWidget* window = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(window), GTK_POLICY_AUTOMATIC,
                                 GTK_POLICY_AUTOMATIC);
  return window;
}

void SetRendererFont(GtkCellRenderer* renderer, FontRef font) {
  g_object_set(renderer, "font-desc",
               UnixFontRegistry::Instance()->GetPlatformFontFromFontRef(font), nullptr);
}

std::vector<SelectedRow> SelectedRowsOf(GtkTreeView* view) {
  std::vector<SelectedRow> rows;
  GtkTreeModel* model = gtk_tree_view_get_model(view);
  if (!model) return rows;

  const CPointer<GList, g_list_free> paths(
      gtk_tree_selection_get_selected_rows(gtk_tree_view_get_selection(view), nullptr));
  RowWalker walker(model);
  for (const GList* link = paths.get(); link; link = link->next) {
    auto* path = static_cast<GtkTreePath*>(link->data);
    rows.push_back({TreePath(path), walker.WalkTo(path)});
  }
  return rows;
}

std::optional<GtkTreeIter> RowAt(GtkTreeView* view, GtkTreePath* path) {
  GtkTreeModel* model = gtk_tree_view_get_model(view);
  GtkTreeIter row;
  if (!model || !path || !gtk_tree_model_get_iter(model, &row, path)) return std::nullopt;
  return row;
}

std::optional<GtkTreeIter> CursorRowOf(GtkTreeView* view) {
  GtkTreePath* path = nullptr;
  gtk_tree_view_get_cursor(view, &path, nullptr);
  return RowAt(view, TreePath(path).get());
}

bool TryToRealize(GtkTreeView* view) {
  GtkWidget* widget = GTK_WIDGET(view);
  if (gtk_widget_is_toplevel(gtk_widget_get_toplevel(widget))) gtk_widget_realize(widget);
  return gtk_widget_get_realized(widget);
}

GdkRectangle CellAreaOf(GtkTreeView* view, GtkTreePath* path) {
  GdkRectangle area{};
  if (gtk_widget_get_realized(GTK_WIDGET(view))) {
    gtk_tree_view_get_cell_area(view, path, nullptr, &area);
  }
  return area;
}

void CenterRow(GtkTreeView* view, GtkTreePath* path) {
  constexpr float kMiddle = 0.5F;
  if (!gtk_tree_view_get_model(view)) return;
  const HeldRepaint held(GTK_WIDGET(view));
  gtk_tree_view_scroll_to_cell(view, path, nullptr, /*use_align=*/true, kMiddle, 0);
}

void ReportScroll(UnixItem& list, GtkScrolledWindow* scrolled_window) {
  const GSignalInvocationHint* emission = g_signal_get_invocation_hint(list.Control());
  const std::string_view signal = emission ? g_signal_name(emission->signal_id) : "";
  // Any signal of the scroll bar means that it is moving under the user's hand or its own timer.
  GtkWidget* bar = gtk_scrolled_window_get_vscrollbar(scrolled_window);
  const bool bar_moving = bar && g_signal_get_invocation_hint(bar);
  if (bar_moving || signal == "size-allocate" || signal == "size-request") {
    list.PostEvent(kEvent_Scrolled);
  } else {
    list.SendEvent(kEvent_Scrolled);
  }
}

bool PageThenReport(GtkTreeView* view, GtkMovementStep step, gint count,
                    const std::vector<const SignalConnection*>& handlers) {
  if (step != GTK_MOVEMENT_PAGES) return false;
  const auto selection = Retain(gtk_tree_view_get_selection(view));
  const auto adjustment = Retain(gtk_tree_view_get_vadjustment(view));
  const double position = gtk_adjustment_get_value(adjustment.get());
  const HeldRepaint held(GTK_WIDGET(view));
  {
    std::list<SignalBlock> blocks;
    for (const SignalConnection* handler : handlers) blocks.emplace_back(*handler);
    GTK_TREE_VIEW_GET_CLASS(view)->move_cursor(view, step, count);
  }
  g_signal_stop_emission_by_name(view, "move-cursor");

  const bool scrolled = gtk_adjustment_get_value(adjustment.get()) != position;
  g_signal_emit_by_name(selection.get(), "changed");
  g_signal_emit_by_name(view, "cursor-changed");
  if (scrolled) gtk_adjustment_value_changed(adjustment.get());
  return true;
}

Image& CellImages::List() const {
  if (!list_) throw std::runtime_error("The list has no image list");
  return *list_;
}

void CellImages::Show(GtkTreeStore* store, GtkTreeIter row, int column, uint32_t state) const {
  void* handle = nullptr;
  List().GetHandleForImageState(state, handle);
  if (!handle) return;
  if (List().GetImageFormat() == kImageFormat_ClientDrawn) {
    throw std::runtime_error("A cell can only show a pixbuf");
  }
  gtk_tree_store_set(store, &row, column, handle, -1);
}

uint32_t CellImages::StateOf(GtkTreeStore* store, GtkTreeIter row, int column) const {
  const Image& list = List();
  GdkPixbuf* shown = nullptr;
  gtk_tree_model_get(GTK_TREE_MODEL(store), &row, column, &shown, -1);
  const ObjectRef<GdkPixbuf> pixbuf(shown);
  uint32_t state = 0;
  if (pixbuf) list.GetImageStateForHandle(pixbuf.get(), state);
  return state;
}

}  // namespace ZEL
