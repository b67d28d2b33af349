#pragma once

#include <list>
#include <set>
#include <unordered_map>
#include <vector>

#include "zel/source/common/HierarchyListBox.h"
#include "zel/source/unix/TreeViews.h"
#include "zel/source/unix/UnixItem.h"
#include "zel/source/unix/WidgetShelter.h"

namespace ZEL {

// One row of a tree. Its address is the row's handle.
struct HierarchyRowData {
  GtkTreeIter iter;
  // Counts up in the order of adding, and is never used again.
  uint64_t number;
  bool enabled = true;
};

// A GtkTreeView of one column, which shows an image and a text.
class UnixHierarchyListBox final : public HierarchyListBoxImp, public UnixItem {
 public:
  UnixHierarchyListBox(UnixItem* parent, const NRect& bounds, const std::vector<ID>& styles);

  void SetFont(FontRef font) override { SetRendererFont(text_renderer_.get(), font); }
  Status SetItemVisibility(bool visible) override;
  bool CanFocus() const override { return !rows_.empty(); }
  void GrabFocus() override { gtk_widget_grab_focus(GTK_WIDGET(View())); }

  void* InsertListItem(void* parent, const std::wstring& text, int32_t index) override;
  void DeleteListItem(void* entry, int32_t, bool) override;
  void* GetListItem(void* parent, int32_t index) override;
  void* GetParentListItem(void* entry) override;
  void ExpandHierarchy(void* entry, bool expand) override;
  bool IsHierarchyExpanded(void* entry) override;
  void SetListItemText(void* entry, const std::wstring& text) override;
  void GetListItemText(void* entry, std::wstring& text) const override;
  void EnableListItem(void* entry, bool enable) override { RowOf(entry).enabled = enable; }
  bool IsListItemEnabled(void* entry) const override { return RowOf(entry).enabled; }

  void SelectListItem(void* entry, bool select) override;
  bool IsListItemSelected(void* entry) const override;
  std::vector<void*> GetSelectedListItems() const override;
  void DeSelectAll() override;
  void SetMultipleSelectionStyle(bool multiple) override;
  bool HasMultipleSelectionStyle() const override { return multiple_selection_; }

  void MakeListItemVisible(void* entry) override;
  bool IsListItemVisible(void* entry) const override;
  int32_t GetListItemHeight() const override;

  void CreateImageList(uint32_t format, uint32_t width, uint32_t height, uint32_t depth) override;
  void GetImageListInfo(uint32_t& format, uint32_t& width, uint32_t& height,
                        uint32_t& depth) const override;
  bool HasImageList() const override { return images_.Exists(); }
  void AddImageState(uint32_t state, void* image) override;
  void SetImage(void* entry, uint32_t state) override;
  uint32_t GetImage(void* entry) const override;

 private:
  using Row = HierarchyRowData;

  void BuildView();
  void ConnectSignals(bool edit_labels);
  void Release() override;
  void RequireImagesAllowed() const;

  GtkTreeView* View() const { return view_.get(); }
  GtkTreeModel* Model() const { return GTK_TREE_MODEL(store_.get()); }
  GtkTreeSelection* Selection() const { return selection_.get(); }
  // False once the view has been destroyed, by us or with a host's container.
  bool HasView() const { return !IsDestroyed() && gtk_tree_view_get_model(View()); }

  // Throws for a handle that is not one of this list's.
  Row& RowOf(const void* entry) const;
  Row& RowOf(const GtkTreeIter& iter) const { return *by_node_.at(NodeOf(iter)); }
  TreePath PathTo(const void* entry) const { return PathOf(store_.get(), RowOf(entry).iter); }
  // Forgets the row and its descendants, which are still in the store, and returns their numbers.
  std::vector<uint64_t> ForgetSubtree(GtkTreeIter root);

  void MoveCursorKeepingSelection(GtkTreePath* path);
  void UnselectDisabledRows();
  std::set<uint64_t> NumbersOf(const std::vector<SelectedRow>& rows) const;
  void ReportCursorAt(Row& cursor);
  void SendRowEvent(uint32_t event, Row& row);
  void CollapseOrGoToParent(GtkTreePath* path);

  void Do_selection_changed();
  void Do_cursor_changed();
  bool Do_move_cursor(GtkMovementStep step, gint count);
  void Do_row_activated(GtkTreePath* path);
  bool Do_button_pressed(GdkEventButton* event);
  void Do_event_after(GdkEvent* finished);
  bool Do_key_pressed(GdkEventKey* event);
  void Do_size_request(GtkRequisition* requisition);
  void Do_vadjustment_value_changed();
  void Do_edited(const char* path, const char* text);

  const ObjectRef<GtkTreeStore> store_{gtk_tree_store_new(2, G_TYPE_STRING, GDK_TYPE_PIXBUF)};
  const ObjectRef<GtkCellRenderer> text_renderer_ = Retain(gtk_cell_renderer_text_new());
  const ObjectRef<GtkWidget> scrolled_window_ = Retain(NewScrolledWindow());
  const ObjectRef<GtkTreeView> view_ = NewTreeView(store_.get());
  const ObjectRef<GtkTreeSelection> selection_ = Retain(gtk_tree_view_get_selection(View()));
  ObjectRef<GtkAdjustment> adjustment_;
  SignalConnection* selection_changed_ = nullptr;
  SignalConnection* cursor_changed_ = nullptr;
  SignalConnection* scrolled_ = nullptr;
  WidgetShelter shelter_;

  // Events that wait until GTK has finished with a key or a click.
  struct HeldEvent {
    uint32_t event;
    const void* entry;
    uint64_t row_number;
  };
  std::vector<HeldEvent> held_events_;
  bool holding_events_ = false;

  // In the order of adding.
  std::list<Row> rows_;
  std::unordered_map<const void*, std::list<Row>::iterator> by_handle_;
  std::unordered_map<const void*, Row*> by_node_;
  uint64_t rows_made_ = 0;
  // The numbers of the rows that were selected when the cursor was last reported.
  std::set<uint64_t> reported_selection_;

  CellImages images_;
  const bool images_allowed_;
  bool multiple_selection_;
};

}  // namespace ZEL
