#include "zel/source/common/PopupList.h"
#include "zel/source/unix/UnixComboItem.h"

namespace ZEL {
namespace {

// A read-only combo. Its text follows the user's moves in the open list; the choice is reported
// when the list closes.
class UnixPopupList final : public PopupListImp, public UnixComboItem {
 public:
  UnixPopupList(UnixItem* parent, const NRect& bounds)
      : UnixComboItem(parent, bounds, /*read_only=*/true) {
    atk_object_set_role(gtk_widget_get_accessible(vnt_combo_get_text_view(Combo())),
                        ATK_ROLE_COMBO_BOX);
  }

  int32_t GetListLength() const override { return Entries().Size(); }
  void* GetEntryByIndex(int32_t index) const override { return Entries().At(index); }
  void* GetSelectedListItem() const override { return Selected(); }

  void SetSelectedListItem(void* handle) override {
    if (ItemData* entry = Entries().Find(handle)) Select(*entry);
  }
  // There is no way back to no selection.
  void SelectListItem(void* handle, bool select) override {
    if (select) SetSelectedListItem(handle);
  }

  void SetListItemText(void* handle, const std::wstring& text) override {
    RenameEntry(Entries().Find(handle), text);
  }

  void MakeListItemVisible(void* handle) override {
    if (const ItemData* entry = Entries().Find(handle)) CenterEntry(*entry);
  }
  bool IsListItemVisible(void*) const override { return true; }

  // Only kept for the caller: the list takes the size that it needs.
  void SetListItemWidth(int32_t width) override { item_width_ = width; }
  int32_t GetListItemWidth() const override { return item_width_; }
  void SetListItemHeight(int32_t height) override { item_height_ = height; }
  int32_t GetListItemHeight() const override { return item_height_; }

 private:
  void Select(ItemData& entry) override {
    committed_ = entry.creation_number;
    UnixComboItem::Select(entry);
  }

  void Do_popDownCallbackFunc() override {
    if (!Selected() || Selected()->creation_number == committed_) return;
    committed_ = Selected()->creation_number;
    if (!SendEvent(kEvent_Commit)) SendEvent(kEvent_SelectionChanged);
  }

  // The creation number of the entry last reported or selected by program.
  uint64_t committed_ = 0;
  int32_t item_width_ = 0;
  int32_t item_height_ = 0;
};

}  // namespace

// The combo starts empty, whatever the text.
std::unique_ptr<PopupListImp> PopupListImpFactory::Create(Pane& parent, const NRect& bounds,
                                                          const std::wstring&) {
  return std::make_unique<UnixPopupList>(parent.GetChildContainer(), bounds);
}

}  // namespace ZEL
