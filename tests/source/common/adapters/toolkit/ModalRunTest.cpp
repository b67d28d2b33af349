/*
 * Checks what ends a modal run and with which result, and how dialogs are made, styled, filled and
 * destroyed on GTK. Most tests give RunModal an init step, which fills modal_, and a user script,
 * which acts once the run is open; the value compared is the result of the run. Procedures given
 * to the toolkit append to log_ or call EndModal with a number of their own, so the result or the
 * log shows which path was taken. Where a step must leave the run open, a later step ends it with
 * a different result.
 */
#include <cstring>

#include "kiv/KIVCustomResourceSuite.h"
#include "kiv/ZELItemSuite.h"
#include "kiv/ZELWindowSuite.h"
#include "kiv/legacy/KIVZELConversionSuite.h"
#include "tests/support/DialogTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A script cannot see that its run has ended. To show that a step does not end it, the last step is
// one that takes effect only once the script has returned: a key that clicks a button, or a timer.
class ModalRunTest : public DialogTest {
 protected:
  // Runs in the init step, so both members name the items of the current run. Those of an earlier
  // run are no longer live.
  void AddOKAndCancel() {
    ok_ = Add(modal_, kKIVItemID_OK, kKIVItemType_TextPushButton, "OK");
    cancel_ = Add(modal_, kKIVItemID_Cancel, kKIVItemType_TextPushButton, "Cancel");
  }

  KIVItemRef ok_ = nullptr;
  KIVItemRef cancel_ = nullptr;
};

TEST_F(ModalRunTest, OKAndCancelEndTheRunHoweverTheyAreReached) {
  const auto init = [&] { AddOKAndCancel(); };
  EXPECT_EQ(RunModal(init, [&] { Click(WidgetOf(ok_)); }), 1);
  // The dialog of a run is destroyed with its items by the time the result is back.
  EXPECT_FALSE(IsLive(ok_));
  EXPECT_EQ(RunModal(init, [&] { Click(WidgetOf(cancel_)); }), 2);
  EXPECT_EQ(RunModal(init, [&] { PressKey(GDK_Return); }), 1);
  EXPECT_EQ(RunModal(init, [&] { PressKey(GDK_Escape); }), 2);
  EXPECT_EQ(RunModal(init, [&] { RequestClose(WidgetOf(modal_)); }), 2);
  // A close notifier sent by the client has the same effect as the user closing the window.
  EXPECT_EQ(RunModal(init, [&] { dialogs_->SendNotify(modal_, kKIVNotifier_CloseHit); }), 2);
}

TEST_F(ModalRunTest, ClosingPutsBackWhatTheUserTypedBeforeCancelling) {
  KIVItemRef field = nullptr;
  std::u16string text_at_the_end;
  const auto init = [&] {
    field = Add(modal_, 3, kKIVItemType_TextEdit, "kept");
    AddOKAndCancel();
    // The text is read as the field is destroyed, the last moment it can be. The string lives
    // outside the run, so it can be compared afterwards.
    items_->SetDestroyProc(field,
                           ClientProc([&](KIVItemRef self) { text_at_the_end = TextOf(self); }));
  };
  const auto user = [&] {
    items_->Activate(field, true);
    // Selecting first makes the typing replace the old text, so that putting it back is more than
    // removing an addition.
    items_->SelectAll(field);
    Type("typed");
    dialogs_->SendNotify(modal_, kKIVNotifier_CloseHit);
  };
  EXPECT_EQ(RunModal(init, user), kKIVItemID_Cancel);
  EXPECT_EQ(text_at_the_end, u"kept");
}

