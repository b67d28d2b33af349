#pragma once

#include <string>
#include <utility>

#include "framework/Shell.h"
#include "source/common/adapters/toolkit/AdapterText.h"
#include "source/common/adapters/toolkit/ZELNotifierAdapter.h"
#include "source/common/interfaces/ItemRefTarget.h"

namespace KIVSpace {

// What an entry of a flat list and a node of a tree have in common: each stands for one row of the
// control behind its `List`. Once retired, whatever needs the list or the row throws 'Parm'.
template <class Interface, class List>
class RowAdapter : public Interface {
 public:
  void* GetZELMenuItemRef() const { return row_; }

  ItemRefTarget* GetItem() override { return Owner().GetItem(); }
  void SetUserData(void* data) override { user_data_ = data; }
  void* GetUserData() override { return user_data_; }

  void Notify(NotifierRefTarget& notifier) override {
    const ZEL::Held<ItemRefTarget> item(&Trellis::Required(GetItem()));
    item->Notify(notifier);
  }

  // Selecting by program notifies nobody.
  void Select(bool select) override {
    const ZELNotifierAdapter::Suppression quiet;
    Owner().Rows()->SelectListItem(row_, select);
  }
  bool IsSelected() override { return Owner().Rows()->IsListItemSelected(row_); }
  void Activate(bool activate) override { Select(activate); }
  bool IsActive() override { return IsSelected(); }

  void MakeVisible() override { Owner().Rows()->MakeListItemVisible(row_); }
  bool IsVisible() override { return Owner().Rows()->IsListItemVisible(row_); }

  void SetText(const char* text) override {
    ItemRefTarget* item = GetItem();
    SetRowText(ToToolkitText(text, item ? item->GetPluginRef() : nullptr));
  }
  void SetText(const uint16_t* text) override { SetRowText(ToToolkitText(text)); }
  void GetText(char* buffer, int32_t size) const override {
    CopyToClient(GetRowText(), buffer, size);
  }
  void GetText(uint16_t* buffer, int32_t size) const override {
    CopyToClient(GetRowText(), buffer, size);
  }
  int32_t GetTextLength() const override { return static_cast<int32_t>(GetRowText().size()); }

  std::wstring GetRowText() const {
    std::wstring text;
    Owner().Rows()->GetListItemText(row_, text);
    return text;
  }

  // Where the list last saw the entry. Only the list uses it, and checks it first.
  int32_t last_position = 0;

 protected:
  RowAdapter(List& list, void* row) : list_(&list), row_(row) {}

  List& Owner() const { return Trellis::Required(list_); }
  void SetRowText(const std::wstring& text) { Owner().Rows()->SetListItemText(row_, text); }

  void Detach() override { list_ = nullptr; }

 private:
  List* list_;
  void* const row_;
  void* user_data_ = nullptr;
};

}  // namespace KIVSpace
