/*
 * Checks which item of a window has the focus, how it moves along the focus chain and what can
 * stop it. Tests build a small tree of panes and buttons, then walk the chain or change the tree
 * and compare the chain and the current item. An automatic chain follows the tree, while a manual
 * one is edited by hand and takes in items moved from another window but not newly added ones.
 */
#include "tests/zel/core/CoreTest.h"
#include "zel/source/common/ItemHierarchy.h"
#include "zel/source/common/RadioButton.h"
#include "zel/source/common/RadioButtonGroup.h"
#include "zel/source/common/TabGroup.h"
#include "zel/source/unix/UnixWindow.h"

namespace ZEL {
namespace {

using Items = std::vector<Item*>;

// Lets a test decide at run time whether the button fails validation or refuses the focus, and log
// what it is told.
class FussyButton : public PushButton {
 public:
  using PushButton::PushButton;
  bool AttemptItemUserValidation() override { return fails(); }
  Status SetItemFocus(bool focus) override {
    if (told) told->push_back(focus);
    // The call is logged before the refusal, and only gaining the focus can be refused, never
    // losing it.
    return focus && refuses ? kStatus_Refused : PushButton::SetItemFocus(focus);
  }

  std::function<bool()> fails = [] { return false; };
  bool refuses = false;
  std::vector<bool>* told = nullptr;
};

class Focus : public CoreTest {
 protected:
  Item* Current() { return window_->GetFocusChain(false).GetCurrentItem(); }

  // Returns the current item after each step. A step held back by failed validation also reports
  // kStatus_Done, so the stops matter more than the status.
  Items Walk(bool forward, int steps) {
    Items stops;
    while (steps-- > 0) {
      EXPECT_EQ(window_->GotoNextFocusItem(forward), kStatus_Done);
      stops.push_back(Current());
    }
    return stops;
  }

  // Copies the chain, so the result stays usable when a later edit invalidates the chain's
  // iterators.
  static Items ChainOf(Window& window) {
    const FocusChain& chain = window.GetFocusChain(true);
    return {chain.begin(), chain.end()};
  }

