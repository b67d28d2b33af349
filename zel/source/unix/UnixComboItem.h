#pragma once

#include <string>
#include <vector>

#include "zel/source/common/ListProtocol.h"
#include "zel/source/common/MenuData.h"
#include "zel/source/unix/TreeViews.h"
#include "zel/source/unix/UnixItem.h"
#include "zel/source/unix/VntCombo.h"
#include "zel/source/unix/WidgetShelter.h"

namespace ZEL {

// One entry of a drop-down list. Its address is the entry's handle.
struct ItemData {
  void* Handle() { return this; }

  std::wstring text;
  GtkTreeIter row;
  uint64_t creation_number;
};

// What the popup list and the text edit popup share: a combo whose pop-up lists text entries.
class UnixComboItem : public UnixItem, public virtual MenuProtocol {
 public:
  void SetFont(FontRef font) override;

  void* InsertListItem(void* parent, const std::wstring& text, int32_t index) override;
  // When that leaves nothing selected, the oldest entry is selected.
  void DeleteListItem(void* entry, int32_t index, bool flag) override;
  void SetListItemText(void* entry, const std::wstring& text) override;
  void GetListItemText(void* entry, std::wstring& text) const override;
  bool IsListItemSelected(void* entry) const override { return selected_ && entry == selected_; }
  std::vector<void*> GetSelectedListItems() const override;

 protected:
  UnixComboItem(UnixItem* parent, const NRect& bounds, bool read_only);

  void Release() override;

  // Selects by program, and shows the entry's text.
  virtual void Select(ItemData& entry);
  // The user has moved to an entry of the open list, or pressed on one.
  virtual void Choose(ItemData& entry);
  // The list has closed; the text is set afterwards.
  virtual void Do_popDownCallbackFunc() = 0;
  // What the combo shows once closed: the selected row, else the first, else a blank.
  virtual const char* Do_popFinalize();

  // The control behind the data of one of the combo's callbacks, in use for the whole expression.
  template <class Self>
  class Callee {
   public:
    explicit Callee(void* data) : self_(static_cast<Self*>(data)), keep_(self_->GetItem()) {}
    Self* operator->() const { return self_; }

   private:
    Self* self_;
    InUse keep_;
  };

  ItemData& AddEntry(const std::wstring& text, const std::wstring& row_text, int32_t index);
  // Sets the entry's text, and the combo's too when the entry is selected.
  void RenameEntry(ItemData* entry, const std::wstring& text);
  // The oldest entry, or the oldest with that text.
  ItemData* FindOldest(const std::wstring* text = nullptr) const;
  void CenterEntry(const ItemData& entry) const;
  int NaturalRowHeight() const;

  void ShowText(const std::wstring& text);
  std::wstring ShownText() const;

  VntCombo* Combo() const { return combo_.get(); }
  GtkCellRenderer* Renderer() const { return renderer_.get(); }
  const ZELList<ItemData>& Entries() const { return entries_; }
  ItemData* Selected() const { return selected_; }
  bool IsOpen() const { return open_; }

 private:
  void BuildList();
  void ConnectCombo();
  void PutCursorOn(const ItemData& entry);
  ItemData* EntryAt(GtkTreePath* path) const;

  bool Opened();
  bool Closed();
  int Do_getHeight() const;
  int HorizontalScrollBarHeight(int rows_width) const;
  void Do_selection_changed();
  void Do_row_activated();
  bool Do_move_cursor(GtkMovementStep step, gint count) {
    return PageThenReport(view_.get(), step, count, {selection_changed_});
  }
  bool Do_button_press_event(GdkEventButton* event);
  // Return closes the list and then still reaches it, where it would select and close once more.
  bool Do_key_press_event() { return !open_; }

  const ObjectRef<GtkTreeStore> store_{gtk_tree_store_new(1, G_TYPE_STRING)};
  const ObjectRef<GtkCellRenderer> renderer_ = Retain(gtk_cell_renderer_text_new());
  const ObjectRef<GtkTreeView> view_;
  const CPointer<VntCombo, vnt_combo_destroy> combo_;
  SignalConnection* selection_changed_ = nullptr;
  WidgetShelter shelter_;

  ZELList<ItemData> entries_;
  uint64_t entries_made_ = 0;
  // The view selects rows of its own accord while it opens and closes, so this is what counts.
  ItemData* selected_ = nullptr;
  bool open_ = false;
  std::string final_text_;
};

}  // namespace ZEL
