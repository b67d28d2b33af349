// The runtime's operations on the classic dialogs.

#include "source/common/dialogs/DialogStyles.h"
#include "source/common/dialogs/KIVClassicState.h"
#include "source/common/dialogs/KIVModalContext.h"
#include "source/common/dialogs/KIVPaletteTabs.h"
#include "source/common/dialogs/KIVTracker.h"
#include "source/common/items/KIVItem.h"
#include "source/common/runtime/KIV.h"

namespace {

// The item types that CommitActiveTextItem() deactivates and reactivates. An active item of
// another type counts as having nothing to commit.
constexpr std::string_view kTextEntryTypes[] = {
    kKIVItemType_PasswordTextEdit,
    kKIVItemType_PopupControl,
    kKIVItemType_PopupSpinEditControl,
    kKIVItemType_SpinEdit,
    kKIVItemType_SpinEditPopup,
    kKIVItemType_SpinEditScrollingPopup,
    kKIVItemType_TextEdit,
    kKIVItemType_TextEditMultiLine,
    kKIVItemType_TextEditPopup,
    kKIVItemType_TextEditScrollingPopup,
};

enum class From { kFront, kBack };

// Visits, in window order, the dialogs that the runtime may hide and restore.
template <class Visit>
void ForEachFloatingDialog(From from, bool skip_no_close, Visit&& visit) {
  const bool toward_back = from == From::kFront;
  // Showing and hiding change the order, so it is taken first.
  std::vector<KIVDialog*> dialogs;
  // The direction picks both the starting end and the way of stepping, so the two must agree: from
  // the front the walk goes toward the back, and from the back toward the front.
  for (KIVDialog* dialog = toward_back ? KIVDialog::GetFirstDialog() : KIVDialog::GetLastDialog();
       dialog; dialog = dialog->GetNextWindowDialog(toward_back, false)) {
    const KIVDialogStyle style = dialog->GetDialogStyle();
    // Hosted dialogs and those marked as excluded are left out of every walk. Dialogs of a
    // no-close style are left out only on request.
    const bool spared = style == kKIVDialogStyle_Hosted || dialog->GetHiding().excluded ||
                        (skip_no_close && IsNoCloseStyle(style));
    if (!spared) dialogs.push_back(dialog);
  }
  ForEachSurvivor(dialogs, visit);
}

void LayOutDockIfHead(KIVDialog& dialog) {
  if (!IsGroupedStyle(dialog.GetDialogStyle())) return;
  t_WTRec* const record = GetWTRecPtr(dialog.GetWindowRef());
  // Only the palette whose own node heads the dock passes, so a walk over all dialogs lays out
  // each dock once and not once per palette.
  if (!record || record->dock_list != &record->dock_node) return;
  RedistributeDockPositions(record->dock_list);
  SetMinDockWidth(record->dock_list);
}

}  // namespace

// The state is made on first use and belongs to the runtime object, so callers get the same
// instance for as long as the runtime keeps it.
KIVClassicState& ClassicState() {
  std::shared_ptr<KIVClassicState>& state = Runtime().classic_state;
  if (!state) state = std::make_shared<KIVClassicState>();
  return *state;
}

void KIV::ForceWindowsOnScreen() {
  DialogList().ForEach([](KIVDialog& dialog) { dialog.ForceOnScreen(false); });
}

// Records a hidden dialog as well as a visible one, which overwrites a stale mark.
// ShowMarkedWindows() reads the marks.
void KIV::MarkVisibleWindows() {
  for (KIVDialog* dialog : DialogList()) {
    dialog->GetHiding().marked_at_host_end = dialog->IsVisible();
  }
}

void KIV::ShowMarkedWindows() {
  // ToggleAllFloatingDialogs() flips this flag when it is called before the host has started. If
  // it is off, neither the layout nor the showing takes place.
  if (!ClassicState().show_floating_dialogs_at_host_start) return;
  DialogList().ForEach([](KIVDialog& dialog) {
    // Docks are laid out before their palettes appear, and also when the head itself is not
    // marked.
    LayOutDockIfHead(dialog);
    if (dialog.GetHiding().marked_at_host_end) dialog.BasicShow(true);
  });
}

void KIV::HideVisibleWindows() {
  DialogList().ForEach([](KIVDialog& dialog) {
    if (dialog.IsVisible()) dialog.Show(false);
  });
}

void KIV::ToggleAllFloatingDialogs() {
  ToggleAllFloatingDialogs((KIVTracker::GetCurrentModifiers() & kKIVModifier_Extend) != 0);
}

