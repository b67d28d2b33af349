/*
 * Checks what happens when dialogs and items are destroyed at awkward moments: twice, from their
 * own procedures, during creation, by way of the toolkit, or while an exception is under way. Most
 * tests fill a dialog with items that log their destruction and then compare the log, which shows
 * both the order and that no procedure ran twice. Afterwards a stale reference must be recognised
 * as such and not followed. Widget counts, taken after pending events are dealt with, show that
 * nothing stays behind in GTK.
 */
#include <set>
#include "kiv/ZELEventSuite.h"
#include "kiv/ZELItemSuite.h"
#include "kiv/ZELWindowSuite.h"

#include "tests/support/DialogTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class DestructionTest : public DialogTest {
 protected:
  // Two buttons, 3 and 4, and a field, 5. All log their destruction, as does the dialog.
  void Fill(KIVDialogRef dialog) {
    // The dialog's procedure runs before those of its items, which follow in the order they were
    // added.
    LogDestruction(dialog);
    LogDestruction(button_ = Add(dialog, 3, kKIVItemType_TextPushButton));
    LogDestruction(sibling_ = Add(dialog, 4, kKIVItemType_TextPushButton));
    LogDestruction(field_ = Add(dialog, 5, kKIVItemType_TextEdit));
  }

  // Taking the log also empties it, so a later check finds only what has been logged since.
  void ExpectAllDestroyedInOrder() {
    EXPECT_THAT(TakeLog(),
                ElementsAre("dialog destroyed", "3 destroyed", "4 destroyed", "5 destroyed"));
  }

  KIVItemRef button_ = nullptr;
  KIVItemRef sibling_ = nullptr;
  KIVItemRef field_ = nullptr;
};

TEST_F(DestructionTest, ADestroyedDialogLeavesNoReferenceAndNoWidget) {
  const size_t widgets = LiveWidgetCount();
  const KIVDialogRef dialog = NewDialog();
  Fill(dialog);
  Open(dialog);
  // A live reference of the wrong kind has to be turned down just like a dead one.
  EXPECT_EQ(dialogs_->GetDialogStyle(reinterpret_cast<KIVDialogRef>(button_)), -1);

  dialogs_->Destroy(dialog);
  // The second call gets a stale reference and must do nothing; each entry may be in the log only
  // once.
  dialogs_->Destroy(dialog);
  ExpectAllDestroyedInOrder();
  EXPECT_EQ(dialogs_->GetDialogStyle(dialog), -1);
  EXPECT_EQ(items_->SetFirstFocus(field_), kWRErr_BadParameter);
  // Lets pending events run first, since GTK may hold on to widgets until then.
  Settle();
  EXPECT_EQ(LiveWidgetCount(), widgets);
}

// Bites in the release build: AddressSanitizer is in no hurry to reuse an address.
TEST_F(DestructionTest, AStaleReferenceDoesNotComeToNameANewObject) {
  constexpr int kRounds = 20;
  // Holds every reference of every round. With 20 rounds of 4, all 80 must differ, although each
  // round frees its objects before the next begins and the allocator could hand out the same
  // addresses again.
  std::set<const void*> seen;
  for (int round = 0; round < kRounds; ++round) {
    const KIVDialogRef dialog = NewDialog();
    const KIVItemRef item = Add(dialog, 1, kKIVItemType_ListBox);
    KIVRadioGroupRef group = nullptr;
    radio_groups_->Create(dialog, &group);
    const void* const references[] = {dialog, item, items_->GetList(item), group};
    for (const void* reference : references) ASSERT_TRUE(seen.insert(reference).second) << round;

    radio_groups_->Destroy(dialog, group);
    dialogs_->Destroy(dialog);
  }
}

TEST_F(DestructionTest, ANotifyProcDestroysItsItemAndASibling) {
  const KIVDialogRef dialog = NewDialog();
  Fill(dialog);
  // The dialog would log any notification that reached it. The expected log has none, so
  // DefaultNotify passes nothing on for an item that is gone.
  LogNotifications(dialog);
  items_->SetNotifyProc(button_, ClientProc([&](KIVItemRef self, KIVNotifierRef notifier) {
                          // Destruction is not put off until the procedure returns: both entries
                          // come before "returned", and the lookups below already find nothing.
                          // The lambda itself must stay usable to its end, although its item is
                          // gone.
                          items_->Destroy(self);
                          dialogs_->DestroyItem(dialog, sibling_);
                          log_.push_back("returned");
                          EXPECT_EQ(dialogs_->GetItem(dialog, 3), nullptr);
                          EXPECT_EQ(notifiers_->GetItem(notifier), nullptr);
                          items_->DefaultNotify(self, notifier);
                        }));
  Open(dialog);
  Click(WidgetOf(button_));
  EXPECT_THAT(TakeLog(), ElementsAre("3 destroyed", "4 destroyed", "returned"));
  EXPECT_THAT(FindWidgets(WidgetOf(dialog), GTK_TYPE_BUTTON), IsEmpty());
}

