#pragma once

// What the controls built on a GtkTreeView over a GtkTreeStore have in common.

#include <gtk/gtk.h>

#include <optional>
#include <string>
#include <vector>

#include "zel/source/common/Image.h"
#include "zel/source/unix/GLibHolders.h"
#include "zel/source/unix/SignalConnection.h"

namespace ZEL {

class UnixItem;

using TreePath = CPointer<GtkTreePath, gtk_tree_path_free>;

// A tree store leaves part of an iterator unset; this part identifies the row for its whole life.
inline const void* NodeOf(const GtkTreeIter& row) { return row.user_data; }

// Takes time in proportion to the row's position.
TreePath PathOf(GtkTreeStore* store, GtkTreeIter row);

void SetStoreText(GtkTreeStore* store, GtkTreeIter row, int column, const std::wstring& text);
std::wstring GetStoreText(GtkTreeStore* store, GtkTreeIter row, int column);

ObjectRef<GtkTreeView> NewTreeView(GtkTreeStore* store);

// With both scroll bars automatic.
GtkWidget* NewScrolledWindow();
void SetRendererFont(GtkCellRenderer* renderer, FontRef font);

// The functions below find nothing in a view that has been destroyed.

struct SelectedRow {
  TreePath path;
  GtkTreeIter iter;
};

// In display order, found in one pass over the store.
std::vector<SelectedRow> SelectedRowsOf(GtkTreeView* view);
std::optional<GtkTreeIter> RowAt(GtkTreeView* view, GtkTreePath* path);
std::optional<GtkTreeIter> CursorRowOf(GtkTreeView* view);

// False when the view is in no window, and so cannot be realized.
bool TryToRealize(GtkTreeView* view);
// Empty unless the view is realized and shows the row.
GdkRectangle CellAreaOf(GtkTreeView* view, GtkTreePath* path);
void CenterRow(GtkTreeView* view, GtkTreePath* path);

// Sends kEvent_Scrolled. A change of size can scroll too, but GTK is then walking the pane's
// children, any of which a client may destroy: that event waits. So does one from the scroll bar of
// the list's scrolled window: GTK's own handler of a press on it, or of its timer, reads the bar's
// adjustment once the change has been reported, and a list destroyed meanwhile has taken it away.
void ReportScroll(UnixItem& list, GtkScrolledWindow* scrolled_window);

// For a handler of "move-cursor". When GTK moves by pages it goes on using the new row after it has
// reported the move, though a client may have deleted the row by then. So this makes such a move
// with the given handlers blocked and reports it afterwards. False for other steps.
bool PageThenReport(GtkTreeView* view, GtkMovementStep step, gint count,
                    const std::vector<const SignalConnection*>& handlers);

// The image list behind the pixbuf cells of a store. All but Create throw until it has succeeded.
class CellImages {
 public:
  void Create(uint32_t format, uint32_t width, uint32_t height, uint32_t depth) {
    list_ = MakeOwned<Image>(format, width, height, depth);
  }
  bool Exists() const { return list_ != nullptr; }
  Image& List() const;

  // A state without an image changes nothing. Throws when the list's handles are not pixbufs.
  void Show(GtkTreeStore* store, GtkTreeIter row, int column, uint32_t state) const;
  // 0 for a cell without an image from the list.
  uint32_t StateOf(GtkTreeStore* store, GtkTreeIter row, int column) const;

 private:
  Owned<Image> list_;
};

}  // namespace ZEL
