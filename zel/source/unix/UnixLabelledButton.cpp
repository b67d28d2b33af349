#include "zel/source/unix/UnixLabelledButton.h"

#include <gdk/gdkkeysyms.h>

#include "zel/source/unix/AutoUTF8String.h"
#include "zel/source/unix/UnixFontRegistry.h"
#include "zel/source/unix/UnixUtilities.h"

namespace ZEL {

UnixLabelledButton::UnixLabelledButton(UnixItem* parent, const NRect& bounds,
                                       const std::wstring& label, WidgetMaker make_widget)
    : UnixItem(parent) {
  Place(make_widget(AutoUTF8String(label).c_str()), bounds);
  ConnectSignal(Control(), "enter", &UnixLabelledButton::Do_enter);
  ConnectSignal(Control(), "leave", &UnixLabelledButton::Do_leave);
}

void UnixLabelledButton::ReportPresses() {
  ConnectSignal(Control(), "pressed", &UnixLabelledButton::Do_pressed);
  ConnectSignal(Control(), "released", &UnixLabelledButton::Do_released);
}

void UnixLabelledButton::SetText(const ID&, const std::wstring& text) {
  const std::string label = KIVUnixGetMnemonic(AutoUTF8String(text).c_str());
  if (GtkLabel* own = OwnLabel()) {
    ShowOnLabel(own, label);
    RecordLabel(label);
  } else {
    RebuildLabel(label);
  }
}

void UnixLabelledButton::GetText(const ID&, std::wstring& text) const {
  text = TextFromUTF8(gtk_button_get_label(GTK_BUTTON(Control())));
}

void UnixLabelledButton::SetFont(FontRef font) {
  font_ = font;
  // A GtkButton draws no text of its own, and a font on it would only give it a style of its own.
  ApplyFont(gtk_bin_get_child(GTK_BIN(Control())), font);
}

GtkLabel* UnixLabelledButton::OwnLabel() const {
  GtkButton* button = GTK_BUTTON(Control());
  GtkWidget* child = gtk_bin_get_child(GTK_BIN(button));
  // The label that GTK made from the button's text shows that text, including its mnemonic marks.
  const bool own =
      GTK_IS_LABEL(child) && !gtk_button_get_image(button) &&
      g_strcmp0(gtk_label_get_label(GTK_LABEL(child)), gtk_button_get_label(button)) == 0;
  return own ? GTK_LABEL(child) : nullptr;
}

void UnixLabelledButton::ShowOnLabel(GtkLabel* own, const std::string& label) {
  gtk_label_set_text_with_mnemonic(own, label.c_str());
  // As on the label that GTK makes for an underlined text, which names the button as what its
  // mnemonic activates, and so as what it labels for assistive technology.
  if (gtk_label_get_mnemonic_widget(own) != Control()) {
    gtk_label_set_mnemonic_widget(own, Control());
  }
}

void UnixLabelledButton::RecordLabel(const std::string& label) {
  // What GTK's own setters record and tell, without their replacing the label widget, which costs
  // GTK much more than the text does. A label that GTK makes later from this record reads the same.
  // The label shows the text by now, so that whoever hears of the change reads the new text there.
  GtkButton* button = GTK_BUTTON(Control());
  g_free(button->label_text);
  button->label_text = g_strdup(label.c_str());
  g_object_notify(G_OBJECT(button), "label");
  if (button->use_underline) return;
  button->use_underline = true;
  g_object_notify(G_OBJECT(button), "use-underline");
}

void UnixLabelledButton::RebuildLabel(const std::string& label) {
  GtkButton* button = GTK_BUTTON(Control());
  // Without a label, GTK does not make a label widget anew just for this setting.
  if (!gtk_button_get_use_underline(button)) gtk_button_set_label(button, nullptr);
  gtk_button_set_use_underline(button, true);
  gtk_button_set_label(button, label.c_str());
  // GTK has made a new label widget.
  SetFont(font_);
}

UnixLabelledButton::Arrow UnixLabelledButton::ArrowOf(const GdkEventKey& key) {
  if (key.keyval == GDK_Left || key.keyval == GDK_Up) return Arrow::kBackward;
  if (key.keyval == GDK_Right || key.keyval == GDK_Down) return Arrow::kForward;
  return Arrow::kNone;
}

}  // namespace ZEL
