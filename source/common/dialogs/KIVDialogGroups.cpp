/*
 * Turns a palette's place among docks and tabs into a position code, and such a code back into a
 * place. CurrentCodeOf packs flags, tab position and dock position from the window-tab records;
 * RestoreDialogGroupInfo takes the code apart, has the palette leave a group that no longer fits
 * and joins it to the group's host. The insertion helpers sort by the codes stored in the dialogs,
 * not by the records, so a palette needs its code stored before later ones are placed around it.
 * Until the host starts, a restore name marks the palette that hosts a group.
 */
#include "source/common/dialogs/KIVDialogGroups.h"

#include "source/common/dialogs/DialogStyles.h"
#include "source/common/dialogs/KIVClassicState.h"
#include "source/common/dialogs/KIVDialog.h"
#include "source/common/runtime/KIV.h"

namespace {

// The code of a palette that was added by hand, until its dock is numbered again.
constexpr int32_t kPositionCode_LastTab = static_cast<int32_t>(0xFFFF00FF);

int32_t DockPosition(int32_t code) { return code & kKIVPositionCode_DockMask; }

int32_t TabPosition(int32_t code) {
  return (code & kKIVPositionCode_TabMask) >> kKIVPositionCode_TabShift;
}

KIVDialog* DialogOf(const t_WTRec* record) { return GetDialogFromWin(record->tab_node.window); }

// A record whose window has no dialog counts as code 0, so it sorts before positions that count
// from 1.
int32_t StoredCodeOf(const t_WTRec* record) {
  const KIVDialog* const dialog = DialogOf(record);
  return dialog ? dialog->GetPositionCode() : 0;
}

// Positions count from 1. The dock position is that of the whole tab group, looked up through the
// group's head record, while the tab position is the record's own. The second tab of a dock's
// first group thus gets (2 << kKIVPositionCode_TabShift) + 1, plus its flags.
int32_t CurrentCodeOf(KIVDialog& dialog, t_WTRec& record) {
  const t_WTRec* const head = GetWTRecPtr(record.tab_list->window);
  const int32_t dock_position = IndexIn(RecordsOf(record.dock_list), head) + 1;
  const int32_t tab_position = IndexIn(RecordsOf(record.tab_list), &record) + 1;
  return (DockVisible(dialog.GetWindowRef()) ? kKIVPositionCode_DockVisible : 0) +
         (dialog.IsCollapsed() ? kKIVPositionCode_Collapsed : 0) +
         (record.front ? kKIVPositionCode_FrontTab : 0) +
         (tab_position << kKIVPositionCode_TabShift) + dock_position;
}

bool IsGroupedWithOthers(const t_WTRec* record) {
  if (!record) return false;
  if (record->dock_state == kDockState_Below || RecordsOf(record->tab_list).size() > 1) return true;
  return record->dock_state == kDockState_Top && RecordsOf(record->dock_list).size() > 1;
}

void SetCodeBit(_GtkWidget* window, int32_t bit, bool set) {
  KIVDialog* const dialog = GetDialogFromWin(window);
  if (!dialog || Runtime().HasHostEnded()) return;
  const int32_t code = dialog->GetPositionCode();
  dialog->SetPositionCode(set ? code | bit : code & ~bit);
}

void LeaveOtherGroup(KIVDialog& dialog, const KIVPooledString& group) {
  const t_WTRec* const record = GetWTRecPtr(dialog.GetWindowRef());
  if (!IsGroupedWithOthers(record)) return;
  const KIVDialog* const head = GetDialogFromWin(record->dock_list->window);
  // Once the host runs, a palette that is not the dock's head leaves even the right group, and
  // JoinGroup then inserts it again where the new code says. Before that, a palette already in the
  // named group stays put.
  const bool moved_by_host = Runtime().HasHostStarted() && head != &dialog;
  if (moved_by_host || !head || head->GetDialogName() != group) {
    RemoveTabFrom(dialog.GetWindowRef());
  }
}

// Nothing changes when the host found is another dialog and both it and this one bear the group's
// name.
void JoinGroup(KIVDialog& dialog, const KIVPooledString& group, int32_t code) {
  KIVDialog* const host = FindDialogGroupHostDialog(group, true);
  if (!host || host == &dialog) {
    // The first palette of a group to be restored hosts the later ones.
    dialog.SetRestoreGroupName(group);
    dialog.SetSaveGroupName(group);
    dialog.SetPositionCode(code);
  } else if (host->GetDialogName() != group || dialog.GetDialogName() != group) {
    AddPaletteToHost(dialog, code, group.c_str(), host);
    // Must follow AddPaletteToHost, which either sets no save group or copies the host's restore
    // name, and that name is empty for a host found by its dialog name alone.
    dialog.SetSaveGroupName(group);
  }
}

// Looks for the last member with a smaller stored tab position. With members at 1 and 3, code
// position 2 picks the first as predecessor; position 3 matches a member, and the window is added
// to that one directly. Without a predecessor the list itself is passed as the anchor.
void InsertIntoTabGroup(_GtkWidget* window, int32_t code, t_WTList* group) {
  t_WTRec* predecessor = nullptr;
  for (t_WTRec* member : RecordsOf(group)) {
    const int32_t position = TabPosition(StoredCodeOf(member));
    if (position == TabPosition(code))
      return AddTabTo(window, member->tab_node.window, false, true);
    if (position < TabPosition(code)) predecessor = member;
  }
  const bool front = (code & kKIVPositionCode_FrontTab) != 0;
  AddTabBefore(window, predecessor ? &predecessor->tab_node : group, !predecessor, front);
}

// Does the same one level up, comparing the stored code of each group's head. With heads at 1 and
// 3, position 3 joins the second group as a tab, 2 docks at the first head's node, and 4 docks at
// the dock's own window with at_bottom set.
void InsertIntoDock(_GtkWidget* window, int32_t code, t_WTList* dock) {
  const std::vector<t_WTRec*> groups = RecordsOf(dock);
  const t_WTRec* above = nullptr;
  for (const t_WTRec* head : groups) {
    const int32_t position = DockPosition(StoredCodeOf(head));
    if (position == DockPosition(code)) return InsertIntoTabGroup(window, code, head->tab_list);
    if (position < DockPosition(code)) above = head;
  }
  // The window starts a tab group of its own here, so it has to be that group's front tab.
  if (t_WTRec* record = GetWTRecPtr(window)) record->front = true;
  const bool at_bottom = !above || above == groups.back();
  AddDockedWindowTo(window, at_bottom ? dock->window : above->dock_node.window, at_bottom, true,
                    false);
}

}  // namespace

