#include "source/common/runtime/KIV.h"

#include <clocale>
#include <cmath>
#include <iterator>
#include <utility>

#include "framework/Plugin.h"
#include "kiv/KIVExports.h"
#include "source/common/runtime/HostSuites.h"
#include "source/common/runtime/KIVPlatformUtils.h"
#include "source/common/runtime/Unicode.h"
#include "zel/source/common/EventDispatcher.h"

KIV* gKIV = nullptr;

KIV& Runtime() { return Trellis::Required(gKIV); }

namespace {

constexpr float kMillimeter = 2.8346457f;  // in points
constexpr float kCentimeter = 28.346457f;

struct DefaultIncrement {
  KIVUnits units;
  float small;
  float large;
};

// Base 16 and time codes have none.
constexpr DefaultIncrement kDefaultIncrements[] = {
    {kKIVUnits_None, 1, 10},
    {kKIVUnits_Point, 1, 6},
    {kKIVUnits_Inch, 9, 72},
    {kKIVUnits_Millimeter, kMillimeter, kCentimeter},
    {kKIVUnits_Centimeter, kMillimeter, kCentimeter},
    {kKIVUnits_Pica, 3, 12},
    {kKIVUnits_Percent, 1, 10},
    {kKIVUnits_Degree, 1, 10},
    {kKIVUnits_Q, kMillimeter / 4, kMillimeter},
    {kKIVUnits_Pixel, 1, 10},
};

constexpr KIVDefaultTextInfo kInitialTextInfo = {.maxTextLength = 255,
                                                 .justify = 0,
                                                 .units = kKIVUnits_Point,
                                                 .precision = 2,
                                                 .allowUnits = true,
                                                 .allowMath = true};

constexpr int32_t kMaxHostText = 255;
constexpr int32_t kMaxHostTextW = 511;

// Asks one of the host's two string procedures.
template <int32_t kMaximum, class Char>
bool AskHost(KIVBoolean (*proc)(int16_t, int16_t, Char*, int32_t), int16_t listID, int16_t index,
             KIVUIString& out) {
  Char buffer[kMaximum + 1] = {};
  if (!proc(listID, index, buffer, kMaximum)) return false;
  buffer[kMaximum] = 0;
  out = buffer;
  return true;
}

size_t AppUnitsIndex(KIVUnits appCode) {
  if (appCode < kKIVUnits_FirstApp || appCode > kKIVUnits_LastApp) {
    throw Trellis::WRErrException(kWRErr_BadParameter);
  }
  return appCode - kKIVUnits_FirstApp;
}

}  // namespace

KIV::KIV(WRPlugin* plugin)
    : small_increments{}, large_increments{}, default_text_info(kInitialTextInfo), plugin_(plugin) {
  for (const DefaultIncrement& each : kDefaultIncrements) {
    small_increments[each.units] = each.small;
    large_increments[each.units] = each.large;
  }
  // Needs the host's string pool; failing here leaves no half-made runtime for a second "Startup".
  MakeCachedPictures();
  std::setlocale(LC_ALL, "");
  const char* point = std::localeconv()->decimal_point;
  if (point && *point) decimal_point_ = *point;
}

KIV::~KIV() {
  // The pictures go last: the dialogs that the list still deletes may show them.
  stored_resources.reset();
  classic_state.reset();
  for (std::shared_ptr<KIVCachedPicture>& picture : cached_pictures_) picture.reset();
}

void KIV::Startup() {
  ReadHostStartupData();
  if (HasOption(kKIVHostOption_KeepLoaded) && sWRAccess) {
    sWRAccess->AcquirePlugin(Trellis::Plugin::sSelf, &kept_loaded_access_);
  }
  GetDefaultLanguageCode(plugin_);
  InitPlatform();
  ResetScreenRes();
  AddCustomResources();
}

