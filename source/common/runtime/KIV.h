#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "framework/NoCopy.h"
#include "kiv/KIVHostTypes.h"
#include "source/common/runtime/KIVUIString.h"
#include "source/common/runtime/UnitsTable.h"
#include "util/Geometry.h"

class KIVCachedPicture;
struct KIVClassicState;
class KIVIcon;

class KIVCustomResourceList;
class KIVStoredResourcePool;

// The dialog manager's process-wide state, from "Startup" to "Shutdown".
class KIV : Trellis::NoCopy {
 public:
  static constexpr float kDropFrameRate = 29.97f;
  static constexpr int kAppUnitsCount = kKIVUnits_LastApp - kKIVUnits_FirstApp + 1;
  using Increments = std::array<float, kKIVUnits_Count>;

  // The last answer of a resource handler.
  struct LastError {
    WRErr code = kWRErr_None;
    int32_t data = 0;
  };

  enum PictureRole {
    kPicture_DialFace,
    kPicture_SliderThumb,
    kPicture_Expanded,
    kPicture_Collapsed,
    kPicture_Count
  };

  explicit KIV(WRPlugin* plugin);
  ~KIV();

  void Startup();
  void Shutdown();

  // The host's "KIV Started" and "KIV Ending".
  void HostBegin();
  void HostEnd();
  bool HasHostStarted() const { return host_started_count_ > 0; }
  bool HasHostEnded() const { return host_ended_; }

  // The library's own plug-in.
  WRPlugin* GetPlugin() const { return plugin_; }
  // Tests one of the kKIVHostOption_ bits.
  bool HasOption(uint32_t option) const { return (options_ & option) != 0; }
  char GetDecimalPoint() const { return decimal_point_; }

  void SetKIVHostAppName(const KIVUIString& name) { host_app_name_ = name; }
  void GetKIVHostAppName(KIVUIString& name) const { name = host_app_name_; }
  void SetTextChangeAlertText(const KIVUIString& text) { text_change_alert_text_ = text; }
  const KIVUIString& GetTextChangeAlertText() const { return text_change_alert_text_; }
  // Dialogs that asked for it read their layout again.
  void SetLanguageCode(const KIVUIString& code);
  void GetLanguageCode(KIVUIString& code) const { code = language_code_; }
  // Keeps whole frames only, except for the drop-frame rate.
  void SetFPS(float fps);
  float GetFPS() const { return fps_; }

  // Maps an application's units code to a real one. Both throw 'Parm' for any other `appCode`.
  void SetAppUnits(KIVUnits appCode, KIVUnits units);
  KIVUnits GetAppUnits(KIVUnits appCode) const;
  // The words that a user may type after a number, ended by a record of zeros. Read from the host
  // at first use; null when memory is short.
  const UnitStruct* GetUnitsTable();

  // Asks the host, then the platform. A miss leaves `out` as it is. The host's UTF-16 text comes
  // first, unless the caller needs multibyte text and the host cannot convert.
  static void GetIndexString(WRPlugin* plugin, int16_t listID, int16_t index, KIVUIString& out,
                             TextForm needed = TextForm::kUnicode);
  // Replaces a keyed literal by its localised text. Defined with Glossa.
  static void GetStringFromGlossa(WRPlugin* plugin, KIVUIString& text);
  static void AcquireVEKSuites();

  static bool IsKIVHandledKey(char key);
  // Whether the workspace differs from the one recorded last.
  bool ScreenResChange() const;
  void ResetScreenRes();
  // Counted: each deactivation needs its own activation.
  void ActivateAllFloatingDialogs(bool activate);

  // The pictures that the library draws itself. The drawing layer defines what makes and loads
  // them.
  KIVCachedPicture& GetCachedPicture(PictureRole role) { return *cached_pictures_[role]; }
  KIVIcon* GetPicture(PictureRole role);

  // The classic dialogs, whose layer defines these. The walks over floating dialogs go by the
  // platform's window order, and `skip_no_close` spares the styles without a close box.
  void About();
  void ForceWindowsOnScreen();
  void MarkVisibleWindows();
  void ShowMarkedWindows();
  void HideVisibleWindows();
  // Before the host has started, decides whether it will show the marked windows. Without an
  // argument, the extend modifier gives it.
  void ToggleAllFloatingDialogs();
  void ToggleAllFloatingDialogs(bool skip_no_close);
  // Counted: only the first call hides.
  void HideAllFloatingDialogs();
  bool RestoreAnyHiddenFloatingDialogs(bool skip_no_close);
  void HideAnyVisibleFloatingDialogs(bool skip_no_close);
  bool IsFloatingDialogActive() const;
  bool IsPointerInUse() const;
  // Has the active text field take what was typed. False when it refuses.
  bool CommitActiveTextItem();

  // Defined by the platform.
  WRErr InitPlatform();
  void AddCustomResources();  // the library's own
  WRErr FreePlatform();
  void ActivateAllFloatingDialogsWithoutChecking(bool activate);
  void ShowAllFloatingDialogs();
  static bool IsApplicationActive();
  void SetHostWindow(struct _GtkWidget* window);
  struct _GtkWidget* GetHostWindow() const {
    return host_window_;
  }

  // Plain settings, which the suites and the object models read and write.
  bool tool_tips_enabled = true;
  bool numbers_are_points = false;
  bool pointer_in_use = false;
  bool keep_dialogs_where_they_are = false;
  Increments small_increments;  // by units code; in points where the units are lengths
  Increments large_increments;
  KIVDefaultTextInfo default_text_info;
  KIVVEKCalibrationProc calibration_proc = nullptr;
  KIVModifyPaletteLayoutBoundsProc palette_layout_bounds_proc = nullptr;
  KIVHostAppContextProcs app_context_procs{};
  KIVResourceAccessProcs resource_access_procs{};
  LastError last_error;

  // Made by the resource layer at first use.
  std::shared_ptr<KIVCustomResourceList> custom_resources;
  std::shared_ptr<KIVStoredResourcePool> stored_resources;
  // Likewise by the classic dialogs' layer.
  std::shared_ptr<KIVClassicState> classic_state;

 private:
  void ReadHostStartupData();
  void MakeCachedPictures();
  // Empties both timer tables, whose layer defines this.
  static void ShutDownTimers();
  // The classic dialogs' layer defines these.
  void ReformatItemsIn(KIVUnits app_units);
  void UpdateDialogLayouts();
  void TellPalettesHostStarted();
  void TellPalettesHostEnded();

  // Not shared: unlike unique_ptr, this can end an object whose class is not known here.
  std::array<std::shared_ptr<KIVCachedPicture>, kPicture_Count> cached_pictures_;
  WRPlugin* const plugin_;
  WRAccess* kept_loaded_access_ = nullptr;
  uint32_t options_ = kKIVHostOptions_Default;
  char decimal_point_ = '.';
  float fps_ = 30.0f;

  int32_t host_started_count_ = 0;
  bool host_ended_ = false;
  int32_t floating_activation_count_ = -1;  // 0 means active
  NRect workspace_bounds_{};
  struct _GtkWidget* host_window_ = nullptr;

  std::unique_ptr<UnitsTable> units_table_;
  std::array<KIVUnits, kAppUnitsCount> app_units_{};
  KIVUIString text_change_alert_text_;
  KIVUIString host_app_name_;
  KIVUIString language_code_;
};

// Null before "Startup" and after "Shutdown".
extern KIV* gKIV;

// The runtime, for code that cannot do without it. Throws 'Parm' when there is none.
KIV& Runtime();
