#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "kiv/legacy/KIVBasicSuite.h"
#include "source/common/dialogs/KIVCommonDialogs.h"
#include "source/common/dialogs/KIVDialog.h"
#include "source/common/items/NumericText.h"
#include "source/common/lists/KIVList.h"
#include "source/common/runtime/KIV.h"
#include "source/common/runtime/KIVPlatformUtils.h"
#include "source/common/suites/Forward.h"
#include "source/kivutilities/Glossa.h"

namespace {

using namespace KIVSpace;

using File = WRPlatformFileSpecification;
using FileTypes = KIVPlatformFileTypesSpecification;

constexpr int32_t kMaxBufferSize = 65535;
constexpr float kMinFPS = 1;
constexpr float kMaxFPS = 99;

// The present file-types record is opaque. It begins with the older one, whose copy is therefore
// given ample zeroed room behind it.
constexpr size_t kOldFileTypesSize = 256;
constexpr size_t kFileTypesRoom = 1024;

template <class Char>
KIVUIString RequiredText(const Char* text) {
  return KIVUIString(NonNull(text));
}

void CopyText(const KIVUIString& text, char* buffer, int32_t size) {
  text.GetMultibyteTextEquivalent(buffer, std::min(size, kMaxBufferSize));
}

void CopyText(const KIVUIString& text, uint16_t* buffer, int32_t size) {
  text.GetUnicodeTextEquivalent(buffer, std::min(size, kMaxBufferSize));
}

bool IsBuiltIn(KIVUnits units) { return units >= kKIVUnits_None && units < kKIVUnits_Count; }

struct KIVBasicSuiteImp {
  // Strings

  template <class Char>
  static WRErr GetIndexString(WRPlugin* plugin, int32_t listID, int32_t index, Char* buffer,
                              int32_t size) {
    return ErrorCode([&] {
      Required(buffer);
      KIVUIString text;
      KIV::GetIndexString(plugin, static_cast<int16_t>(listID), static_cast<int16_t>(index), text,
                          kTextFormOf<Char>);
      CopyText(text, buffer, size);
    });
  }

  static KIVBoolean LookUpGlossa(WRPlugin* plugin, const char* key, char* buffer, uint32_t* size) {
    return ValueOr(false, [&] {
      const KIVUIString literal = RequiredText(key);
      return literal.IsGlossaLiteral() && Glossa::LookUp(literal, plugin, buffer, Required(size));
    });
  }

  // Numbers and units

  template <class Char>
  static void ValueToString(float value, Char* buffer, int32_t size, KIVUnits units,
                            int32_t precision, KIVBoolean alwaysAppendUnits) {
    Swallow([&] {
      const bool showUnits = alwaysAppendUnits || NumericText::UsuallyShowsUnits(units);
      KIVUIString text;
      NumericText::ValueToString(value, text, units, precision, showUnits, kTextFormOf<Char>);
      CopyText(text, NonNull(buffer), size);
    });
  }

  template <class Char>
  static KIVBoolean StringToValue(const Char* text, float* value, KIVUnits units) {
    return ValueOr(false, [&] {
      return NumericText::StringToValue(KIVUIString(text), Required(value), /*current_value=*/0,
                                        units, /*allow_units=*/units != kKIVUnits_None,
                                        /*allow_math=*/true, /*allow_percent_of_current=*/false,
                                        nullptr);
    });
  }

  static void SetAppUnits(KIVUnits appUnits, KIVUnits realUnits) {
    if (realUnits == kKIVUnits_None || !IsBuiltIn(realUnits)) return;
    Swallow([&] { Runtime().SetAppUnits(appUnits, realUnits); });
  }

  static KIVUnits GetAppUnits(KIVUnits appUnits) {
    return ValueOr(kKIVUnits_None, [&] { return Runtime().GetAppUnits(appUnits); });
  }

  static void SetDefaultIncrements(KIVUnits units, float smallStep, float largeStep) {
    if (!gKIV || !IsBuiltIn(units)) return;
    gKIV->small_increments[units] = smallStep;
    gKIV->large_increments[units] = largeStep;
  }

  static void GetDefaultIncrements(KIVUnits units, float* smallStep, float* largeStep) {
    const bool known = gKIV && IsBuiltIn(units);
    StoreIfWanted(smallStep, known ? gKIV->small_increments[units] : 0);
    StoreIfWanted(largeStep, known ? gKIV->large_increments[units] : 0);
  }

  static void SetAppFPS(float fps) {
    // Unlike std::clamp, fmax also takes care of NaN.
    Swallow([&] { Runtime().SetFPS(std::fmin(std::fmax(fps, kMinFPS), kMaxFPS)); });
  }

  static float GetAppFPS() {
    return ValueOr(0, [] { return std::trunc(Runtime().GetFPS()); });
  }

  template <bool KIV::*kSetting>
  static void SetFlag(KIVBoolean on) {
    if (gKIV) gKIV->*kSetting = on;
  }

  template <bool KIV::*kSetting>
  static KIVBoolean GetFlag() {
    return gKIV && gKIV->*kSetting;
  }

  // Alerts and standard dialogs

