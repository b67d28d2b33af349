/*
 * Publishes the procedures for dialog items in suite versions 3 to 10. Most slots forward to the
 * item's target, and two fill calls add the widget and picture groups. The struct holds the cases
 * where arguments are optional, ignored or fixed, where an output must be prepared first, or where
 * a popup dialog is involved. Text procedures are templates, so one body serves both kinds of
 * string. Failures end in false, a fallback or silence, and the functions with a version suffix
 * adapt older argument lists to the current ones.
 */
#include "kiv/legacy/KIVItemSuite.h"
#include "source/common/suites/SharedProcedures.h"

namespace {

using namespace KIVSpace;

struct KIVItemSuiteImp : SharedProcedures {
  static void GetBestSize(KIVItemRef item, KIVPoint* size) {
    Swallow([&] {
      // The item is resolved before the size is cleared, so a bad ref leaves the caller's point as
      // it was.
      auto& target = Resolve(item);
      target.GetBestSize(&Cleared(size));
    });
  }

  // The name is accepted and dropped, which is why GetCursorID has none to give back. A failure
  // reads as false.
  static KIVBoolean SetCursorID(KIVItemRef item, WRPlugin* plugin, int32_t id,
                                const char* /*name*/) {
    return ValueOr(false, [&] { return Resolve(item).SetCursorID(plugin, id); });
  }

  static void GetCursorID(KIVItemRef item, WRPlugin** plugin, int32_t* id, const char** name) {
    Swallow([&] {
      // The item writes to locals, so each of the caller's pointers may be null. The starting
      // values are what the caller receives if the item writes nothing.
      WRPlugin* foundPlugin = nullptr;
      int32_t foundID = 0;
      Resolve(item).GetCursorID(&foundPlugin, &foundID);
      StoreIfWanted(plugin, foundPlugin);
      StoreIfWanted(id, foundID);
      // A caller that asks for the name gets null, so its variable isn't left unset.
      StoreIfWanted(name, nullptr);
    });
  }

  // Relies on the name being optional: null says that it isn't wanted.
  static void GetCursorID_V4(KIVItemRef item, WRPlugin** plugin, int32_t* id) {
    GetCursorID(item, plugin, id, nullptr);
  }

  // The text isn't checked here, so a null pointer reaches the item.
  template <class Char>
  static void SetTipString(KIVItemRef item, const Char* text) {
    Swallow([&] { Resolve(item).SetTipString(text); });
  }

  template <class Char>
  static void GetTipString(KIVItemRef item, Char* buffer, int32_t size) {
    // With a size of 0 or less there is no room even for a terminator, so the call returns before
    // it resolves the item or looks at the buffer.
    if (size > 0) Swallow([&] { Resolve(item).GetTipString(NonNull(buffer), size); });
  }

  // The position is passed on as a pointer, null included, and the second argument is always true.
  static void ShowToolTip(KIVItemRef item, const KIVPoint* where) {
    Swallow([&] { Resolve(item).ShowToolTip(where, true); });
  }

  // Unlike GetTipString, this passes the size on without testing it. The final false is fixed, as
  // the slot has no argument for it.
  template <class Char>
  static KIVBoolean DefaultFloatToText(KIVItemRef item, float value, Char* buffer, int32_t size) {
    return ValueOr(false, [&] {
      return Resolve(item).DefaultFloatToText(value, NonNull(buffer), size, false);
    });
  }

  // Text and output pointer both go through NonNull, and a failure reads as false, the answer for
  // text that can't be converted.
  template <class Char>
  static KIVBoolean DefaultTextToFloat(KIVItemRef item, const Char* text, float* value) {
    return ValueOr(false,
                   [&] { return Resolve(item).DefaultTextToFloat(NonNull(text), NonNull(value)); });
  }

