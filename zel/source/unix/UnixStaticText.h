#pragma once

#include <string>

#include "zel/source/unix/UnixTextControl.h"

namespace ZEL {

// A wrapping GtkLabel. Its mnemonic gives the focus to the field that it labels, else to the item
// after it.
class UnixStaticText : public UnixTextControl {
 public:
  UnixStaticText(UnixItem* parent, const NRect& bounds, const std::wstring& text,
                 const TextStyle& style);

  bool CanFocus() const override { return false; }
  void GrabFocus() override {}

  void SetSelectionRange(int32_t, int32_t) override {}
  void GetSelectionRange(int32_t& start, int32_t& end) const override { start = end = 0; }

  // Accepted, without effect.
  void SetForeColor(ZELRGBColor) override {}
  ZELRGBColor GetForeColor() override { return {}; }
  void SetBackColor(ZELRGBColor) override {}
  ZELRGBColor GetBackColor() override { return {}; }

 private:
  GtkLabel* Label() const { return GTK_LABEL(Control()); }

  void Show(const char* utf8) override;
  std::wstring ShownText() const override;
  void Justify(GtkJustification justification) override;
  void Underline() override;

  bool Do_mnemonic_activated();
  bool FocusLabelledWidget();
  Item* NextFocusableItem();
  void FocusNextWidget();
};

}  // namespace ZEL
