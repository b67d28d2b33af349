/*
 * Gives the item tests one dialog to fill, short readers over the item suite and a way to see what
 * an item paints. New numbers the items it adds, and NewRange builds on it. Painted draws an item
 * into a recorder, and Drawn keeps the shapes alone.
 */
#pragma once

#include "tests/support/windowless/ClassicTest.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One dialog, whose items count from 1.
class ClassicItemTest : public ClassicTest {
 protected:
  using ClassicTest::ClassicTest;

  KIVItemRef New(const char* type, KIVRect bounds = {0, 0, 20, 20}, int32_t options = 0) {
    return Add(dialog_, ++last_id_, type, bounds, options);
  }
  KIVItemRef NewRange(const char* type, KIVRect bounds, float min, float max, float value) {
    KIVItemRef item = New(type, bounds);
    items_->SetMinFloatValue(item, min);
    items_->SetMaxFloatValue(item, max);
    items_->SetFloatValue(item, value);
    return item;
  }

  float ValueOf(KIVItemRef item) const { return items_->GetFloatValue(item); }
  NRect BoundsOf(KIVItemRef item) const {
    NRect bounds = {};
    items_->GetBoundsRect(item, &bounds);
    return bounds;
  }
  std::pair<int32_t, int32_t> SelectionOf(KIVItemRef item) const {
    std::pair<int32_t, int32_t> range;
    items_->GetSelectionRange(item, &range.first, &range.second);
    return range;
  }

  // Whether the item has asked to be redrawn since the last call.
  static bool TakeRedraw(KIVItemRef item) {
    // The exchange empties the whole list, so requests of other items are dropped along with this
    // one's.
    return std::ranges::count(std::exchange(Windowless().invalidated, {}), item) > 0;
  }
  // What the item paints, visible or not.
  static std::vector<DrawCall> Painted(KIVItemRef item) {
    RecordingDrawer drawer(Classic(item).LocalRect());
    // The recorded calls are shared by all drawers, so what an earlier drawing left is cleared
    // first.
    RecordingDrawer::Calls().clear();
    Classic(item).Draw(drawer);
    return std::exchange(RecordingDrawer::Calls(), {});
  }
  static Log Drawn(KIVItemRef item) {
    Log shapes;
    for (const DrawCall& call : Painted(item)) shapes.push_back(call.what);
    return shapes;
  }

  void DestroyOnNotify(KIVItemRef item) {
    items_->SetNotifyProc(
        item, ClientProc([this](KIVItemRef self, KIVNotifierRef) { items_->Destroy(self); }));
  }

  // Ready before the members of a derived fixture, which may call New in their initializers.
  const KIVDialogRef dialog_ = NewDialog();
  int32_t last_id_ = 0;
};