  static void Beep() { Swallow(KIVPlatformUtils::Beep); }

  template <auto kAlert, class Char>
  static void Tell(const Char* text) {
    Swallow([&] { kAlert(RequiredText(text)); });
  }

  template <auto kAlert, class Char>
  static int32_t Ask(const Char* text) {
    return ValueOr(kKIVAnswer_Failed, [&] { return kAlert(RequiredText(text)); });
  }

  template <class Char>
  static void SetAlertButtonText(const Char* left, const Char* middle, const Char* right) {
    Swallow([&] {
      KIVCommonDialogs::SetAlertButtonText(KIVUIString(left), KIVUIString(middle),
                                           KIVUIString(right));
    });
  }

  template <class Char>
  static void AboutBox(WRPlugin* plugin, const Char* text1, const Char* text2) {
    Swallow([&] { KIVCommonDialogs::AboutBox(plugin, KIVUIString(text1), KIVUIString(text2)); });
  }

  template <class Char>
  static void PluginAboutBox(const Char* text1, const Char* text2) {
    Swallow([&] { KIVCommonDialogs::PluginAboutBox(KIVUIString(text1), KIVUIString(text2)); });
  }

  template <auto kDialog, class Char>
  static KIVBoolean ChooseFile(const Char* message, const FileTypes* types, const File* start,
                               const char* name, File* result) {
    return ValueOr(
        false, [&] { return kDialog(RequiredText(message), types, start, name, NonNull(result)); });
  }

  template <class Char>
  static KIVBoolean StandardGetDirectoryDialog(const Char* message, const File* start,
                                               File* result) {
    return ValueOr(false, [&] {
      return StandardGetADirectory(RequiredText(message), start, NonNull(result));
    });
  }

  static KIVBoolean StandardGetFileDialog_V2(const char* message, const void* oldTypes,
                                             const File* start, const char* name, File* result) {
    alignas(std::max_align_t) std::byte types[kFileTypesRoom] = {};
    if (oldTypes) std::memcpy(types, oldTypes, kOldFileTypesSize);
    return ChooseFile<StandardGetAFile>(message, reinterpret_cast<const FileTypes*>(types), start,
                                        name, result);
  }

  static KIVBoolean StandardPutFileDialog_V4(const char* message, const File* start,
                                             const char* name, File* result) {
    return ChooseFile<StandardPutAFile>(message, nullptr, start, name, result);
  }

  static KIVBoolean ChooseColor(KIVPoint where, const KIVRGBColor* initial, KIVRGBColor* chosen) {
    return ValueOr(false, [&] {
      KIVRGBColor& output = Required(chosen);
      KIVRGBColor color = Required(initial);
      const bool answered = KIVCommonDialogs::ChooseColor(where, *initial, color);
      output = color;
      return answered;
    });
  }

  // Tool tips

  template <class Char>
  static void ShowToolTip(const KIVPoint* where, const Char* text) {
    Swallow([&] { KIVCommonDialogs::ShowToolTip(Required(where), RequiredText(text)); });
  }

  static void HideToolTip() { Swallow(KIVCommonDialogs::HideToolTip); }

  static KIVBoolean AreToolTipsSticky(KIVDialogRef dialog) {
    return ValueOr(false, [&] {
      const DialogRefTarget* asked = ResolveOptional(dialog);
      KIVDialog* current = KIVTracker::fCurrentToolTipDialog.get();
      return current && (!asked || current->GetAdapter() == asked);
    });
  }

  static void GetToolTipDelays(int32_t* popupDelay, int32_t* popdownDelay) {
    StoreIfWanted(popupDelay, KIVTracker::fToolTipPopupDelay);
    StoreIfWanted(popdownDelay, KIVTracker::fToolTipPopdownDelay);
  }

  // The screen

  static KIVBoolean GetScreenDimensions(const KIVPoint* point, KIVRect* rect) {
    return ValueOr(false, [&] {
      NRect& bounds = Cleared(rect);
      return KIVPlatformUtils::GetScreenDimensions(Required(point), bounds);
    });
  }

  template <auto kQuery>
  static KIVBoolean GetBounds(KIVRect* rect) {
    return ValueOr(false, [&] { return kQuery(Cleared(rect)); });
  }

  static void SetPlatformCursor(WRPlugin* plugin, int32_t cursorID) {
    Swallow([&] { KIVPlatformUtils::SetPlatformCursor(plugin, cursorID); });
  }

  static KIVBoolean KIVColorToRGBColor(KIVColor color, KIVRGBColor* rgb) {
    return ValueOr(false, [&] { return KIVDrawer::KIVToRGBColor(color, Required(rgb)); });
  }

  // Menus

  static WRErr CreateMenu(KIVListRef* menu) {
    return ErrorCode([&] {
      KIVListRef& result = Required(menu);
      result = Required(KIVMenuList::Create(nullptr).release()).GetAPIRef();
    });
  }

  // A list that an item owns is not the client's to destroy.
  static WRErr DestroyMenu(KIVListRef menu) {
    return ErrorCode([&] {
      KIVMenuList& list = Required(dynamic_cast<KIVMenuList*>(Resolve(menu).GetKIVList()));
      Required(list.GetItem() ? nullptr : &list).Destroy();
    });
  }