// A timer ends a run that Return leaves open.
TEST_F(ModalRunTest, ReturnInAFieldPressesTheDefaultItemUnlessItBreaksTheLine) {
  // Neither the OK nor the Cancel result, so a 9 can come from the timer alone.
  constexpr int32_t kByTimer = 9;
  // Return starts a new line in an editable multi-line field and so does not reach the default
  // item. A read-only one has no line to break, and there Return presses OK as in a single-line
  // field.
  const std::pair<const char*, int32_t> kCases[] = {
      {kKIVItemType_TextEdit, kKIVItemID_OK},
      {kKIVItemType_TextEditReadOnly, kKIVItemID_OK},
      {kKIVItemType_TextEditMultiLine, kByTimer},
      {kKIVItemType_TextEditMultiLineReadOnly, kKIVItemID_OK},
  };
  for (const auto& [type, result] : kCases) {
    KIVItemRef field = nullptr;
    const auto init = [&] {
      field = Add(modal_, 3, type, "a");
      AddOKAndCancel();
    };
    const auto user = [&] {
      items_->Activate(field, true);
      PressKey(GDK_Return);
      // Set after the key in all four cases. Where Return presses OK, the run ends with 1 and not
      // with the timer's 9.
      const ClientProc end(
          [&](KIVDialogRef dialog, KIVTimerID) { dialogs_->EndModal(dialog, kByTimer, false); });
      dialogs_->CreateTimer(modal_, 0, 0, end, nullptr, 0);
    };
    EXPECT_EQ(RunModal(init, user), result) << type;
  }
}

TEST_F(ModalRunTest, TheClientChoosesWhichItemsEndTheRun) {
  const auto init = [&] {
    // Set before their items exist.
    dialogs_->SetDefaultItemID(modal_, 5);
    // A negative ID is as good as a positive one.
    dialogs_->SetCancelItemID(modal_, -9);
    EXPECT_EQ(dialogs_->GetDefaultItemID(modal_), 5);
    EXPECT_EQ(dialogs_->GetCancelItemID(modal_), -9);
    Add(modal_, 3, kKIVItemType_TextEdit);
    // Adding items with the usual OK and Cancel IDs must not take the two roles back from 5 and
    // -9.
    AddOKAndCancel();
    Add(modal_, 5, kKIVItemType_TextPushButton);
    Add(modal_, -9, kKIVItemType_TextPushButton);
  };
  EXPECT_EQ(RunModal(init, [&] { PressKey(GDK_Return); }), 5);
  // The clicks on OK and Cancel come first and must leave the run open; had either ended it, the
  // result would be 1 or 2 instead of -9.
  const auto user = [&] {
    Click(WidgetOf(ok_));
    Click(WidgetOf(cancel_));
    PressKey(GDK_Escape);
  };
  EXPECT_EQ(RunModal(init, user), -9);
}

TEST_F(ModalRunTest, AnItemsNotifyProcEndsTheRunWithItsOwnResult) {
  KIVItemRef button = nullptr;
  const ClientProc notify([&](KIVItemRef item, KIVNotifierRef notifier) {
    EXPECT_EQ(item, button);
    EXPECT_EQ(notifiers_->GetItem(notifier), button);
    // The notifier comes from an item, so it names that item and no dialog.
    EXPECT_EQ(notifiers_->GetDialog(notifier), nullptr);
    // The type must match in full and in case: a different case or a mere beginning of the name
    // does not count.
    EXPECT_TRUE(notifiers_->IsNotifierType(notifier, "KIV User Changed Notifier"));
    EXPECT_FALSE(notifiers_->IsNotifierType(notifier, "kiv user changed notifier"));
    EXPECT_FALSE(notifiers_->IsNotifierType(notifier, "KIV User"));
    // A short buffer gets as much as fits with its terminator, and nothing past it.
    char type[8];
    std::memset(type, '#', sizeof type);
    // The size counts the terminator: 4 leaves room for three letters and the zero, so type[4]
    // keeps its filler.
    notifiers_->GetNotifierType(notifier, type, 4);
    EXPECT_STREQ(type, "KIV");
    EXPECT_EQ(type[4], '#');
    // The answer matches the last argument in these tests: false here, and true where the next
    // test passes true.
    EXPECT_FALSE(dialogs_->EndModal(items_->GetDialog(item), 42, false));
  });
  const auto init = [&] {
    button = Add(modal_, 7, kKIVItemType_TextPushButton);
    items_->SetNotifyProc(button, notify);
  };
  EXPECT_EQ(RunModal(init, [&] { Click(WidgetOf(button)); }), 42);
}

