/*
 * Publishes the dialog procedures in eight suite versions, all built from one list of slots.
 * Creating and running dialogs goes to DialogAdapter, while work on an existing dialog first
 * resolves its ref and then calls the target's method. Calls that need an extra check, a dropped
 * argument or a default are written out in the struct, and the rest are forwarded by the table's
 * macros. The procedures with a version suffix only adapt an older argument list or do nothing, so
 * behaviour is decided in the current ones. No exception is meant to cross into the plugin: each
 * guarded call ends in a fallback value, an error code or silence.
 */
#include "kiv/legacy/KIVDialogSuite.h"
#include "source/common/adapters/core/DialogAdapter.h"
#include "source/common/dialogs/KIVDialog.h"
#include "source/common/suites/SharedProcedures.h"

namespace {

using namespace KIVSpace;

// The table also takes CreateItemWithoutOptions through this struct, although it is inherited from
// SharedProcedures and not written here.
struct KIVDialogSuiteImp : SharedProcedures {
  static KIVDialogRef Create(WRPlugin* plugin, const char* name, int32_t id, KIVDialogStyle style,
                             KIVDialogInitProc initProc, void* userData, int32_t options) {
    // The arguments go on without a check at this level, and a failure gives the caller a null
    // ref.
    return ValueOr(nullptr, [&] {
      return DialogAdapter::Create(plugin, name, id, style, initProc, userData, options);
    });
  }

  // A failure gives 0, which a caller can't tell from a result of 0. The name may arrive here as
  // null, because Modal_V2 has none to pass.
  static int32_t Modal(WRPlugin* plugin, const char* name, int32_t id, KIVDialogStyle style,
                       KIVDialogInitProc initProc, void* userData, int32_t options) {
    return ValueOr(0, [&] {
      return DialogAdapter::Modal(plugin, name, id, style, initProc, userData, options);
    });
  }

  // The options are accepted because the slot's signature has them, and then dropped, since the
  // adapter's call has no parameter for them.
  static int32_t PopupModal(WRPlugin* plugin, const char* name, int32_t id,
                            KIVDialogInitProc initProc, void* userData, int32_t /*options*/) {
    return ValueOr(0,
                   [&] { return DialogAdapter::PopupModal(plugin, name, id, initProc, userData); });
  }

  static void GetCursorID(KIVDialogRef dialog, WRPlugin** plugin, int32_t* id) {
    // A caller that wants only the ID may pass null for the plugin; this local then takes the
    // answer, so the dialog is given a usable address either way. The ID has no such fallback and
    // must have somewhere to go.
    WRPlugin* unwanted = nullptr;
    Swallow([&] { Resolve(dialog).GetCursorID(plugin ? plugin : &unwanted, NonNull(id)); });
  }

  // One ID is made both the default item and the OK item. The default is set first, so if that
  // call throws, the OK item stays as it was.
  static void SetDefaultItemID(KIVDialogRef dialog, int32_t id) {
    Swallow([&] {
      auto& target = Resolve(dialog);
      target.SetDefaultItemID(id);
      target.SetOKItemID(id);
    });
  }

  // The name goes on as given, without the NonNull that the group and item type calls use, so the
  // dialog itself has to deal with null.
  static void SetDialogName(KIVDialogRef dialog, const char* name) {
    Swallow([&] { Resolve(dialog).SetDialogName(name); });
  }

  // The plugin and the name are checked here, but the init procedure and its user data are handed
  // on untouched. ToResult turns the dialog's answer into the ref type that the slot returns.
  static KIVItemRef CreateGroupInDialog(KIVDialogRef dialog, WRPlugin* plugin, const char* name,
                                        int32_t id, KIVItemInitProc initProc, void* userData,
                                        int32_t options) {
    return ValueOr(nullptr, [&] {
      return ToResult<KIVItemRef>(Resolve(dialog).CreateGroupInDialog(
          NonNull(plugin), NonNull(name), id, initProc, userData, options));
    });
  }

  // Item types are registered through static functions of KIVDialog, so there is no dialog ref to
  // resolve. The plugin and the type name identify the entry, and UnregisterItemType takes the
  // same pair.
  static WRErr RegisterItemType(WRPlugin* plugin, const char* itemType) {
    return ErrorCode([&] { KIVDialog::RegisterItemType(NonNull(plugin), NonNull(itemType)); });
  }

  static WRErr UnregisterItemType(WRPlugin* plugin, const char* itemType) {
    return ErrorCode([&] { KIVDialog::UnregisterItemType(NonNull(plugin), NonNull(itemType)); });
  }

  static void SetWindowRef(KIVDialogRef, _GtkWidget*) {}

  // Creates nothing and returns null, the same answer that a failed Create gives, so callers need
  // no special case.
  static KIVDialogRef CreateZELWindow_DEPRECATED(WRPlugin*, const char*, int32_t, KIVDialogStyle,
                                                 KIVDialogInitProc, void*, int32_t) {
    return nullptr;
  }

  // The slot has no options, so 0 is supplied. No guard is needed here, because Create already has
  // one.
  static KIVDialogRef Create_V3(WRPlugin* plugin, const char* name, int32_t id,
                                KIVDialogStyle style, KIVDialogInitProc initProc, void* userData) {
    return Create(plugin, name, id, style, initProc, userData, 0);
  }

