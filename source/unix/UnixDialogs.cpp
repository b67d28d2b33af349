// What this platform answers to the classic dialogs. Its windows come from the toolkit, so it has
// no classic dialog, tracker, cursor, screen, alert or palette tab.

#include "source/common/dialogs/KIVCommonDialogs.h"
#include "source/common/dialogs/KIVPaletteTabs.h"
#include "source/common/dialogs/KIVTracker.h"
#include "source/common/items/KIVEdgeItem.h"
#include "source/common/runtime/KIV.h"
#include "source/common/runtime/KIVPlatformUtils.h"

void KIV::ShowAllFloatingDialogs() {}
bool KIV::IsApplicationActive() { return false; }

// The rectangle stays as the caller passed it, so only the false result tells that there is no
// answer.
bool KIVPlatformUtils::GetScreenDimensions(NPoint, NRect&) { return false; }
bool KIVPlatformUtils::GetVirtualScreen(NRect&) { return false; }
bool KIVPlatformUtils::GetWorkspaceBounds(NRect&) { return false; }
bool KIVPlatformUtils::GetPaletteLayoutBounds(NRect&) { return false; }
void KIVPlatformUtils::Beep() {}
void KIVPlatformUtils::SetPlatformCursor(WRPlugin*, int32_t) {}

bool KIVBase::SetCursorID(WRPlugin*, int32_t) { return false; }
void KIVBase::SwitchCursor() {}
void KIVBase::RestoreCursor() {}

// Every request gets null, so a caller must test the result before it uses the dialog.
KIVDialog* KIVDialog::CreateForPlatform(const KIVDialogRequest&) { return nullptr; }
KIVDialog* KIVDialog::GetFirstDialog() { return nullptr; }
KIVDialog* KIVDialog::GetLastDialog() { return nullptr; }
// The answer is the dialog itself, not null, so a loop that steps on until it meets null would
// never end.
KIVDialog* KIVDialog::GetNextDockedDialog(bool) { return this; }
bool KIVDialog::Tab(bool) { return false; }
int32_t KIVDialog::DisplayAsModal() { return 0; }

// The init procedure is not called and its data is not touched, so whatever a caller sets up or
// releases there does not happen.
int32_t KIVDialog::Modal(WRPlugin*, const char*, int32_t, KIVDialogStyle, KIVDialogInitProc, void*,
                         uint32_t) {
  return 0;
}

int32_t KIVDialog::PopupModal(WRPlugin*, const char*, int32_t, KIVDialogInitProc, void*) {
  return 0;
}

// As with the modal calls, the init procedure does not run; the null result is the only sign that
// there is no group.
KIVItem* KIVDialog::CreateGroupInDialog(KIVDialog&, WRPlugin*, const char*, int32_t,
                                        KIVItemInitProc, void*, uint32_t) {
  return nullptr;
}

// Null even after SetWindowRef, which drops the widget it is given.
_GtkWidget* KIVEdgeItem::GetWindowRef() { return nullptr; }
void KIVEdgeItem::SetWindowRef(_GtkWidget*) {}
int32_t KIVEdgeItem::Activate(bool) { return 0; }
void KIVEdgeItem::DoDraw(KIVDrawer&) {}
void KIVEdgeItem::DoSetupAndDraw() {}
void KIVEdgeItem::Invalidate() {}
void KIVEdgeItem::InvalidateRect(const NRect&) {}
void KIVEdgeItem::Update() {}
void KIVEdgeItem::AdjustToolTipPosition(NPoint&, NPoint&) {}

// Every time becomes 0, so the difference of two normalized times is 0 as well.
uint32_t KIVTracker::NormalizeTime(uint32_t) { return 0; }
KIVModifiers KIVTracker::GetCurrentModifiers() { return kKIVModifier_None; }
// The point is not written, so the caller must give it a value first.
void KIVTracker::GetGlobalPoint(NPoint&) {}
void KIVTracker::ReleaseMouseCapture() {}

void KIVCommonDialogs::ErrorAlert(const KIVUIString&) {}
void KIVCommonDialogs::MessageAlert(const KIVUIString&) {}
// Nobody is asked: 0 comes back at once, and the question is lost.
int32_t KIVCommonDialogs::QuestionAlert(const KIVUIString&) { return 0; }
int32_t KIVCommonDialogs::YesNoAlert(const KIVUIString&) { return 0; }
WRErr KIVCommonDialogs::AlertInit(KIVDialogRef) { return kWRErr_None; }
void KIVCommonDialogs::QuestionNotify(KIVItemRef, KIVNotifierRef) {}
// The output colour is not written; the caller keeps its own when it gets false.
bool KIVCommonDialogs::ChooseColor(NPoint, const KIVRGBColor&, KIVRGBColor&) { return false; }

t_WTRec* GetWTRecPtr(_GtkWidget*) { return nullptr; }
void AddTabTo(_GtkWidget*, _GtkWidget*, bool, bool) {}
void RemoveTabFrom(_GtkWidget*) {}
void AddDockedWindowTo(_GtkWidget*, _GtkWidget*, bool, bool, bool) {}
void BringTabWndFront(_GtkWidget*) {}
void BringTabToFront(_GtkWidget*) {}
void SendTabToBack(_GtkWidget*) {}
void RedistributeTabGeometry(_GtkWidget*) {}
void WinWTRChangeDockState(_GtkWidget*, DockState) {}
int32_t TPWindShow(_GtkWidget*, bool) { return 0; }
int32_t TPWindDestroy(_GtkWidget*) { return 0; }
int32_t TPWindActivate(_GtkWidget*, bool) { return 0; }
