// A dialog whose bounds are its place on the screen. Windows lie in creation order, newest in
// front.

#include "source/common/dialogs/ClassicGeometry.h"
#include "source/common/dialogs/DialogStyles.h"
#include "source/common/dialogs/KIVClassicState.h"
#include "source/common/dialogs/KIVModalContext.h"
#include "source/common/runtime/KIV.h"
#include "tests/support/windowless/WindowlessItems.h"
#include "tests/support/windowless/WindowlessPalettes.h"
#include "tests/support/windowless/WindowlessPlatform.h"

namespace {

// Puts nothing on a real screen: repaint requests are logged in Windowless(), and callbacks set
// there play the part of resource and user.
class WindowlessDialog : public KIVDialog {
 public:
  explicit WindowlessDialog(const KIVDialogRequest& request) : KIVDialog(request) {
    // Only ever compared.
    SetWindowRef(reinterpret_cast<_GtkWidget*>(this));
    SetIsModal(IsModalStyle(request.style));
    SetIsFloating(IsFloatingStyle(request.style));
    if (Windowless().makes_tab_records && IsGroupedStyle(request.style))
      MakeTabRecord(GetWindowRef());
  }

  // With the bounds' corner at 100,50 the local point 5,5 becomes 105,55, and ScreenToLocalPoint
  // takes it back.
  void LocalToScreenPoint(NPoint& point) override {
    point = Offset(point, BoundsRect().left, BoundsRect().top);
  }
  void ScreenToLocalPoint(NPoint& point) override {
    point = {WrappingSub(point.h, BoundsRect().left), WrappingSub(point.v, BoundsRect().top)};
  }
  void Invalidate() override { Windowless().invalidated.push_back(GetAPIRef()); }
  // The log holds whole dialogs, so the rectangle is dropped.
  void InvalidateRect(const NRect&) override { Invalidate(); }
  void DoSetupAndDraw() override {
    Windowless().drawn_at_once.push_back(GetAPIRef());
    DrawIfVisible(*this);
  }

  // No events are pumped: the modal_loop callback is the whole session. If it ends the dialog, the
  // dialog's own result counts, otherwise the preset modal_loop_result. `keep` is there because
  // members are still read after the callback, which may destroy the dialog.
  int32_t DoModalLoop(bool, bool) override {
    const ZEL::InUse keep(this);
    // Just one of the two is filled, and it lasts until the return, so the callback runs inside
    // that context.
    std::optional<KIVModalContext::KIVDialogContext> modal;
    std::optional<KIVModalContext::KIVPopupContext> popup;
    if (IsModal()) {
      modal.emplace(this);
    } else {
      popup.emplace(this);
    }
    // Cleared before the callback, or the end of an earlier run would count for this one.
    modal_end_ = false;
    // A copy, since the user may set the next run's script.
    if (const auto user = Windowless().modal_loop) user(GetAPIRef());
    return modal_end_ ? GetModalResult() : Windowless().modal_loop_result;
  }

  WRErr InitWithoutResource() override { return MakeItems(false, false); }
  // Items come from the build_dialog callback, if one is set. InitWithoutResource takes this path
  // too.
  WRErr MakeItems(bool, bool) override {
    if (const auto build = Windowless().build_dialog) build(GetAPIRef());
    return kWRErr_None;
  }
  void RestoreFromHiding(bool show) override { Show(show); }
  // The list runs from oldest to newest, so with A, B and C created in turn, going back from B
  // gives A and going forward gives C.
  KIVDialog* GetNextWindowDialog(bool toward_back, bool) override {
    return toward_back ? DialogList().GetPreviousDialog(this) : DialogList().GetNextDialog(this);
  }

 private:
  // A null from NewPlatformItem falls back to the common item.
  KIVItem* NewItem(const char* type, const KIVItemRequest& request) override {
    KIVItem* const item =
        Windowless().makes_platform_items ? NewPlatformItem(type, request) : nullptr;
    return item ? item : KIVDialog::NewItem(type, request);
  }

  // Runs for every dialog, including those that never made a tab record.
  void Teardown() override {
    KIVDialog::Teardown();
    DropTabRecord(GetWindowRef());
  }
};

}  // namespace

KIVDialog* KIVDialog::CreateForPlatform(const KIVDialogRequest& request) {
  return new WindowlessDialog(request);
}

// The front window is the newest, hence the last index: 2 of three dialogs.
KIVDialog* KIVDialog::GetFirstDialog() {
  return DialogList().GetNthDialog(DialogList().Count() - 1);
}

KIVDialog* KIVDialog::GetLastDialog() { return DialogList().GetNthDialog(0); }

bool KIVDialog::Tab(bool) { return false; }

int32_t KIVDialog::DisplayAsModal() { return DoModalLoop(true, true); }

// Returns 0 when creation fails, which a caller can't tell from a modal result of 0. The result is
// fetched before the dialog is destroyed.
int32_t KIVDialog::Modal(WRPlugin* plugin, const char* name, int32_t id, KIVDialogStyle style,
                         KIVDialogInitProc init_proc, void* user_data, uint32_t options) {
  const ZEL::Held<KIVDialog> dialog =
      Create(plugin, name, id, style, init_proc, user_data, options);
  if (!dialog) return 0;
  const int32_t result = dialog->DisplayAsModal();
  dialog->SafeDestroy();
  return result;
}

int32_t KIVDialog::PopupModal(WRPlugin* plugin, const char* name, int32_t id,
                              KIVDialogInitProc init_proc, void* user_data) {
  return Modal(plugin, name, id, kKIVDialogStyle_Popup, init_proc, user_data, 0);
}

KIVItem* KIVDialog::CreateGroupInDialog(KIVDialog&, WRPlugin*, const char*, int32_t,
                                        KIVItemInitProc, void*, uint32_t) {
  return nullptr;
}

// Hiding nests: at depth 2 the first call only lowers it to 1, and the second restores the
// dialogs. At 0 nothing happens.
void KIV::ShowAllFloatingDialogs() {
  int32_t& depth = ClassicState().hide_all_depth;
  if (depth > 0 && --depth == 0) RestoreAnyHiddenFloatingDialogs(false);
}

bool KIVBase::SetCursorID(WRPlugin* plugin, int32_t id) {
  cursor_plugin_ = plugin;
  cursor_id_ = id;
  return true;
}

void KIVBase::SwitchCursor() { sCurrentCursorBase = this; }
void KIVBase::RestoreCursor() { sCurrentCursorBase = {}; }