  static int32_t Modal_V3(WRPlugin* plugin, const char* name, int32_t id, KIVDialogStyle style,
                          KIVDialogInitProc initProc, void* userData) {
    return Modal(plugin, name, id, style, initProc, userData, 0);
  }

  // Lacks both the name and the options. For example, an ID of 7 goes on as Modal(plugin, nullptr,
  // 7, style, initProc, userData, 0).
  static int32_t Modal_V2(WRPlugin* plugin, int32_t id, KIVDialogStyle style,
                          KIVDialogInitProc initProc, void* userData) {
    return Modal(plugin, nullptr, id, style, initProc, userData, 0);
  }
};

// Target names the class whose methods the table forwards to, so a new forwarded slot needs a
// method there and no function in the struct.
template <class T>
consteval T Procs() {
  using Target = DialogRefTarget;
  // clang-format off
  TRELLIS_BEGIN_TABLE(T, KIVDialogSuiteImp)
  FillWidgetSlots(filler);
  // TRELLIS_SLOT entries take a function from the struct or its base. KIV_FORWARD_TO names the
  // slot first and the method second, so IsDialogContextHidden calls IsContextHidden.
  // KIV_FORWARD_OR adds a fallback, such as true for IsForcedOnScreen.
  TRELLIS_SLOT(Create) TRELLIS_SLOT(Modal) TRELLIS_SLOT(PopupModal)
  KIV_FORWARD(DisplayAsModal) KIV_FORWARD(DisplayAsPopupModal) KIV_FORWARD(EndModal)
  TRELLIS_SLOT(SetDefaultItemID) KIV_FORWARD(GetDefaultItemID) KIV_PROPERTY(CancelItemID)

  TRELLIS_SLOT(SetDialogName) KIV_FORWARD(GetDialogName)
  KIV_FORWARD(SetDialogStyle) KIV_FORWARD_OR(GetDialogStyle, kKIVDialogStyle_Unknown)
  KIV_FORWARD(Activate) KIV_FORWARD(IsCollapsed)
  KIV_FORWARD_TO(IsDialogContextHidden, IsContextHidden)
  KIV_FORWARD(SetUpdateEnabled) KIV_FORWARD(IsUpdateEnabled)
  KIV_FORWARD(SetForcedOnScreen) KIV_FORWARD_OR(IsForcedOnScreen, true)
  KIV_FORWARD(SetCursorID) TRELLIS_SLOT(GetCursorID)
  KIV_PROPERTY(MinWidth) KIV_PROPERTY(MinHeight) KIV_PROPERTY(MaxWidth) KIV_PROPERTY(MaxHeight)
  KIV_PROPERTY(HorizontalIncrement) KIV_PROPERTY(VerticalIncrement)

  KIV_FORWARD(CreateItem) KIV_FORWARD(CreateNestedItem) TRELLIS_SLOT(CreateGroupInDialog)
  KIV_FORWARD(DestroyItem) KIV_FORWARD(LoadToolTips)
  KIV_FORWARD(GetItem) KIV_FORWARD(GetNextItem) KIV_FORWARD(GetPreviousItem)
  TRELLIS_SLOT(RegisterItemType) TRELLIS_SLOT(UnregisterItemType)

  KIV_FORWARD_CODE(BeginAdjustingFocusOrder) KIV_FORWARD_CODE(DoneAdjustingFocusOrder)
  KIV_FORWARD_CODE(DEPRECATED_AdjustItemTabOrder)
  TRELLIS_SLOT_AS(FirstItem, ForwardToOutput<&Target::FirstItem>)
  TRELLIS_SLOT_AS(LastItem, ForwardToOutput<&Target::LastItem>)

  TRELLIS_SLOT(SetWindowRef) TRELLIS_SLOT(CreateZELWindow_DEPRECATED)
  TRELLIS_SLOT(Create_V3) TRELLIS_SLOT(Modal_V3) TRELLIS_SLOT(Modal_V2)
  KIV_FORWARD_TO(CreateTimer_V3, CreateTimer)
  TRELLIS_SLOT_AS(CreateItem_V3, Imp::CreateItemWithoutOptions)
  TRELLIS_END_TABLE
  // clang-format on
}

// Versions 2 to 9 share the functions above, so a change to one of them reaches each version that
// has its slot.
Trellis::SuiteProvider sKIVDialogSuite2Provider(kKIVDialogSuite, 2, Procs<KIVDialogSuite2>());
Trellis::SuiteProvider sKIVDialogSuite3Provider(kKIVDialogSuite, 3, Procs<KIVDialogSuite3>());
Trellis::SuiteProvider sKIVDialogSuite4Provider(kKIVDialogSuite, 4, Procs<KIVDialogSuite4>());
Trellis::SuiteProvider sKIVDialogSuite5Provider(kKIVDialogSuite, 5, Procs<KIVDialogSuite5>());
Trellis::SuiteProvider sKIVDialogSuite6Provider(kKIVDialogSuite, 6, Procs<KIVDialogSuite6>());
Trellis::SuiteProvider sKIVDialogSuite7Provider(kKIVDialogSuite, 7, Procs<KIVDialogSuite7>());
Trellis::SuiteProvider sKIVDialogSuite8Provider(kKIVDialogSuite, 8, Procs<KIVDialogSuite8>());
Trellis::SuiteProvider sKIVDialogSuite9Provider(kKIVDialogSuite, 9, Procs<KIVDialogSuite9>());

}  // namespace