TEST_F(DestructionTest, ARunningDialogIsDestroyedFromAnyOfItsProcedures) {
  // Takes any arguments, so that one lambda can serve as an item's, a dialog's or a timer's
  // procedure.
  const auto destroy = [&](auto...) {
    // The procedure may be called again, for instance for a second notification of the same input,
    // and by then there is nothing left to destroy.
    if (!IsLive(modal_)) return;
    // The result has to be set while the dialog exists. RunModal still returns this 6 after the
    // dialog has gone.
    dialogs_->EndModal(modal_, 6, false);
    dialogs_->Destroy(modal_);
    ExpectAllDestroyedInOrder();
    EXPECT_EQ(FindWidget(nullptr, GTK_TYPE_BUTTON), nullptr);
  };
  const ClientProc proc(destroy);
  // Each entry reaches the procedure by another way: the item clicked, its dialog, typing, a value
  // set by the program, and a timer that is due at once.
  const std::function<void()> users[] = {
      [&] {
        items_->SetNotifyProc(button_, proc);
        Click(WidgetOf(button_));
      },
      [&] {
        dialogs_->SetNotifyProc(modal_, proc);
        Click(WidgetOf(button_));
      },
      [&] {
        items_->SetNotifyProc(field_, proc);
        items_->Activate(field_, true);
        Type("x");
      },
      [&] {
        items_->SetNotifyProc(field_, proc);
        items_->SetFloatValue(field_, 3);
      },
      [&] { items_->CreateTimer(button_, 0, 0, proc, nullptr, 0); },
  };
  for (const auto& user : users) {
    // Every round gets a new dialog, as the one before was destroyed in its own run.
    EXPECT_EQ(RunModal([&] { Fill(modal_); }, user), 6);
    // The procedure has already taken the log, so anything here was logged too late or twice.
    EXPECT_THAT(TakeLog(), IsEmpty());
  }

  // With no EndModal first.
  EXPECT_EQ(RunModal([&] { Fill(modal_); }, [&] { dialogs_->Destroy(modal_); }), 0);
  ExpectAllDestroyedInOrder();
}

TEST_F(DestructionTest, AnInitProcDestroysItsDialog) {
  // A procedure that gives up on its dialog may still say with what result.
  const ClientProc init([&](KIVDialogRef dialog) {
    Fill(dialog);
    dialogs_->EndModal(dialog, kKIVItemID_Cancel, true);
    dialogs_->Destroy(dialog);
  });
  EXPECT_EQ(conversion_->CreateZELWindow(client_, "", 0, kKIVDialogStyle_Alert, init, nullptr, 0,
                                         nullptr),
            nullptr);
  ExpectAllDestroyedInOrder();
  EXPECT_EQ(
      conversion_->ModalZELWindow(client_, "", 0, kKIVDialogStyle_Modal, init, nullptr, 0, nullptr),
      kKIVItemID_Cancel);
  ExpectAllDestroyedInOrder();
}

