#pragma once

#include "kiv/KIVDialogTypes.h"
#include "source/common/runtime/KIVUIString.h"
#include "util/Geometry.h"

// The dialogs that the dialog manager shows on its own. On this platform none of them appears.
class KIVCommonDialogs {
 public:
  // The platform defines these. The questions give the button chosen, 0 for none.
  static void ErrorAlert(const KIVUIString& text);
  static void MessageAlert(const KIVUIString& text);
  static int32_t QuestionAlert(const KIVUIString& text);
  static int32_t YesNoAlert(const KIVUIString& text);
  static WRErr AlertInit(KIVDialogRef dialog);
  static void QuestionNotify(KIVItemRef item, KIVNotifierRef notifier);
  // False, with `chosen` untouched, when nothing was chosen.
  static bool ChooseColor(NPoint where, const KIVRGBColor& initial, KIVRGBColor& chosen);

  // Only beeps.
  static void LightweightErrorAlert(const KIVUIString& text);
  // The labels of the buttons of later alerts.
  static void SetAlertButtonText(const KIVUIString& left, const KIVUIString& middle,
                                 const KIVUIString& right);

  static void AboutBox(WRPlugin* plugin, const KIVUIString& text1, const KIVUIString& text2);
  // In the body, \n breaks a line, and \l, \c and \i justify left, centre and right.
  static void PluginAboutBox(const KIVUIString& body, const KIVUIString& title);

  // Shows a text at a screen point for a few seconds. It is not the window of the items' tips.
  static void ShowToolTip(NPoint where, const KIVUIString& text);
  static void HideToolTip();

 private:
  static KIVUIString gLeftChoice;
  static KIVUIString gMiddleChoice;
  static KIVUIString gRightChoice;
};
