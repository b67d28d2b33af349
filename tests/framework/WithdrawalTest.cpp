// "Unload" and "Shutdown" while windows are open and timers are pending.

#include "kiv/ZELMultiColumnListViewSuite.h"
#include "kiv/ZELTextControlSuite.h"
#include "kiv/ZELWindowSuite.h"
#include "tests/support/DialogTest.h"

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Furnish attaches the logging procedures, StartTimers arms the timers, and UseEverything then
// acts as the user would. Whatever reaches the client ends up in log_, so an empty log means that
// no procedure was called.
class WithdrawalTest : public DialogTest {
 protected:
  // Gives the dialog every kind of client procedure that the user or the clock can set off.
  void Furnish(KIVDialogRef dialog) {
    const KIVItemRef field = Add(dialog, 5, kKIVItemType_TextEdit);
    items_->SetFloatValue(field, 1);
    LogNotifications(Add(dialog, 6, kKIVItemType_TextPushButton, "Press"));
    LogDestruction(field);
    LogDestruction(dialog);
    Suite<ZELTextControlSuite>(kZELTextControlSuite, kZELTextControlSuiteVersion)
        ->SetGlobalNumberErrorHandler(ClientProc([&](auto...) { log_.push_back("number error"); }));
    AddSortedTable(dialog);
    window_ = WidgetOf(dialog);
  }

  void AddSortedTable(KIVDialogRef dialog) {
    const auto* tables = Suite<ZELMultiColumnListViewSuite3>(kZELMultiColumnListViewSuite, 3);
    ZELPaneRef pane = nullptr;
    // The table goes straight into the window's main pane through the toolkit, so it is not an
    // item of the dialog.
    Suite<ZELWindowSuite3>(kZELWindowSuite, 3)
        ->MainPane(conversion_->GetZELWindowRef(dialog), &pane);
    const WRZELRect bounds = {10, 120, 200, 220};
    ZELMultiColumnListViewRef table = nullptr;
    uint32_t column = 0, row = 0;
    // The sorting style is needed for a click on the header to reach the sort handler.
    tables->Create(pane, &bounds, kZELListViewStyle_UserCanSort, &table);
    tables->AddColumn(table, 0, W(u"Header"), 0, 100, 100, 100, kZELColumnKind_Text, &column);
    // Two rows, because a sort of fewer has nothing to compare.
    for (int i = 0; i < 2; ++i) tables->AddRow(table, &row);
    tables->SetSortHandler(table, column, ClientProc([&](auto...) { log_.push_back("sort"); }));
  }

  // One timer that is due at once, and one that a click aborts.
  void StartTimers(KIVDialogRef dialog) {
    const ClientProc fire([&](auto...) { log_.push_back("timer"); });
    dialogs_->CreateTimer(dialog, 0, 0, fire, nullptr, 0);
    // UINT32_MAX puts the due time far beyond the end of the test, so only a button press can
    // finish this timer.
    dialogs_->CreateTimer(
        dialog, UINT32_MAX, kKIVActionMask_ButtonDown, fire,
        ClientProc([&](KIVDialogRef, KIVTimerID, KIVAction) { log_.push_back("abort"); }), 0);
  }

  // The order matters: the first click also aborts the waiting timer, and Tab must come after the
  // typing, since leaving the field is what makes it parse "nonsense" and report a number error.
  void UseEverything() {
    Click(FindButton(window_, "Header"));
    Click(FindButton(window_, "Press"));
    Click(FindWidget(window_, GTK_TYPE_ENTRY));
    Type("nonsense");
    PressKey(GDK_Tab);
  }

  void Access(const char* selector) { host_.Send(*kiv_, kWRCaller_Access, selector); }

  GtkWidget* window_ = nullptr;
};

TEST_F(WithdrawalTest, NoClientIsCalledBetweenUnloadAndReload) {
  const KIVDialogRef dialog = NewDialog();
  Furnish(dialog);
  Open(dialog);
  // Drops what furnishing and opening logged, so that later checks see only what follows.
  TakeLog();
  StartTimers(dialog);

  // The timers were started before this and one is already due. They have to wait: the checks
  // below want silence now, and "timer" and "abort" after the reload.
  Access(kWRSelector_Unload);
  UseEverything();
  EXPECT_THAT(TakeLog(), IsEmpty());

  Access(kWRSelector_Reload);
  UseEverything();
  // A superset, because the same input may cause further notifications that do not matter here.
  EXPECT_THAT(TakeLog(),
              IsSupersetOf({"timer", "abort", "sort", "6: User Changed 6", "number error"}));
  dialogs_->Destroy(dialog);
  EXPECT_THAT(TakeLog(), Contains("dialog destroyed"));
}

TEST_F(WithdrawalTest, AWindowLeftOpenAtShutdownIsInert) {
  const KIVDialogRef dialog = NewDialog();
  Furnish(dialog);
  Open(dialog);
  TakeLog();
  StartTimers(dialog);

  // From here on the test handles the window through GTK alone, as the library has been shut down.
  // Even the destruction procedures must stay silent.
  Stop();
  UseEverything();
  RequestClose(window_);
  gtk_widget_destroy(window_);
  Settle();
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(WithdrawalTest, AHostMayShutDownInsideAModalRunAndThenEndIt) {
  RunModal([&] { Furnish(modal_); },
           [&] {
             TakeLog();
             StartTimers(modal_);
             Stop();
             UseEverything();
             // Ends the innermost main loop, the one this script runs in, so that the modal call
             // can return after the shutdown.
             gtk_main_quit();
           });
  EXPECT_THAT(TakeLog(), IsEmpty());
}

}  // namespace
