/*
 * Answers a plugin's questions about how dialogs are grouped, docked and tabbed, finds dialogs by
 * index or name, and toggles the floating ones. Each function that needs a dialog, the dialog list
 * or the runtime does its work in a lambda run by ErrorCode or Swallow, so a failure reaches the
 * caller as a code or not at all. The four position tests look at nothing but the number they are
 * given. Procs arranges the functions for one suite version, and the providers at the end publish
 * the tables.
 */
#include "kiv/legacy/KIVDialogGroupSuite.h"
#include "source/common/dialogs/KIVClassicState.h"
#include "source/common/dialogs/KIVDialog.h"
#include "source/common/dialogs/KIVDialogGroups.h"
#include "source/common/runtime/KIV.h"
#include "source/common/suites/Forward.h"

namespace {

using namespace KIVSpace;

// A missing dialog becomes a null ref, so the two lookups below can answer that there is none
// without failing.
KIVDialogRef RefOf(KIVDialog* dialog) { return dialog ? dialog->GetAPIRef() : nullptr; }

struct KIVDialogGroupSuiteImp {
  // These three give 0 whatever code the dialog answers with.
  static WRErr GetDialogGroupInfo(KIVDialogRef dialog, const char** groupName, int32_t* code) {
    return ErrorCode(
        [&] { Resolve(dialog).GetDialogGroupInfo(NonNull(groupName), NonNull(code)); });
  }

  static WRErr SetDialogGroupInfo(KIVDialogRef dialog, const char* groupName, int32_t code) {
    return ErrorCode([&] { Resolve(dialog).SetDialogGroupInfo(NonNull(groupName), code); });
  }

  static WRErr SetTabGroup(KIVDialogRef dialog, const char* groupName, KIVBoolean bringToFront) {
    return ErrorCode([&] { Resolve(dialog).SetTabGroup(NonNull(groupName), bringToFront); });
  }

  // True when the code has no dock bit and no tab bit, so a code of 0 counts as stand-alone. A bit
  // from either mask is enough to make it false.
  static KIVBoolean IsStandAlonePalette(int32_t code) {
    return (code & (kKIVPositionCode_DockMask | kKIVPositionCode_TabMask)) == 0;
  }
  static KIVBoolean IsDockVisible(int32_t /*code*/) { return true; }
  // The masked bit is returned as it is and not turned into 1, so test the result for nonzero
  // instead of comparing it with true. IsCollapsed behaves the same way.
  static int32_t IsFrontTab(int32_t code) { return code & kKIVPositionCode_FrontTab; }
  static int32_t IsCollapsed(int32_t code) { return code & kKIVPositionCode_Collapsed; }

  static WRErr CountDialogs(int32_t* count) {
    // The right side of an assignment is evaluated first, so the dialogs are counted before the
    // output pointer is looked at.
    return ErrorCode([&] { Required(count) = DialogList().Count(); });
  }

  // When the list has no dialog to give for the index, null is stored and the call still succeeds.
  static WRErr GetNthDialog(int32_t index, KIVDialogRef* dialog) {
    return ErrorCode([&] { Required(dialog) = RefOf(DialogList().GetNthDialog(index)); });
  }

  static WRErr GetNamedDialog(const char* name, KIVDialogRef* dialog) {
    return ErrorCode([&] { Required(dialog) = RefOf(KIVGetNamedDialog(NonNull(name))); });
  }

  static void ToggleAllFloatingDialogs() {
    Swallow([] { Runtime().ToggleAllFloatingDialogs(false); });
  }

  static void ToggleAllButNoCloseFloatingDialogs() {
    Swallow([] { Runtime().ToggleAllFloatingDialogs(true); });
  }

  // Passes no flag, unlike the two toggles above, which choose false and true themselves.
  static void ToggleAllFloatingDialogs_DEPRECATED() {
    Swallow([] { Runtime().ToggleAllFloatingDialogs(); });
  }

  static void ShowAllFloatingDialogs(KIVBoolean show) {
    Swallow(
        [&] { show ? Runtime().ShowAllFloatingDialogs() : Runtime().HideAllFloatingDialogs(); });
  }
};

// Runs at compile time, so a provider receives a finished constant. GetDialogName goes straight to
// the dialog target and has no function in the struct above.
template <class T>
consteval T Procs(){
    // clang-format off
  TRELLIS_BEGIN_TABLE(T, KIVDialogGroupSuiteImp)
  TRELLIS_SLOT_AS(GetDialogName, ForwardToOutput<&DialogRefTarget::GetDialogName>)
  TRELLIS_SLOT(GetDialogGroupInfo) TRELLIS_SLOT(SetDialogGroupInfo) TRELLIS_SLOT(SetTabGroup)
  TRELLIS_SLOT(IsStandAlonePalette) TRELLIS_SLOT(IsDockVisible) TRELLIS_SLOT(IsFrontTab)
  TRELLIS_SLOT(IsCollapsed)
  TRELLIS_SLOT(CountDialogs) TRELLIS_SLOT(GetNthDialog) TRELLIS_SLOT(GetNamedDialog)
  TRELLIS_SLOT(ToggleAllFloatingDialogs) TRELLIS_SLOT(ToggleAllButNoCloseFloatingDialogs)
  TRELLIS_SLOT(ToggleAllFloatingDialogs_DEPRECATED) TRELLIS_SLOT(ShowAllFloatingDialogs)
  TRELLIS_END_TABLE
    // clang-format on
}

// The number and the table type name the same version and must be changed together.
Trellis::SuiteProvider
    sKIVDialogGroupSuite1Provider(kKIVDialogGroupSuite, 1, Procs<KIVDialogGroupSuite1>());
Trellis::SuiteProvider sKIVDialogGroupSuite2Provider(kKIVDialogGroupSuite, 2,
                                                     Procs<KIVDialogGroupSuite2>());
Trellis::SuiteProvider sKIVDialogGroupSuite3Provider(kKIVDialogGroupSuite, 3,
                                                     Procs<KIVDialogGroupSuite3>());

}  // namespace
