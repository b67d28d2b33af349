// What the published procedures hand to the interfaces, seen from objects that stand in for the
// adapters: only these can fail on demand and show arguments that toolkit objects ignore.

#include <gmock/gmock.h>

#include <stdexcept>

#include "kiv/KIVNotifierSuite.h"
#include "kiv/legacy/KIVDialogSuite.h"
#include "kiv/legacy/KIVEntrySuite.h"
#include "kiv/legacy/KIVItemSuite.h"
#include "kiv/legacy/KIVListEntrySuite.h"
#include "source/common/interfaces/NotifierRefTarget.h"
#include "tests/source/common/interfaces/FakeTargets.h"
#include "tests/support/HostedTest.h"

namespace KIVSpace {
namespace {

using namespace ::testing;

// The base is a parameter so that items, entries and list entries, which have these methods in
// common, can be checked by the same generic lambdas.
template <class Fake>
struct MockPictured : Fake {
  MOCK_METHOD(void, GetLocalRect, (NRect&), (override));
  MOCK_METHOD(void, SetPictureID, (int32_t, const char*), (override));
  MOCK_METHOD(void, GetPictureID, (int32_t*, const char**), (override));
  MOCK_METHOD(void, SetDisabledPictureID, (int32_t, const char*), (override));
  MOCK_METHOD(void, GetSelectedPictureID, (int32_t*, const char**), (override));
  MOCK_METHOD(KIVTimerID, CreateTimer, (uint32_t, uint32_t, TimerProc, TimerAbortProc), (override));
};

struct MockItem : MockPictured<FakeItem> {
  MOCK_METHOD(void, Show, (bool), (override));
  MOCK_METHOD(void, SetBoundsRect, (const NRect&), (override));
  MOCK_METHOD(void, SendNotify, (const char*), (override));
  MOCK_METHOD(void, SetText, (const char*), (override));
  // Both overloads are mocked because the narrow and the UTF-16 procedures end in different ones,
  // and overriding one alone would hide the other.
  MOCK_METHOD(void, SetText, (const uint16_t*), (override));
  MOCK_METHOD(void, GetText, (char*, int32_t), (const, override));
  MOCK_METHOD(void, GetText, (uint16_t*, int32_t), (const, override));
  MOCK_METHOD(void, SetPicture, (KIVIcon*), (override));
  MOCK_METHOD(void, AddItem, (ItemRefTarget&), (override));
  MOCK_METHOD(void, SetNextFocus, (ItemRefTarget*), (override));
  MOCK_METHOD(void, SetPopupDialog, (int32_t, DialogRefTarget*), (override));
  MOCK_METHOD(void, SetSkipClipboardAction, (bool), (override));
  MOCK_METHOD(void, GetCursorID, (WRPlugin**, int32_t*), (override));
  MOCK_METHOD(int32_t, GetTextLength, (), (const, override));
  MOCK_METHOD(int32_t, GetTipStringLength, (), (const, override));
};

// This does not derive from MockPictured, so it declares its own CreateTimer.
struct MockDialog : FakeDialog {
  MOCK_METHOD(ItemRefTarget*, CreateItem,
              (int32_t, const char*, const NRect&, KIVItemInitProc, void*, uint32_t), (override));
  MOCK_METHOD(ItemRefTarget*, FirstItem, (), (override));
  MOCK_METHOD(void, SetItemPopup, (ItemRefTarget&, int32_t), (override));
  MOCK_METHOD(void, SetDefaultItemID, (int32_t), (override));
  MOCK_METHOD(void, SetOKItemID, (int32_t), (override));
  MOCK_METHOD(void, GetCursorID, (WRPlugin**, int32_t*), (override));
  MOCK_METHOD(KIVTimerID, CreateTimer, (uint32_t, uint32_t, TimerProc, TimerAbortProc), (override));
};

// Both kinds of row get the same two methods, so that a test can show where selecting one also
// scrolls and where it does not.
template <class Fake>
struct MockRow : MockPictured<Fake> {
  MOCK_METHOD(void, Select, (bool), (override));
  MOCK_METHOD(void, MakeVisible, (), (override));
};

struct MockNotifier : NotifierRefTarget {
  MOCK_METHOD(ItemRefTarget*, GetItem, (), (override));
  MOCK_METHOD(DialogRefTarget*, GetDialog, (), (override));
  MOCK_METHOD(void, GetNotifierType, (char*, uint32_t), (override));
  MOCK_METHOD(bool, IsNotifierType, (const char*), (override));
};

// A call that a test does not expect fails it.
template <class Mock>
struct Strict : ZEL::Owned<StrictMock<Mock>> {
  Strict() : ZEL::Owned<StrictMock<Mock>>(new StrictMock<Mock>) {}
  // Expectations are set on the object itself, while the procedures get this reference and have to
  // find the object from it.
  auto ref() const { return this->get()->GetAPIRef(); }
};

// Stands for an operation that throws. The procedure has to turn the exception into its own
// result, since one that escaped would fail the test.
auto Fail() { return Throw(std::runtime_error("failed")); }

// All sides differ from zero, so a rectangle that was cleared and one that was left alone compare
// differently.
constexpr KIVRect kRect = {1, 2, 3, 4};

// Holds the tables that most tests share, while older versions are fetched where they are needed.
// Each test gets a new fixture, so its mocks are new too, and their expectations are checked when
// they are destroyed with it.
class ProceduresTest : public HostedTest {
 protected:
  const KIVDialogSuite9* dialogs_ = Suite<KIVDialogSuite9>(kKIVDialogSuite, 9);
  const KIVItemSuite10* items_ = Suite<KIVItemSuite10>(kKIVItemSuite, 10);
  const KIVEntrySuite6* entries_ = Suite<KIVEntrySuite6>(kKIVEntrySuite, 6);
  const KIVListEntrySuite4* nodes_ = Suite<KIVListEntrySuite4>(kKIVListEntrySuite, 4);

