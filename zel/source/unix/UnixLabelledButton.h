#pragma once

#include <string>

#include "zel/source/unix/UnixItem.h"

namespace ZEL {

// What the push button, the check box and the radio button share: a GtkButton with a label.
class UnixLabelledButton : public UnixItem {
 public:
  // Converts mnemonic marks, so "&OK" reads back as "_OK". The ID is not examined.
  void SetText(const ID& id, const std::wstring& text) override;
  void GetText(const ID& id, std::wstring& text) const override;
  // Reaches the label alone.
  void SetFont(FontRef font) override;

 protected:
  using WidgetMaker = GtkWidget* (*)(const gchar* label);

  // The first label is shown as it is, without mnemonic conversion.
  UnixLabelledButton(UnixItem* parent, const NRect& bounds, const std::wstring& label,
                     WidgetMaker make_widget);

  // Sends kEvent_ButtonDown and kEvent_ButtonUp from now on.
  void ReportPresses();

  enum class Arrow { kNone, kBackward, kForward };
  static Arrow ArrowOf(const GdkEventKey& key);

 private:
  // The label widget that GTK made for the button's text; null when another child has its place.
  GtkLabel* OwnLabel() const;
  // Shows the text in mnemonic form on the button's own label.
  void ShowOnLabel(GtkLabel* own, const std::string& label);
  // Gives the button the text in mnemonic form, keeping its label widget.
  void RecordLabel(const std::string& label);
  // Has GTK make a new label widget for the text, and gives it the font.
  void RebuildLabel(const std::string& label);

  FontRef font_ = kFont_Default;
};

}  // namespace ZEL