// The client gets no reference to destroy such a dialog with, so the library must.
TEST_F(DestructionTest, ACreationOrModalRunThatThrowsLeavesNoWindow) {
  const size_t widgets = LiveWidgetCount();
  // The throwing procedures note their dialog here, because the failed call returns no reference
  // to ask about.
  KIVDialogRef made = nullptr;
  const auto expect_gone = [&](const char* path, const Log& destroyed) {
    EXPECT_FALSE(IsLive(made)) << path;
    EXPECT_EQ(TakeLog(), destroyed) << path;
    Settle();
    EXPECT_EQ(LiveWidgetCount(), widgets) << path;
  };
  const Log all = {"dialog destroyed", "3 destroyed", "4 destroyed", "5 destroyed"};

  const ClientProc throwing_init([&](KIVDialogRef dialog) {
    // The items are added before the throw, so there is something to clean up.
    Fill(made = dialog);
    throw 1;
  });
  // The exception must not get out to the caller, who sees only null here and 0 from the modal
  // call.
  EXPECT_EQ(conversion_->CreateZELWindow(client_, "", 0, kKIVDialogStyle_Floating, throwing_init,
                                         nullptr, 0, nullptr),
            nullptr);
  expect_gone("create", all);
  EXPECT_EQ(conversion_->ModalZELWindow(client_, "", 0, kKIVDialogStyle_Modal, throwing_init,
                                        nullptr, 0, nullptr),
            0);
  expect_gone("modal creation", all);

  // A floating dialog's run ends as it begins. Hiding it validates the focused field, which shows
  // its value again with the precision set since; that commits the field, and the dialog's notify
  // procedure throws.
  Log heard;
  const ClientProc throwing_notify([&](KIVDialogRef, KIVNotifierRef notifier) {
    heard.push_back(Describe(notifier));
    throw 1;
  });
  const ClientProc init([&](KIVDialogRef dialog) {
    LogDestruction(made = dialog);
    LogDestruction(field_ = Add(dialog, 5, kKIVItemType_TextEdit));
    items_->SetFloatValue(field_, 1.5f);
    // Has to follow the value: 1.5 cannot be shown with no decimals, so showing it again changes
    // the text and the field has something to commit.
    items_->SetPrecision(field_, 0);
    dialogs_->SetNotifyProc(dialog, throwing_notify);
  });
  EXPECT_EQ(conversion_->ModalZELWindow(client_, "", 0, kKIVDialogStyle_Floating, init, nullptr, 0,
                                        nullptr),
            0);
  // Proves that the notification came and so that the procedure threw. Without it the test could
  // pass with no exception at all.
  EXPECT_THAT(heard, Contains("User Changed 5"));
  expect_gone("modal run", {"dialog destroyed", "5 destroyed"});
}

TEST_F(DestructionTest, ADestroyProcDestroysWhatIsAroundIt) {
  const KIVDialogRef dialog = NewDialog();
  Fill(dialog);
  // Destroys its own item again, which must not call it a second time, and then the dialog around
  // it. The dialog, 3 and 5 are finished inside that call, so 4, whose procedure is still running,
  // is logged last.
  items_->SetDestroyProc(sibling_, ClientProc([&](KIVItemRef self) {
                           items_->Destroy(self);
                           dialogs_->Destroy(dialog);
                           log_.push_back("4 destroyed");
                         }));
  items_->Destroy(sibling_);
  EXPECT_THAT(TakeLog(),
              ElementsAre("dialog destroyed", "3 destroyed", "5 destroyed", "4 destroyed"));
  EXPECT_FALSE(IsLive(sibling_));
}

TEST_F(DestructionTest, AChildsDestructionIsNotItsContainers) {
  const KIVDialogRef dialog = NewDialog();
  LogDestruction(dialog);
  const KIVItemRef frame = Add(dialog, 10, kKIVItemType_Frame, {10, 10, 300, 200});
  const KIVItemRef child = AddIn(frame, 11, kKIVItemType_TextPushButton, {20, 40, 100, 70});
  for (KIVItemRef item :
       {frame, child, AddIn(frame, 12, kKIVItemType_Slider, {20, 80, 200, 110})}) {
    LogDestruction(item);
  }
  // Only the child goes; the frame and the dialog must not be told.
  items_->Destroy(child);
  EXPECT_THAT(TakeLog(), ElementsAre("11 destroyed"));
  // A frame goes after its children, so 12 precedes 10. A dialog is the other way round and is
  // logged before its items.
  items_->Destroy(frame);
  EXPECT_THAT(TakeLog(), ElementsAre("12 destroyed", "10 destroyed"));
  EXPECT_TRUE(IsLive(dialog));
}

TEST_F(DestructionTest, AThrowingDestroyProcKeepsNothingAlive) {
  const KIVDialogRef dialog = NewDialog();
  Fill(dialog);
  // Takes the place of the logging procedures of the dialog and button 3, so only 4 and 5 can
  // still be logged. An exception from one procedure must not keep the others from running.
  const ClientProc fail([](auto) { throw 1; });
  dialogs_->SetDestroyProc(dialog, fail);
  items_->SetDestroyProc(button_, fail);
  dialogs_->Destroy(dialog);
  EXPECT_THAT(TakeLog(), ElementsAre("4 destroyed", "5 destroyed"));
  EXPECT_EQ(dialogs_->GetDialogStyle(dialog), -1);
  EXPECT_EQ(items_->GetDestroyProc(button_), nullptr);
}