TEST_F(ModalRunTest, ADialogsNotifyProcTakesOverOKAndCancel) {
  const ClientProc notify([&](KIVDialogRef dialog, KIVNotifierRef notifier) {
    EXPECT_EQ(notifiers_->GetDialog(notifier), dialog);
    // Returning without a call to DefaultNotify or EndModal swallows the click on OK, so the run
    // stays open. Escape arrives as a notifier of the cancel item, though nobody clicked it, and
    // ends the run with 7 instead of 2.
    if (notifiers_->GetItem(notifier) != cancel_) return;
    EXPECT_TRUE(dialogs_->EndModal(dialog, 7, true));
  });
  const auto init = [&] {
    AddOKAndCancel();
    dialogs_->SetNotifyProc(modal_, notify);
  };
  const auto user = [&] {
    Click(WidgetOf(ok_));
    PressKey(GDK_Escape);
  };
  EXPECT_EQ(RunModal(init, user), 7);
}

TEST_F(ModalRunTest, DefaultNotifyGoesFromItemToDialogToTheEndOfTheRun) {
  const auto init = [&] {
    AddOKAndCancel();
    // The suite's own function serves as the item's procedure. It hands the notifier on to the
    // dialog, which has no procedure yet, and so the run ends with the item's ID.
    items_->SetNotifyProc(ok_, items_->DefaultNotify);
  };
  EXPECT_EQ(RunModal(init, [&] { Click(WidgetOf(ok_)); }), 1);

  const ClientProc notify([&](KIVDialogRef dialog, KIVNotifierRef notifier) {
    log_.push_back(Describe(notifier));
    dialogs_->DefaultNotify(dialog, notifier);
  });
  const auto user = [&] {
    // Set in the script and not in init, so the log starts with the click. Init still gives the
    // item its DefaultNotify, so the notifier passes through the item, then this procedure, then
    // the default that ends the run. A single log entry shows that it comes by once.
    dialogs_->SetNotifyProc(modal_, notify);
    Click(WidgetOf(ok_));
  };
  EXPECT_EQ(RunModal(init, user), 1);
  EXPECT_THAT(log_, ElementsAre("User Changed 1"));
}

// The click that ends the run goes no further than the procedure that ended it.
TEST_F(ModalRunTest, AContainersDefaultNotifyEndsTheRunAndTheClickThere) {
  // Static, since the event handler below is a plain function that cannot capture.
  static int sPaneCommits = 0;
  const auto init = [&] {
    const KIVItemRef frame = Add(modal_, 5, kKIVItemType_ItemGroup, {10, 10, 300, 200});
    ok_ = AddIn(frame, kKIVItemID_OK, kKIVItemType_TextPushButton, {20, 20, 120, 50});
    // The frame hears of the click on the button inside it and passes the notifier straight to the
    // dialog's default, which ends the run with the button's ID.
    items_->SetNotifyProc(frame, ClientProc([&](KIVItemRef item, KIVNotifierRef notifier) {
                            dialogs_->DefaultNotify(items_->GetDialog(item), notifier);
                          }));
    ZELPaneRef pane = nullptr;
    Suite<ZELWindowSuite>(kZELWindowSuite, kZELWindowSuiteVersion)
        ->MainPane(conversion_->GetZELWindowRef(modal_), &pane);
    // Counts the commits that get as far as the main pane. The expected zero shows that the click
    // stopped at the frame.
    Suite<ZELItemSuite>(kZELItemSuite, kZELItemSuiteVersion)
        ->SetEventHandler(
            reinterpret_cast<ZELItemRef>(pane), kZELEvent_Commit,
            [](ZELEventInfoRef) { ++sPaneCommits; }, nullptr, nullptr);
  };
  EXPECT_EQ(RunModal(init, [&] { Click(WidgetOf(ok_)); }), 1);
  EXPECT_EQ(sPaneCommits, 0);
}

