#pragma once

#include "framework/NoCopy.h"
#include "util/ScopedValue.h"

class KIVDialog;

// Which classic dialog is running modally. The platform's modal loops set it with the guards.
class KIVModalContext {
 public:
  static KIVDialog* GetCurrentModalDialog() { return sCurrentModalDialog; }
  static bool InsideKIVModalDialog() { return sCurrentModalDialog != nullptr; }
  static bool InsideKIVPopupDialog() { return sInsidePopupDialog; }

  // Spans a modal run. The run itself keeps the dialog's storage.
  class KIVDialogContext {
   public:
    explicit KIVDialogContext(KIVDialog* dialog) : dialog_(sCurrentModalDialog, dialog) {}

   private:
    Util::ScopedValue<KIVDialog*> dialog_;
  };

  // Spans the run of a popup dialog.
  class KIVPopupContext : KIVDialogContext {
   public:
    explicit KIVPopupContext(KIVDialog* dialog)
        : KIVDialogContext(dialog), inside_popup_(sInsidePopupDialog, true) {}

   private:
    Util::ScopedValue<bool> inside_popup_;
  };

  // Spans a dialog of the window system, such as a file chooser, which changes nothing here.
  class SystemDialogContext : Trellis::NoCopy {};

 private:
  static inline KIVDialog* sCurrentModalDialog = nullptr;
  static inline bool sInsidePopupDialog = false;
};