TEST_F(DestructionTest, TheToolkitSuitesCannotLeaveAReferenceDangling) {
  const KIVDialogRef dialog = NewDialog();
  Fill(dialog);
  // This handler consumes the destroy event, which is what a handler does by default.
  uint32_t handler = 0;
  // An empty handler is enough to consume the event. The library must learn of the destruction all
  // the same, or the reference to sibling_ would outlive its item.
  ASSERT_EQ(Suite<ZELItemSuite>(kZELItemSuite, kZELItemSuiteVersion)
                ->SetEventHandler(
                    conversion_->GetZELItemRef(sibling_), kZELEvent_Destroy, [](ZELEventInfoRef) {},
                    &handler, &handler),
            kZELErr_None);

  // Destroys the window without going through the dialog suite. The outcome must be the same as
  // for a call to dialogs_->Destroy.
  Suite<ZELWindowSuite>(kZELWindowSuite, kZELWindowSuiteVersion)
      ->Destroy(conversion_->GetZELWindowRef(dialog));
  ExpectAllDestroyedInOrder();
  EXPECT_EQ(dialogs_->GetDialogStyle(dialog), -1);
  EXPECT_EQ(items_->GetDestroyProc(sibling_), nullptr);
}

// A client that took the toolkit item of an item that is going, and listened for its destroy event,
// would keep it after it has gone: its event is past or being sent.
TEST_F(DestructionTest, AnItemThatIsGoingHasNoToolkitItem) {
  const KIVDialogRef dialog = NewDialog();
  const KIVItemRef frame = Add(dialog, 10, kKIVItemType_Frame, {10, 10, 300, 200});
  const KIVItemRef child = AddIn(frame, 11, kKIVItemType_TextPushButton, {20, 40, 100, 70});
  // Lies outside the frame, so it outlives the first Destroy and is still there to look when the
  // dialog goes.
  const KIVItemRef slider = Add(dialog, 12, kKIVItemType_Slider, {10, 210, 200, 240});
  // Shows that the frame does have a toolkit item beforehand, so the nulls below come from its
  // destruction.
  ASSERT_NE(conversion_->GetZELItemRef(frame), nullptr);
  std::vector<std::pair<KIVItemRef, ZELItemRef>> seen;
  // Looks at the item itself and at the frame. While the child is going, the frame is already
  // doomed and must give null as well.
  const ClientProc look([&](KIVItemRef self) {
    for (KIVItemRef item : {self, frame}) seen.emplace_back(item, conversion_->GetZELItemRef(item));
  });
  for (KIVItemRef item : {frame, child, slider}) items_->SetDestroyProc(item, look);
  items_->Destroy(frame);
  // The child's procedure runs first and adds itself and the frame. The frame's then adds the
  // frame twice, as it is also self.
  EXPECT_THAT(seen, ElementsAre(Pair(child, nullptr), Pair(frame, nullptr), Pair(frame, nullptr),
                                Pair(frame, nullptr)));
  seen.clear();
  dialogs_->Destroy(dialog);
  // Only the slider's procedure is left to run. The child and the frame had their turn and must
  // not be called again.
  EXPECT_THAT(seen, ElementsAre(Pair(slider, nullptr), Pair(frame, nullptr)));
}

TEST_F(DestructionTest, AnAdapterThatWasReplacedEndsWithItsItem) {
  const KIVItemRef first = Add(NewDialog(), 3, kKIVItemType_Slider);
  // A second adapter for the same toolkit item, under the new id 4. The first stays usable: the
  // value set through it is read back through the second.
  const KIVItemRef second =
      conversion_->CreateAdapterForUnadaptedItem(conversion_->GetZELItemRef(first), 4, nullptr);
  ASSERT_NE(second, first);
  items_->SetIntValue(first, 30);
  EXPECT_EQ(items_->GetIntValue(second), 30);

  std::vector<KIVItemRef> destroyed;
  const ClientProc note([&](KIVItemRef self) { destroyed.push_back(self); });
  items_->SetDestroyProc(first, note);
  items_->SetDestroyProc(second, note);
  // Both adapters depend on one toolkit item, so destroying the newer must end the older too, and
  // each procedure runs once, the newer one's first.
  items_->Destroy(second);
  EXPECT_THAT(destroyed, ElementsAre(second, first));
  EXPECT_EQ(items_->GetDestroyProc(first), nullptr);
}

}  // namespace