  static void SetPopupDialog(KIVItemRef item, int32_t popupItemID, KIVDialogRef dialog) {
    Swallow([&] {
      // The item is resolved first, so a bad item ref stops the call before either dialog or item
      // is changed.
      auto& target = Resolve(item);
      // With a dialog, the dialog attaches itself to the item; without one, the item is given a
      // null popup under the same ID. Note that the order of the arguments differs between the two
      // calls.
      if (DialogRefTarget* popup = ResolveOptional(dialog)) {
        popup->SetItemPopup(target, popupItemID);
      } else {
        target.SetPopupDialog(popupItemID, nullptr);
      }
    });
  }
};

template <class T>
consteval T Procs() {
  using Target = ItemRefTarget;
  // clang-format off
  TRELLIS_BEGIN_TABLE(T, KIVItemSuiteImp)
  FillWidgetSlots(filler);
  // Both fill calls use the filler that the opening macro provides, so they have to stay inside
  // the table.
  FillPictureSlots(filler);
  // The method belongs to the dialog target, so this slot's first argument is a dialog and not an
  // item. SetCursorID_V4 forwards straight to the item, since it has no name to drop. The slot
  // called unused holds null and must not be called.
  TRELLIS_SLOT_AS(Create, Forward<&DialogRefTarget::CreateItem>)
  KIV_PROPERTY(ItemType) KIV_PROPERTY(ItemStyle) KIV_FORWARD(SetPluginRef)
  KIV_FORWARD(GetDialog) KIV_FORWARD(GetList) KIV_FORWARD(GetHierarchyList)
  KIV_FORWARD(GetChildItem) KIV_FORWARD(AddItem) KIV_FORWARD(RemoveItem)
  TRELLIS_SLOT(SetPopupDialog) KIV_FORWARD(GetPopupDialog)

  TRELLIS_SLOT(GetBestSize) TRELLIS_SLOT(SetCursorID) TRELLIS_SLOT(GetCursorID)
  KIV_FORWARD(SetForeColor) KIV_FORWARD_OR(GetForeColor, kKIVColor_Default)
  KIV_FORWARD(SetBackColor) KIV_FORWARD_OR(GetBackColor, kKIVColor_Default)
  KIV_PICTURE(RolloverPicture) KIV_PROPERTY(HasRollOverProperty)
  KIV_FORWARD_TO(SetInRollOverState, SetRollOver) KIV_FORWARD_TO(IsInRollOverState, GetRollOver)
  KIV_FORWARD(IgnoreForceRoman) KIV_FORWARD(ForceLTR)

  KIV_TWINS(SetTipString) KIV_TWINS(GetTipString)
  KIV_FORWARD(GetTipStringLength) KIV_FORWARD_TO(GetTipStringLengthW, GetTipStringLength)
  KIV_FORWARD(EnableTip) KIV_FORWARD(IsTipEnabled)
  TRELLIS_SLOT(ShowToolTip) KIV_FORWARD(HideToolTip)

  KIV_PROPERTY(MaxTextLength) KIV_FORWARD(SelectAll) KIV_PROPERTY(SelectionRange)
  KIV_FORWARD(SetJustify) KIV_FORWARD_OR(GetJustify, kKIVJustify_Unknown)
  KIV_FORWARD(SetUnits) KIV_FORWARD_OR(GetUnits, kKIVUnits_Unknown)
  KIV_PROPERTY(Precision) KIV_PROPERTY(AllowUnits) KIV_PROPERTY(AllowMath)
  KIV_FORWARD(ShowUnits) KIV_FORWARD(GetShowUnits)
  KIV_PROPERTY(FloatToTextProc) KIV_TWINS(DefaultFloatToText)
  KIV_PROPERTY(TextToFloatProc) KIV_TWINS(DefaultTextToFloat)
  KIV_FORWARD_TO(WasPercentageChange, GetPercentageChange)

  KIV_FORWARD(Known) KIV_FORWARD(IsKnown) KIV_PROPERTY(BooleanValue)
  KIV_PROPERTY(IntValue) KIV_PROPERTY(FixedValue) KIV_PROPERTY(FloatValue)
  KIV_PROPERTY(MinIntValue) KIV_PROPERTY(MinFixedValue) KIV_PROPERTY(MinFloatValue)
  KIV_PROPERTY(MaxIntValue) KIV_PROPERTY(MaxFixedValue) KIV_PROPERTY(MaxFloatValue)
  KIV_PROPERTY(SmallIncrement) KIV_PROPERTY(LargeIncrement)

  KIV_FORWARD(Activate) KIV_PROPERTY(WantsFocus)
  KIV_FORWARD_CODE(SetNextFocus) KIV_FORWARD_CODE(SetFirstFocus) KIV_FORWARD_CODE(MoveFocusItem)

  KIV_EARLY_SLOTS(V4) TRELLIS_SLOT_AS(Create_V4, Imp::CreateItemWithoutOptions)
  KIV_FORWARD_TO(SetCursorID_V4, SetCursorID) TRELLIS_SLOT(GetCursorID_V4)
  TRELLIS_SLOT_AS(unused, nullptr)
  TRELLIS_END_TABLE
  // clang-format on
}

// The same slot list is compiled once for each version, so an entry has to fit the signature in
// each version that has it.
Trellis::SuiteProvider sKIVItemSuite3Provider(kKIVItemSuite, 3, Procs<KIVItemSuite3>());
Trellis::SuiteProvider sKIVItemSuite4Provider(kKIVItemSuite, 4, Procs<KIVItemSuite4>());
Trellis::SuiteProvider sKIVItemSuite5Provider(kKIVItemSuite, 5, Procs<KIVItemSuite5>());
Trellis::SuiteProvider sKIVItemSuite6Provider(kKIVItemSuite, 6, Procs<KIVItemSuite6>());
Trellis::SuiteProvider sKIVItemSuite7Provider(kKIVItemSuite, 7, Procs<KIVItemSuite7>());
Trellis::SuiteProvider sKIVItemSuite8Provider(kKIVItemSuite, 8, Procs<KIVItemSuite8>());
Trellis::SuiteProvider sKIVItemSuite9Provider(kKIVItemSuite, 9, Procs<KIVItemSuite9>());
Trellis::SuiteProvider sKIVItemSuite10Provider(kKIVItemSuite, 10, Procs<KIVItemSuite10>());

}  // namespace