KIVDialog* GetDialogFromWin(_GtkWidget* window) { return DialogList().GetDialog(window); }

KIVDialog* KIVGetNamedDialog(const char* name) {
  for (KIVDialog* dialog : DialogList()) {
    if (dialog->GetDialogName() == name) return dialog;
  }
  return nullptr;
}

KIVDialog* FindDialogGroupHostDialog(const KIVPooledString& name, bool restoring) {
  const bool by_restore_name = restoring && !Runtime().HasHostStarted();
  for (KIVDialog* dialog : DialogList()) {
    // Empty keys are skipped: joining clears a palette's restore name, and an empty name must not
    // match all of those.
    const auto& key = by_restore_name ? dialog->GetRestoreGroupName() : dialog->GetDialogName();
    if (!key.empty() && key == name && IsGroupedStyle(dialog->GetDialogStyle())) return dialog;
  }
  return nullptr;
}

// Outputs are left untouched when the dialog is null, is not of a grouped style or has no record,
// so callers set their defaults beforehand.
void GetCurrentDialogGroupInfo(KIVDialog* dialog, const char** group_name, int32_t* code) {
  if (!dialog || !IsGroupedStyle(dialog->GetDialogStyle())) return;
  t_WTRec* const record = GetWTRecPtr(dialog->GetWindowRef());
  if (!record) return;
  const KIVDialog* const head = GetDialogFromWin(record->dock_list->window);
  if (group_name && head) *group_name = head->GetDialogName().c_str();
  if (code) *code = CurrentCodeOf(*dialog, *record);
}

void RestoreDialogGroupInfo(KIVDialog& dialog, const char* group_name, int32_t code) {
  if (!IsGroupedStyle(dialog.GetDialogStyle())) return;
  const ZEL::InUse keep(dialog);
  // The resize item reports before the collapse, while no collapse cause is set, so that Notify
  // can record the full size. The zoom cause then takes a resizable palette straight down, without
  // the stop at its minimum size.
  dialog.TellResizeItem();
  if (code & kKIVPositionCode_Collapsed) {
    dialog.SendNotifyWithCause(kKIVNotifier_Collapse, KIVDialog::CollapseCause::kZoom);
  }
  // The notifications above can run client code that destroys the dialog; the InUse keeps the
  // object valid for this check.
  if (dialog.IsDestroyed()) return;
  if (group_name) {
    const KIVPooledString group(group_name);
    LeaveOtherGroup(dialog, group);
    JoinGroup(dialog, group, code);
  }
  if (IsTabbedStyle(dialog.GetDialogStyle()) && TPWindIsFrontTab(dialog.GetWindowRef())) {
    TPWindShow(dialog.GetWindowRef(), (code & kKIVPositionCode_DockVisible) != 0);
  }
}

