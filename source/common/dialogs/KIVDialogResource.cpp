// Having a handler plug-in build a dialog from its resource.

#include "framework/Shell.h"
#include "source/common/dialogs/DialogStyles.h"
#include "source/common/dialogs/KIVClassicState.h"
#include "source/common/dialogs/KIVDialog.h"
#include "source/kivresource/KIVCustomResourceList.h"

namespace {

using KIVSpace::DialogRefTarget;

constexpr WRErr kWRErr_AlreadyInitialized = KIV_FOURCC('i', 'n', 'i', 't');

DialogRefTarget& Resolve(KIVDialogRef dialog) {
  return Trellis::ReferenceFromAPIRef<DialogRefTarget>(dialog);
}

// Refuses a dialog that already has its items, so a handler can run this at most once with effect
// on any one dialog.
void makeDialogWindow(KIVDialogRef reference, KIVDialogStyle style, const char* name) {
  Trellis::CatchAndDrop([&] {
    DialogRefTarget& dialog = Resolve(reference);
    // The list lookup comes first and short-circuits the test, so IsInitialized() is asked only of
    // a dialog in the list. Both refusals throw the same error.
    const bool listed = std::ranges::count(DialogList(), reference, &KIVDialog::GetAPIRef) > 0;
    if (!listed || dialog.IsInitialized()) throw Trellis::WRErrException(kWRErr_AlreadyInitialized);
    const ZEL::InUse keep(dialog);
    dialog.SetDialogStyle(style);
    dialog.SetIsModal(IsModalStyle(style));
    dialog.SetIsFloating(IsFloatingStyle(style));
    // An empty name, or the name the dialog already has, leaves the save and restore group names
    // alone too, so group names that were set separately are not overwritten.
    if (const KIVPooledString pooled(name); !pooled.empty() && pooled != dialog.GetDialogName()) {
      dialog.SetDialogName(name);
      dialog.SetDialogSaveGroupName(name);
      dialog.SetDialogRestoreGroupName(name);
    }
    Trellis::ThrowIfError(dialog.MakeItems(true, false));
  });
}

// Where a window goes is the platform's business.
void centerDialogWindow(KIVDialogRef) {}

void setDialogOptions(KIVDialogRef dialog, int32_t options) {
  Trellis::CatchAndDrop([&] { Resolve(dialog).SetOptions(options); });
}

int32_t getDialogOptions(KIVDialogRef dialog) {
  return Trellis::CatchAsValue([&] { return static_cast<int32_t>(Resolve(dialog).GetOptions()); });
}

constexpr KIVDialogResourceProcs kReadProcs = {makeDialogWindow, centerDialogWindow,
                                               setDialogOptions, getDialogOptions};
// A reload works on a dialog that already exists, so the handler gets no way to make the window or
// change its options and can only read them.
constexpr KIVDialogResourceProcs kReloadProcs = {nullptr, centerDialogWindow, nullptr,
                                                 getDialogOptions};

}  // namespace

// Finds the handler by type, ID and name and lets it do the work through the callbacks in `procs`.
// The result is false without a registry, without a matching handler, or when the handler reports
// an error.
bool KIVDialog::FindDialogResource(WRPlugin* plugin, int32_t id, const char* name, bool reload) {
  const auto registry = KIVCustomResourceList::Current();
  if (!registry) return false;
  const ZEL::InUse keep(this);
  KIVCustomResource* const format =
      registry->FindForResource(plugin, kKIVResourceType_Dialog, id, name, nullptr);
  if (!format) return false;

  // A copy, since the handler gets it as writable memory.
  KIVDialogResourceProcs procs = reload ? kReloadProcs : kReadProcs;
  const char* const selector = reload ? kKIVSelector_ReloadResource : kKIVSelector_ReadResource;
  if (registry->CallCustomResource(format, plugin, kKIVResourceType_Dialog, id, name, GetAPIRef(),
                                   &procs, selector) != kWRErr_None) {
    return false;
  }
  // The handler can destroy the dialog during the call, so the redraw needs this test even though
  // the call succeeded.
  if (reload && !IsDestroyed()) {
    Erase();
    Invalidate();
    Update();
  }
  return true;
}

void KIVDialog::UpdateDialogLayouts() {
  DialogList().ForEach([](KIVDialog& dialog) {
    // Only dialogs that opted in are reloaded. The result is ignored, so a failing handler does
    // not keep the remaining dialogs from their turn.
    if ((dialog.GetOptions() & kKIVDialogOption_ReloadLayout) == 0) return;
    dialog.FindDialogResource(dialog.plugin_, dialog.GetID(), dialog.name_.c_str(), true);
  });
}
