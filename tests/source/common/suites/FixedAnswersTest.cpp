// The shipped library has no classic dialogs, and nothing that is built on them shows.

#include <tuple>

#include "kiv/KIVBasicSuite.h"
#include "kiv/KIVDialogGroupSuite.h"
#include "kiv/legacy/KIVDialogSuite.h"
#include "tests/support/DialogTest.h"

namespace {

guint CountWindows() {
  GList* const windows = gtk_window_list_toplevels();
  const guint count = g_list_length(windows);
  g_list_free(windows);
  return count;
}

using FixedAnswersTest = DialogTest;

TEST_F(FixedAnswersTest, NoClassicDialogAlertAboutBoxOrTipEverAppears) {
  KIVDialogRef window = NewDialog();
  const guint windows = CountWindows();

  const KIVDialogInitProc init = ClientProc([](KIVDialogRef) { FAIL(); });
  EXPECT_EQ(dialogs_->Create(client_, "D", 1, kKIVDialogStyle_Floating, init, nullptr, 0), nullptr);
  EXPECT_EQ(dialogs_->Modal(client_, "D", 1, kKIVDialogStyle_Modal, init, nullptr, 0), 0);
  EXPECT_EQ(dialogs_->PopupModal(client_, "D", 1, init, nullptr, 0), 0);
  // The same through the shims of the versions before options and names.
  const auto* dialogs2 = Suite<KIVDialogSuite2>(kKIVDialogSuite, 2);
  const auto* dialogs3 = Suite<KIVDialogSuite3>(kKIVDialogSuite, 3);
  EXPECT_EQ(dialogs2->Create_V3(client_, "D", 1, kKIVDialogStyle_Floating, init, nullptr), nullptr);
  EXPECT_EQ(dialogs2->Modal_V2(client_, 1, kKIVDialogStyle_Modal, init, nullptr), 0);
  EXPECT_EQ(dialogs3->Modal_V3(client_, "D", 1, kKIVDialogStyle_Modal, init, nullptr), 0);
  // Before any item type is registered there is nothing to refuse.
  EXPECT_EQ(dialogs_->UnregisterItemType(client_, "Gauge"), kWRErr_None);

  const auto* basic = Suite<KIVBasicSuite8>(kKIVBasicSuite, 8);
  const KIVPoint point = {10, 10};
  EXPECT_EQ(basic->QuestionAlert("x"), 0);
  basic->ErrorAlert("x");
  basic->MessageAlert("x");
  basic->AboutBox(client_, "x", "y");
  basic->PluginAboutBox("x", "y");
  basic->ShowToolTip(&point, "x");
  host_.Send(*kiv_, kWRCaller_Interface, kWRSelector_About);
  EXPECT_EQ(CountWindows(), windows);

  KIVRect rect = {};
  EXPECT_FALSE(basic->GetScreenDimensions(&point, &rect));
  EXPECT_FALSE(basic->GetWorkspaceBounds(&rect));
  EXPECT_FALSE(basic->GetPaletteLayoutBounds(&rect));

  // A toolkit window is in no list and no group, and its list is no menu to destroy.
  const auto* groups = Suite<KIVDialogGroupSuite3>(kKIVDialogGroupSuite, 3);
  int32_t number = 1;
  groups->CountDialogs(&number);
  EXPECT_EQ(number, 0);
  const char* group = "";
  EXPECT_EQ(groups->SetDialogGroupInfo(window, "G", 0x10101), kWRErr_None);
  EXPECT_EQ(groups->SetTabGroup(window, "G", true), kWRErr_None);
  EXPECT_EQ(groups->GetDialogGroupInfo(window, &group, &number), kWRErr_None);
  EXPECT_EQ(group, nullptr);
  EXPECT_EQ(number, -1);
  KIVListRef list = items_->GetList(Add(window, 1, kKIVItemType_PopupList));
  EXPECT_EQ(basic->DestroyMenu(list), kWRErr_BadParameter);
  EXPECT_EQ(basic->DisplayMenu(list, window, point), kWRErr_None);
}

}  // namespace

