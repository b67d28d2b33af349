/*
 * Calls the procedures of the published suite tables with null or bad references and pins down
 * what each kind of failure gives back. One test sweeps whole tables through CallEverySlot and
 * asks only that every slot is filled and returns. The others fetch single tables with Suite and
 * compare exact results, many of them not zero, and use preset output variables to show whether a
 * refused call wrote to them. The fixture's own address serves as a reference that is not null and
 * yet names no suite object.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <vector>

#include "kiv/KIVRadioGroupSuite.h"
#include "kiv/KIVTrackerSuite.h"
#include "kiv/legacy/KIVBasicSuite.h"
#include "kiv/legacy/KIVDialogGroupSuite.h"
#include "kiv/legacy/KIVDialogSuite.h"
#include "kiv/legacy/KIVEntrySuite.h"
#include "kiv/legacy/KIVHierarchyListSuite.h"
#include "kiv/legacy/KIVItemSuite.h"
#include "kiv/legacy/KIVListEntrySuite.h"
#include "kiv/legacy/KIVListSuite.h"
#include "kiv/legacy/KIVNotifierSuite.h"
#include "tests/support/HostedTest.h"

namespace {

class FailureValuesTest : public HostedTest {
 protected:
  // Calls every slot with zeros. The calling convention lets a procedure ignore extra arguments.
  template <class Table>
  void CallEverySlot(const char* name, int32_t version) {
    using Slot =
        void (*)(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t);
    // The slot count comes from the size of the table, so a procedure added to a table is swept
    // with no change here. This holds only while a table consists of nothing but procedure
    // pointers.
    std::vector<Slot> slots(sizeof(Table) / sizeof(Slot));
    std::memcpy(slots.data(), Suite<Table>(name, version), sizeof(Table));
    for (const Slot slot : slots) {
      // A fatal assertion leaves only this helper: the rest of this table is skipped, and the
      // calling test goes on with the next table.
      ASSERT_NE(slot, nullptr) << name << ' ' << version;
      slot(0, 0, 0, 0, 0, 0, 0, 0);
    }
  }
};

TEST_F(FailureValuesTest, EverySlotSurvivesNullArguments) {
  CallEverySlot<KIVBasicSuite2>(kKIVBasicSuite, 2);
  CallEverySlot<KIVBasicSuite8>(kKIVBasicSuite, 8);
  CallEverySlot<KIVDialogSuite2>(kKIVDialogSuite, 2);
  CallEverySlot<KIVDialogSuite9>(kKIVDialogSuite, 9);
  CallEverySlot<KIVDialogGroupSuite1>(kKIVDialogGroupSuite, 1);
  CallEverySlot<KIVDialogGroupSuite3>(kKIVDialogGroupSuite, 3);
  CallEverySlot<KIVItemSuite3>(kKIVItemSuite, 3);
  CallEverySlot<KIVItemSuite10>(kKIVItemSuite, 10);
  CallEverySlot<KIVListSuite1>(kKIVListSuite, 1);
  CallEverySlot<KIVListSuite4>(kKIVListSuite, 4);
  CallEverySlot<KIVEntrySuite1>(kKIVEntrySuite, 1);
  CallEverySlot<KIVEntrySuite6>(kKIVEntrySuite, 6);
  CallEverySlot<KIVHierarchyListSuite1>(kKIVHierarchyListSuite, 1);
  CallEverySlot<KIVHierarchyListSuite5>(kKIVHierarchyListSuite, 5);
  CallEverySlot<KIVListEntrySuite1>(kKIVListEntrySuite, 1);
  CallEverySlot<KIVListEntrySuite4>(kKIVListEntrySuite, 4);
  CallEverySlot<KIVNotifierSuite2>(kKIVNotifierSuite, 2);
  CallEverySlot<KIVRadioGroupSuite1>(kKIVRadioGroupSuite, 1);
  CallEverySlot<KIVTrackerSuite1>(kKIVTrackerSuite, 1);
  // This version has an empty slot, at which CallEverySlot would stop, so it is checked here and
  // not swept above.
  EXPECT_EQ(Suite<KIVItemSuite4>(kKIVItemSuite, 4)->unused, nullptr);
}

TEST_F(FailureValuesTest, SomeGettersFailWithAValueOtherThanZero) {
  const auto* dialogs = Suite<KIVDialogSuite9>(kKIVDialogSuite, 9);
  EXPECT_EQ(dialogs->GetDialogStyle(nullptr), -1);
  // A toolkit window answers 0 to the same question, so a bad reference and a real window can be
  // told apart.
  EXPECT_EQ(dialogs->IsForcedOnScreen(nullptr), 1);
  EXPECT_EQ(dialogs->GetFont(nullptr), 0);
  EXPECT_EQ(dialogs->DoneAdjustingFocusOrder(nullptr), kWRErr_BadParameter);

  const auto* items = Suite<KIVItemSuite10>(kKIVItemSuite, 10);
  EXPECT_EQ(items->GetJustify(nullptr), -1);
  EXPECT_EQ(items->GetUnits(nullptr), -1);
  EXPECT_EQ(items->GetForeColor(nullptr), 254);
  EXPECT_EQ(items->GetBackColor(nullptr), 254);
  EXPECT_EQ(items->GetFloatValue(nullptr), 0.0f);
  // Distinct nonzero sides make a write visible: left is still 1 afterwards, so a null item leaves
  // the caller's rectangle alone.
  KIVRect rect = {1, 2, 3, 4};
  items->GetBoundsRect(nullptr, &rect);
  EXPECT_EQ(rect.left, 1);

  const auto* levels = Suite<KIVHierarchyListSuite5>(kKIVHierarchyListSuite, 5);
  EXPECT_EQ(levels->GetLeafIndex(nullptr, nullptr), -1);
  EXPECT_EQ(levels->GetExpandedIndex(nullptr, nullptr), -1);
  EXPECT_EQ(Suite<KIVEntrySuite6>(kKIVEntrySuite, 6)->GetScript(nullptr), -1);
}

TEST_F(FailureValuesTest, TheOldPictureGettersGiveZeroForABadReference) {
  const auto give_zero = [&]<class Ref>(std::initializer_list<int32_t (*)(Ref)> getters) {
    for (const auto getter : getters) {
      EXPECT_EQ(getter(nullptr), 0);
      // This address is not null, so a getter that checked only for null would go on to use it as
      // an object.
      EXPECT_EQ(getter(reinterpret_cast<Ref>(this)), 0);
    }
  };
  const auto* items = Suite<KIVItemSuite4>(kKIVItemSuite, 4);
  give_zero(
      {items->GetPictureID_V4, items->GetSelectedPictureID_V4, items->GetDisabledPictureID_V4});
  const auto* entries = Suite<KIVEntrySuite1>(kKIVEntrySuite, 1);
  give_zero({entries->GetPictureID_V3, entries->GetSelectedPictureID_V3,
             entries->GetDisabledPictureID_V3});
  const auto* nodes = Suite<KIVListEntrySuite1>(kKIVListEntrySuite, 1);
  give_zero(
      {nodes->GetPictureID_V1, nodes->GetSelectedPictureID_V1, nodes->GetDisabledPictureID_V1});
}

TEST_F(FailureValuesTest, ANullTrackerAsksAboutThePresentButABadOneFails) {
  const auto* trackers = Suite<KIVTrackerSuite1>(kKIVTrackerSuite, 1);
  EXPECT_TRUE(trackers->TestModifier(nullptr, kKIVModifier_None));
  EXPECT_FALSE(trackers->TestModifier(nullptr, kKIVModifier_Extend));
  // The same question gives true for a null tracker, so the two kinds of reference cannot share
  // one check.
  EXPECT_FALSE(trackers->TestModifier(reinterpret_cast<KIVTrackerRef>(this), kKIVModifier_None));
  EXPECT_FALSE(trackers->TestAction(nullptr, 0));
  KIVPoint point = {3, 4};
  trackers->GetPoint(nullptr, &point);
  EXPECT_THAT(point, ::testing::FieldsAre(3, 4));
}

TEST_F(FailureValuesTest, DialogGroupSuiteDecodesCodesAndFindsNoDialogs) {
  const auto* groups = Suite<KIVDialogGroupSuite3>(kKIVDialogGroupSuite, 3);
  EXPECT_EQ(groups->IsStandAlonePalette(0x20000), 1);
  EXPECT_EQ(groups->IsStandAlonePalette(0x0100), 0);
  EXPECT_EQ(groups->IsStandAlonePalette(0x0001), 0);
  EXPECT_EQ(groups->IsStandAlonePalette(0x8000), 0);
  // With every bit set in the code, the answer is the bit itself, 0x10000 here and 0x20000 below,
  // not 1. A caller has to test for nonzero.
  EXPECT_EQ(groups->IsFrontTab(-1), 65536);
  EXPECT_EQ(groups->IsCollapsed(-1), 131072);
  EXPECT_EQ(groups->IsDockVisible(0), 1);

  int32_t count = -1;
  EXPECT_EQ(groups->CountDialogs(&count), kWRErr_None);
  EXPECT_EQ(count, 0);
  auto dialog = reinterpret_cast<KIVDialogRef>(this);
  EXPECT_EQ(groups->GetNamedDialog(nullptr, &dialog), kWRErr_BadParameter);
  EXPECT_NE(dialog, nullptr);
  // An index out of range is no error: the call succeeds and clears the output, whereas the
  // refused call above left it as it was.
  EXPECT_EQ(groups->GetNthDialog(-1, &dialog), kWRErr_None);
  EXPECT_EQ(dialog, nullptr);
}

}  // namespace