void AddDialogTab(KIVDialog* dialog, const char* host_name, bool bring_to_front) {
  if (!dialog || !IsGroupedStyle(dialog->GetDialogStyle())) return;
  const ZEL::InUse keep(dialog);
  _GtkWidget* const window = dialog->GetWindowRef();
  // Runs before the host is looked up, so the palette has left its group even when the look-up
  // throws. Naming the palette itself as host just detaches it.
  if (IsGroupedWithOthers(GetWTRecPtr(window))) RemoveTabFrom(window);

  const KIVPooledString name(host_name);
  const ZEL::Held<KIVDialog> host = FindDialogGroupHostDialog(name, false);
  if (!host) throw Trellis::WRErrException(kWRErr_TabGroupNotFound);
  if (dialog->GetDialogName() == name) return;
  AddTabTo(window, host->GetWindowRef(), bring_to_front, true);
  dialog->SetRestoreGroupName(KIVPooledString());
  dialog->SetSaveGroupName(host->GetSaveGroupName());
  // The empty code is a marker: SetLastTabCode replaces it in the host's tab group, so it has to
  // be stored first.
  dialog->SetPositionCode(kKIVPositionCode_None);
  SetLastTabCode(host->GetWindowRef());
}

void AddPaletteToHost(KIVDialog& dialog, int32_t code, const char* group_name, KIVDialog* host) {
  const ZEL::InUse keep_dialog(dialog);
  const ZEL::InUse keep_host(Trellis::Required(host));
  // Smaller positions lie nearer the head. A palette coded 1 goes above a host stored as 2, while
  // equal positions go on to InsertIntoDock and become tabs.
  if (DockPosition(code) < DockPosition(host->GetPositionCode())) {
    // The palette takes over as the group's host.
    AddDockedWindowToTop(dialog.GetWindowRef(), host->GetWindowRef());
    dialog.SetPositionCode(code);
    // The restore name moves from the old host to the new one, so that later palettes of the group
    // find the new head.
    dialog.SetRestoreGroupName(KIVPooledString(group_name));
    host->SetRestoreGroupName(KIVPooledString());
    return;
  }
  if (const t_WTRec* record = GetWTRecPtr(host->GetWindowRef())) {
    InsertIntoDock(dialog.GetWindowRef(), code, record->dock_list);
  }
  dialog.SetRestoreGroupName(KIVPooledString());
  dialog.SetPositionCode(code);
  dialog.SetSaveGroupName(host->GetRestoreGroupName());
}

void SetDockSaveGroup(t_WTList* dock, const char* name, bool store_codes) {
  for (t_WTRec* palette : PalettesOfDock(dock)) {
    KIVDialog* const dialog = DialogOf(palette);
    if (!dialog) continue;
    dialog->SetSaveGroupName(name ? KIVPooledString(name) : dialog->GetDialogName());
    // Numbers the palettes from their records, which also replaces the provisional code of a tab
    // added by hand.
    if (store_codes) dialog->SetPositionCode(CurrentCodeOf(*dialog, *palette));
  }
}

void SetLastTabCode(_GtkWidget* window) {
  const t_WTRec* const record = GetWTRecPtr(window);
  if (!record) return;
  for (const t_WTRec* member : RecordsOf(record->tab_list)) {
    if (StoredCodeOf(member) == kKIVPositionCode_None) {
      DialogOf(member)->SetPositionCode(kPositionCode_LastTab);
    }
  }
}

void SetWinCodeDockIsVisible(_GtkWidget* window, bool visible) {
  SetCodeBit(window, kKIVPositionCode_DockVisible, visible);
}

void SetWinCodeDockIsFrontTab(_GtkWidget* window, bool front) {
  SetCodeBit(window, kKIVPositionCode_FrontTab, front);
}

bool WinTabIsFrontTab(_GtkWidget* window) { return TPWindIsFrontTab(window); }

// The constant answer means that CurrentCodeOf never sets the dock-visible flag; a stored code can
// still carry it.
bool DockVisible(_GtkWidget*) { return false; }

void WinForceOnScreen(_GtkWidget* window) {
  if (KIVDialog* dialog = GetDialogFromWin(window)) dialog->ForceOnScreen(false);
}
