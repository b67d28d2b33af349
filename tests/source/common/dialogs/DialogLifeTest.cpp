// Creating, running and destroying classic dialogs, and building them from resources.

#include "kiv/KIVCustomResourceSuite.h"
#include "kiv/KIVDialogGroupSuite.h"
#include "kiv/KIVHostSuite.h"
#include "source/common/dialogs/KIVClassicState.h"
#include "source/common/dialogs/KIVModalContext.h"
#include "source/common/runtime/KIV.h"
#include "tests/support/windowless/ClassicTest.h"

namespace {

using ::testing::ElementsAre;

class ClassicDialogTest : public ClassicTest {
 protected:
  explicit ClassicDialogTest(void (*prepare)(KIVHost::Host&) = nullptr) : ClassicTest(prepare) {}

  KIVDialogRef Create(KIVDialogInitProc init, KIVDialogStyle style = kKIVDialogStyle_Floating,
                      uint32_t options = 0) {
    return dialogs_->Create(client_, "Dialog", 7, style, init, this, options);
  }
  int32_t RunModal(std::function<void(KIVDialogRef)> user) {
    Windowless().modal_loop = std::move(user);
    return dialogs_->Modal(client_, "Modal", 1, kKIVDialogStyle_Modal, nullptr, nullptr, 0);
  }
  int32_t CountDialogs() {
    int32_t count = -1;
    groups_->CountDialogs(&count);
    return count;
  }
  void LogDestruction(KIVDialogRef dialog) {
    dialogs_->SetDestroyProc(dialog, ClientProc([this](KIVDialogRef self) {
                               log_.push_back(dialogs_->GetDialogName(self));
                               dialogs_->Destroy(self);
                             }));
  }

