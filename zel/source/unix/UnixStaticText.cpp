#include "zel/source/unix/UnixStaticText.h"

#include <cstring>
#include <iterator>

#include "zel/source/common/Window.h"
#include "zel/source/unix/AutoUTF8String.h"
#include "zel/source/unix/UnixUtilities.h"

namespace ZEL {
namespace {

float AlignmentFor(GtkJustification justification) {
  if (justification == GTK_JUSTIFY_CENTER) return 0.5f;
  return justification == GTK_JUSTIFY_RIGHT ? 1 : 0;
}

}  // namespace

UnixStaticText::UnixStaticText(UnixItem* parent, const NRect& bounds, const std::wstring& text,
                               const TextStyle& style)
    : UnixTextControl(parent) {
  Place(gtk_label_new(""), bounds);
  gtk_label_set_line_wrap(Label(), true);
  if (!style.justification) gtk_misc_set_alignment(GTK_MISC(Control()), 0, 0);
  Initialize(text, style);
  ConnectSignal(Control(), "mnemonic-activate", &UnixStaticText::Do_mnemonic_activated);
  util_SetLastLabel(Control());
}

void UnixStaticText::Show(const char* utf8) {
  gtk_label_set_text_with_mnemonic(Label(), KIVUnixGetMnemonic(utf8).c_str());
}

std::wstring UnixStaticText::ShownText() const { return TextFromUTF8(gtk_label_get_text(Label())); }

void UnixStaticText::Justify(GtkJustification justification) {
  gtk_label_set_justify(Label(), justification);
  // That only lines the rows up with each other. The block is placed by the alignment, which GTK
  // applies to the text's real width only if the label has a width in characters.
  g_object_set(Label(), "xalign", AlignmentFor(justification), "width-chars", 1, nullptr);
}

void UnixStaticText::Underline() {
  const std::string pattern(std::strlen(gtk_label_get_text(Label())), '_');
  gtk_label_set_pattern(Label(), pattern.c_str());
}

bool UnixStaticText::Do_mnemonic_activated() {
  if (FocusLabelledWidget()) return true;
  if (Item* next = NextFocusableItem()) {
    next->GetPlatformItem()->SetItemFocus(true);
  } else {
    FocusNextWidget();
  }
  return true;
}

// The first item after the label in the window's focus chain that can take the focus. GTK would
// hand the keys to a hidden widget as well, which may never have been shown, and a disabled one
// would leave the focus where it was.
Item* UnixStaticText::NextFocusableItem() {
  Window* window = GetItem()->GetWindow();
  if (!window) return nullptr;
  const FocusChain& chain = window->GetFocusChain(true);
  if (!chain.Contains(GetItem())) return nullptr;
  for (auto next = std::next(chain.FindItem(GetItem())); next != chain.end(); ++next) {
    if (!dynamic_cast<Pane*>(*next) && (*next)->EffectiveCanFocus()) return *next;
  }
  return nullptr;
}

// The widget that the label names, if it can take the focus: a hidden one would still get the
// keys from GTK.
bool UnixStaticText::FocusLabelledWidget() {
  GtkWidget* labelled = gtk_label_get_mnemonic_widget(Label());
  if (!labelled || !gtk_widget_get_mapped(labelled) || !gtk_widget_is_sensitive(labelled)) {
    return false;
  }
  gtk_widget_grab_focus(labelled);
  return true;
}

// GTK can only go on from the widget that has the focus, so the label takes it for a moment.
void UnixStaticText::FocusNextWidget() {
  const ObjectRef<GtkWindow> window = Retain(Toplevel());
  if (!window) return;
  gtk_widget_set_can_focus(Control(), true);
  // A label's own way of taking the focus declines unless its text is selectable.
  GTK_WIDGET_CLASS(g_type_class_peek(GTK_TYPE_WIDGET))->grab_focus(Control());
  if (!IsDestroyed()) gtk_widget_child_focus(GTK_WIDGET(window.get()), GTK_DIR_TAB_FORWARD);
  gtk_widget_set_can_focus(Control(), false);
}

}  // namespace ZEL
