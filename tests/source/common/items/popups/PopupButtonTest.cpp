/*
 * Checks how popup buttons are drawn and how a popup control passes the pointer and keys to a
 * dialog that it puts up. The drawing tests compare recorded calls. The control tests feed actions
 * to Track one at a time through a shared tracker; a press on the control opens the popup, and
 * what happens next depends on whether the pointer has been in it and on whether the button is
 * still down. The control takes its value from the slider in the popup, reporting intermediate
 * changes on the way and a final one on release.
 */
#include "tests/source/common/items/popups/CompoundItemTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PopupMenuTest : public CompoundItemTest {
 protected:
  static constexpr NRect kBounds = {0, 0, 16, 16};
  using Arrow = void (KIVDrawer::*)(const NRect&);

  // The frames and fills of the button, whose last lines must be those of the arrow.
  static Log Paint(KIVItemRef item, Arrow arrow = nullptr, NRect arrow_rect = {}) {
    RecordingDrawer::Calls().clear();
    const auto drawer = KIVDrawer::Create(nullptr, kBounds, kKIVFont_Default);
    if (arrow) (*drawer.*arrow)(arrow_rect);
    // The arrow is drawn alone first to learn its lines, which spares the tests from listing them.
    // Without an arrow the list is empty and the comparison below holds trivially.
    const Log arrow_lines = RecordingDrawer::TakeCalls();
    // The qualified name calls the menu's own Draw even for an item of a derived class.
    As<KIVPopupMenu>(item).KIVPopupMenu::Draw(*drawer);
    Log calls = RecordingDrawer::TakeCalls();
    // The shorter length is used so that a drawing with fewer calls than the arrow fails the check
    // instead of stepping before the start of the list.
    EXPECT_EQ(Log(calls.end() - std::min(calls.size(), arrow_lines.size()), calls.end()),
              arrow_lines);
    std::erase_if(calls, [](const std::string& call) { return call.starts_with("line"); });
    return calls;
  }
};

TEST_F(PopupMenuTest, EachStyleAndStateHasItsOwnFace) {
  constexpr Arrow kRight = &KIVDrawer::DrawRightArrow;
  constexpr Arrow kDown = &KIVDrawer::DrawDownArrow;
  const Log square = {"rect 0,0 16,16", "fill 2,2 14,14"};
  const struct {
    int32_t style;
    KIVFont font;
    bool enabled;
    Arrow arrow;
    NRect arrow_rect;
    Log shapes;
  } cases[] = {
      {0, kKIVFont_Large, true, kRight, {3, 3, 13, 13}, square},
      {1, kKIVFont_Large, true, kDown, {4, 4, 12, 12}, square},
      {1, kKIVFont_Small, true, kDown, {5, 5, 11, 11}, square},
      {0, kKIVFont_Large, false, kRight, {3, 3, 13, 13}, {"rect 0,0 16,16", "fill 1,1 15,15"}},
      {2, kKIVFont_Large, true, kRight, {5, 5, 12, 11}, {"oval 1,1 16,15", "fill 4,4 13,12"}},
      {4, kKIVFont_Large, false, nullptr, {}, {"fill 0,0 17,16"}}};
  KIVItemRef menu = Add(NewDialog(), 1, kKIVItemType_PopupMenu, kBounds);
  for (const auto& c : cases) {
    items_->SetItemStyle(menu, c.style);
    items_->SetFont(menu, c.font);
    items_->Enable(menu, c.enabled);
    EXPECT_EQ(Paint(menu, c.arrow, c.arrow_rect), c.shapes) << c.style;
  }
  // The last row left style 4, which draws nothing at all when hidden. Style 0 instead fills its
  // whole bounds, which clears the button away.
  items_->Show(menu, false);
  EXPECT_THAT(Paint(menu), IsEmpty());
  items_->SetItemStyle(menu, 0);
  EXPECT_THAT(Paint(menu), ElementsAre("fill 0,0 16,16"));

  // Only a control is ever pushed in.
  KIVItemRef control = Add(NewDialog(), 1, kKIVItemType_PopupControlButton, kBounds);
  // The click leaves the control pushed in, and its fill then reaches to 15,15, one further than
  // the square face in the table.
  WindowlessTracker(&Classic(control)).Click({5, 5});
  EXPECT_THAT(Paint(control, kRight, {6, 6, 12, 12}),
              ElementsAre("rect 0,0 16,16", "fill 2,2 15,15"));
  items_->SetItemStyle(control, 2);
  EXPECT_THAT(Paint(control, kRight, {8, 8, 11, 10}),
              ElementsAre("oval 1,1 16,15", "fill 4,4 13,12", "fill 3,6 15,11", "fill 6,3 11,15"));
}