  const KIVDialogGroupSuite3* groups_ = Suite<KIVDialogGroupSuite3>(kKIVDialogGroupSuite, 3);
  const KIVHostSuite6* host_suite_ = Suite<KIVHostSuite6>(kKIVHostSuite, 6);
};

TEST_F(ClassicDialogTest, InitGetsTheReferenceThatCreateReturnsAndRunsBeforeTheModalityOptions) {
  KIVDialogRef seen = nullptr;
  KIVDialogRef dialog =
      Create(ClientProc([&](KIVDialogRef self) {
               seen = self;
               EXPECT_EQ(dialogs_->GetUserData(self), this);
               EXPECT_STREQ(dialogs_->GetDialogName(self), "Dialog");
               EXPECT_EQ(dialogs_->GetFont(self), kKIVFont_Small);
             }),
             kKIVDialogStyle_Floating, kKIVDialogOption_HasModality | kKIVDialogOption_Modal);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(seen, dialog);
  EXPECT_EQ(dialogs_->GetID(dialog), 7);
  EXPECT_EQ(dialogs_->GetFont(dialog), kKIVFont_Large);
  EXPECT_FALSE(Classic(dialog).IsFloating());

  KIVDialogRef found = nullptr;
  groups_->GetNamedDialog("Dialog", &found);
  EXPECT_EQ(found, dialog);
  groups_->GetNamedDialog("Dialog ", &found);
  EXPECT_EQ(found, nullptr);
  // Of two with the name, the first in the list.
  Create(nullptr);
  groups_->GetNamedDialog("Dialog", &found);
  EXPECT_EQ(found, dialog);
}

// The item that each ID finds, the stand-in IDs among them, before and after the default and
// cancel IDs change.
TEST_F(ClassicDialogTest, EachIDFindsItsItemOrTheOneItStandsFor) {
  KIVDialogRef dialog = Create(nullptr);
  const KIVItemRef items[] = {Add(dialog, 5), Add(dialog, kKIVItemID_Cancel),
                              Add(dialog, kKIVItemID_OK), Add(dialog, 8)};
  const auto [five, cancel, ok, eight] = items;
  const std::tuple<int32_t, int32_t, KIVItemRef, KIVItemRef, KIVItemRef, KIVItemRef> cases[] = {
      // default ID, cancel ID, then what these find:
      // kKIVItemID_First, kKIVItemID_Last, kKIVItemID_CurrentDefault, kKIVItemID_CurrentCancel
      {kKIVItemID_OK, kKIVItemID_Cancel, five, eight, ok, cancel},
      {8, 5, five, eight, eight, five},
      {9, 3, five, eight, nullptr, nullptr},
  };
  for (const auto& [default_id, cancel_id, first, last, by_default, by_cancel] : cases) {
    dialogs_->SetDefaultItemID(dialog, default_id);
    dialogs_->SetCancelItemID(dialog, cancel_id);
    EXPECT_EQ(dialogs_->GetItem(dialog, kKIVItemID_First), first) << default_id;
    EXPECT_EQ(dialogs_->GetItem(dialog, kKIVItemID_Last), last) << default_id;
    EXPECT_EQ(dialogs_->GetItem(dialog, kKIVItemID_CurrentDefault), by_default) << default_id;
    EXPECT_EQ(dialogs_->GetItem(dialog, kKIVItemID_CurrentCancel), by_cancel) << default_id;
    EXPECT_EQ(dialogs_->GetItem(dialog, 8), eight) << default_id;
  }
}

class LargeFontDialogTest : public ClassicDialogTest {
 protected:
  LargeFontDialogTest()
      : ClassicDialogTest(
            [](KIVHost::Host& host) { host.options |= kKIVHostOption_Font1ForDialogs; }) {}
};

TEST_F(LargeFontDialogTest, EveryDialogHasTheLargeFontUnlessItChoosesOne) {
  KIVDialogRef dialog = Create(nullptr);
  EXPECT_EQ(dialogs_->GetFont(dialog), kKIVFont_Large);
  dialogs_->SetFont(dialog, kKIVFont_Small);
  EXPECT_EQ(dialogs_->GetFont(dialog), kKIVFont_Small);
}

TEST_F(ClassicDialogTest, AFailedCreationLeavesNoDialog) {
  EXPECT_EQ(Create(ClientProc([&](KIVDialogRef self) {
              LogDestruction(self);
              return kWRErr_NotFound;
            })),
            nullptr);
  EXPECT_THAT(TakeLog(), ElementsAre("Dialog"));
  EXPECT_EQ(Create(ClientProc([&](KIVDialogRef self) { dialogs_->Destroy(self); })), nullptr);
  EXPECT_EQ(CountDialogs(), 0);
}

TEST_F(ClassicDialogTest, APluginThatItsAdapterWouldUnloadIsKeptUntilItsItemsAreGone) {
  host_.plugins_suite.GetPluginAdapter = [](WRPlugin* plugin, WRAdapter** adapter) -> WRErr {
    *adapter = reinterpret_cast<WRAdapter*>(plugin);
    return kWRErr_None;
  };
  EXPECT_EQ(Create(nullptr), nullptr) << "without the adapters suite";
  EXPECT_EQ(CountDialogs(), 0);

  static const char* adapter_name = "Another Adapter";
  static const WRAdaptersSuite adapters = {{}, [](WRAdapter*, const char** name) -> WRErr {
                                             *name = adapter_name;
                                             return kWRErr_None;
                                           }};
  host_.suites.Add(kWRAdaptersSuite, kWRAdaptersSuiteVersion, &adapters);
  Create(nullptr);
  EXPECT_EQ(client_->kept_loaded, 0);

  adapter_name = "Wren 2 Adapter";
  KIVDialogRef dialog = Create(nullptr);
  int kept_for_item = 0;
  items_->SetDestroyProc(Add(dialog, 1),
                         ClientProc([&](KIVItemRef) { kept_for_item = client_->kept_loaded; }));
  dialogs_->Destroy(dialog);
  EXPECT_EQ(kept_for_item, 1);
  EXPECT_EQ(client_->kept_loaded, 0);
}

TEST_F(ClassicDialogTest, ShutDownDestroysTheDialogsInCreationOrder) {
  for (const char* name : {"A", "B", "C"})
    LogDestruction(NewDialog(kKIVDialogStyle_Floating, name));
  Stop();
  EXPECT_THAT(log_, ElementsAre("A", "B", "C"));
}

TEST_F(ClassicDialogTest, AnItemsDestroyProcedureMayDestroyTheDialog) {
  KIVDialogRef dialog = NewDialog();
  LogDestruction(dialog);
  dialogs_->CreateTimer(dialog, 10, 0, ClientProc([&](KIVDialogRef, KIVTimerID) { FAIL(); }),
                        nullptr, 0);
  for (const int32_t id : {1, 2}) {
    items_->SetDestroyProc(Add(dialog, id), ClientProc([this, dialog](KIVItemRef self) {
                             log_.push_back(std::to_string(items_->GetID(self)));
                             dialogs_->Destroy(dialog);
                           }));
  }
  dialogs_->DestroyItem(dialog, dialogs_->GetItem(dialog, 2));
  Wait(10);
  EXPECT_THAT(TakeLog(), ElementsAre("2", "Dialog", "1"));
  EXPECT_FALSE(IsLive(dialog));
  EXPECT_EQ(dialogs_->BeginAdjustingFocusOrder(dialog), kWRErr_BadParameter);
}

TEST_F(ClassicDialogTest, OnlyTheOKAndCancelPushButtonsEndAModalRun) {
  const struct {
    int32_t id;
    const char* type;
    int32_t result;
  } cases[] = {{1, kKIVItemType_TextPushButton, 1},
               {2, kKIVItemType_TextPushButton, 2},
               {3, kKIVItemType_TextPushButton, 0},
               {1, kKIVItemType_TextCheckBox, 0}};
  for (const auto& each : cases) {
    const auto click = [&](KIVDialogRef dialog) {
      items_->SendNotify(Add(dialog, each.id, each.type), kKIVNotifier_UserChanged);
    };
    EXPECT_EQ(RunModal(click), each.result) << each.type << each.id;
  }
  EXPECT_EQ(CountDialogs(), 0);
}

TEST_F(ClassicDialogTest, TheOKAndCancelButtonsCloseTheDialogThoughAFieldHoldsAnIllegalNumber) {
  for (const int32_t button : {kKIVItemID_OK, kKIVItemID_Cancel}) {
    const auto click = [&](KIVDialogRef dialog) {
      KIVItemRef field = Add(dialog, 5, kKIVItemType_TextEdit);
      items_->SetIntValue(field, 5);
      items_->Activate(field, true);
      TypeInto(field, "abc");
      items_->SendNotify(Add(dialog, button, kKIVItemType_TextPushButton),
                         kKIVNotifier_UserChanged);
      EXPECT_EQ(items_->GetIntValue(field), 5);
    };
    EXPECT_EQ(RunModal(click), button);
  }
  EXPECT_THAT(Windowless().alerts, ElementsAre());
}

TEST_F(ClassicDialogTest, AFieldWithAnIllegalNumberHoldsUpEverythingButForce) {
  KIVDialogRef other = NewDialog();
  const int32_t result = RunModal([&](KIVDialogRef dialog) {
    KIVItemRef field = Add(dialog, 5, kKIVItemType_TextEdit);
    items_->SetIntValue(field, 5);
    items_->Activate(field, true);
    TypeInto(field, "6");
    EXPECT_TRUE(host_suite_->CommitActiveTextItem());
    EXPECT_EQ(items_->GetIntValue(field), 6);
    EXPECT_TRUE(items_->IsActive(field));

    TypeInto(field, "abc");
    EXPECT_FALSE(host_suite_->CommitActiveTextItem());
    TypeInto(field, "abc");
    dialogs_->Activate(other, true);
    EXPECT_TRUE(dialogs_->IsActive(dialog));
    TypeInto(field, "abc");
    EXPECT_FALSE(dialogs_->EndModal(dialog, 8, false));
    EXPECT_EQ(Classic(dialog).GetModalResult(), 0);
    TypeInto(field, "abc");
    EXPECT_TRUE(dialogs_->EndModal(dialog, 9, true));
  });
  EXPECT_EQ(result, 9);
}

TEST_F(ClassicDialogTest, CommittingTheActiveFieldTellsTheClientWhatTheUserTyped) {
  for (const char* type : {kKIVItemType_TextEdit, kKIVItemType_TextEditMultiLine}) {
    RunModal([&](KIVDialogRef dialog) {
      KIVItemRef field = Add(dialog, 5, type, {0, 0, 100, 40});
      ASSERT_NE(field, nullptr) << type;
      items_->Activate(field, true);
      TypeInto(field, "typed");
      LogNotifications(field);
      EXPECT_TRUE(host_suite_->CommitActiveTextItem());
      EXPECT_THAT(TakeLog(), ElementsAre("5: User Changed")) << type;
      EXPECT_TRUE(items_->IsActive(field)) << type;
      dialogs_->EndModal(dialog, 1, true);
    });
  }
}

TEST_F(ClassicDialogTest, ModalContextsNest) {
  HostStarts();
  RunModal([&](KIVDialogRef outer) {
    EXPECT_FALSE(Runtime().IsFloatingDialogActive());
    Windowless().modal_loop = [&](KIVDialogRef popup) {
      EXPECT_EQ(KIVModalContext::GetCurrentModalDialog(), &Classic(popup));
      EXPECT_TRUE(Runtime().IsFloatingDialogActive());
      dialogs_->EndModal(popup, 4, false);
    };
    EXPECT_EQ(dialogs_->PopupModal(client_, "Popup", 1, nullptr, nullptr, 0), 4);
    EXPECT_EQ(KIVModalContext::GetCurrentModalDialog(), &Classic(outer));
    EXPECT_FALSE(KIVModalContext::InsideKIVPopupDialog());
  });
  EXPECT_TRUE(Runtime().IsFloatingDialogActive());
}

TEST_F(ClassicDialogTest, TheListGivesNeighboursAndSwaps) {
  KIVDialog* const first = &Classic(NewDialog());
  KIVDialog* const second = &Classic(NewDialog());
  KIVDialogRef nth = nullptr;
  groups_->GetNthDialog(1, &nth);
  EXPECT_EQ(nth, second->GetAPIRef());
  groups_->GetNthDialog(2, &nth);
  EXPECT_EQ(nth, nullptr);

  KIVDialogList& list = DialogList();
  EXPECT_EQ(list.GetNextDialog(nullptr), first);
  EXPECT_EQ(list.GetPreviousDialog(nullptr), nullptr);
  list.Remove(second);
  EXPECT_EQ(list.SwapDialog(second, first), kWRErr_NotFound);
  EXPECT_EQ(list.SwapDialog(first, second), kWRErr_None);
  list.Append(first);
  EXPECT_EQ(list.GetNextDialog(second), first);
}

// The client handles the resource of dialog 7.
class ClassicDialogResourceTest : public ClassicDialogTest {
 protected:
  using Handler = std::function<WRErr(KIVDialogRef, const KIVDialogResourceProcs&)>;

