// A dialog's life, identity, modal runs and activation.

#include "source/common/dialogs/KIVDialog.h"

#include "framework/Shell.h"
#include "source/common/dialogs/CoreAdapterHooks.h"
#include "source/common/dialogs/KIVClassicState.h"
#include "source/common/dialogs/KIVPaletteTabs.h"
#include "source/common/dialogs/KIVTracker.h"
#include "source/common/items/KIVItem.h"
#include "source/common/items/KIVRadioGroup.h"
#include "source/common/runtime/HostSuites.h"
#include "source/common/runtime/KIV.h"
#include "util/ScopedValue.h"

namespace {

// The host unloads the plug-ins of this adapter between calls, even while they have a dialog.
constexpr char kUnloadingAdapter[] = "Wren 2 Adapter";

bool NeedsKeepingLoaded(WRPlugin* plugin) {
  if (!plugin || !sWRPlugins) return false;
  WRAdapter* adapter = nullptr;
  if (sWRPlugins->GetPluginAdapter(plugin, &adapter) != kWRErr_None || !adapter) return false;

  const void* table = nullptr;
  Trellis::Required(sWRBasic).AcquireSuite(kWRAdaptersSuite, kWRAdaptersSuiteVersion, &table);
  const auto& adapters = Trellis::Required(static_cast<const WRAdaptersSuite*>(table));
  const char* name = nullptr;
  const bool unloads = adapters.GetAdapterName(adapter, &name) == kWRErr_None && name &&
                       sWRBasic->IsEqual(name, kUnloadingAdapter);
  sWRBasic->ReleaseSuite(kWRAdaptersSuite, kWRAdaptersSuiteVersion);
  return unloads;
}

// True when the plug-in has been acquired.
bool KeepLoaded(WRPlugin* plugin) {
  WRAccess* access = nullptr;
  return NeedsKeepingLoaded(plugin) && sWRAccess->AcquirePlugin(plugin, &access) == kWRErr_None;
}

void LetUnload(WRPlugin* plugin) {
  WRAccess* access = nullptr;
  Trellis::Required(sWRAccess).GetPluginAccess(plugin, &access);
  if (access) sWRAccess->ReleasePlugin(access);
}

}  // namespace

KIVDialog::KIVDialog(const KIVDialogRequest& request)
    : KIVBase(request.id, reinterpret_cast<KIVSpace::InitProc>(request.init_proc),
              request.user_data, request.options),
      plugin_(request.plugin),
      name_(request.name),
      style_(request.style) {
  adapter_ = KIVSpace::MakeCoreAdapter(*this);
}

// A derived constructor that throws ends the dialog without Teardown.
KIVDialog::~KIVDialog() { KIVSpace::RetireCoreAdapter(*this); }

KIVDialog* KIVDialog::Create(WRPlugin* plugin, const char* name, int32_t id, KIVDialogStyle style,
                             KIVDialogInitProc init_proc, void* user_data, uint32_t options) {
  options &= ~uint32_t{kKIVDialogOption_ReloadLayout};
  const ZEL::Held<KIVDialog> dialog =
      CreateForPlatform({plugin, nullptr, id, style, init_proc, user_data, options});
  if (!dialog) return nullptr;
  try {
    DialogList().Append(dialog.get());
    dialog->keeps_plugin_loaded_ = KeepLoaded(plugin);
    dialog->name_ = dialog->save_group_name_ = dialog->restore_group_name_ = name;
    Trellis::ThrowIfError(dialog->DoInit());
  } catch (...) {
    dialog->Destroy();
    throw;
  }
  if (dialog->IsDestroyed()) return nullptr;
  if (options & kKIVDialogOption_HasModality) {
    dialog->modal_ = (options & kKIVDialogOption_Modal) != 0;
    dialog->floating_ = (options & kKIVDialogOption_Floating) != 0;
  }
  return dialog.get();
}

void KIVDialog::SafeDestroy() {
  if (IsGoingAway()) return;
  const ZEL::InUse keep(this);
  if (!Runtime().HasHostEnded()) TPWindDestroy(GetWindowRef());
  DialogWillBeDeleted(this);
  Destroy();
}

void KIVDialog::Teardown() {
  Trellis::CatchAndDrop([this] { DoDestroy(); });
  Trellis::CatchAndDrop([this] { KIVTracker::ForgetToolTipDialog(*this); });
  Trellis::CatchAndDrop([this] { DialogList().Remove(this); });
  if (IsActive()) SetCurrentActiveDialog(nullptr);
  if (GetLastActiveDialog() == this) SetLastActiveDialog(nullptr);
  KIVSpace::RetireCoreAdapter(*this);
  adapter_ = nullptr;
  for (KIVRadioGroup* group : Survivors(radio_groups_)) group->Destroy();
  items_.DestroyAll();
  // Last, since the items' destroy procedures are the plug-in's code too.
  if (keeps_plugin_loaded_) Trellis::CatchAndDrop([this] { LetUnload(plugin_); });
  KIVBase::Teardown();
}