TEST_F(ModalRunTest, NothingCancelsThroughADisabledOrDestroyedItem) {
  const auto user = [&] {
    // Disabled, the item blocks both the close notifier and Escape. Once it is enabled again a
    // zoom notifier follows, which is no request to cancel.
    items_->Enable(cancel_, false);
    dialogs_->SendNotify(modal_, kKIVNotifier_CloseHit);
    PressKey(GDK_Escape);
    items_->Enable(cancel_, true);
    dialogs_->SendNotify(modal_, kKIVNotifier_ZoomHit);
    // With both items gone, the close notifier and Return have nothing to press. Escape and
    // closing the window are left out here, since they do leave such a dialog, as the next test
    // shows.
    items_->Destroy(cancel_);
    items_->Destroy(ok_);
    dialogs_->SendNotify(modal_, kKIVNotifier_CloseHit);
    PressKey(GDK_Return);
    const ClientProc end(
        [&](KIVDialogRef dialog, KIVTimerID) { dialogs_->EndModal(dialog, 9, false); });
    // Ends the run that the steps above must have left open; 9 is the result of none of them.
    dialogs_->CreateTimer(modal_, 0, 0, end, nullptr, 0);
  };
  EXPECT_EQ(RunModal([&] { AddOKAndCancel(); }, user), 9);
}

TEST_F(ModalRunTest, WithNeitherOKNorCancelTheUserStillLeavesAsByCancel) {
  // An empty dialog, one with an unrelated button, one whose OK and Cancel were destroyed, one
  // with a notification log, and one with a cancel ID of its own.
  const struct {
    std::function<void()> init;
    int32_t result;
  } kCases[] = {
      {[] {}, kKIVItemID_Cancel},
      {[&] { Add(modal_, 5, kKIVItemType_TextPushButton, "Apply"); }, kKIVItemID_Cancel},
      {[&] {
         AddOKAndCancel();
         items_->Destroy(ok_);
         items_->Destroy(cancel_);
       },
       kKIVItemID_Cancel},
      {[&] { LogNotifications(modal_); }, kKIVItemID_Cancel},
      // The result is the cancel ID, also one that names no item.
      {[&] { dialogs_->SetCancelItemID(modal_, 7); }, 7},
  };
  for (const auto& [init, result] : kCases) {
    // Init runs afresh for each of the two ways out, as the dialog does not survive its run.
    EXPECT_EQ(RunModal(init, [&] { PressKey(GDK_Escape); }), result);
    EXPECT_EQ(RunModal(init, [&] { RequestClose(WidgetOf(modal_)); }), result);
  }
  // Leaving without a cancel item tells no notify procedure. This has to be checked before the
  // floating dialog adds entries of its own to the log.
  EXPECT_THAT(log_, IsEmpty());

  // A floating dialog hides, and a notify procedure hears of it first.
  const KIVDialogRef floating = NewDialog();
  // First without a procedure, then with one that logs and passes on to the default. The same
  // dialog is opened four times, which it could not be if closing destroyed it.
  for (const bool notified : {false, true}) {
    if (notified) {
      dialogs_->SetNotifyProc(floating,
                              ClientProc([&](KIVDialogRef dialog, KIVNotifierRef notifier) {
                                log_.push_back(Describe(notifier));
                                dialogs_->DefaultNotify(dialog, notifier);
                              }));
    }
    Open(floating);
    EXPECT_TRUE(dialogs_->IsVisible(floating));
    RequestClose(WidgetOf(floating));
    EXPECT_FALSE(dialogs_->IsVisible(floating));
    Open(floating);
    PressKey(GDK_Escape);
    EXPECT_FALSE(dialogs_->IsVisible(floating));
  }
  // One entry for the window's close button and one for Escape, both from the second round: Escape
  // arrives as a close notifier here.
  EXPECT_THAT(log_, ElementsAre("Close Hit 0", "Close Hit 0"));
}