  static WRErr DisplayMenu(KIVListRef menu, KIVDialogRef dialog, KIVPoint where) {
    return ErrorCode([&] { Resolve(dialog).DisplayMenu(Resolve(menu), where); });
  }

  static WRErr GetLastKIVError(WRErr* error, int32_t* errorData) {
    return ErrorCode([&] {
      StoreIfWanted(error, Runtime().last_error.code);
      StoreIfWanted(errorData, Runtime().last_error.data);
    });
  }
};

template <class T>
consteval T Procs(){
    // clang-format off
  TRELLIS_BEGIN_TABLE(T, KIVBasicSuiteImp)
  KIV_TWINS(GetIndexString) TRELLIS_SLOT(LookUpGlossa)

  KIV_TWINS(ValueToString) KIV_TWINS(StringToValue)
  TRELLIS_SLOT(SetAppUnits) TRELLIS_SLOT(GetAppUnits)
  TRELLIS_SLOT(SetDefaultIncrements) TRELLIS_SLOT(GetDefaultIncrements)
  TRELLIS_SLOT(SetAppFPS) TRELLIS_SLOT(GetAppFPS)
  TRELLIS_SLOT_AS(SetNumbersArePoints, Imp::SetFlag<&KIV::numbers_are_points>)
  TRELLIS_SLOT_AS(GetNumbersArePoints, Imp::GetFlag<&KIV::numbers_are_points>)

  TRELLIS_SLOT(Beep) KIV_TWINS(SetAlertButtonText) KIV_TWINS(AboutBox) KIV_TWINS(PluginAboutBox)
  KIV_TWINS_AS(ErrorAlert, Imp::Tell<KIVCommonDialogs::ErrorAlert>)
  KIV_TWINS_AS(LightweightErrorAlert, Imp::Tell<KIVCommonDialogs::LightweightErrorAlert>)
  KIV_TWINS_AS(MessageAlert, Imp::Tell<KIVCommonDialogs::MessageAlert>)
  KIV_TWINS_AS(QuestionAlert, Imp::Ask<KIVCommonDialogs::QuestionAlert>)
  KIV_TWINS_AS(YesNoAlert, Imp::Ask<KIVCommonDialogs::YesNoAlert>)
  KIV_TWINS_AS(StandardGetFileDialog, Imp::ChooseFile<StandardGetAFile>)
  KIV_TWINS_AS(StandardPutFileDialog, Imp::ChooseFile<StandardPutAFile>)
  TRELLIS_SLOT(StandardGetFileDialog_V2) TRELLIS_SLOT(StandardPutFileDialog_V4)
  KIV_TWINS(StandardGetDirectoryDialog) TRELLIS_SLOT(ChooseColor)

  TRELLIS_SLOT_AS(EnableToolTips, Imp::SetFlag<&KIV::tool_tips_enabled>)
  TRELLIS_SLOT_AS(AreToolTipsEnabled, Imp::GetFlag<&KIV::tool_tips_enabled>)
  KIV_TWINS(ShowToolTip) TRELLIS_SLOT(HideToolTip)
  TRELLIS_SLOT(AreToolTipsSticky) TRELLIS_SLOT(GetToolTipDelays)

  TRELLIS_SLOT(GetScreenDimensions) TRELLIS_SLOT(SetPlatformCursor) TRELLIS_SLOT(KIVColorToRGBColor)
  TRELLIS_SLOT_AS(GetWorkspaceBounds, Imp::GetBounds<KIVPlatformUtils::GetWorkspaceBounds>)
  TRELLIS_SLOT_AS(GetPaletteLayoutBounds, Imp::GetBounds<KIVPlatformUtils::GetPaletteLayoutBounds>)

  TRELLIS_SLOT(CreateMenu) TRELLIS_SLOT(DisplayMenu) TRELLIS_SLOT(DestroyMenu)
  TRELLIS_SLOT(GetLastKIVError)
  TRELLIS_END_TABLE
    // clang-format on
}

Trellis::SuiteProvider sKIVBasicSuite2Provider(kKIVBasicSuite, 2, Procs<KIVBasicSuite2>());
Trellis::SuiteProvider sKIVBasicSuite3Provider(kKIVBasicSuite, 3, Procs<KIVBasicSuite3>());
Trellis::SuiteProvider sKIVBasicSuite4Provider(kKIVBasicSuite, 4, Procs<KIVBasicSuite4>());
Trellis::SuiteProvider sKIVBasicSuite5Provider(kKIVBasicSuite, 5, Procs<KIVBasicSuite5>());
Trellis::SuiteProvider sKIVBasicSuite6Provider(kKIVBasicSuite, 6, Procs<KIVBasicSuite6>());
Trellis::SuiteProvider sKIVBasicSuite7Provider(kKIVBasicSuite, 7, Procs<KIVBasicSuite7>());
Trellis::SuiteProvider sKIVBasicSuite8Provider(kKIVBasicSuite, 8, Procs<KIVBasicSuite8>());

}  // namespace