WRErr KIVDialog::Init() {
  Runtime().last_error = {};
  const bool has_resource = FindDialogResource(plugin_, GetID(), name_.c_str(), false);
  const WRErr error = has_resource || IsDestroyed() ? kWRErr_None : InitWithoutResource();
  initialized_ = true;
  return error;
}

WRErr KIVDialog::DoInit() {
  const ZEL::InUse keep(this);
  const WRErr error = KIVBase::DoInit();
  if (error != kWRErr_None || IsDestroyed()) return error;
  if (IsVisible() && style_ != kKIVDialogStyle_PopupControl) Show(true);
  return kWRErr_None;
}

void KIVDialog::SetWindowRef(_GtkWidget* window) {
  window_ = window;
  for (int32_t id = 1; id <= items_.Count(); ++id) {
    if (KIVItem* item = GetItem(id)) item->SetWindowRef(window);
  }
}

void KIVDialog::SetText(const KIVUIString& text) {
  const ZEL::InUse keep(this);
  KIVBase::SetText(text);
  RedistributeTabGeometry(GetWindowRef());
}

KIVFont KIVDialog::GetFont() {
  if (const KIVFont own = KIVBase::GetFont(); own != kKIVFont_Default) return own;
  const bool large = modal_ || Runtime().HasOption(kKIVHostOption_Font1ForDialogs);
  return large ? kKIVFont_Large : kKIVFont_Small;
}

bool KIVDialog::ForceRomanFont() {
  if (OverrideRomanFontForcing()) return false;
  return (GetOptions() & kKIVDialogOption_ForceRoman) != 0 || GlobalForceRomanFont();
}

void KIVDialog::Erase() {
  Invalidate();
  erased_ = true;
}

bool KIVDialog::EndModal(int32_t item_id, bool force) {
  const ZEL::InUse keep(this);
  ended_by_force_ = force;
  if (force) {
    SetCurrentActiveItem(nullptr);
  } else if (const ZEL::Held<KIVItem> item = GetCurrentActiveItem()) {
    item->Activate(false);
    if (GetCurrentActiveItem()) return false;
  }
  EndModalLoop();
  modal_result_ = item_id;
  return true;
}

int32_t KIVDialog::Activate(bool activate) {
  if (style_ == kKIVDialogStyle_Popup || activate == IsActive()) return 0;
  // The state changes only after the notifier, whose procedure may ask for the same change again,
  // as hiding the dialog does.
  if (changing_activation_) return 0;
  const ZEL::InUse keep(this);
  const Util::ScopedValue changing(changing_activation_, true);
  return activate ? BecomeActive() : BecomeInactive();
}

int32_t KIVDialog::BecomeActive() {
  if (const ZEL::Held<KIVDialog> previous = GetCurrentActiveDialog()) {
    if (const int32_t refusal = previous->Activate(false)) return refusal;
  }
  SendNotify(kKIVNotifier_ActivateWindow);
  if (IsDestroyed()) return 0;
  SetCurrentActiveDialog(this);
  SetLastActiveDialog(this);
  return 0;
}

int32_t KIVDialog::BecomeInactive() {
  SendNotify(kKIVNotifier_DeactivateWindow);
  const ZEL::Held<KIVItem> item = GetCurrentActiveItem();
  const int32_t refusal = item && !item->IsGoingAway() ? item->Activate(false) : 0;
  if (IsActive() && (refusal == 0 || ended_by_force_)) SetCurrentActiveDialog(nullptr);
  return refusal;
}

void KIVDialog::Idle() {
  if (const ZEL::Held<KIVItem> item = GetCurrentActiveItem()) item->Idle();
}

void KIVDialog::SetLastActiveDialog(KIVDialog* dialog) {
  const auto is_transient = [](KIVDialogStyle style) {
    return style == kKIVDialogStyle_Hosted || style == kKIVDialogStyle_Popup ||
           style == kKIVDialogStyle_PopupControl;
  };
  if (!dialog || !is_transient(dialog->style_)) sLastActiveDialog = dialog;
}

bool KIVDialog::ActivateLastDialog(KIVDialog* dialog) {
  if (!dialog) dialog = GetLastActiveDialog();
  if (!DialogList().Contains(dialog)) return false;
  const ZEL::InUse keep(dialog);
  if (dialog->IsVisible()) {
    const ZEL::Held<KIVItem> item = dialog->GetLastActiveItem();
    if (dialog->IsItemInDialog(item.get()) && item->IsVisible() && item->IsOnDialog()) {
      return !item->IsActive() && item->Activate(true) == 0;
    }
    if (dialog->Tab(true)) return true;
  }
  KIVDialog* next = dialog->GetNextWindowDialog(true, false);
  return next && ActivateLastDialog(next);
}

void KIVDialog::SetCurrentActiveItem(KIVItem* item) { sCurrentActiveItem = item; }

void KIVDialog::SetLastActiveItem(KIVItem* item) { last_active_item_ = item; }