TEST_F(ModalRunTest, RunsNestAndACreatedDialogCanRunAgain) {
  const KIVDialogRef inner = NewDialog(kKIVDialogStyle_Modal);
  const KIVItemRef inner_ok = Add(inner, kKIVItemID_OK, kKIVItemType_TextPushButton);
  const auto user = [&] {
    // The script is handed over before DisplayAsModal, because that call does not return until the
    // run is over.
    WhileModal([&] { Click(WidgetOf(inner_ok)); });
    EXPECT_EQ(dialogs_->DisplayAsModal(inner), 1);
    WhileModal([&] { dialogs_->EndModal(inner, 8, false); });
    EXPECT_EQ(dialogs_->DisplayAsModal(inner), 8);
    EXPECT_FALSE(dialogs_->IsVisible(inner));
    // The outer run is still open after two inner ones have ended, and ends by its own Cancel with
    // 2.
    Click(WidgetOf(cancel_));
  };
  EXPECT_EQ(RunModal([&] { AddOKAndCancel(); }, user), 2);
}

TEST_F(ModalRunTest, AWindowRunsNoPopUpModalLoop) {
  const KIVDialogRef dialog = NewDialog(kKIVDialogStyle_Modal);
  // Should a loop start, this ends it with a result of its own rather than let it hang.
  const ClientProc end(
      [&](KIVDialogRef ended, KIVTimerID) { dialogs_->EndModal(ended, 8, false); });
  const KIVTimerID timer = dialogs_->CreateTimer(dialog, 0, 0, end, nullptr, 0);
  // A result of 0 means that no loop ran; the timer's 8 would show that one did.
  EXPECT_EQ(dialogs_->DisplayAsPopupModal(dialog), 0);
  EXPECT_FALSE(dialogs_->IsVisible(dialog));
  // The timer is still waiting, as no loop ran it, and must not fire into a test that is over.
  dialogs_->AbortTimer(dialog, timer);
}

TEST_F(ModalRunTest, TheStyleChoosesTheKindOfWindow) {
  // Styles 0, 1 and 10 are modal; 2, 4 and 7 are dialogs that are not. Of these, 4 and 10 can be
  // resized. The unknown values 3, 8 and -1 give a plain window of fixed size, and the style reads
  // back as it was given.
  const struct {
    KIVDialogStyle style;
    bool modal, dialog, resizable;
  } kCases[] = {{0, true, true, false},   {1, true, true, false},   {10, true, true, true},
                {2, false, true, false},  {4, false, true, true},   {7, false, true, false},
                {3, false, false, false}, {8, false, false, false}, {-1, false, false, false}};
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.style);
    const KIVDialogRef dialog = NewDialog(each.style);
    GtkWindow* window = GTK_WINDOW(WidgetOf(dialog));
    EXPECT_EQ(dialogs_->GetDialogStyle(dialog), each.style);
    EXPECT_EQ(gtk_window_get_modal(window), each.modal);
    EXPECT_EQ(gtk_window_get_type_hint(window) == GDK_WINDOW_TYPE_HINT_DIALOG, each.dialog);
    EXPECT_EQ(gtk_window_get_resizable(window), each.resizable);
    EXPECT_EQ(atk_object_get_role(gtk_widget_get_accessible(WidgetOf(dialog))) == ATK_ROLE_ALERT,
              each.style == kKIVDialogStyle_Alert);
    // A border, a title and the window menu; no buttons to minimise or maximise it.
    gtk_widget_realize(GTK_WIDGET(window));
    GdkWMDecoration decorations{};
    EXPECT_TRUE(gdk_window_get_decorations(GTK_WIDGET(window)->window, &decorations));
    EXPECT_EQ(decorations, GDK_DECOR_BORDER | GDK_DECOR_TITLE | GDK_DECOR_MENU);
  }
}

// A client busy with long work shows its changes by Update, which runs all that is pending.
TEST_F(ModalRunTest, UpdateRunsAllThatIsPendingBeforeItReturns) {
  const KIVDialogRef dialog = NewDialog(kKIVDialogStyle_Modal);
  // Outlives the test, for work that a failing Update leaves behind.
  static std::vector<int> ran;
  // A static keeps its content when the test is repeated in the same process.
  ran.clear();
  // Each source returns FALSE and so runs once. One turn of the GLib loop dispatches just the most
  // urgent ready priority, so Update has to go on turning until the low-priority source has run as
  // well.
  g_idle_add_full(
      G_PRIORITY_HIGH_IDLE,
      [](gpointer log) { return static_cast<std::vector<int>*>(log)->push_back(1), FALSE; }, &ran,
      nullptr);
  g_idle_add_full(
      G_PRIORITY_LOW,
      [](gpointer log) { return static_cast<std::vector<int>*>(log)->push_back(2), FALSE; }, &ran,
      nullptr);
  dialogs_->Update(dialog);
  EXPECT_EQ(ran, (std::vector{1, 2}));
}