// The group procedures that take a toolkit window still check every argument. A toolkit window
// reports no name of its own.
TEST_F(FixedAnswersTest, DialogGroupProceduresNameAWindowAndRefuseNullArguments) {
  const auto* groups = Suite<KIVDialogGroupSuite3>(kKIVDialogGroupSuite, 3);
  KIVDialogRef window = conversion_->CreateZELWindow(
      client_, "Palette", 3, kKIVDialogStyle_Floating, nullptr, nullptr, 0, nullptr);
  ASSERT_NE(window, nullptr);
  const char* name = nullptr;
  EXPECT_EQ(groups->GetDialogName(window, &name), kWRErr_None);
  EXPECT_STREQ(name, "");

  const char* const kept_name = "kept";
  int32_t code = 7;
  KIVDialogRef found = window;
  const auto refused = [&](const char* what, WRErr error) {
    EXPECT_EQ(error, kWRErr_BadParameter) << what;
    EXPECT_EQ(code, 7) << what;
    EXPECT_EQ(found, window) << what;
  };
  name = kept_name;
  refused("name of no name", groups->GetDialogName(window, nullptr));
  refused("info without a code", groups->GetDialogGroupInfo(window, &name, nullptr));
  EXPECT_EQ(name, kept_name);
  refused("info without a name", groups->GetDialogGroupInfo(window, nullptr, &code));
  refused("info of no group", groups->SetDialogGroupInfo(window, nullptr, 0x10101));
  refused("tab of no group", groups->SetTabGroup(window, nullptr, true));
  refused("count nowhere", groups->CountDialogs(nullptr));
  refused("nth nowhere", groups->GetNthDialog(0, nullptr));
  refused("named nowhere", groups->GetNamedDialog("Palette", nullptr));
  // A toolkit window is in no dialog list.
  EXPECT_EQ(groups->GetNamedDialog("Palette", &found), kWRErr_None);
  EXPECT_EQ(found, nullptr);
  dialogs_->Destroy(window);
}

// What a toolkit window cannot do it answers as a window that never does it, whatever was asked of
// it before: drawing stays on, and no limit, step, mask, font, pop-up run, enabling, activation,
// ID, item walk or cursor is kept.
TEST_F(FixedAnswersTest, AToolkitWindowKeepsNothingThatOnlyClassicDialogsDo) {
  KIVDialogRef window = NewDialog();
  dialogs_->SetUpdateEnabled(window, false);
  dialogs_->SetForcedOnScreen(window, true);
  dialogs_->SetMaxWidth(window, 500);
  dialogs_->SetMaxHeight(window, 400);
  dialogs_->SetHorizontalIncrement(window, 5);
  dialogs_->SetVerticalIncrement(window, 6);
  dialogs_->SetMask(window, kKIVActionMask_All);
  dialogs_->SetFont(window, kKIVFont_Small);
  dialogs_->SetDialogName(window, "Palette");
  dialogs_->Enable(window, true);
  dialogs_->Show(window, true);
  const KIVItemRef button = Add(window, 1, kKIVItemType_TextPushButton, "OK");

  EXPECT_TRUE(dialogs_->IsUpdateEnabled(window));
  EXPECT_TRUE(dialogs_->SetCursorID(window, client_, 128));
  const std::pair<const char*, int32_t> answers[] = {
      {"forced on screen", dialogs_->IsForcedOnScreen(window)},
      {"collapsed", dialogs_->IsCollapsed(window)},
      {"context hidden", dialogs_->IsDialogContextHidden(window)},
      {"max width", dialogs_->GetMaxWidth(window)},
      {"max height", dialogs_->GetMaxHeight(window)},
      {"horizontal step", dialogs_->GetHorizontalIncrement(window)},
      {"vertical step", dialogs_->GetVerticalIncrement(window)},
      {"mask", static_cast<int32_t>(dialogs_->GetMask(window))},
      {"pop-up run", dialogs_->DisplayAsPopupModal(window)},
      {"font", dialogs_->GetFont(window) - kKIVFont_None},
      {"enabled", dialogs_->IsEnabled(window)},
      {"active", dialogs_->IsActive(window)},
      {"id", dialogs_->GetID(window)},
  };
  for (const auto& [what, answer] : answers) EXPECT_EQ(answer, 0) << what;
  EXPECT_STREQ(dialogs_->GetDialogName(window), "");
  // Its items are not walked one from the next, from either end.
  for (const KIVItemRef from : {KIVItemRef{}, button}) {
    EXPECT_EQ(dialogs_->GetNextItem(window, from), nullptr);
    EXPECT_EQ(dialogs_->GetPreviousItem(window, from), nullptr);
  }
  // Nor does it report a cursor: what the client passed stays as it was.
  WRPlugin* plugin = client_;
  int32_t cursor = 7;
  dialogs_->GetCursorID(window, &plugin, &cursor);
  EXPECT_EQ(plugin, client_);
  EXPECT_EQ(cursor, 7);
  // The old way of moving an item in the focus order is not carried out, and the client is told so.
  EXPECT_EQ(dialogs_->DEPRECATED_AdjustItemTabOrder(window, button, 0), kWRErr_Unimplemented);
}