  Strict<MockDialog> dialog_;
  Strict<MockItem> item_;
  Strict<MockRow<FakeEntry>> entry_;
  Strict<MockRow<FakeListEntry>> node_;
};

// No expectation is set here, so a mocked method reached by any of these calls fails the test.
TEST_F(ProceduresTest, ABadArgumentNeverReachesTheObject) {
  // This reference belongs to a live object of the wrong kind, so neither a null check nor a check
  // that the object exists is enough to refuse it.
  const auto notAnItem = reinterpret_cast<KIVItemRef>(dialog_.ref());
  char buffer[1];
  items_->SetBoundsRect(item_.ref(), nullptr);
  items_->GetLocalRect(item_.ref(), nullptr);
  items_->SendNotify(item_.ref(), nullptr);
  items_->SetText(item_.ref(), nullptr);
  items_->SetTextW(item_.ref(), nullptr);
  items_->GetText(item_.ref(), nullptr, 1);
  items_->GetText(item_.ref(), buffer, 0);
  items_->GetText(item_.ref(), buffer, -1);
  items_->AddItem(item_.ref(), nullptr);
  items_->SetPicture(item_.ref(), reinterpret_cast<KIVIconRef>(item_.ref()));
  EXPECT_EQ(items_->SetNextFocus(item_.ref(), notAnItem), kWRErr_BadParameter);
  EXPECT_EQ(items_->SetCursorID(notAnItem, client_, 1, "hand"), 0);
  EXPECT_EQ(items_->CreateTimer(notAnItem, 20, 4, nullptr, nullptr, 0), 0u);
  EXPECT_EQ(items_->Create(dialog_.ref(), 1, nullptr, &kRect, nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(items_->Create(dialog_.ref(), 1, "T", nullptr, nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(dialogs_->FirstItem(dialog_.ref(), nullptr), kWRErr_BadParameter);
  // With nowhere to store either result the object is not even asked. One output is enough for the
  // call to go through, as the next test shows.
  dialogs_->GetCursorID(dialog_.ref(), nullptr, nullptr);
}

TEST_F(ProceduresTest, OptionalArgumentsMayBeNullAndAnyNonZeroIsTrue) {
  EXPECT_CALL(*item_, Show(true));
  // A null icon is a valid argument and reaches the object, unlike the reference of the wrong kind
  // in the test above.
  EXPECT_CALL(*item_, SetPicture(nullptr));
  EXPECT_CALL(*item_, SetNextFocus(nullptr));
  // The action writes through both pointers, although the caller below passes null for the plugin.
  // The procedure therefore has to hand the object storage of its own.
  EXPECT_CALL(*dialog_, GetCursorID)
      .WillOnce(DoAll(SetArgPointee<0>(client_), SetArgPointee<1>(9)));

  // The low byte of 0x100 is zero, so a conversion that looked at that byte alone would pass
  // false.
  items_->Show(item_.ref(), 0x100);
  items_->SetPicture(item_.ref(), nullptr);
  EXPECT_EQ(items_->SetNextFocus(item_.ref(), nullptr), kWRErr_None);
  int32_t cursor = 0;
  dialogs_->GetCursorID(dialog_.ref(), nullptr, &cursor);
  EXPECT_EQ(cursor, 9);
}

TEST_F(ProceduresTest, EachSuiteLeavesItsOwnOutputsAfterAFailedOperation) {
  struct Outputs {
    KIVRect rect = kRect;
    int32_t id = 5;
  };
  const auto outputsOf = [](const auto* suite, const auto& object) {
    EXPECT_CALL(*object, GetLocalRect).WillOnce(Fail());
    // The object writes 6 before it throws, so a procedure that handed the caller's own variable
    // to the object would leave 6 in it. The results below are 5 or 0, never 6.
    EXPECT_CALL(*object, GetPictureID).WillOnce(DoAll(SetArgPointee<0>(6), Fail()));
    Outputs outputs;
    suite->GetLocalRect(object.ref(), &outputs.rect);
    suite->GetPictureID(object.ref(), &outputs.id, nullptr);
    return outputs;
  };
  // Items and entries clear the rectangle on failure but leave the ID at the caller's 5.
  EXPECT_THAT(outputsOf(items_, item_), FieldsAre(KIVRect{}, 5));
  EXPECT_THAT(outputsOf(entries_, entry_), FieldsAre(KIVRect{}, 5));
  // List entries do the reverse: the rectangle keeps its sides and the ID becomes 0. Moving the
  // suites onto one shared helper would change what clients see.
  EXPECT_THAT(outputsOf(nodes_, node_), FieldsAre(kRect, 0));

  EXPECT_CALL(*dialog_, FirstItem).WillOnce(Fail());
  KIVItemRef first = item_.ref();
  // An exception is reported as unimplemented, not as a bad parameter, and the caller's item stays
  // as it was.
  EXPECT_EQ(dialogs_->FirstItem(dialog_.ref(), &first), kWRErr_Unimplemented);
  EXPECT_EQ(first, item_.ref());
}

TEST_F(ProceduresTest, APictureIDAndItsNameAreStoredWhereAsked) {
  const auto check = [](const auto* suite, const auto& object) {
    // Three calls are expected because the object is asked even when both outputs are null, unlike
    // GetCursorID of the dialog suite. The action writes both values each time, so an output that
    // was left out still needs a place to go.
    EXPECT_CALL(*object, GetPictureID)
        .Times(3)
        .WillRepeatedly(DoAll(SetArgPointee<0>(6), SetArgPointee<1>("pic")));
    int32_t id = 0;
    const char* name = nullptr;
    suite->GetPictureID(object.ref(), &id, &name);
    EXPECT_EQ(id, 6);
    EXPECT_STREQ(name, "pic");
    name = nullptr;
    suite->GetPictureID(object.ref(), nullptr, &name);
    EXPECT_STREQ(name, "pic");
    suite->GetPictureID(object.ref(), nullptr, nullptr);
  };
  check(items_, item_);
  check(entries_, entry_);
  check(nodes_, node_);
}

TEST_F(ProceduresTest, OldVersionsSupplyTheArgumentsAddedSince) {
  const auto* dialogs2 = Suite<KIVDialogSuite2>(kKIVDialogSuite, 2);
  const auto* items4 = Suite<KIVItemSuite4>(kKIVItemSuite, 4);
  // The old forms have no options argument, and the object sees 0 in its place. Two calls are
  // expected because the old procedures of the dialog suite and of the item suite both end in this
  // one method of the dialog.
  EXPECT_CALL(*dialog_, CreateItem(7, StrEq("T"), kRect, nullptr, this, 0))
      .Times(2)
      .WillRepeatedly(Return(item_.get()));
  EXPECT_EQ(dialogs2->CreateItem_V3(dialog_.ref(), 7, "T", &kRect, nullptr, this), item_.ref());
  EXPECT_EQ(items4->Create_V4(dialog_.ref(), 7, "T", &kRect, nullptr, this), item_.ref());
  EXPECT_CALL(*dialog_, CreateTimer(20, 4, nullptr, nullptr)).WillOnce(Return(3));
  EXPECT_EQ(dialogs2->CreateTimer_V3(dialog_.ref(), 20, 4, nullptr, nullptr), 3u);
  EXPECT_CALL(*item_, GetCursorID).WillOnce(DoAll(SetArgPointee<0>(client_), SetArgPointee<1>(9)));
  WRPlugin* cursorPlugin = nullptr;
  int32_t cursor = 0;
  items4->GetCursorID_V4(item_.ref(), &cursorPlugin, &cursor);
  EXPECT_EQ(cursorPlugin, client_);
  EXPECT_EQ(cursor, 9);

  // The procedures are passed in as pointers because their names carry a different version suffix
  // in each suite, while what they must do to the object is the same.
  const auto check = [](const auto& object, auto setDisabledID, auto getSelectedID, auto timer) {
    // The old setter takes an ID alone, so the object receives a null name.
    EXPECT_CALL(*object, SetDisabledPictureID(12, nullptr));
    // The old getter returns the ID as its result and has no output arguments, yet the object must
    // get a place for both the ID and the name. The 1300 written to the first place is what the
    // caller gets back.
    EXPECT_CALL(*object, GetSelectedPictureID(NotNull(), NotNull()))
        .WillOnce(SetArgPointee<0>(1300));
    EXPECT_CALL(*object, CreateTimer(20, 4, nullptr, nullptr)).WillOnce(Return(3));
    setDisabledID(object.ref(), 12);
    EXPECT_EQ(getSelectedID(object.ref()), 1300);
    EXPECT_EQ(timer(object.ref(), 20, 4, nullptr, nullptr), 3u);
  };
  const auto* entries1 = Suite<KIVEntrySuite1>(kKIVEntrySuite, 1);
  const auto* nodes1 = Suite<KIVListEntrySuite1>(kKIVListEntrySuite, 1);
  check(item_, items4->SetDisabledPictureID_V4, items4->GetSelectedPictureID_V4,
        items4->CreateTimer_V4);
  check(entry_, entries1->SetDisabledPictureID_V3, entries1->GetSelectedPictureID_V3,
        entries1->CreateTimer_V3);
  check(node_, nodes1->SetDisabledPictureID_V1, nodes1->GetSelectedPictureID_V1,
        nodes1->CreateTimer_V1);
  // The newest form takes options, which change nothing.
  EXPECT_CALL(*entry_, CreateTimer(20, 4, nullptr, nullptr)).WillOnce(Return(3));
  EXPECT_EQ(entries_->CreateTimer(entry_.ref(), 20, 4, nullptr, nullptr, 9), 3u);
}

TEST_F(ProceduresTest, TheHelpStubsOfOldVersionsReachNothingAndGiveZero) {
  const auto* items8 = Suite<KIVItemSuite8>(kKIVItemSuite, 8);
  const auto* dialogs8 = Suite<KIVDialogSuite8>(kKIVDialogSuite, 8);
  // The 5 set here is not kept: the getter below still answers 0.
  items8->SetHelpID_DEPRECATED(item_.ref(), 5);
  items8->Help_DEPRECATED(item_.ref());
  EXPECT_EQ(items8->GetHelpID_DEPRECATED(item_.ref()), 0);
  dialogs8->SetHelpID_DEPRECATED(dialog_.ref(), 5);
  dialogs8->Help_DEPRECATED(dialog_.ref());
  EXPECT_EQ(dialogs8->GetHelpID_DEPRECATED(dialog_.ref()), 0);
}

TEST_F(ProceduresTest, SomeProceduresCallMoreThanTheirNamesake) {
  // One call sets two roles: the default item also becomes the OK item, with the same ID.
  EXPECT_CALL(*dialog_, SetDefaultItemID(5));
  EXPECT_CALL(*dialog_, SetOKItemID(5));
  dialogs_->SetDefaultItemID(dialog_.ref(), 5);

  // With a dialog given, the request goes to the dialog, which is told the item and the number.
  // With a null dialog there is nobody to ask, so the item itself is called, as the second half
  // shows.
  EXPECT_CALL(*dialog_, SetItemPopup(Ref(*item_), 3));
  items_->SetPopupDialog(item_.ref(), 3, dialog_.ref());
  EXPECT_CALL(*item_, SetPopupDialog(4, nullptr));
  items_->SetPopupDialog(item_.ref(), 4, nullptr);
}

TEST_F(ProceduresTest, EachUTF16LengthIsTheLengthOfItsNarrowTwin) {
  // The values come back unchanged, 5 as 5 and 3 as 3: the procedure neither converts the count
  // nor adds room for a terminator.
  EXPECT_CALL(*item_, GetTextLength).WillOnce(Return(5));
  EXPECT_CALL(*item_, GetTipStringLength).WillOnce(Return(3));
  EXPECT_EQ(items_->GetTextLengthW(item_.ref()), 5);
  EXPECT_EQ(items_->GetTipStringLengthW(item_.ref()), 3);
}

TEST_F(ProceduresTest, OnlySelectingAFlatEntryThatSurvivesScrollsToIt) {
  // The order matters for matching as well. Without it the newest fitting expectation would win,
  // and the first selection would already destroy the entry.
  const InSequence inOrder;
  EXPECT_CALL(*node_, Select(true));
  EXPECT_CALL(*entry_, Select(false));
  EXPECT_CALL(*entry_, Select(true));
  EXPECT_CALL(*entry_, MakeVisible);
  // The entry is destroyed inside its own Select, as a client's reaction to the selection might
  // do. The procedure must look the reference up again before it scrolls, or it would call an
  // object that is gone.
  EXPECT_CALL(*entry_, Select(true)).WillOnce([&] { entry_.reset(); });

  nodes_->Select(node_.ref(), true);
  // 0 deselects and does not scroll, 7 selects as true and scrolls, and 1 selects but finds the
  // entry gone afterwards. The 1 has to come last, because no reference can be taken from the
  // entry once it is reset.
  for (const KIVBoolean select : {0, 7, 1}) entries_->Select(entry_.ref(), select);
}

TEST_F(ProceduresTest, NotifierProceduresCheckTheSizeAndTheItem) {
  const auto* notifiers = Suite<KIVNotifierSuite2>(kKIVNotifierSuite, 2);
  const Strict<MockNotifier> notifier;
  char buffer[1];
  EXPECT_CALL(*notifier, GetNotifierType(buffer, 1));
  EXPECT_CALL(*notifier, GetNotifierType(buffer, 16384));
  // Of these sizes only 1 and 16384, the two ends of the accepted range, reach the object; 0,
  // 16385 and the largest value are dropped. The buffer has one byte whatever size is claimed,
  // which works because the mock writes nothing.
  for (const uint32_t size : {0u, 1u, 16384u, 16385u, UINT32_MAX}) {
    notifiers->GetNotifierType(notifier.ref(), buffer, size);
  }
  notifiers->GetNotifierType(notifier.ref(), nullptr, 1);

  // The first call finds no item and must do nothing more. The later two find one, so the values
  // 2, 2 and 0 in the loop lead to no call, then true, then false.
  EXPECT_CALL(*notifier, GetItem).WillOnce(Return(nullptr)).WillRepeatedly(Return(item_.get()));
  EXPECT_CALL(*item_, SetSkipClipboardAction(true));
  EXPECT_CALL(*item_, SetSkipClipboardAction(false));
  for (const KIVBoolean skip : {2, 2, 0})
    notifiers->SkipNextClipboardOperation(notifier.ref(), skip);
}

}  // namespace
}  // namespace KIVSpace
