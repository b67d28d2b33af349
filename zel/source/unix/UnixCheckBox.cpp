#include "zel/source/common/CheckBox.h"
#include "zel/source/unix/UnixLabelledButton.h"
#include "zel/source/unix/UnixUtilities.h"

namespace ZEL {
namespace {

// A GtkCheckButton, whose inconsistent flag is the mixed state.
class UnixCheckBox : public CheckBoxImp, public UnixLabelledButton {
 public:
  UnixCheckBox(UnixItem* parent, const NRect& bounds, const std::wstring& label)
      : UnixLabelledButton(parent, bounds, label, gtk_check_button_new_with_label),
        toggled_(ConnectSignal(Control(), "toggled", &UnixCheckBox::Do_toggled)) {
    ReportPresses();
    ConnectSignal(Control(), "key-press-event", &UnixCheckBox::Do_key_pressed);
  }

  void SetButtonStyle(uint32_t) override {}

  void SetSelected(uint32_t state) override {
    if (state > CheckBox::kState_Mixed) return;
    const SignalBlock quiet(toggled_);
    const bool mixed = state == CheckBox::kState_Mixed;
    gtk_toggle_button_set_inconsistent(Toggle(), mixed);
    if (!mixed) gtk_toggle_button_set_active(Toggle(), state == CheckBox::kState_On);
  }

  void GetSelected(uint32_t& state) const override {
    if (gtk_toggle_button_get_inconsistent(Toggle())) {
      state = CheckBox::kState_Mixed;
    } else {
      state = gtk_toggle_button_get_active(Toggle()) ? CheckBox::kState_On : CheckBox::kState_Off;
    }
  }

 private:
  GtkToggleButton* Toggle() const { return GTK_TOGGLE_BUTTON(Control()); }

  void Do_toggled() {
    if (gtk_toggle_button_get_inconsistent(Toggle())) SetSelected(CheckBox::kState_On);
    SendEvent(kEvent_Commit);
  }

  // The arrow keys move the focus as Tab does.
  bool Do_key_pressed(GdkEventKey* key) {
    const Arrow arrow = ArrowOf(*key);
    if (arrow == Arrow::kNone) return false;
    MoveFocusAsTabDoes(Control(),
                       arrow == Arrow::kForward ? GTK_DIR_TAB_FORWARD : GTK_DIR_TAB_BACKWARD);
    return true;
  }

  SignalConnection& toggled_;
};

}  // namespace

std::unique_ptr<CheckBoxImp> CheckBoxImpFactory::Create(Pane& parent, const NRect& bounds,
                                                        const std::wstring& label) {
  return std::make_unique<UnixCheckBox>(parent.GetPlatformItem(), bounds, label);
}

}  // namespace ZEL