// The classic dialogs' own procedures change nothing on a toolkit window: it keeps no drawing or
// tracking procedure, makes no group from a resource, takes no name as its title, stays where it
// is, converts no rectangle and leaves its items enabled.
TEST_F(FixedAnswersTest, WhatOnlyClassicDialogsDoChangesNothingOnAToolkitWindow) {
  KIVDialogRef window = NewDialog();
  const KIVItemRef button = Add(window, 1, kKIVItemType_TextPushButton, "OK");
  const KIVRect place = {120, 80, 320, 240};
  dialogs_->SetBoundsRect(window, &place);
  KIVRect bounds = {};
  dialogs_->GetBoundsRect(window, &bounds);
  const int32_t title_length = dialogs_->GetTextLength(window);

  dialogs_->SetDrawProc(window, ClientProc([](KIVDialogRef, KIVDrawerRef) { FAIL(); }));
  dialogs_->SetTrackProc(window, ClientProc([](KIVDialogRef, KIVTrackerRef) -> KIVBoolean {
                           ADD_FAILURE();
                           return true;
                         }));
  dialogs_->SetDialogName(window, "Palette");
  dialogs_->Enable(window, false);
  dialogs_->Move(window, 30, 40);
  EXPECT_EQ(dialogs_->GetDrawProc(window), nullptr);
  EXPECT_EQ(dialogs_->GetTrackProc(window), nullptr);
  EXPECT_EQ(dialogs_->CreateGroupInDialog(window, client_, "Group", 9, nullptr, nullptr, 0),
            nullptr);
  EXPECT_EQ(dialogs_->GetItem(window, 9), nullptr);
  EXPECT_EQ(dialogs_->GetTextLength(window), title_length);
  EXPECT_TRUE(items_->IsEnabled(button));
  EXPECT_TRUE(gtk_widget_is_sensitive(WidgetOf(button)));

  const auto corners = [](const KIVRect& r) {
    return std::tuple(r.left, r.top, r.right, r.bottom);
  };
  KIVRect now = {};
  dialogs_->GetBoundsRect(window, &now);
  EXPECT_EQ(corners(now), corners(bounds));
  KIVRect rect = {10, 20, 30, 40};
  dialogs_->LocalToScreenRect(window, &rect);
  EXPECT_EQ(corners(rect), std::tuple(10, 20, 30, 40)) << "local to screen";
  dialogs_->ScreenToLocalRect(window, &rect);
  EXPECT_EQ(corners(rect), std::tuple(10, 20, 30, 40)) << "screen to local";
}