void KIV::ReadHostStartupData() {
  const KIVHostInitSuite* host = ExtensibleHostProvidedSuite::Instance()->Procs();
  if (!host) return;
  if (host->GetAppContextProcs) host->GetAppContextProcs(&app_context_procs);
  if (host->GetAppName) {
    char name[kMaxHostText + 1] = {};
    host->GetAppName(name, std::size(name));
    name[kMaxHostText] = '\0';
    host_app_name_ = name;
  }
  if (host->GetResourceAccessProcs) host->GetResourceAccessProcs(&resource_access_procs);
  if (host->GetOptions) {
    options_ = 0;
    host->GetOptions(&options_);
  }
  if (host->GetModifyPaletteLayoutBoundsProc) {
    host->GetModifyPaletteLayoutBoundsProc(&palette_layout_bounds_proc);
  }
}

void KIV::Shutdown() {
  custom_resources.reset();
  if (kept_loaded_access_) sWRAccess->ReleasePlugin(std::exchange(kept_loaded_access_, nullptr));
  ShutDownTimers();
  units_table_.reset();
  FreePlatform();
  ZEL::EventDispatcher::Terminate();
}

void KIV::HostBegin() {
  AcquireSuites(gOptionalSuites, false);
  ForceWindowsOnScreen();
  ++host_started_count_;
  ActivateAllFloatingDialogs(true);
  TellPalettesHostStarted();
  ShowMarkedWindows();
}

void KIV::HostEnd() {
  MarkVisibleWindows();
  host_ended_ = true;
  TellPalettesHostEnded();
}

void KIV::SetLanguageCode(const KIVUIString& code) {
  language_code_ = code;
  UpdateDialogLayouts();
}

void KIV::SetFPS(float fps) { fps_ = fps == kDropFrameRate ? fps : std::trunc(fps); }

void KIV::SetAppUnits(KIVUnits appCode, KIVUnits units) {
  KIVUnits& entry = app_units_[AppUnitsIndex(appCode)];
  if (entry == units) return;
  entry = units;
  ReformatItemsIn(appCode);
}

KIVUnits KIV::GetAppUnits(KIVUnits appCode) const { return app_units_[AppUnitsIndex(appCode)]; }

const UnitStruct* KIV::GetUnitsTable() {
  if (!units_table_) units_table_ = UnitsTable::ReadUnitsTable(plugin_);
  return units_table_ ? units_table_->Records() : nullptr;
}

void KIV::GetIndexString(WRPlugin* plugin, int16_t listID, int16_t index, KIVUIString& out,
                         TextForm needed) {
  if (const auto* host = ExtensibleHostProvidedSuite::Instance()) {
    const auto unicode = [&] {
      return host->ProvidesGetIndexStringW() &&
             AskHost<kMaxHostTextW>(host->Procs()->GetIndexStringW, listID, index, out);
    };
    const auto multibyte = [&] {
      return host->ProvidesGetIndexString() &&
             AskHost<kMaxHostText>(host->Procs()->GetIndexString, listID, index, out);
    };
    const bool multibyte_first = needed == TextForm::kMultibyte && !Unicode::HasUnicode();
    if (multibyte_first ? multibyte() || unicode() : unicode() || multibyte()) return;
  }
  KIVPlatformUtils::GetIndexString(plugin, listID, index, out);
  GetStringFromGlossa(plugin, out);
}

void KIV::AcquireVEKSuites() { AcquireSuites(gVEKSuites, false); }

bool KIV::IsKIVHandledKey(char key) {
  return key == KIVPlatformUtils::GetFocusKeyCode() ||
         key == KIVPlatformUtils::GetContextHelpKeyCode() ||
         key == KIVPlatformUtils::GetLanguageChangeKeyCode();
}

bool KIV::ScreenResChange() const {
  NRect bounds{};
  return KIVPlatformUtils::GetWorkspaceBounds(bounds) && bounds != workspace_bounds_;
}

void KIV::ResetScreenRes() {
  NRect bounds{};
  if (KIVPlatformUtils::GetWorkspaceBounds(bounds)) workspace_bounds_ = bounds;
}

void KIV::ActivateAllFloatingDialogs(bool activate) {
  if (!activate) {
    --floating_activation_count_;
    ActivateAllFloatingDialogsWithoutChecking(false);
  } else if (floating_activation_count_ != 0 && ++floating_activation_count_ >= 0) {
    ActivateAllFloatingDialogsWithoutChecking(true);
  }
}
