/*
 * Converts between KIV references to dialogs and items and the ZEL references of the toolkit
 * objects behind them, and creates dialogs on ZEL windows. From ZEL to KIV, the reference becomes
 * a pointer, the adapter class looks up its adapter, and ReferenceOf turns that into a reference.
 * The other way, the KIV reference is resolved and then asked for its toolkit object. The
 * conversions run inside ValueOr, so a failure comes out as null, just like a look-up that finds
 * nothing. One slot list serves both suite versions.
 */
#include "framework/SuiteProvider.h"
#include "kiv/legacy/KIVZELConversionSuite.h"
#include "source/common/adapters/toolkit/ZELItemAdapter.h"
#include "source/common/adapters/toolkit/ZELWindowAdapter.h"
#include "source/common/suites/SuiteShell.h"
#include "wrzel/source/APIRefUtil.h"

namespace KIVSpace {
namespace {

using WRZEL::APIRefUtil::APIRefToPointer;
using WRZEL::APIRefUtil::PointerToAPIRef;

// Null passes through, so callers can hand over the result of a look-up without testing it first.
template <class Target>
auto ReferenceOf(Target* target) {
  return target ? target->GetAPIRef() : nullptr;
}

class KIVZELConversionSuiteImp {
 public:
  static KIVDialogRef CreateZELWindow(WRPlugin* plugin, const char* name, int32_t id,
                                      KIVDialogStyle style, KIVDialogInitProc initProc,
                                      void* userData, int32_t /*options*/, _GtkWidget* parent) {
    // The options are accepted but do not reach the adapter. If Create returns null, so does this
    // procedure.
    return ReferenceOf(
        ZELWindowAdapter::Create({plugin, name, id, style, initProc, userData, parent}));
  }

  static int32_t ModalZELWindow(WRPlugin* plugin, const char* name, int32_t id,
                                KIVDialogStyle style, KIVDialogInitProc initProc, void* userData,
                                int32_t /*options*/, _GtkWidget* parent) {
    return ZELWindowAdapter::Modal({plugin, name, id, style, initProc, userData, parent});
  }

  static KIVDialogRef CreateZELWindow_Deprecated(WRPlugin* plugin, const char* name, int32_t id,
                                                 KIVDialogStyle style, KIVDialogInitProc initProc,
                                                 void* userData, int32_t options) {
    // This signature has no parent, so the full procedure gets a null one.
    // ModalZELWindow_Deprecated works the same way.
    return CreateZELWindow(plugin, name, id, style, initProc, userData, options, nullptr);
  }

  static int32_t ModalZELWindow_Deprecated(WRPlugin* plugin, const char* name, int32_t id,
                                           KIVDialogStyle style, KIVDialogInitProc initProc,
                                           void* userData, int32_t options) {
    return ModalZELWindow(plugin, name, id, style, initProc, userData, options, nullptr);
  }

  static KIVItemRef GetKIVItemRef(ZELItemRef item) {
    return ValueOr(nullptr,
                   [&] { return ReferenceOf(ZELItemAdapter::Find(APIRefToPointer(item))); });
  }

  // None for an item that is being destroyed: its destroy event may be past, so a client that took
  // it then would never hear that it goes.
  static ZELItemRef GetZELItemRef(KIVItemRef item) {
    return ValueOr(nullptr, [&] {
      // An item without a toolkit item also gives null, and the pointer is tested before it is
      // asked whether it is being destroyed.
      ZEL::Item* toolkit = ReferenceFromAPIRef<ItemRefTarget>(item).GetZELItemRef();
      return PointerToAPIRef(toolkit && !toolkit->IsBeingDestroyed() ? toolkit : nullptr);
    });
  }

  static KIVDialogRef GetKIVDialogRef(ZELWindowRef window) {
    return ValueOr(nullptr,
                   [&] { return ReferenceOf(ZELWindowAdapter::Find(APIRefToPointer(window))); });
  }

  static ZELWindowRef GetZELWindowRef(KIVDialogRef dialog) {
    return ValueOr(nullptr, [&] {
      // Only the dialog has to resolve; its window pointer is converted as it comes.
      return PointerToAPIRef(ReferenceFromAPIRef<DialogRefTarget>(dialog).GetZELWindowRef());
    });
  }

  static KIVItemRef GetChildItemByID(ZELItemRef item, int32_t id) {
    return ValueOr(nullptr, [&] {
      // The search works on a reference to the parent, so Required makes a null parent fail first,
      // and ValueOr turns that into a null result.
      return ReferenceOf(
          ZELItemAdapter::GetChildWithKIVItemID(Required(APIRefToPointer(item)), id));
    });
  }

  static KIVItemRef CreateAdapterForUnadaptedItem(ZELItemRef item, int32_t id, void* userData) {
    return ValueOr(nullptr, [&] {
      // Checked before the adapter is created, so a null item ends here and no adapter comes into
      // being for it.
      ZEL::Item& unadapted = Required(APIRefToPointer(item));
      return ReferenceOf(ZELItemAdapter::CreateAdapterForUnadaptedItem(unadapted, id, userData));
    });
  }
};

// clang-format off
template <class T>
consteval T Procs() {
  TRELLIS_BEGIN_TABLE(T, KIVZELConversionSuiteImp)
  TRELLIS_SLOT(GetKIVItemRef) TRELLIS_SLOT(GetZELItemRef) TRELLIS_SLOT(CreateZELWindow)
  TRELLIS_SLOT(CreateZELWindow_Deprecated) TRELLIS_SLOT(ModalZELWindow)
  TRELLIS_SLOT(ModalZELWindow_Deprecated) TRELLIS_SLOT(GetKIVDialogRef)
  TRELLIS_SLOT(GetZELWindowRef) TRELLIS_SLOT(GetChildItemByID)
  TRELLIS_SLOT(CreateAdapterForUnadaptedItem)
  TRELLIS_END_TABLE
}
// clang-format on

Trellis::SuiteProvider
    sSuiteProcsVersion1(kKIVZELConversionSuite, 1, Procs<KIVZELConversionSuite1>());
Trellis::SuiteProvider sSuiteProcsVersion2(kKIVZELConversionSuite, 2,
                                           Procs<KIVZELConversionSuite2>());

}  // namespace
}  // namespace KIVSpace