// A control at the screen's origin, and its popup dialog at 0,200 with an item that takes the
// pointer's distance from the left as its value.
class PopupControlTest : public CompoundItemTest {
 protected:
  static constexpr NPoint kOnControl = {5, 5};
  static constexpr NPoint kElsewhere = {500, 500};
  // The popup stands at 10,200, so a point 10 + value from the left gives the slider exactly that
  // value, and 205 lies inside the popup.
  static constexpr NPoint OnSlider(int32_t value) { return {10 + value, 205}; }

  class Slider : public KIVEdgeItem {
   public:
    explicit Slider(KIVDialog& dialog) : KIVEdgeItem({dialog, 1, {0, 0, 50, 20}}, "Slider") {
      dialog.GetItemList().Append(this);
    }
    bool Track(KIVTracker& tracker) override {
      const bool key = tracker.GetAction() == kKIVAction_KeyStroke;
      // A key adds 1 to the value and every other action takes the pointer's distance, so a test
      // can tell which of the two arrived.
      SetIntValue(key ? GetIntValue() + 1 : tracker.GetPoint().h);
      return false;
    }
  };

  PopupControlTest() {
    Open(kKIVItemType_PopupControlButton);
    dialogs_->Move(popup_, 10, 200);
    // The control and its popup are tied together in both directions: the control knows the dialog
    // and the slider, and the slider and the dialog report back through the control's own
    // procedures.
    items_->SetPopupDialog(item_, 1, popup_);
    slider_->SetPartOf(&Control());
    slider_->SetTrackProc(KIVPopupControl::PopupItemTrackProc);
    Control().SetPopupItem(slider_);
    Classic(popup_).SetNotifyProc(KIVPopupControl::PopupDlgNotifyProc);
    // The tracker is built without a target, because the control does not exist until Open has
    // run.
    hand_.SetTarget(&Control());
  }

  KIVPopupControl& Control() { return As<KIVPopupControl>(item_); }
  // Whether the control takes the action.
  bool Do(KIVAction action, NPoint point = {}) {
    hand_.HandOff(&Control(), action, point, kKIVModifier_None, 0);
    return Control().Track(hand_);
  }

  // Declared before slider_, which is built inside this dialog; members are initialized in the
  // order of their declaration.
  KIVDialogRef popup_ = NewDialog(kKIVDialogStyle_PopupControl);
  KIVItem* slider_ = new Slider(Classic(popup_));
  WindowlessTracker hand_{nullptr};
};

TEST_F(PopupControlTest, AnIdleOrDisabledControlTakesOnlyAPressInsideAndHasNoList) {
  EXPECT_STREQ(items_->GetItemType(item_), kKIVItemType_PopupControl);
  items_->SetText(item_, "ignored");
  EXPECT_EQ(TextOf(item_), "");
  EXPECT_TRUE(items_->IsKnown(item_));

  EXPECT_FALSE(Do(kKIVAction_ButtonDown, kElsewhere));
  // No press has come before, so even points over the slider are refused.
  for (const KIVAction action : {kKIVAction_Drag, kKIVAction_ButtonUp, kKIVAction_KeyStroke}) {
    EXPECT_FALSE(Do(action, OnSlider(4)));
  }
  items_->Enable(item_, false);
  EXPECT_FALSE(Do(kKIVAction_ButtonDown, kOnControl));
}