TEST_F(ModalRunTest, AWindowThatIsNotModalIsGoneAtOnce) {
  int data = 0;
  int notifier_data = 0;
  const ClientProc init([&](KIVDialogRef dialog) {
    // The notifier data starts out null and is apart from the user data, which holds what the
    // maker of the dialog passed.
    EXPECT_EQ(dialogs_->GetNotifierData(dialog), nullptr);
    dialogs_->SetNotifierData(dialog, &notifier_data);
    EXPECT_EQ(dialogs_->GetNotifierData(dialog), &notifier_data);
    EXPECT_EQ(dialogs_->GetUserData(dialog), &data);
    EXPECT_EQ(dialogs_->GetPluginRef(dialog), client_);
    LogDestruction(dialog);
    return kWRErr_BadParameter;  // Ignored.
  });
  const auto* first_version = Suite<KIVZELConversionSuite1>(kKIVZELConversionSuite, 1);
  // A floating style opens no run, so the call returns 0 as soon as init is done, and the dialog
  // is destroyed by then.
  EXPECT_EQ(first_version->ModalZELWindow_Deprecated(client_, "", 0, kKIVDialogStyle_Floating, init,
                                                     &data, 0),
            0);
  EXPECT_THAT(log_, ElementsAre("dialog destroyed"));
}

// A dialog's resource is named by its name and ID, which the handler is given.
TEST_F(ModalRunTest, EachWayOfMakingADialogPassesOnWhatItIsGiven) {
  const auto* resources = Suite<KIVCustomResourceSuite>(kKIVCustomResourceSuite, 3);
  const KIVCustomResourceInfo format = {"Dialogs", 1, 0, nullptr, 0};
  ASSERT_EQ(resources->AddCustomResource(client_, kKIVResourceType_Dialog, &format, nullptr), 0);
  client_->entry = [&](const char*, const char*, void* data) {
    const auto& message = *static_cast<KIVCustomResourceMessage*>(data);
    log_.push_back(std::string(message.name) + " " + std::to_string(message.id));
    return kWRErr_None;
  };
  int data = 0;
  const ClientProc init([&](KIVDialogRef dialog) {
    log_.push_back("style " + std::to_string(dialogs_->GetDialogStyle(dialog)));
    EXPECT_EQ(dialogs_->GetUserData(dialog), &data);
    EXPECT_EQ(dialogs_->GetPluginRef(dialog), client_);
  });
  // Not modal, so that the modal runs end at once.
  constexpr KIVDialogStyle kStyle = kKIVDialogStyle_ResizingFloating;
  const auto* first_version = Suite<KIVZELConversionSuite1>(kKIVZELConversionSuite, 1);
  // The calls of the first version take the same arguments except for the parent window at the
  // end. The two that create hand over a dialog the caller must destroy; the two modal ones clean
  // up themselves.
  const std::pair<const char*, std::function<void()>> kWays[] = {
      {"CreateZELWindow",
       [&] {
         dialogs_->Destroy(
             conversion_->CreateZELWindow(client_, "Prefs", 12, kStyle, init, &data, 0, nullptr));
       }},
      {"ModalZELWindow",
       [&] { conversion_->ModalZELWindow(client_, "Prefs", 12, kStyle, init, &data, 0, nullptr); }},
      {"CreateZELWindow_Deprecated",
       [&] {
         dialogs_->Destroy(first_version->CreateZELWindow_Deprecated(client_, "Prefs", 12, kStyle,
                                                                     init, &data, 0));
       }},
      {"ModalZELWindow_Deprecated",
       [&] {
         first_version->ModalZELWindow_Deprecated(client_, "Prefs", 12, kStyle, init, &data, 0);
       }},
  };
  for (const auto& [way, make] : kWays) {
    SCOPED_TRACE(way);
    make();
    // The resource handler logs before the init procedure. TakeLog empties the log for the next
    // way.
    EXPECT_THAT(TakeLog(), ElementsAre("Prefs 12", "style 4"));
  }
  client_->entry = nullptr;
}

