#pragma once

#include <memory>
#include <string>

#include "zel/source/common/ListProtocol.h"
#include "zel/source/common/Pane.h"
#include "zel/source/common/Text.h"

namespace ZEL {

class TextEditPopupImp : public virtual ItemImp, public virtual MenuProtocol {
 public:
  virtual bool Commit() = 0;
  virtual void GetTextCommitted(std::wstring& text) const = 0;
  virtual void SetTextContents(const std::wstring& text) = 0;

  virtual void InsertPopupListEntry(const std::wstring& text, int32_t index, bool separator,
                                    bool enabled) = 0;
  virtual void DeletePopupListEntry(int32_t index) = 0;
  virtual void DeletePopupListEntry(const std::wstring& text) = 0;
  virtual void GetSelectedMenuText(std::wstring& text) const = 0;
  virtual void SetSelectedMenuText(const std::wstring& text) = 0;
  virtual void GetMenuItemText(int32_t index, std::wstring& text) const = 0;
  virtual void SetMenuItemText(int32_t index, const std::wstring& text) = 0;
};

struct TextEditPopupImpFactory {
  static std::unique_ptr<TextEditPopupImp> Create(Pane& parent, const NRect& bounds,
                                                  const std::wstring& text);
};

// A text field with a drop-down list. Every change of the text sends kEvent_TextChanged; Return,
// losing the focus or closing the list commits a changed text with kEvent_Commit.
//
// SetText selects the entry with that text, if there is one. It neither commits nor, in numeric
// mode, changes the value. A handle, index or text that names no entry changes nothing.
class TextEditPopup : public NumericText, public ForwardingMenu {
 public:
  TextEditPopup(Pane* parent, const NRect& bounds, const std::wstring& text)
      : NumericText(parent), imp_(Attach(TextEditPopupImpFactory::Create(*parent, bounds, text))) {}

  bool Commit() override { return imp_.Commit(); }
  void GetTextCommitted(std::wstring& text) const override { imp_.GetTextCommitted(text); }
  void SetTextContents(const std::wstring& text) override { imp_.SetTextContents(text); }
  void SetEventTarget(Item* target) override { imp_.SetEventTarget(target); }

  // Not supported: the getters leave their arguments alone.
  void SetSelectionRange(int32_t, int32_t) override {}
  void GetSelectionRange(int32_t&, int32_t&) const override {}
  void SetMaxTextLength(int32_t) override {}
  void GetMaxTextLength(int32_t&) const override {}

  // A separator shows as a blank row, but keeps its text.
  void InsertPopupListEntry(const std::wstring& text, int32_t index, bool separator, bool enabled) {
    imp_.InsertPopupListEntry(text, index, separator, enabled);
  }
  void DeletePopupListEntry(int32_t index) { imp_.DeletePopupListEntry(index); }
  void DeletePopupListEntry(const std::wstring& text) { imp_.DeletePopupListEntry(text); }

  // The selected entry's text, which typing does not change. With none, `text` is left alone.
  void GetSelectedMenuText(std::wstring& text) const { imp_.GetSelectedMenuText(text); }
  void SetSelectedMenuText(const std::wstring& text) { imp_.SetSelectedMenuText(text); }
  void GetMenuItemText(int32_t index, std::wstring& text) const {
    imp_.GetMenuItemText(index, text);
  }
  // Unlike SetListItemText, this also shows the new text when the entry is selected.
  void SetMenuItemText(int32_t index, const std::wstring& text) {
    imp_.SetMenuItemText(index, text);
  }

 private:
  MenuProtocol& List() const override { return imp_; }

  TextEditPopupImp& imp_;
};

}  // namespace ZEL
