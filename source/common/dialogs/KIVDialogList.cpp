/*
 * Implements look-ups and replacement in the list of dialogs, and registers an initializer that
 * takes the dialogs down at shutdown. Look-ups are linear walks over a vector whose order is
 * creation order, except where SwapDialog has put a dialog in another's place.
 */
#include "source/common/dialogs/KIVDialogList.h"

#include "framework/Initializer.h"
#include "source/common/dialogs/KIVClassicState.h"
#include "source/common/dialogs/KIVDialog.h"
#include "source/common/runtime/KIV.h"

namespace {

// Shuts down first, so that destroy procedures still find the suites and the runtime.
class DialogListInitializer final : public Trellis::Initializer {
 public:
  DialogListInitializer() : Initializer(kPriority) {}

  void Startup() override {}

  void Shutdown() override {
    KIVDialog::UnregisterAllItemTypes();
    // The custom item types are static and go in either case; the dialogs live in the runtime's
    // state, so without a runtime there is nothing more to do.
    if (!gKIV) return;
    KIVClassicState& state = ClassicState();
    // The timer is stopped while its dialog still exists, ahead of DestroyAll.
    if (state.tool_tip_dialog) state.tool_tip_dialog->AbortTimer(state.tool_tip_timer);
    state.dialogs.DestroyAll();
  }

 private:
  static constexpr int16_t kPriority = -100;
} dialogListInitializer;

}  // namespace

WRErr KIVDialogList::SwapDialog(KIVDialog* old_dialog, KIVDialog* new_dialog) {
  return ReplaceIn(dialogs_, old_dialog, new_dialog) ? kWRErr_None : kWRErr_NotFound;
}

void KIVDialogList::DestroyAll() { DestroyFromFront(dialogs_); }

bool KIVDialogList::Contains(const KIVDialog* dialog) const {
  return IndexIn(dialogs_, dialog) >= 0;
}

KIVDialog* KIVDialogList::GetNthDialog(int32_t index) const { return ObjectAt(dialogs_, index); }

KIVDialog* KIVDialogList::GetDialog(_GtkWidget* window) const {
  if (!window) return nullptr;
  const auto found = std::ranges::find(dialogs_, window, &KIVDialog::GetWindowRef);
  return found == dialogs_.end() ? nullptr : *found;
}

KIVDialog* KIVDialogList::GetNextDialog(const KIVDialog* dialog) const {
  return dialog ? NeighbourIn(dialogs_, dialog, 1) : GetNthDialog(0);
}

KIVDialog* KIVDialogList::GetPreviousDialog(const KIVDialog* dialog) const {
  return NeighbourIn(dialogs_, dialog, -1);
}