// A hidden parent, which the back-end would never choose by itself.
TEST_F(ModalRunTest, AGivenParentOwnsTheWindowHoweverTheDialogIsMade) {
  GtkWidget* const parent = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  const auto parentOf = [&](KIVDialogRef dialog) {
    return GTK_WIDGET(gtk_window_get_transient_for(GTK_WINDOW(WidgetOf(dialog))));
  };
  GtkWidget* seen = nullptr;
  // The parent is noted during init, since the dialog of a modal call is gone when that call
  // returns.
  const ClientProc init([&](KIVDialogRef dialog) { seen = parentOf(dialog); });
  conversion_->ModalZELWindow(client_, nullptr, 0, kKIVDialogStyle_Floating, init, nullptr, 0,
                              parent);
  EXPECT_EQ(seen, parent);

  const KIVDialogRef made = conversion_->CreateZELWindow(
      client_, nullptr, 0, kKIVDialogStyle_Floating, nullptr, nullptr, 0, parent);
  EXPECT_EQ(parentOf(made), parent);
  // The dialog goes before its parent, while the window it refers to still exists.
  dialogs_->Destroy(made);
  gtk_widget_destroy(parent);
}

TEST_F(ModalRunTest, AResourceHandlerFillsTheDialogBeforeTheInitProc) {
  const auto* resources = Suite<KIVCustomResourceSuite>(kKIVCustomResourceSuite, 3);
  const KIVCustomResourceInfo format = {"Dialogs", 1, 0, nullptr, 0};
  ASSERT_EQ(resources->AddCustomResource(client_, kKIVResourceType_Dialog, &format, nullptr), 0);
  WRErr answer = kWRErr_None;
  client_->entry = [&](const char*, const char* selector, void* data) {
    const auto& message = *static_cast<KIVCustomResourceMessage*>(data);
    const auto& procs = *static_cast<const KIVDialogResourceProcs*>(message.procs);
    const auto dialog = static_cast<KIVDialogRef>(message.target);
    log_.push_back(std::string(selector) + " " + message.name + " " + std::to_string(message.id));
    // The handler asks for an alert, but the dialog keeps the modal style it was created with, as
    // checked below.
    procs.makeWindow(dialog, kKIVDialogStyle_Alert, "");
    procs.centerWindow(dialog);
    // A null dialog has to be tolerated here.
    procs.setOptions(nullptr, 1);
    // A toolkit window keeps no options: what the handler sets does not come back.
    procs.setOptions(dialog, 5);
    EXPECT_EQ(procs.getOptions(dialog), 0);
    Add(dialog, 3, kKIVItemType_TextEdit);
    return answer;
  };
  const ClientProc init([&](KIVDialogRef dialog) {
    // Item 3 is added by the handler, so finding it proves that the handler ran first.
    log_.push_back(dialogs_->GetItem(dialog, 3) ? "filled" : "empty");
  });
  // A handler's failure is not the dialog's.
  for (const WRErr each : {kWRErr_None, kWRErr_BadParameter}) {
    answer = each;
    const KIVDialogRef dialog =
        conversion_->CreateZELWindow(client_, "Prefs", 12, 0, init, nullptr, 0, nullptr);
    EXPECT_THAT(TakeLog(), ElementsAre("KIV Read Resource Prefs 12", "filled"));
    EXPECT_EQ(dialogs_->GetDialogStyle(dialog), kKIVDialogStyle_Modal);
    dialogs_->Destroy(dialog);
  }
  // The handler refers to the local variable answer, so it is removed before that variable goes.
  client_->entry = nullptr;
}

}  // namespace
