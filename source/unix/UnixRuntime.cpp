// What this platform answers to the runtime: no workspace, special keys, double-byte scripts, font
// metrics or file dialogs.

#include "kiv/KIVExports.h"
#include "source/common/runtime/KIV.h"
#include "source/common/runtime/KIVPlatformUtils.h"
#include "zel/source/unix/UnixEnvironment.h"

WRErr KIV::InitPlatform() { return kWRErr_None; }
WRErr KIV::FreePlatform() { return kWRErr_None; }
void KIV::ActivateAllFloatingDialogsWithoutChecking(bool) {}

void KIV::SetHostWindow(struct _GtkWidget* window) {
  host_window_ = window;
  ZEL::UnixEnvironment::SetAppWindow(reinterpret_cast<GtkWindow*>(window));
}

void KIVPlatformUtils::GetIndexString(WRPlugin*, int16_t listID, int16_t, KIVUIString& out) {
  if (listID == kKIVStringList_DegreeMark) out = KIVUIString(u"\u00B0");
}

bool KIVPlatformUtils::GetWorkspaceBounds(NRect&) { return false; }

char KIVPlatformUtils::GetFocusKeyCode() { return 0; }
char KIVPlatformUtils::GetContextHelpKeyCode() { return 0; }
char KIVPlatformUtils::GetLanguageChangeKeyCode() { return 0; }

KIVScript GetSystemScript() { return kKIVScript_Roman; }
KIVScript GetResourceScript() { return kKIVScript_Roman; }
KIVScript GetCurrentKeyScript() { return kKIVScript_Roman; }
KIVBoolean IsScriptAvailable(KIVScript) { return false; }
CharByteType GetCharByteType(const char*, int32_t, KIVScript) { return kSingleByte; }

void GetDefaultISOLangCode(WRPlugin*, char*) {}
void GetKIVFontInfo(KIVFont, bool, KIVFontInfo&) {}

bool StandardGetAFile(const KIVUIString&, const KIVPlatformFileTypesSpecification*,
                      const WRPlatformFileSpecification*, const char*,
                      WRPlatformFileSpecification*) {
  return false;
}

bool StandardPutAFile(const KIVUIString&, const KIVPlatformFileTypesSpecification*,
                      const WRPlatformFileSpecification*, const char*,
                      WRPlatformFileSpecification*) {
  return false;
}

bool StandardGetADirectory(const KIVUIString&, const WRPlatformFileSpecification*,
                           WRPlatformFileSpecification*) {
  return false;
}
