#include <gdk/gdkkeysyms.h>

#include "util/Saturate.h"
#include "zel/source/common/TextEditPopup.h"
#include "zel/source/unix/UnixComboItem.h"

namespace ZEL {
namespace {

// An editable combo, whose text the user types or picks from the list.
class UnixTextEditPopup final : public TextEditPopupImp, public UnixComboItem {
 public:
  UnixTextEditPopup(UnixItem* parent, const NRect& bounds, const std::wstring& text);

  void SetText(const ID&, const std::wstring& text) override { SetTextContents(text); }
  void GetText(const ID&, std::wstring& text) const override { text = ShownText(); }
  void SetTextContents(const std::wstring& text) override;
  void GetTextCommitted(std::wstring& text) const override { text = committed_text_; }
  bool Commit() override;
  void SetFont(FontRef font) override;

  void InsertPopupListEntry(const std::wstring& text, int32_t index, bool separator,
                            bool) override {
    AddEntry(text, separator ? L" " : text, index);
  }
  void DeletePopupListEntry(int32_t index) override { DeleteListItem(nullptr, index, false); }
  void DeletePopupListEntry(const std::wstring& text) override {
    DeletePopupListEntry(Entries().IndexOf(FindOldest(&text)));
  }

  void GetSelectedMenuText(std::wstring& text) const override { GetListItemText(Selected(), text); }
  // Applies only to a selection that the control has yet to follow, and it follows each at once.
  void SetSelectedMenuText(const std::wstring&) override {}
  void GetMenuItemText(int32_t index, std::wstring& text) const override {
    GetListItemText(Entries().At(index), text);
  }
  void SetMenuItemText(int32_t index, const std::wstring& text) override {
    RenameEntry(Entries().At(index), text);
  }

  // Deselecting the selected entry selects its neighbour.
  void SelectListItem(void* handle, bool select) override;

  void SetListItemWidth(int32_t width) override { vnt_combo_set_width(Combo(), width); }
  int32_t GetListItemWidth() const override { return vnt_combo_get_width(Combo()); }
  void SetListItemHeight(int32_t height) override {
    vnt_combo_set_max_height(Combo(), Util::Saturate<int>(int64_t{height} * Entries().Size()));
  }
  int32_t GetListItemHeight() const override { return NaturalRowHeight(); }

 private:
  void Choose(ItemData& entry) override;
  void Do_popDownCallbackFunc() override { Commit(); }
  const char* Do_popFinalize() override;
  void Do_activateFunc();
  gint Do_textViewKeyPressed(const GdkEventKey& event);
  void Do_textChanged() { SendEvent(kEvent_TextChanged); }
  gint Do_focusOut();

  // The text of the last commit, or the last one set by program.
  std::wstring committed_text_;
  // Whether the text is that of an entry chosen since the list opened.
  bool chosen_ = false;
};

UnixTextEditPopup::UnixTextEditPopup(UnixItem* parent, const NRect& bounds,
                                     const std::wstring& text)
    : UnixComboItem(parent, bounds, /*read_only=*/false), committed_text_(text) {
  ShowText(text);

  using Self = Callee<UnixTextEditPopup>;
  const auto key_pressed = [](GtkWidget*, GdkEventKey* event, void* self) {
    return Self(self)->Do_textViewKeyPressed(*event);
  };
  const auto focus_out = [](GtkWidget*, GdkEventFocus*, void* self) {
    return Self(self)->Do_focusOut();
  };
  vnt_combo_connect_text_key_pressed(Combo(), key_pressed, this);
  vnt_combo_connect_focus_out(Combo(), focus_out, this);
  vnt_combo_connect_activate(
      Combo(), [](VntCombo*, void* self) { Self(self)->Do_activateFunc(); }, this);
  vnt_combo_connect_text_changed(
      Combo(), [](GtkTextBuffer*, void* self) { Self(self)->Do_textChanged(); }, this);
}

void UnixTextEditPopup::SetFont(FontRef font) {
  UnixItem::SetFont(font);
  UnixComboItem::SetFont(font);
}

void UnixTextEditPopup::SetTextContents(const std::wstring& text) {
  committed_text_ = text;
  chosen_ = false;
  if (ItemData* entry = FindOldest(&text)) {
    Select(*entry);
  } else {
    ShowText(text);
  }
}

bool UnixTextEditPopup::Commit() {
  const std::wstring text = ShownText();
  if (text == committed_text_) return false;

  const InUse keep(GetItem());
  const bool chosen = chosen_;
  if (GetItem()->AttemptItemUserValidation()) return true;
  // Validation may have rewritten the text; what is committed is the text as the user gave it.
  committed_text_ = text;
  chosen_ = chosen;
  SendEvent(kEvent_Commit);
  return false;
}

void UnixTextEditPopup::SelectListItem(void* handle, bool select) {
  ItemData* entry = Entries().Find(handle);
  if (!select) {
    if (!IsListItemSelected(entry)) return;
    const int32_t index = Entries().IndexOf(entry);
    entry = Entries().At(index + 1 < Entries().Size() ? index + 1 : index - 1);
  }
  if (entry) Select(*entry);
}

void UnixTextEditPopup::Choose(ItemData& entry) {
  chosen_ = true;
  UnixComboItem::Choose(entry);
}

const char* UnixTextEditPopup::Do_popFinalize() {
  return std::exchange(chosen_, false) && Selected() ? UnixComboItem::Do_popFinalize() : nullptr;
}

void UnixTextEditPopup::Do_activateFunc() {
  Commit();
  GtkWidget* window = gtk_widget_get_toplevel(Control());
  if (GTK_IS_WINDOW(window)) gtk_window_activate_default(GTK_WINDOW(window));
}

gint UnixTextEditPopup::Do_textViewKeyPressed(const GdkEventKey& event) {
  if (event.keyval == GDK_Escape) GetItem()->RevertData();
  return false;
}

gint UnixTextEditPopup::Do_focusOut() {
  // The open list takes the keyboard from the text; closing it commits.
  if (!IsOpen()) Commit();
  return false;
}

}  // namespace

std::unique_ptr<TextEditPopupImp> TextEditPopupImpFactory::Create(Pane& parent, const NRect& bounds,
                                                                  const std::wstring& text) {
  return std::make_unique<UnixTextEditPopup>(parent.GetChildContainer(), bounds, text);
}

}  // namespace ZEL