  ClassicDialogResourceTest() {
    client_->entry = [this](const char*, const char* selector, void* data) {
      const auto& message = *static_cast<KIVCustomResourceMessage*>(data);
      log_.push_back(selector);
      return handler_(static_cast<KIVDialogRef>(message.target),
                      *static_cast<const KIVDialogResourceProcs*>(message.procs));
    };
    const auto* resources = Suite<KIVCustomResourceSuite3>(kKIVCustomResourceSuite, 3);
    const KIVCustomResourceInfo format = {"Layout", 1, 0, nullptr, 0};
    resources->AddCustomResource(client_, kKIVResourceType_Dialog, &format, nullptr);
    resources->RegisterResourceData("Layout", 1, client_, 7, "x", 1);
    Windowless().build_dialog = [this](KIVDialogRef) { log_.push_back("items"); };
  }

  Handler handler_;
};

TEST_F(ClassicDialogResourceTest, TheHandlerShapesADialogOnlyUntilItIsInitialised) {
  const struct {
    KIVDialogStyle style;
    const char* name;
    bool modal, floating;
    const char* resulting_name;
  } cases[] = {{kKIVDialogStyle_ResizingModal, "", true, false, "Dialog"},
               {kKIVDialogStyle_DockOnly, "New", false, true, "New"},
               {kKIVDialogStyle_PopupControl, nullptr, false, false, "Dialog"}};
  for (const auto& each : cases) {
    KIVDialogResourceProcs kept = {};
    handler_ = [&](KIVDialogRef dialog, const KIVDialogResourceProcs& procs) {
      kept = procs;
      procs.makeWindow(dialog, each.style, each.name);
      return kWRErr_None;
    };
    KIVDialogRef dialog = Create(nullptr);
    kept.makeWindow(dialog, kKIVDialogStyle_Alert, "Late");
    EXPECT_THAT(TakeLog(), ElementsAre(kKIVSelector_ReadResource, "items"));
    EXPECT_EQ(dialogs_->GetDialogStyle(dialog), each.style);
    EXPECT_EQ(Classic(dialog).IsModal(), each.modal);
    EXPECT_EQ(Classic(dialog).IsFloating(), each.floating);
    EXPECT_STREQ(dialogs_->GetDialogName(dialog), each.resulting_name);
    EXPECT_STREQ(Classic(dialog).GetSaveGroupName().c_str(), each.resulting_name);
    EXPECT_EQ(kept.getOptions(nullptr), 0);
  }
}

TEST_F(ClassicDialogResourceTest, ANewLanguageReloadsOnlyTheLayoutsWhoseHandlerAskedForIt) {
  handler_ = [](KIVDialogRef, const KIVDialogResourceProcs&) { return kWRErr_NotFound; };
  Create(nullptr, kKIVDialogStyle_Floating, kKIVDialogOption_ReloadLayout);
  EXPECT_THAT(TakeLog(), ElementsAre(kKIVSelector_ReadResource, "items"));
  handler_ = [](KIVDialogRef dialog, const KIVDialogResourceProcs& procs) {
    procs.setOptions(dialog, procs.getOptions(dialog) | kKIVDialogOption_ReloadLayout);
    return kWRErr_None;
  };
  KIVDialogRef dialog = Create(nullptr);

  for (const WRErr answer : {WRErr{kWRErr_NotFound}, WRErr{kWRErr_None}}) {
    handler_ = [&](KIVDialogRef target, const KIVDialogResourceProcs& procs) {
      EXPECT_EQ(target, dialog);
      EXPECT_FALSE(procs.makeWindow || procs.setOptions);
      EXPECT_EQ(procs.getOptions(target), kKIVDialogOption_ReloadLayout) << "as the read set them";
      return answer;
    };
    log_.clear();
    host_suite_->SetKIVLanguageCode("de");
    EXPECT_THAT(log_, ElementsAre(kKIVSelector_ReloadResource));
    EXPECT_EQ(Classic(dialog).IsErased(), answer == kWRErr_None);
  }
}

}  // namespace
