/*
 * Drives a popup display through its dialog and text item: settings made on the display show up in
 * both once it is shown, Show(true) gives true for a loop result of 3 and false for 0, and
 * destroying the display takes the dialog and its timers along. The references to the dialog and
 * to its item 1 are fetched once from the new display, so display_ has to stay the first member.
 */
#include "source/common/items/KIVPopupDisplay.h"
#include "tests/support/windowless/ClassicTest.h"

namespace {

class PopupDisplayTest : public ClassicTest {
 protected:
  ZEL::Owned<KIVEntryPopupDisplay> display_ =
      ZEL::MakeOwned<KIVEntryPopupDisplay>(KIVUIString("first"), NRect{5, 5, 50, 25}, 0);
  KIVDialogRef dialog_ = display_->GetPopupDisplayDialog()->GetAPIRef();
  KIVItemRef text_ = dialogs_->GetItem(dialog_, 1);
};

TEST_F(PopupDisplayTest, ShowingPutsTheTextOverTheBoundsAndRunsTheDialog) {
  EXPECT_STREQ(dialogs_->GetDialogName(dialog_), "PopupDisplay");
  EXPECT_FALSE(dialogs_->IsVisible(dialog_) || items_->IsVisible(text_));
  EXPECT_EQ(TextOf(text_), "first");
  EXPECT_TRUE(Classic(text_).IsToolTip());

  // The item's best size is the one that it has.
  items_->Size(text_, 60, 14);
  display_->SetText(KIVUIString("second"));
  display_->SetBoundsRect({100, 200, 140, 220});
  display_->SetFont(kKIVFont_Monospace);
  display_->MakeToolTipSelected(true);
  Windowless().modal_loop_result = 3;
  EXPECT_TRUE(display_->Show(true));
  // The dialog sits one pixel inside the bounds but takes its size from the 60 by 14 text, not
  // from the 40 by 20 bounds.
  EXPECT_EQ(Classic(dialog_).BoundsRect(), (NRect{101, 201, 160, 214}));
  EXPECT_EQ(Classic(text_).BoundsRect(), (NRect{0, 0, 61, 15}));
  EXPECT_EQ(TextOf(text_), "second");
  EXPECT_EQ(items_->GetFont(text_), kKIVFont_Monospace);
  EXPECT_TRUE(items_->IsVisible(text_) && Classic(text_).IsToolTipSelected());

  dialogs_->Show(dialog_, true);
  EXPECT_FALSE(display_->Show(false));
  EXPECT_FALSE(dialogs_->IsVisible(dialog_));
  Windowless().modal_loop_result = 0;
  EXPECT_FALSE(display_->Show(true));
}

TEST_F(PopupDisplayTest, ItTakesItsDialogAndTimersWithItEvenWhileShowing) {
  bool fired = false;
  display_->CreateTimer(
      10, 0, ClientProc([&](KIVSpace::CallbackTarget*, KIVTimerID) { fired = true; }), nullptr);
  // The display dies inside its own loop; the wait then covers the timer's whole interval of 10.
  Windowless().modal_loop = [&](KIVDialogRef) {
    display_.reset();
    Wait(10);
  };
  display_->Show(true);
  EXPECT_FALSE(IsLive(dialog_));
  EXPECT_FALSE(fired);
}

}  // namespace
