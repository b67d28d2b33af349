/*
 * Checks how a frame fits its bounds to its lines and its caption into its top edge, and how a
 * group hands moves, settings and pointer events on to its members. The fixture makes a_, b_ and
 * group_ before each test, so they have the IDs 1, 2 and 3 that the logs show. An item may belong
 * to several groups, and a group may hold another.
 */
#include "source/common/items/KIVFrame.h"
#include "tests/source/common/items/model/ClassicItemTest.h"

namespace {

class FrameAndGroupTest : public ClassicItemTest {
 protected:
  KIVItemRef NewGroup(std::initializer_list<KIVItemRef> members) {
    KIVItemRef group = New(kKIVItemType_ItemGroup, {0, 0, 50, 50});
    for (KIVItemRef member : members) items_->AddItem(group, member);
    return group;
  }
  NPoint BestSizeOf(KIVItemRef item) const {
    NPoint size = {-1, -1};
    items_->GetBestSize(item, &size);
    return size;
  }

  const KIVItemRef a_ = New(kKIVItemType_User, {0, 0, 10, 10});
  const KIVItemRef b_ = New(kKIVItemType_User, {20, 5, 30, 40});
  const KIVItemRef group_ = NewGroup({a_, b_});
};

TEST_F(FrameAndGroupTest, FrameGrowsToHoldItsLines) {
  // An empty rectangle brings out the least size: 2 pixels each way for a new or raised frame and
  // 1 for a plain one. Setting the raised style is enough to make the frame grow.
  const KIVRect dot = {10, 10, 10, 10};
  KIVItemRef frame = New(kKIVItemType_Frame, dot);
  EXPECT_EQ(BoundsOf(frame), (NRect{10, 10, 12, 12}));
  items_->SetItemStyle(frame, KIVFrame::kStyle_Plain);
  items_->SetBoundsRect(frame, &dot);
  EXPECT_EQ(BoundsOf(frame), (NRect{10, 10, 11, 11}));
  items_->SetItemStyle(frame, KIVFrame::kStyle_Raised);
  EXPECT_EQ(BoundsOf(frame), (NRect{10, 10, 12, 12}));

  // A frame made with an init procedure grows as well, though the procedure itself does nothing.
  KIVItemRef with_init = dialogs_->CreateItem(
      dialog_, 9, kKIVItemType_Frame, &dot, [](KIVItemRef) -> WRErr { return kWRErr_None; },
      nullptr, 0);
  EXPECT_EQ(BoundsOf(with_init), (NRect{10, 10, 12, 12}));
}

TEST_F(FrameAndGroupTest, FrameSetsItsCaptionIntoTheTopEdgeWhenThereIsRoom) {
  KIVItemRef frame = New(kKIVItemType_Frame, {0, 0, 100, 50});
  items_->SetItemStyle(frame, KIVFrame::kStyle_Plain);
  items_->SetText(frame, "ab");
  // A line is 12 high, so the top edge moves down by half of that, to 6, and meets the middle of
  // the caption. The place of the text is left open.
  EXPECT_THAT(Drawn(frame), ElementsAre("rect 0,6 100,50", "fill 4,0 24,12", "fill 4,0 100,6",
                                        "fill 4,7 99,12", testing::EndsWith(" ab")));
  items_->Show(frame, false);
  EXPECT_THAT(Drawn(frame), ElementsAre("rect 0,0 100,50", "fill 0,0 100,12"));
  items_->Show(frame, true);
  // At the height of a single line the caption is left out and the rectangle starts at 0 again.
  items_->Size(frame, 100, RecordingDrawer::kLineHeight);
  EXPECT_THAT(Drawn(frame), ElementsAre("rect 0,0 100,12"));
}

TEST_F(FrameAndGroupTest, GroupMeasuresAndMovesItsMembers) {
  EXPECT_EQ(BestSizeOf(group_), (NPoint{30, 40}));
  EXPECT_EQ(BestSizeOf(NewGroup({})), (NPoint{0, 0}));

  // The inner group counts with the 30 by 40 of its members, not with its own bounds of 50 by 50,
  // and the item 35 wide then widens the result.
  KIVItemRef outer = NewGroup({group_, New(kKIVItemType_User, {0, 0, 35, 1})});
  EXPECT_EQ(BestSizeOf(outer), (NPoint{35, 40}));
  // The move passes through group_ to b_, which goes from 20,5 to 25,6, while the bounds of group_
  // stay.
  items_->Move(outer, 5, 1);
  EXPECT_EQ(BoundsOf(b_), (NRect{25, 6, 35, 41}));
  EXPECT_EQ(BoundsOf(group_), (NRect{0, 0, 50, 50}));

  // The members and the group all take the left, top and bottom of this rectangle, but end 10
  // wide, as the members were, and not 80.
  const KIVRect rect = {10, 0, 90, 90};
  items_->SetBoundsRect(group_, &rect);
  for (KIVItemRef item : {a_, b_, group_}) EXPECT_EQ(BoundsOf(item), (NRect{10, 0, 20, 90}));
}

TEST_F(FrameAndGroupTest, GroupPassesSettingsOn) {
  // Once out of the group, a_ must keep its 0 through the settings below.
  items_->RemoveItem(group_, a_);
  items_->SetIntValue(group_, 7);
  items_->SetText(group_, "all");
  items_->SetMaxTextLength(group_, 3);
  items_->Enable(group_, false);
  EXPECT_EQ(ValueOf(a_), 0);
  for (KIVItemRef item : {b_, group_}) {
    EXPECT_EQ(ValueOf(item), 7);
    EXPECT_EQ(TextOf(item), "all");
    EXPECT_FALSE(items_->IsEnabled(item));
  }
  // The limit goes to the member alone, and the group keeps its own 255.
  EXPECT_EQ(items_->GetMaxTextLength(b_), 3);
  EXPECT_EQ(items_->GetMaxTextLength(group_), 255);

  LogNotifications(dialog_);
  items_->Show(group_, false);
  EXPECT_FALSE(items_->IsVisible(b_));
  EXPECT_THAT(TakeLog(), Contains("dialog: Hide Group").Times(0));
  LogNotifications(group_);
  items_->Show(group_, true);
  EXPECT_THAT(TakeLog(), Contains("3: Show Group"));
}

TEST_F(FrameAndGroupTest, GroupTracksTheMembersUnderThePointer) {
  // b_ now starts at 10, where a_ ends. A right edge still counts as inside, so the press at 10
  // tracks both members and then the group, while at 11 only b_ is left.
  items_->Move(b_, 10, 0);
  for (KIVItemRef item : {a_, b_, group_}) {
    items_->SetTrackProc(item, ClientProc([this](KIVItemRef self, KIVTrackerRef) {
                           log_.push_back(std::to_string(items_->GetID(self)));
                         }));
  }
  WindowlessTracker tracker(&Classic(group_));
  tracker.Step(kKIVAction_ButtonDown, {10, 5});
  EXPECT_THAT(TakeLog(), ElementsAre("1", "2", "3"));
  tracker.Step(kKIVAction_ButtonUp, {11, 5});
  EXPECT_THAT(TakeLog(), ElementsAre("2", "3"));
}

TEST_F(FrameAndGroupTest, DestroyedMembersLeaveEveryGroupEvenDuringAWalk) {
  KIVItemRef second = NewGroup({a_, b_});
  // Moving the group notifies a_, which destroys b_ while the group is still going through its
  // members. Both groups must then measure a_ alone.
  items_->SetNotifyProc(a_,
                        ClientProc([this](KIVItemRef, KIVNotifierRef) { items_->Destroy(b_); }));
  items_->Move(group_, 1, 1);
  EXPECT_EQ(BestSizeOf(group_), (NPoint{10, 10}));
  EXPECT_EQ(BestSizeOf(second), (NPoint{10, 10}));
  // Destroying a group leaves its members alive.
  items_->Destroy(second);
  EXPECT_TRUE(IsLive(a_));
}

TEST_F(FrameAndGroupTest, GroupsCannotFormARing) {
  KIVItemRef outer = NewGroup({group_});
  // Either addition would close a ring and is refused. Otherwise the 7 would come around to outer,
  // and a walk through the members might not end.
  items_->AddItem(group_, outer);
  items_->AddItem(group_, group_);
  items_->SetIntValue(group_, 7);
  EXPECT_EQ(ValueOf(outer), 0);
}

}  // namespace
