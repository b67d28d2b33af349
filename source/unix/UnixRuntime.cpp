// What this platform answers to the runtime: no special keys, font metrics or file dialogs.

#include <gtk/gtk.h>

#include "source/common/runtime/KIV.h"
#include "source/common/runtime/KIVPlatformUtils.h"
#include "zel/source/unix/UnixEnvironment.h"
#include "zel/source/unix/WidgetShelter.h"

WRErr KIV::InitPlatform() { return kWRErr_None; }

// Views that GTK was still using when they were destroyed wait on the main loop; they go now.
WRErr KIV::FreePlatform() {
  ZEL::WidgetShelter::DestroyAllWaiting();
  return kWRErr_None;
}

void KIV::ActivateAllFloatingDialogsWithoutChecking(bool) {}

void KIV::SetHostWindow(struct _GtkWidget* window) {
  host_window_ = window;
  // Only a window can be the parent of KIV's windows; GTK refuses any other widget with a warning.
  ZEL::UnixEnvironment::SetAppWindow(GTK_IS_WINDOW(window) ? GTK_WINDOW(window) : nullptr);
}

void KIVPlatformUtils::GetIndexString(WRPlugin*, int16_t listID, int16_t, KIVUIString& out) {
  if (listID == kKIVStringList_DegreeMark) out = KIVUIString(u"\u00B0");
}

char KIVPlatformUtils::GetFocusKeyCode() { return 0; }
char KIVPlatformUtils::GetContextHelpKeyCode() { return 0; }
char KIVPlatformUtils::GetLanguageChangeKeyCode() { return 0; }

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
