#include "zel/source/common/RadioButton.h"
#include "zel/source/common/RadioButtonGroup.h"
#include "zel/source/common/Window.h"
#include "zel/source/unix/UnixLabelledButton.h"

namespace ZEL {
namespace {

GtkWidget* NewUnselectedRadioButton(const gchar* label) {
  GtkWidget* widget = gtk_radio_button_new_with_label(nullptr, label);
  GTK_TOGGLE_BUTTON(widget)->active = false;
  return widget;
}

// Selects the nearest enabled member after or before member `from`, or `from` again without one.
// Moving the focus along calls clients, who may change the group.
void SelectNeighbour(RadioButtonGroup& group, uint32_t from, bool forward) {
  const int step = forward ? 1 : -1;
  for (uint32_t number = from + step; number >= 1 && number <= group.GetMembers().size();
       number += step) {
    group.GotoNextFocusItem(forward);
    group.SetSelected(number);
    const Item* selected = group.GetSelected();
    if (selected && selected->IsEnabled()) return;
  }
  group.SetSelected(from);
}

// A GtkRadioButton. The toolkit's group decides which member is selected.
class UnixRadioButton : public RadioButtonImp, public UnixLabelledButton {
 public:
  UnixRadioButton(UnixItem* parent, const NRect& bounds, const std::wstring& label)
      : UnixLabelledButton(parent, bounds, label, NewUnselectedRadioButton),
        clicked_(ConnectSignal(Control(), "clicked", &UnixRadioButton::Do_clicked)) {
    ReportPresses();
    ConnectSignal(Control(), "key-press-event", &UnixRadioButton::Do_key_pressed);
  }

  void SetSelected(bool selected) override {
    // GTK's own setter would send a click, and would never leave a group without a selection.
    GTK_TOGGLE_BUTTON(Control())->active = selected;
    gtk_widget_queue_draw(Control());
  }

  void GetSelected(bool& selected) const override { selected = IsSelected(); }

  void SetPlatformGroup(RadioButtonImp* sibling) override {
    GSList* group = sibling ? GroupOf(sibling->GetWindowRef()) : nullptr;
    const bool was_selected = IsSelected();
    const SignalBlock quiet(clicked_);
    gtk_radio_button_set_group(GTK_RADIO_BUTTON(Control()), group);
    // GTK selects a button that is on its own.
    if (!group) SetSelected(was_selected);
  }

 private:
  static GSList* GroupOf(GtkWidget* radio) {
    return gtk_radio_button_get_group(GTK_RADIO_BUTTON(radio));
  }

  bool IsSelected() const { return gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(Control())); }

  void Do_clicked() override {
    // GTK also emits "clicked" on the radio button that loses the selection.
    if (IsSelected()) UnixItem::Do_clicked();
  }

  // The arrow keys walk the group. At either end they are left to GTK.
  bool Do_key_pressed(GdkEventKey* key) {
    const Arrow arrow = ArrowOf(*key);
    if (arrow == Arrow::kNone) return false;
    const Held<RadioButtonGroup> group(RadioGroupOf(GetItem()));
    if (!group) return true;

    const bool forward = arrow == Arrow::kForward;
    uint32_t selected = 0;
    group->GetSelected(selected);
    if (forward ? selected == group->GetMembers().size() : selected <= 1) return false;

    SelectNeighbour(*group, selected, forward);
    if (const Held<Item> member{group->GetSelected()}) {
      // Through the window, so that its record of the focus names the member: moving the focus
      // along the walk took that record past the member when the walk passed a disabled one.
      if (Window* window = member->GetWindow()) {
        window->SetCurrentFocus(member.get());
      } else {
        member->SetFocus(true);
      }
      if (!member->IsDestroyed()) gtk_button_clicked(GTK_BUTTON(member->GetWindowRef()));
    }
    return true;
  }

  SignalConnection& clicked_;
};

}  // namespace

std::unique_ptr<RadioButtonImp> RadioButtonImpFactory::Create(Pane& parent, const NRect& bounds,
                                                              const std::wstring& label) {
  return std::make_unique<UnixRadioButton>(parent.GetPlatformItem(), bounds, label);
}

}  // namespace ZEL
