// Which dialog and which item are active, and what gives the activation up.

#include "tests/support/windowless/ClassicTest.h"

namespace {

using ::testing::ElementsAre;

class ClassicActivationTest : public ClassicTest {
 protected:
  // A field that has the focus.
  KIVItemRef NewActiveField(KIVDialogRef dialog) {
    KIVItemRef field = Add(dialog, 0, kKIVItemType_TextEdit);
    items_->Activate(field, true);
    return field;
  }
  // The notifier, and the state of the item while the procedure runs.
  std::string DescribeWithState(KIVItemRef item, KIVNotifierRef notifier) {
    const bool erased = std::ranges::count(Windowless().invalidated, item) > 0;
    return Describe(notifier) + (items_->IsEnabled(item) ? " enabled" : "") +
           (items_->IsVisible(item) ? " visible" : "") + (erased ? " erased" : "");
  }

  const KIVDialogRef dialog_ = NewDialog();
};

// The field reports what was typed when it loses the focus, and so shows what state the item was
// in at that moment. Hiding also clears the item's place at once, without waiting for a redraw.
TEST_F(ClassicActivationTest, DisablingOrHidingAnItemFirstTakesItsFocus) {
  const std::tuple<const char*, std::function<void(KIVItemRef)>, bool> cases[] = {
      {"disabled", [this](KIVItemRef item) { items_->Enable(item, false); }, false},
      {"hidden", [this](KIVItemRef item) { items_->Show(item, false); }, true}};
  for (const auto& [change, make, drawn_at_once] : cases) {
    KIVItemRef field = NewActiveField(dialog_);
    TypeInto(field, "6");
    items_->SetNotifyProc(field, ClientProc([this](KIVItemRef self, KIVNotifierRef notifier) {
                            log_.push_back(DescribeWithState(self, notifier));
                          }));
    Windowless().invalidated.clear();
    Windowless().drawn_at_once.clear();
    make(field);
    EXPECT_THAT(TakeLog(), ElementsAre("User Changed enabled visible")) << change;
    EXPECT_FALSE(items_->IsActive(field)) << change;
    EXPECT_THAT(Windowless().invalidated, ::testing::Contains(field)) << change;
    EXPECT_EQ(std::ranges::count(Windowless().drawn_at_once, field), drawn_at_once) << change;
  }
}

TEST_F(ClassicActivationTest, AForcedEndLetsTheDialogGoThoughItsFieldRefuses) {
  for (const bool force : {false, true}) {
    KIVDialogRef dialog = NewDialog();
    KIVItemRef field = NewActiveField(dialog);
    items_->SetIntValue(field, 5);
    EXPECT_TRUE(dialogs_->EndModal(dialog, 1, force));
    items_->Activate(field, true);
    TypeInto(field, "abc");
    dialogs_->Activate(dialog, false);
    EXPECT_EQ(dialogs_->IsActive(dialog), !force) << force;
    // The field that kept the focus has none once its dialog has let it go.
    EXPECT_EQ(items_->IsActive(field), !force) << force;
    EXPECT_EQ(items_->GetIntValue(field), 5) << force;
  }
}

// Without force the field is asked to let the focus go, and refuses what it cannot read.
TEST_F(ClassicActivationTest, AForcedEndTakesTheFocusWithoutAskingTheField) {
  KIVItemRef field = NewActiveField(dialog_);
  items_->SetIntValue(field, 5);
  TypeInto(field, "abc");
  EXPECT_TRUE(dialogs_->EndModal(dialog_, 1, true));
  EXPECT_EQ(KIVDialog::GetCurrentActiveItem(), nullptr);
  EXPECT_FALSE(items_->IsActive(field));
  EXPECT_TRUE(dialogs_->IsActive(dialog_));
  EXPECT_EQ(items_->GetIntValue(field), 5);
  EXPECT_THAT(Windowless().alerts, ElementsAre());
}

// The field's report of what was typed is made for the field alone and names the field's dialog.
TEST_F(ClassicActivationTest, AFieldsReportNamesItsDialog) {
  KIVItemRef field = NewActiveField(dialog_);
  TypeInto(field, "6");
  std::vector<std::pair<KIVItemRef, KIVDialogRef>> reported;
  items_->SetNotifyProc(field, ClientProc([&](KIVItemRef, KIVNotifierRef notifier) {
                          log_.push_back(Describe(notifier));
                          reported.emplace_back(notifiers_->GetItem(notifier),
                                                notifiers_->GetDialog(notifier));
                        }));
  items_->Activate(field, false);
  EXPECT_THAT(TakeLog(), ElementsAre("User Changed"));
  EXPECT_THAT(reported, ElementsAre(std::pair(field, dialog_)));
}

TEST_F(ClassicActivationTest, DialogsOfPassingStylesNeverBecomeTheLastActiveOne) {
  const struct {
    KIVDialogStyle style;
    bool becomes_last;
  } cases[] = {{kKIVDialogStyle_Floating, true},
               {kKIVDialogStyle_Modal, true},
               {kKIVDialogStyle_Hosted, false},
               {kKIVDialogStyle_Popup, false},
               {kKIVDialogStyle_PopupControl, false}};
  for (const auto& each : cases) {
    dialogs_->Activate(dialog_, true);
    KIVDialogRef dialog = NewDialog(each.style);
    dialogs_->Activate(dialog, true);
    KIVDialog* const expected = each.becomes_last ? &Classic(dialog) : &Classic(dialog_);
    EXPECT_EQ(KIVDialog::GetLastActiveDialog(), expected) << each.style;
  }
}

TEST_F(ClassicActivationTest, OnlyTheDefaultItemShowsItself) {
  const KIVItemRef buttons[] = {Add(dialog_, 1, kKIVItemType_TextPushButton),
                                Add(dialog_, 2, kKIVItemType_TextPushButton),
                                Add(dialog_, 3, kKIVItemType_TextPushButton)};
  dialogs_->SetDefaultItemID(dialog_, 2);
  EXPECT_THAT(Windowless().default_buttons, ElementsAre(buttons[1]));
  dialogs_->SetDefaultItemID(dialog_, 3);
  EXPECT_THAT(Windowless().default_buttons, ElementsAre(buttons[2]));
  dialogs_->SetDefaultItemID(dialog_, 9);
  EXPECT_THAT(Windowless().default_buttons, ElementsAre());
  EXPECT_EQ(dialogs_->GetItem(dialog_, kKIVItemID_CurrentDefault), nullptr);
}

}  // namespace
