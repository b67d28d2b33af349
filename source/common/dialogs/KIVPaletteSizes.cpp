// Keeping the sizes of the palettes of a tab group or dock in step.

#include "source/common/dialogs/ClassicGeometry.h"
#include "source/common/dialogs/DialogStyles.h"
#include "source/common/dialogs/KIVDialog.h"
#include "source/common/dialogs/KIVDialogGroups.h"

namespace {

// The starting value of the minimum search, and so also the result for a dock in which no window
// has a dialog.
constexpr int32_t kWiderThanAnyDock = 16000;

// The palette whose size the others of its save group follow.
ZEL::Weak<KIVDialog> lastResizableDialog;

// Null unless the window is a resizable palette's.
KIVDialog* ResizableDialogOf(_GtkWidget* window) {
  KIVDialog* const dialog = GetDialogFromWin(window);
  return dialog && IsResizablePaletteStyle(dialog->GetDialogStyle()) ? dialog : nullptr;
}

std::vector<KIVDialog*> ResizableDialogsOf(t_WTList* dock) {
  std::vector<KIVDialog*> dialogs;
  for (const t_WTRec* palette : PalettesOfDock(dock)) {
    if (KIVDialog* dialog = ResizableDialogOf(palette->tab_node.window)) dialogs.push_back(dialog);
  }
  return dialogs;
}

// Equal limits mean that the direction is fixed.
bool HasFreeWidth(const KIVDialog& dialog) { return dialog.GetMinWidth() != dialog.GetMaxWidth(); }

bool HasFreeHeight(const KIVDialog& dialog) {
  return dialog.GetMinHeight() != dialog.GetMaxHeight();
}

// The dialog's size, with 0 in a direction in which it cannot be resized.
NPoint FreeSizeOf(KIVDialog& dialog) {
  const NPoint size = SizeOf(dialog.LocalRect());
  return {HasFreeWidth(dialog) ? size.h : 0, HasFreeHeight(dialog) ? size.v : 0};
}

}  // namespace

// Windows without a dialog do not count either way, so the result is true only for a real dialog
// whose style is not resizable.
bool NonresizableDialogInGroup(_GtkWidget* window) {
  const t_WTRec* const record = GetWTRecPtr(window);
  return record && std::ranges::any_of(PalettesOfDock(record->dock_list), [](t_WTRec* palette) {
           _GtkWidget* const other = palette->tab_node.window;
           return GetDialogFromWin(other) && !ResizableDialogOf(other);
         });
}

int32_t GetMinDockWidth(t_WTList* dock) {
  int32_t width = kWiderThanAnyDock;
  for (const t_WTRec* palette : PalettesOfDock(dock)) {
    if (!GetDialogFromWin(palette->tab_node.window)) continue;
    NRect bounds = {};
    GetWTHostProcTable()->GetBounds(palette->tab_node.window, &bounds);
    width = std::min(width, Width(bounds));
  }
  return width;
}

// Does nothing before the host has started or for a dock with a single group. True means that at
// least one palette was widened.
bool SetMinDockWidth(t_WTList* dock) {
  if (!TPKIVHostStarted() || RecordsOf(dock).size() <= 1) return false;
  const int32_t width = GetMinDockWidth(dock);
  bool widened = false;
  ForEachSurvivor(ResizableDialogsOf(dock), [&](KIVDialog& dialog) {
    const NRect local = dialog.LocalRect();
    if (Width(local) >= width) return;
    dialog.SetLocalRect(RectAt(local.left, local.top, width, Height(local)));
    dialog.SetLastWidth(width);
    dialog.TellResizeItem();
    widened = true;
  });
  return widened;
}

// Acts only once the dock is down to a single group, when there are no neighbors left to match.
void RestoreMinMaxWidth(t_WTList* dock) {
  if (!TPKIVHostStarted() || RecordsOf(dock).size() != 1) return;
  constexpr int32_t kNone = KIVDialog::kNoLimitSaved;
  for (KIVDialog* dialog : ResizableDialogsOf(dock)) {
    if (dialog->GetLastMinWidth() != kNone) dialog->SetMinWidth(dialog->GetLastMinWidth());
    if (dialog->GetLastMaxWidth() != kNone) dialog->SetMaxWidth(dialog->GetLastMaxWidth());
    // Marking the limits as not saved makes a second call harmless, as it cannot put old limits
    // over ones set in the meantime.
    dialog->SetLastMinWidth(kNone);
    dialog->SetLastMaxWidth(kNone);
  }
}

// A 0 in `size`, or a fixed direction, keeps the present measure. Given {200, 0}, a freely
// resizable palette of 180 by 300 becomes 200 by 300. The result tells whether the size changed.
bool ConformSize(_GtkWidget* window, NPoint size) {
  const ZEL::Held<KIVDialog> dialog = ResizableDialogOf(window);
  if (!dialog) return false;
  const NRect local = dialog->LocalRect();
  const NRect conformed =
      RectAt(local.left, local.top, size.h != 0 && HasFreeWidth(*dialog) ? size.h : Width(local),
             size.v != 0 && HasFreeHeight(*dialog) ? size.v : Height(local));
  // Leaving here spares the resize item a notification when nothing has changed.
  if (conformed == local) return false;
  dialog->SetLocalRect(conformed);
  dialog->TellResizeItem();
  return true;
}

// Takes the size from `from` if that is a resizable palette. Otherwise it falls back on the last
// such palette seen here, provided that both dialogs have the same save group.
void ConformWindowSizes(_GtkWidget* window, _GtkWidget* from) {
  if (KIVDialog* model = ResizableDialogOf(from)) {
    // A palette that is fixed in both directions would have no size to pass on, so it does not
    // displace the remembered one.
    if (HasFreeWidth(*model) || HasFreeHeight(*model)) lastResizableDialog = model;
    ConformSize(window, FreeSizeOf(*model));
    return;
  }
  const KIVDialog* const dialog = GetDialogFromWin(window);
  KIVDialog* const model = lastResizableDialog.get();
  if (dialog && model && model->GetSaveGroupName() == dialog->GetSaveGroupName()) {
    ConformSize(window, FreeSizeOf(*model));
  }
}

void ConformWidths(KIVDialog& dialog) {
  const t_WTRec* const record = GetWTRecPtr(dialog.GetWindowRef());
  if (!record) return;
  // The height of 0 leaves each group's height alone. If the dialog's width is fixed, both numbers
  // are 0 and nothing changes.
  const NPoint size = {FreeSizeOf(dialog).h, 0};
  for (const t_WTRec* head : RecordsOf(record->dock_list)) {
    // Only the shown palettes are adjusted now. A hidden tab gets its size from
    // ConformWindowSizes() when BringTabWTListFront() shows it.
    if (const t_WTRec* front = FindFrontTab(head->tab_list)) {
      ConformSize(front->tab_node.window, size);
    }
  }
}

// Forgets the remembered palette as it goes, so that ConformWindowSizes() no longer uses it as a
// model.
void DialogWillBeDeleted(KIVDialog* dialog) {
  if (lastResizableDialog.get() == dialog) lastResizableDialog = {};
}
