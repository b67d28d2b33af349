// "KIV Host Suite" and "KIV Unix Host Suite": thin layers over the runtime.

#include "framework/Shell.h"
#include "framework/SuiteProvider.h"
#include "kiv/KIVUnixHostSuite.h"
#include "kiv/legacy/KIVHostSuite.h"
#include "source/common/runtime/KIV.h"

namespace {

using Trellis::CatchAndDrop;
using Trellis::CatchAsValue;
using Trellis::Required;

struct KIVHostSuiteImp {
  static void SetVEKCalibrationProc(KIVVEKCalibrationProc proc) {
    CatchAndDrop([&] { Runtime().calibration_proc = proc; });
  }

  static KIVVEKCalibrationProc GetVEKCalibrationProc() {
    return CatchAsValue([] { return Runtime().calibration_proc; });
  }

  static KIVBoolean PointerInUse() {
    return CatchAsValue([] { return Runtime().IsPointerInUse(); });
  }

  static void SetModifyPaletteLayoutBoundsProc(KIVModifyPaletteLayoutBoundsProc proc) {
    CatchAndDrop([&] { Runtime().palette_layout_bounds_proc = proc; });
  }

  static KIVModifyPaletteLayoutBoundsProc GetModifyPaletteLayoutBoundsProc() {
    return CatchAsValue([] { return Runtime().palette_layout_bounds_proc; });
  }

  // The records that the runtime stores whole.
  template <auto kField, class Record>
  static void SetRecord(const Record* record) {
    CatchAndDrop([&] { Runtime().*kField = Required(record); });
  }

  template <auto kField, class Record>
  static void GetRecord(Record* record) {
    CatchAndDrop([&] { Required(record) = Runtime().*kField; });
  }

  template <class Char>
  static void SetKIVHostAppName(const Char* name) {
    CatchAndDrop([&] { Runtime().SetKIVHostAppName(KIVUIString(&Required(name))); });
  }

  static void GetKIVHostAppName(char* buffer, int16_t size) {
    CatchAndDrop([&] { AppName().GetMultibyteText(&Required(buffer), size); });
  }

  static void GetKIVHostAppNameW(uint16_t* buffer, int16_t size) {
    CatchAndDrop([&] { AppName().GetUnicodeText(&Required(buffer), size); });
  }

  static int32_t GetKIVVersion() { return kKIVVersion; }

  static void SetKIVLanguageCode(const char* code) {
    CatchAndDrop([&] { Runtime().SetLanguageCode(KIVUIString(&Required(code))); });
  }

  static void GetKIVLanguageCode(char* buffer) {
    CatchAndDrop([&] {
      KIVUIString code;
      Runtime().GetLanguageCode(code);
      code.GetMultibyteText(&Required(buffer), kKIVLanguageCodeBufferSize);
    });
  }

  static void SetKIVModalMode(int32_t) {}
  static int32_t GetKIVModalMode() { return 0; }

  static KIVBoolean IsKIVHandledKey(char key) { return gKIV && KIV::IsKIVHandledKey(key); }

  static KIVBoolean CommitActiveTextItem() {
    return CatchAsValue([] { return Runtime().CommitActiveTextItem(); });
  }

  static struct _GtkWidget* GetPlatformAppWindow() {
    return CatchAsValue([] { return Runtime().GetHostWindow(); });
  }

  static void SetPlatformAppWindow(struct _GtkWidget* window) {
    CatchAndDrop([&] { Runtime().SetHostWindow(window); });
  }

 private:
  static KIVUIString AppName() {
    KIVUIString name;
    Runtime().GetKIVHostAppName(name);
    return name;
  }
};

// clang-format off
template <class T>
consteval T Procs() {
  TRELLIS_BEGIN_TABLE(T, KIVHostSuiteImp)
  TRELLIS_SLOT(SetVEKCalibrationProc) TRELLIS_SLOT(GetVEKCalibrationProc)
  TRELLIS_SLOT(SetModifyPaletteLayoutBoundsProc) TRELLIS_SLOT(GetModifyPaletteLayoutBoundsProc)
  TRELLIS_SLOT_AS(SetKIVHostAppContextProcs, Imp::SetRecord<&KIV::app_context_procs>)
  TRELLIS_SLOT_AS(GetKIVHostAppContextProcs, Imp::GetRecord<&KIV::app_context_procs>)
  TRELLIS_SLOT_AS(SetKIVResourceAccessProcs, Imp::SetRecord<&KIV::resource_access_procs>)
  TRELLIS_SLOT_AS(GetKIVResourceAccessProcs, Imp::GetRecord<&KIV::resource_access_procs>)
  TRELLIS_SLOT_AS(SetKIVDefaultTextInfo, Imp::SetRecord<&KIV::default_text_info>)
  TRELLIS_SLOT_AS(GetKIVDefaultTextInfo, Imp::GetRecord<&KIV::default_text_info>)
  TRELLIS_SLOT(SetKIVHostAppName) TRELLIS_SLOT_AS(SetKIVHostAppNameW, Imp::SetKIVHostAppName)
  TRELLIS_SLOT(GetKIVHostAppName) TRELLIS_SLOT(GetKIVHostAppNameW)
  TRELLIS_SLOT(SetKIVLanguageCode) TRELLIS_SLOT(GetKIVLanguageCode)
  TRELLIS_SLOT(SetKIVModalMode) TRELLIS_SLOT(GetKIVModalMode)
  TRELLIS_SLOT(GetKIVVersion) TRELLIS_SLOT(PointerInUse) TRELLIS_SLOT(IsKIVHandledKey)
  TRELLIS_SLOT(CommitActiveTextItem)
  TRELLIS_SLOT(GetPlatformAppWindow) TRELLIS_SLOT(SetPlatformAppWindow)
  TRELLIS_END_TABLE
}
// clang-format on

Trellis::SuiteProvider sSuiteProcsVersion1(kKIVHostSuite, 1, Procs<KIVHostSuite1>());
Trellis::SuiteProvider sSuiteProcsVersion2(kKIVHostSuite, 2, Procs<KIVHostSuite2>());
Trellis::SuiteProvider sSuiteProcsVersion3(kKIVHostSuite, 3, Procs<KIVHostSuite3>());
Trellis::SuiteProvider sSuiteProcsVersion4(kKIVHostSuite, 4, Procs<KIVHostSuite4>());
Trellis::SuiteProvider sSuiteProcsVersion5(kKIVHostSuite, 5, Procs<KIVHostSuite5>());
Trellis::SuiteProvider sSuiteProcsVersion6(kKIVHostSuite, 6, Procs<KIVHostSuite6>());
Trellis::SuiteProvider sUnixSuiteProcsVersion1(kKIVUnixHostSuite, 1, Procs<KIVUnixHostSuite1>());

}  // namespace
