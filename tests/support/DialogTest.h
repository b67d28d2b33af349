#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "kiv/KIVDialogSuite.h"
#include "kiv/KIVItemSuite.h"
#include "kiv/KIVNotifierSuite.h"
#include "kiv/KIVRadioGroupSuite.h"
#include "kiv/KIVZELConversionSuite.h"
#include "tests/support/ClientProc.h"
#include "tests/support/GuiTest.h"
#include "tests/support/PNGFile.h"

// A client of the dialog manager, with a display. Its dialogs are destroyed when the test ends,
// unless the test has shut the library down.
class DialogTest : public GuiTest {
 protected:
  using Log = std::vector<std::string>;

  DialogTest();
  void TearDown() override;

  // Hidden and empty. Unless its style is modal, Open shows it and gives it the keyboard.
  KIVDialogRef NewDialog(KIVDialogStyle style = kKIVDialogStyle_Floating);
  void Open(KIVDialogRef dialog);
  // ModalZELWindow, with `init` as the init procedure. `user` acts once the dialog has the
  // keyboard, and must end the run. During both, the dialog is `modal_`.
  int32_t RunModal(const std::function<void()>& init, const std::function<void()>& user);

  // Creates an item, below the one added last unless it is given a place. Throws on failure.
  KIVItemRef Add(KIVDialogRef dialog, int32_t id, const char* type, const char* text = nullptr);
  KIVItemRef Add(KIVDialogRef dialog, int32_t id, const char* type, const KIVRect& bounds,
                 int32_t options = 0);
  // The same inside a frame or item group. The bounds are in the window's coordinates.
  KIVItemRef AddIn(KIVItemRef parent, int32_t id, const char* type, const KIVRect& bounds);
  // Gives the client a picture resource.
  void AddPicture(int32_t id, const PNGFile& png);

  GtkWidget* WidgetOf(KIVItemRef item) const;
  GtkWidget* WidgetOf(KIVDialogRef dialog) const;
  std::u16string TextOf(KIVItemRef item) const;
  // Whether the reference is still good.
  bool IsLive(KIVItemRef item) const { return conversion_->GetZELItemRef(item); }
  bool IsLive(KIVDialogRef dialog) const { return conversion_->GetZELWindowRef(dialog); }

  // Install procedures that write to the log: "7: User Changed 7" (first the procedure's item),
  // "dialog: Intermediate Changed 7", "3 destroyed", "dialog destroyed".
  void LogNotifications(KIVItemRef item);
  void LogNotifications(KIVDialogRef dialog);
  void LogDestruction(KIVItemRef item);
  void LogDestruction(KIVDialogRef dialog);
  // "User Changed 7": the notifier's type without its fixed words, and its item's ID.
  std::string Describe(KIVNotifierRef notifier) const;
  // What has been logged since the last call.
  Log TakeLog() { return std::exchange(log_, {}); }

  const KIVZELConversionSuite2* const conversion_;
  const KIVDialogSuite9* const dialogs_;
  const KIVItemSuite10* const items_;
  const KIVNotifierSuite2* const notifiers_;
  const KIVRadioGroupSuite1* const radio_groups_;

  KIVDialogRef modal_ = nullptr;
  Log log_;

 private:
  void Prepare(KIVDialogRef dialog);

  std::vector<KIVDialogRef> made_;
  int32_t next_top_ = 0;
};
