/*
 * Implements the push button with a text label on a GtkButton, whose click first activates the
 * button's window and then goes through the click handling shared by all items.
 */
#include "zel/source/common/PushButton.h"
#include "zel/source/unix/UnixLabelledButton.h"
#include "zel/source/unix/UnixWindow.h"

namespace ZEL {
namespace {

class UnixPushButton : public UnixLabelledButton {
 public:
  UnixPushButton(UnixItem* parent, const NRect& bounds, const std::wstring& label)
      : UnixLabelledButton(parent, bounds, label, gtk_button_new_with_label) {
    ConnectSignal(Control(), "clicked", &UnixPushButton::Do_clicked);
  }

 private:
  void Do_clicked() override {
    // A dialog that the click opens belongs to this button's window.
    UnixWindow::ActivateWindowOf(Control());
    // Has to come last: activating the window afterwards would be too late for a dialog opened
    // during this call.
    UnixItem::Do_clicked();
  }
};

}  // namespace

// The caller owns the returned button.
std::unique_ptr<PushButtonImp> PushButtonImpFactory::Create(Pane& parent, const NRect& bounds,
                                                            const std::wstring& label) {
  return std::make_unique<UnixPushButton>(parent.GetPlatformItem(), bounds, label);
}

}  // namespace ZEL