  UnixWindow& Platform() { return static_cast<UnixWindow&>(*window_->GetImplementor()); }
};

// The chain starts with the main pane and finishes each branch before the next, giving a, a1, b,
// b1. The hierarchy leaves out its root and goes level by level, giving a, b, a1, b1. The child of
// b is added first to show that the tree decides and not the order of creation.
TEST_F(Focus, ChainIsPreOrderAndHierarchyIsBreadthFirst) {
  Pane* a = AddPane(pane_);
  Pane* b = AddPane(pane_);
  Item* b1 = Add(b);
  Item* a1 = Add(a);
  EXPECT_EQ(ChainOf(*window_), (Items{pane_, a, a1, b, b1}));
  const ItemHierarchy all(pane_);
  EXPECT_EQ(Items(all.begin(), all.end()), (Items{a, b, a1, b1}));
  EXPECT_TRUE(ItemHierarchy(a1).begin() == ItemHierarchy(a1).end());
  a->Destroy();
  EXPECT_EQ(ChainOf(*window_), (Items{pane_, b, b1}));
}

TEST_F(Focus, TraversalWrapsAndStopsOnceAtARadioGroup) {
  const auto group = MakeOwned<RadioButtonGroup>();
  Item* first = Add(pane_);
  for (int i = 0; i < 3; ++i) group->AddToGroup(Add<RadioButton>(pane_));
  Pane* hidden = AddPane(pane_);
  Add(hidden);
  hidden->SetVisibility(false);
  Add<FussyButton>(pane_)->refuses = true;
  Item* last = Add(pane_);
  const auto& radios = group->GetMembers();

  EXPECT_EQ(Walk(true, 4), (Items{first, radios[0], last, first}));
  // The selection counts from one, so 2 is radios[1], and the group's single stop moves there.
  group->SetSelected(2);
  EXPECT_EQ(Walk(true, 3), (Items{radios[1], last, first}));
  EXPECT_EQ(Walk(false, 3), (Items{last, radios[1], first}));

  // Disabling the selected radio button alone does not take it out of the traversal; disabling the
  // group does.
  radios[1]->Enable(false);
  EXPECT_TRUE(radios[1]->EffectiveCanFocus());
  group->EnableItem(false);
  EXPECT_EQ(Walk(true, 1), Items{last});
  Platform().GotoNextTabItem(true);  // Without a tab group it moves the focus.
  EXPECT_EQ(Current(), first);
}

// The search has to notice that it has gone all the way round, or it would go on for ever.
TEST_F(Focus, ATraversalWithNobodyToTakeTheFocusEndsInEitherDirection) {
  Add(pane_)->Enable(false);
  Add<FussyButton>(pane_)->refuses = true;
  EXPECT_EQ(window_->GotoNextFocusItem(true), kStatus_Refused);
  EXPECT_EQ(window_->GotoNextFocusItem(false), kStatus_Refused);
}

TEST_F(Focus, TabTraversalWrapsAndSkipsUnselectedPages) {
  auto* tabs = new TabGroup(pane_, {0, 0, 300, 300});
  Items buttons;
  for (int i = 0; i < 3; ++i) {
    auto* tab = new Tab(tabs);
    tab->SetVisibility(true);
    buttons.push_back(Add(tab));
  }
  // Going back from the first tab wraps to the third. The group itself is a stop as well, followed
  // by the button on the selected page.
  Platform().GotoNextTabItem(false);
  EXPECT_EQ(Walk(true, 3), (Items{tabs, buttons[2], tabs}));
  Platform().GotoNextTabItem(true);
  EXPECT_EQ(Walk(true, 1), Items{buttons[0]});
}

TEST_F(Focus, TabStepFindsNoVisibleTabWhileTheGroupGoes) {
  auto* tabs = new TabGroup(pane_, {0, 0, 300, 300});
  auto* never_shown = new Tab(tabs);
  auto* selected = new Tab(tabs);
  selected->SetVisibility(true);
  // While a group goes it no longer mends its selection, so a hidden tab can stay selected.
  bool stepped = false;
  // Runs while the group is being destroyed, when a search for the next visible tab could find
  // none and must still end. A failed ASSERT leaves only this lambda, so the flag tells the test
  // whether the step was reached.
  never_shown->SetEventHandler(kEvent_Destroy, [&](EventInfo&) {
    selected->SetVisibility(false);
    ASSERT_EQ(tabs->VisibleCount(), 0);
    ASSERT_EQ(tabs->GetSelectedTab(), selected);
    Platform().GotoNextTabItem(true);
    stepped = true;
  });
  tabs->Destroy();
  EXPECT_TRUE(stepped);
}

TEST_F(Focus, FailedValidationKeepsEverythingAsItIs) {
  Pane* inner = AddPane(pane_);
  auto* fussy = Add<FussyButton>(inner);
  Item* other = Add(pane_);
  EXPECT_EQ(window_->SetCurrentFocus(fussy), kStatus_Done);
  fussy->fails = [] { return true; };

  // The traversal reports success although the focus stays, whereas the direct requests below
  // return kStatus_ValidationFailed.
  EXPECT_EQ(Walk(true, 1), Items{fussy});
  EXPECT_EQ(window_->SetCurrentFocus(other), kStatus_ValidationFailed);
  EXPECT_EQ(window_->SetVisibility(false), kStatus_ValidationFailed);
  EXPECT_EQ(inner->SetVisibility(false), kStatus_ValidationFailed);
  // Hiding or disabling a pane would take the focus from the item inside, so that item is
  // validated first. An item without the focus can be disabled freely.
  EXPECT_EQ(inner->Enable(false), kStatus_ValidationFailed);
  EXPECT_TRUE(fussy->EffectiveCanFocus());
  EXPECT_EQ(other->Enable(false), kStatus_Done);
}

TEST_F(Focus, TheItemLeftLosesTheFocusAndGetsItBackWhenNobodyElseTakesIt) {
  auto* held = Add<FussyButton>(pane_);
  Add<FussyButton>(pane_)->refuses = true;
  std::vector<bool> told;
  held->told = &told;
  // Runs one change with an empty log, checks that the focus ends where it was, and returns what
  // the held button was told meanwhile.
  const auto after = [&](const std::function<Status()>& change, Status status) {
    told.clear();
    EXPECT_EQ(change(), status);
    EXPECT_EQ(Current(), held);
    return told;
  };
  const auto traverse = [&] { return window_->GotoNextFocusItem(true); };
  ASSERT_EQ(window_->SetCurrentFocus(held), kStatus_Done);

  // The other item refuses: the focus goes back to the item that had it.
  EXPECT_EQ(after(traverse, kStatus_Refused), (std::vector<bool>{false, true}));
  held->fails = [] { return true; };
  // When validation fails, the button is never told that it loses the focus, only that it has it.
  EXPECT_EQ(after(traverse, kStatus_Done), std::vector<bool>{true});
  // Validation has to pass again, or the window would refuse to hide.
  held->fails = [] { return false; };
  told.clear();
  EXPECT_EQ(window_->SetVisibility(false), kStatus_Done);
  EXPECT_EQ(told, std::vector<bool>{false});
}

TEST_F(Focus, ValidationMayDestroyTheWindow) {
  const std::function<void(Window&, Item&)> changes[] = {
      [](Window& window, Item&) { window.GotoNextFocusItem(true); },
      [](Window& window, Item&) { window.SetVisibility(false); },
      [](Window& window, Item& item) { window.SetCurrentFocus(&item); },
      [](Window&, Item& item) { item.SetVisibility(false); }};
  for (const auto& change : changes) {
    // Ownership is given up because the validation below destroys the window itself; an owner
    // would destroy it a second time.
    Window* window = NewWindow().release();
    const Weak<Window> watched(window);
    auto* fussy = Add<FussyButton>(window->MainPane());
    window->SetCurrentFocus(fussy);
    // This function lives in the button that goes with the window, so after Destroy it returns a
    // constant and reads no captures.
    fussy->fails = [window] {
      window->Destroy();
      return false;
    };
    // Each change has to notice that the window died during validation and touch neither it nor
    // the item again.
    change(*window, *fussy);
    EXPECT_FALSE(watched);
  }
}

TEST_F(Focus, MovedItemsFollowTheirNewParentInAManualChain) {
  Pane* moving = AddPane(pane_);
  Item* child = Add(moving);
  Item* staying = Add(pane_);
  window_->SetCurrentFocus(child);
  const auto target = NewWindow();
  Pane* parent = AddPane(target->MainPane());
  Item* after = Add(target->MainPane());
  // Comes after the items are added, because a manual chain would not take them in.
  target->SetUseAutomaticFocusChain(false);

  moving->ChangeParent(parent);
  // The moved pane and its child go in right behind their new parent, ahead of the item that
  // followed it. The old window loses both, and with them its current item.
  EXPECT_EQ(ChainOf(*target), (Items{target->MainPane(), parent, moving, child, after}));
  EXPECT_EQ(ChainOf(*window_), (Items{pane_, staying}));
  EXPECT_EQ(Current(), nullptr);
}

// Moving items into another window must not count as an edit by hand, which would turn the
// target's chain manual.
TEST_F(Focus, AMoveBetweenAutomaticChainsLeavesBothAutomatic) {
  Pane* moving = AddPane(pane_);
  Item* child = Add(moving);
  const auto target = NewWindow();
  Pane* parent = AddPane(target->MainPane());
  Item* after = Add(target->MainPane());

  moving->ChangeParent(parent);
  EXPECT_TRUE(target->GetUseAutomaticFocusChain());
  // An automatic chain follows the tree, so an item added later takes its place in it.
  Item* added = Add(parent);
  EXPECT_EQ(ChainOf(*target), (Items{target->MainPane(), parent, moving, child, added, after}));
  EXPECT_EQ(ChainOf(*window_), (Items{pane_}));
}

// Rebuilding the chain for an added item keeps the place of the focus, and switching the chain
// back to automatic takes in what was added while it was manual.
TEST_F(Focus, ARebuiltChainKeepsTheFocusAndAnAutomaticOneFollowsTheTreeAgain) {
  Item* a = Add(pane_);
  Item* b = Add(pane_);
  window_->SetCurrentFocus(a);
  Item* c = Add(pane_);
  // The step leads from a to b, so adding c has not reset the current place.
  EXPECT_EQ(Walk(true, 1), Items{b});

  window_->SetUseAutomaticFocusChain(false);
  Item* d = Add(pane_);
  EXPECT_EQ(ChainOf(*window_), (Items{pane_, a, b, c}));
  window_->SetUseAutomaticFocusChain(true);
  EXPECT_EQ(ChainOf(*window_), (Items{pane_, a, b, c, d}));
}

TEST_F(Focus, EditingTheChainInvalidatesItsIterators) {
  Item* a = Add(pane_);
  Item* b = Add(pane_);
  Item* c = Add(pane_);
  window_->SetUseAutomaticFocusChain(false);
  FocusChain& chain = window_->GetFocusChain(false);
  chain.Clear();
  {
    // Freezes nest: the end of the inner one leaves the platform's order stale, and only the end
    // of the outer one brings it up to date.
    const StFreezeFocusChainUpdates outer(window_.get(), false);
    {
      const StFreezeFocusChainUpdates inner(window_.get(), false);
      chain.InsertItem(nullptr, b);
    }
    EXPECT_FALSE(chain.IsPlatformUpToDate());
  }
  EXPECT_TRUE(chain.IsPlatformUpToDate());
  // An item can only be inserted behind one that is in the chain, and a is not yet. After the next
  // two calls the order is a, c, b.
  EXPECT_THROW(chain.InsertItem(a, c), std::runtime_error);
  chain.PrependItem(a);
  chain.InsertItem(a, c);
  EXPECT_EQ(chain.GetNextItemRelativeTo(c), b);
  EXPECT_EQ(chain.GetNextItemRelativeTo(b), nullptr);

  // The iterator keeps its own place when the current item changes. Going back from c would give
  // a, but it wraps round to b.
  CyclicFocusChainIterator iterator = chain.GetCyclicIterator(false);
  chain.SetCurrentItem(c);
  EXPECT_EQ(*--iterator, b);
  // Appending an item that is already there leaves the order alone but still invalidates
  // iterators.
  chain.AppendItem(a);
  EXPECT_THROW(*iterator, std::runtime_error);
  EXPECT_EQ(ChainOf(*window_), (Items{a, c, b}));

  chain.SetCurrentItem(pane_);
  EXPECT_EQ(chain.GetCurrentItem(), c) << "an item outside the chain does not become current";
  // A fresh iterator is needed, since the old one already throws, to show that removal invalidates
  // too.
  iterator = chain.GetCyclicIterator(false);
  chain.RemoveItem(b);
  EXPECT_THROW(*iterator, std::runtime_error);
}

}  // namespace
}  // namespace ZEL
