#include "zel/source/unix/UnixLabelledButton.h"

#include <gdk/gdkkeysyms.h>

#include "zel/source/unix/AutoUTF8String.h"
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
  GtkButton* button = GTK_BUTTON(Control());
  // Without a label, GTK does not make a label widget anew just for this setting.
  if (!gtk_button_get_use_underline(button)) gtk_button_set_label(button, nullptr);
  gtk_button_set_use_underline(button, true);
  gtk_button_set_label(button, KIVUnixGetMnemonic(AutoUTF8String(text).c_str()).c_str());
  // GTK has made a new label widget.
  SetFont(font_);
}

void UnixLabelledButton::GetText(const ID&, std::wstring& text) const {
  text = TextFromUTF8(gtk_button_get_label(GTK_BUTTON(Control())));
}

void UnixLabelledButton::SetFont(FontRef font) {
  font_ = font;
  UnixItem::SetFont(font);
}

UnixLabelledButton::Arrow UnixLabelledButton::ArrowOf(const GdkEventKey& key) {
  if (key.keyval == GDK_Left || key.keyval == GDK_Up) return Arrow::kBackward;
  if (key.keyval == GDK_Right || key.keyval == GDK_Down) return Arrow::kForward;
  return Arrow::kNone;
}

}  // namespace ZEL