// Restoring goes first, and hiding happens only if nothing was restored. With three dialogs of
// which one was hidden by the host, the first call brings that one back and the next call hides
// all three.
void KIV::ToggleAllFloatingDialogs(bool skip_no_close) {
  if (!HasHostStarted()) {
    bool& show = ClassicState().show_floating_dialogs_at_host_start;
    show = !show;
  } else if (!RestoreAnyHiddenFloatingDialogs(skip_no_close)) {
    HideAnyVisibleFloatingDialogs(skip_no_close);
  }
}

void KIV::HideAllFloatingDialogs() {
  // Only the call that raises the depth from 0 hides anything. A nested call, say from 1 to 2,
  // just counts.
  if (ClassicState().hide_all_depth++ != 0) return;
  ForEachFloatingDialog(From::kBack, false, [](KIVDialog& dialog) {
    if (!dialog.IsVisible() || dialog.GetDialogStyle() == kKIVDialogStyle_Popup) return;
    // Either flag is enough for RestoreAnyHiddenFloatingDialogs() to bring the dialog back.
    // Dialogs that were hidden already get neither, so they stay hidden.
    dialog.GetHiding().hidden_by_host = dialog.GetHiding().context_hidden = true;
    dialog.RestoreFromHiding(false);
  });
}

bool KIV::RestoreAnyHiddenFloatingDialogs(bool skip_no_close) {
  bool restored = false;
  // Going from back to front shows the dialog nearest the front last.
  ForEachFloatingDialog(From::kBack, skip_no_close, [&](KIVDialog& dialog) {
    if (dialog.IsVisible()) return;
    KIVDialog::Hiding& hiding = dialog.GetHiding();
    if (hiding.hidden_by_host || hiding.context_hidden) {
      dialog.RestoreFromHiding(true);
      restored = true;
    }
    // Cleared once the dialog has had its chance, so if the user closes it afterwards, a later
    // toggle does not bring it back.
    hiding.hidden_by_host = hiding.context_hidden = false;
  });
  return restored;
}

void KIV::HideAnyVisibleFloatingDialogs(bool skip_no_close) {
  ForEachFloatingDialog(From::kFront, skip_no_close, [](KIVDialog& dialog) {
    if (!dialog.IsVisible()) return;
    dialog.GetHiding().hidden_by_host = true;
    dialog.RestoreFromHiding(false);
  });
}

bool KIV::IsFloatingDialogActive() const {
  // A popup context also sets the current modal dialog, so the second test is needed to let popups
  // through while other modal dialogs make this false.
  return floating_activation_count_ == 0 &&
         (!KIVModalContext::InsideKIVModalDialog() || KIVModalContext::InsideKIVPopupDialog());
}

bool KIV::IsPointerInUse() const {
  const KIVTracker* const tracker = KIVTracker::GetTracker();
  return pointer_in_use || (tracker && tracker->GetAction() != 0);
}

// Deactivating the item commits its text, and activating it again gives the focus back. True also
// means that there was nothing to commit, and false that one of the two steps was refused.
bool KIV::CommitActiveTextItem() {
  const ZEL::Held<KIVItem> item =
      KIVDialog::GetCurrentActiveDialog() ? KIVDialog::GetCurrentActiveItem() : nullptr;
  if (!item || std::ranges::count(kTextEntryTypes, item->GetItemType()) == 0) return true;
  if (item->Activate(false) != 0) return false;
  // The item can go away while it is being deactivated. It has then accepted the commit and there
  // is nothing to reactivate.
  return item->IsDestroyed() || item->Activate(true) == 0;
}

void KIV::ReformatItemsIn(KIVUnits app_units) {
  DialogList().ForEach([&](KIVDialog& dialog) {
    if (!dialog.IsVisible()) return;
    dialog.GetItemList().ForEach([&](KIVItem& item) {
      // An item without a known value is skipped, because writing back its number would turn an
      // undefined value into a real one.
      if (item.GetUnits() != app_units || !item.IsKnown()) return;
      item.Known(false);
      item.SetFloatValue(item.GetFloatValue());
    });
  });
}

void KIV::UpdateDialogLayouts() { KIVDialog::UpdateDialogLayouts(); }

void KIV::TellPalettesHostStarted() { TPKIVSetHostStarted(true); }

void KIV::TellPalettesHostEnded() { TPKIVSetHostEnded(true); }