TEST_F(PopupControlTest, ADragIntoThePopupSetsTheValueUntilTheRelease) {
  items_->SetFloatValue(item_, 2);
  RecordingDrawer::Calls().clear();
  EXPECT_TRUE(Do(kKIVAction_ButtonDown, kOnControl));
  // The press itself draws nothing on the control.
  EXPECT_THAT(RecordingDrawer::TakeCalls(), IsEmpty());
  EXPECT_FALSE(Do(kKIVAction_Drag, kOnControl));
  EXPECT_FALSE(Do(kKIVAction_Drag, kElsewhere));
  EXPECT_TRUE(Do(kKIVAction_Drag, OnSlider(8)));
  EXPECT_TRUE(Do(kKIVAction_Drag, OnSlider(8)));
  EXPECT_EQ(Value(), 8);
  EXPECT_TRUE(Do(kKIVAction_Drag, kElsewhere)) << "once it has been in the popup";
  // Once the pointer has been in the popup, the slider follows it outside as well: 500 less the
  // popup's left edge at 10 is 490.
  EXPECT_EQ(Value(), 490);
  // The value from before the press is kept throughout the drag.
  EXPECT_EQ(Control().GetFirstValue(), 2);
  // Of the three drags taken, the second repeats the value 8 and is not reported.
  EXPECT_EQ(TakeLog(), Log(2, "7: Intermediate Changed"));

  // The loop would return -1 by itself, so the 0 below shows that the release ended the run.
  Windowless().modal_loop_result = -1;
  Windowless().modal_loop = [&](KIVDialogRef) { EXPECT_TRUE(Do(kKIVAction_ButtonUp, kElsewhere)); };
  EXPECT_EQ(dialogs_->DisplayAsPopupModal(popup_), 0) << "the release has ended its run";
  EXPECT_FALSE(Do(kKIVAction_Drag, OnSlider(3)));
}

TEST_F(PopupControlTest, AClickLeavesThePopupUpUntilAPressElsewhere) {
  Do(kKIVAction_ButtonDown, kOnControl);
  // A release on the control without a visit to the popup leaves it up, so that it can be used
  // with separate clicks.
  Do(kKIVAction_ButtonUp, kOnControl);
  EXPECT_TRUE(Do(kKIVAction_ButtonDown, OnSlider(4)));
  EXPECT_TRUE(Do(kKIVAction_ButtonUp, OnSlider(6)));
  EXPECT_EQ(Value(), 6);
  EXPECT_THAT(TakeLog(), ElementsAre("7: Intermediate Changed", "7: User Changed"));

  // The right arrow moves the slider from 6 to 7. The letter is taken by the control too, but does
  // not reach the slider, so the value stays 7.
  for (const auto& [key, value] : {std::pair<uint16_t, float>{kKIVKey_Right, 7}, {'a', 7}}) {
    hand_.HandleKeyStroke(key, key);
    EXPECT_TRUE(Do(kKIVAction_KeyStroke));
    EXPECT_EQ(Value(), value);
  }

  EXPECT_TRUE(Do(kKIVAction_ButtonDown, kElsewhere));
  // The press only asks for the popup to be closed; it goes away when the clock next runs.
  EXPECT_TRUE(IsLive(popup_));
  Wait(1);
  EXPECT_FALSE(IsLive(popup_));
}

TEST_F(PopupControlTest, ThePopupIsClosedOnceByAPressElsewhereOrByDestruction) {
  int32_t closed = 0;
  dialogs_->SetNotifyProc(popup_, ClientProc([&](KIVDialogRef, KIVNotifierRef notifier) {
                            closed += Describe(notifier) == "Close Hit";
                          }));
  Do(kKIVAction_ButtonDown, kOnControl);
  Do(kKIVAction_ButtonDown, kElsewhere);
  // The popup was closed by the press, so destroying the control must not close it a second time.
  items_->Destroy(item_);
  EXPECT_EQ(closed, 1);

  items_->SetPopupDialog(Open(kKIVItemType_PopupControlButton), 1, popup_);
  Do(kKIVAction_ButtonDown, kOnControl);
  // Here the popup is still up, so destroying the control has to close it.
  items_->Destroy(item_);
  EXPECT_EQ(closed, 2);
  // The handler refers to a local variable, and the dialog outlives this body, so it is taken off
  // before the variable goes.
  dialogs_->SetNotifyProc(popup_, nullptr);
}

TEST_F(PopupControlTest, UpdatingValuesNeedsAPopupItemAndNoAttachedDialog) {
  Control().UpdateValues(3, false);
  Control().SetPopupDialog(0, nullptr);
  Control().UpdateValues(4, true);
  // Neither 3, sent while the dialog was attached, nor 4, sent with the flag set, has changed the
  // value.
  EXPECT_EQ(Value(), 0);
  Control().UpdateValues(5, false);
  // The same value is sent twice on purpose: the two entries in the log match these two calls, so
  // a repeat is not dropped.
  Control().UpdateValues(5, false);
  EXPECT_EQ(slider_->GetFloatValue(), 5);
  // Without its popup item the control ignores the 6 and stays at 5.
  slider_->Destroy();
  Control().UpdateValues(6, false);
  EXPECT_EQ(Value(), 5);
  EXPECT_EQ(TakeLog(), Log(2, "7: User Changed"));
}

}  // namespace
