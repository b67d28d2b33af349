// The Hierarchy List and List Entry suites over a hierarchy list box.

#include <gdk/gdkkeysyms.h>

#include <functional>

#include "kiv/KIVCustomResourceSuite.h"
#include "kiv/KIVIconSuite.h"
#include "kiv/KIVImageSuite.h"
#include "tests/source/common/adapters/toolkit/lists/ListFixture.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

constexpr int32_t kRedPicture = 100;
// No test adds a picture under this ID, so a node given it adds to neither pixel count.
constexpr int32_t kMissingPicture = 101;
constexpr int32_t kBluePicture = 102;

// The tree is A{A1, A2{X}}, B, C{}.
class TreeTest : public ListFixture {
 protected:
  // Default member initializers run before this body, so box_, top_ and node_ are ready here. C
  // gets a level with no nodes in it, which makes it differ from B, which has no level at all: B
  // counts as a leaf and C does not.
  TreeTest() {
    Grow(top_, {"A", "B", "C"});
    Grow(nodes_->CreateChildList(node_["A"]), {"A1", "A2"});
    Grow(nodes_->CreateChildList(node_["A2"]), {"X"});
    nodes_->CreateChildList(node_["C"]);
  }

  // Appends the texts to the level in order and files each node in node_ under its text. A text
  // used twice keeps the later node, so after forty times "deep" the map holds the last row.
  void Grow(KIVHierarchyListRef level, const Texts& texts) {
    for (const std::string& text : texts) {
      node_[text] = nodes_->Create(level);
      nodes_->SetText(node_[text], text.c_str());
    }
  }

  // Asks the suite again on each call, so once a level has been replaced this gives the new one.
  // Tests that need the old handle save it first. The map lookup adds a null node for an unknown
  // name, which is why this is not const.
  KIVHierarchyListRef Below(const std::string& name) { return nodes_->GetChildList(node_[name]); }

  // A has to come before A2, because expanding a node under a collapsed parent has no effect. C is
  // left out, having no rows to show.
  void ExpandAll() {
    for (const char* name : {"A", "A2"}) nodes_->ExpandHierarchy(node_[name], true);
  }

  // The nodes that one of the suite's numberings gives for the top level.
  Texts Numbered(int32_t (*count)(KIVHierarchyListRef),
                 KIVListEntryRef (*index)(KIVHierarchyListRef, int32_t)) const {
    // Walks the numbering from 0 to count - 1, then checks that the index on either side of that
    // range gives null. The tests that list nodes this way thus check the bounds as well.
    Texts names;
    for (int32_t n = 0; n < count(top_); ++n) names.push_back(Name(index(top_, n)));
    EXPECT_EQ(index(top_, -1), nullptr);
    EXPECT_EQ(index(top_, count(top_)), nullptr);
    return names;
  }
  Texts Leaves() const { return Numbered(levels_->NumberOfLeafEntries, levels_->IndexLeafEntry); }
  Texts Visible() const {
    return Numbered(levels_->NumberOfExpandedEntries, levels_->IndexExpandedEntry);
  }

  // Must stay declared above top_, whose initializer reads it. The picture option matters to the
  // picture test, which compares this box with one made without it.
  const KIVItemRef box_ =
      Add(dialog_, kID, kKIVItemType_HierarchyListBox, kBoxBounds, kKIVItemOption_EntryPictures);
  const KIVHierarchyListRef top_ = items_->GetHierarchyList(box_);
  std::map<std::string, KIVListEntryRef> node_;
};

TEST_F(TreeTest, LevelsAndNodesKnowEachOther) {
  // Index 1 puts the new node between A1 and A2, which moves A2 from 1 to 2.
  nodes_->SetTextW(levels_->InsertEntry(Below("A"), 1), Wide(u"new"));
  // A negative index appends: after A, B and C the new node gets index 3.
  EXPECT_EQ(nodes_->GetIndex(levels_->InsertEntry(top_, -5)), 3);
  EXPECT_THAT(RowsOf(box_), ElementsAre("A", ".A1", ".new", ".A2", "..X", "B", "C", " "));

  EXPECT_EQ(nodes_->GetIndex(node_["A2"]), 2);
  EXPECT_EQ(nodes_->GetList(node_["X"]), Below("A2"));
  EXPECT_EQ(nodes_->GetItem(node_["X"]), box_);
  EXPECT_EQ(levels_->GetParentEntry(Below("A2")), node_["A2"]);
  EXPECT_EQ(levels_->GetParentEntry(top_), nullptr);

  // User data belongs to the whole tree, so what is set through A's level is read back through the
  // top one.
  levels_->SetUserData(Below("A"), this);
  EXPECT_EQ(levels_->GetUserData(top_), this);
  EXPECT_EQ(nodes_->GetID(node_["B"]), 0);
  nodes_->SetID(node_["B"], 5);
  EXPECT_EQ(nodes_->GetID(node_["B"]), 5);
  // B has the ID 5 by now, yet this lookup still gives null.
  EXPECT_EQ(levels_->GetEntry(top_, 5), nullptr);
  nodes_->Enable(node_["B"], false);
  EXPECT_FALSE(nodes_->IsEnabled(node_["B"]));
  EXPECT_TRUE(nodes_->IsEnabled(node_["A"]));

  // The tree has one entry size, its rows': no width of their own, and a row's height.
  for (const KIVHierarchyListRef level : {top_, Below("A2")}) {
    EXPECT_EQ(levels_->GetEntryWidth(level), 0);
    EXPECT_EQ(levels_->GetNonLeafEntryWidth(level), 0);
    EXPECT_GT(levels_->GetEntryHeight(level), 0);
  }

  // A level keeps neither rectangle; the caller's is zeroed all the same.
  for (const auto get : {levels_->GetNonLeafEntryTextRect, levels_->GetLocalRect}) {
    // Starts with four different non-zero numbers, so that a zeroed rectangle can be told from an
    // untouched one.
    KIVRect rect = {1, 2, 3, 4};
    get(top_, &rect);
    EXPECT_THAT(rect, FieldsAre(0, 0, 0, 0));
  }
  // Nor does a node keep any, and its getters leave the caller's rectangle as it was.
  for (const auto get :
       {nodes_->GetLocalRect, nodes_->GetBoundsRect, nodes_->GetExpandArrowLocalRect}) {
    KIVRect rect = {1, 2, 3, 4};
    get(node_["A"], &rect);
    EXPECT_THAT(rect, FieldsAre(1, 2, 3, 4));
  }
}

TEST_F(TreeTest, LeavesAreTheNodesWithoutAChildLevel) {
  // Leaves are numbered depth first: A1, then X from under A2, then B. Expansion plays no part, as
  // the tree is still collapsed here.
  EXPECT_THAT(Leaves(), ElementsAre("A1", "X", "B"));
  EXPECT_EQ(levels_->GetLeafIndex(top_, node_["B"]), 2);
  // A node that is no leaf gets the number of leaves before it. A1 alone comes before A2, hence 1,
  // which is also X's own index.
  EXPECT_EQ(levels_->GetLeafIndex(top_, node_["A2"]), 1);
  // The count covers just the subtree of the level passed in, and B is outside A's.
  EXPECT_EQ(levels_->GetLeafIndex(Below("A"), node_["B"]), -1);
  // Removing A takes A1 and X along, so B is the one leaf left.
  levels_->RemoveEntry(top_, 0);
  EXPECT_THAT(Leaves(), ElementsAre("B"));
}

TEST_F(TreeTest, VisibleNodesFollowExpansionByProgramAndByKey) {
  // A2 sits under the collapsed A, and C's level is empty. Neither call is remembered: when A
  // opens below, A2 is still collapsed.
  for (const char* no_effect : {"A2", "C"}) nodes_->ExpandHierarchy(node_[no_effect], true);
  EXPECT_THAT(Visible(), ElementsAre("A", "B", "C"));
  EXPECT_FALSE(nodes_->IsHierarchyExpanded(node_["A"]));
  nodes_->ExpandHierarchy(node_["A"], true);
  EXPECT_THAT(Visible(), ElementsAre("A", "A1", "A2", "B", "C"));
  EXPECT_TRUE(nodes_->IsHierarchyExpanded(node_["A"]));
  // The visible rows before B are A, A1 and A2, so B is at 3. X gets -1 because A2 hides it.
  EXPECT_EQ(levels_->GetExpandedIndex(top_, node_["B"]), 3);
  EXPECT_EQ(levels_->GetExpandedIndex(top_, node_["X"]), -1);

  Open(dialog_);
  // Row paths count from 0 at each level, so "0:1" is A's second child, A2. The Right key then
  // expands it, and X follows A, A1 and A2 at index 3.
  ClickRow(box_, "0:1");
  PressKey(GDK_Right);
  EXPECT_EQ(levels_->GetExpandedIndex(top_, node_["X"]), 3);
}

TEST_F(TreeTest, FindEntrySearchesTheSubtreeParentsFirst) {
  EXPECT_EQ(levels_->FindEntry(top_, "X"), node_["X"]);
  // The search stays below the level it is given, so B, a top-level node, is not found from A's.
  EXPECT_EQ(levels_->FindEntryW(Below("A"), Wide(u"B")), nullptr);
  // Three nodes now share one text, so the result shows the search order: A2 comes before its
  // child X and before B. A null text finds them too.
  for (const char* name : {"B", "X", "A2"}) nodes_->SetText(node_[name], "");
  EXPECT_EQ(levels_->FindEntry(top_, nullptr), node_["A2"]);

  // The text is longer than what a search compares: X has 1100 bytes, and a key of the first 1023
  // still finds it.
  const std::string long_text(1100, '\xE9');
  nodes_->SetText(node_["X"], long_text.c_str());
  EXPECT_EQ(levels_->FindEntry(top_, long_text.substr(0, 1023).c_str()), node_["X"]);
}

TEST_F(TreeTest, SelectionsAreCountedByLevelInAllAndWithoutNesting) {
  nodes_->Select(node_["B"], true);
  nodes_->Select(node_["X"], true);
  EXPECT_EQ(levels_->GetActiveEntry(top_), node_["B"]) << "X is under a collapsed node";

  // B's selection outlives the change of style, as the counts below show.
  items_->SetItemStyle(box_, kKIVListStyle_MultiSelect);
  ExpandAll();
  // X is selected before A2, yet the lists below come out in tree order.
  for (const char* name : {"X", "A2"}) nodes_->Select(node_[name], true);
  // This numbering looks at the given level alone, so A2 and X are missing from it.
  EXPECT_THAT(Numbered(levels_->NumberOfSelectedEntries, levels_->IndexSelectedEntry),
              ElementsAre("B"));
  EXPECT_THAT(Numbered(levels_->NumberOfAllSelectedEntriesInHierarchy,
                       levels_->IndexAllSelectedEntriesInHierarchy),
              ElementsAre("A2", "X", "B"));
  // X is left out because its parent A2 is selected too. B has no selected parent and stays.
  EXPECT_THAT(Numbered(levels_->NumberOfUnNestedSelectedEntriesInHierarchy,
                       levels_->IndexUnNestedSelectedEntriesInHierarchy),
              ElementsAre("A2", "B"));

  // Called on the innermost level, this still clears the selection of the whole tree, B included.
  levels_->DeselectAll(Below("A2"));
  EXPECT_EQ(levels_->NumberOfAllSelectedEntriesInHierarchy(top_), 0);
  Texts active_leaves;
  // With multiple selection the picks add up, and the active leaf is reached from the top through
  // selected nodes. A2 alone gives "-", since A is not selected; adding A leads to A2, and adding
  // X leads on to X.
  for (const char* name : {"A2", "A", "X"}) {
    nodes_->Select(node_[name], true);
    active_leaves.push_back(Name(levels_->GetActiveLeafEntry(top_)));
  }
  EXPECT_THAT(active_leaves, ElementsAre("-", "A2", "X"));
}

TEST_F(TreeTest, TheNewestNotifyProcedureTakesTheWholeTreesEvents) {
  const ClientProc older([&](KIVListEntryRef node, KIVNotifierRef notifier) {
    log_.push_back(Name(node) + ": " + Describe(notifier));
  });
  const ClientProc newer([&](KIVListEntryRef node, KIVNotifierRef) { log_.push_back(Name(node)); });
  ExpandAll();
  Open(dialog_);
  // Set on the top level, the procedure also hears of X, two levels further down.
  levels_->SetNotifyProc(top_, older);
  ClickRow(box_, "0:1:0");
  EXPECT_THAT(TakeLog(), ElementsAre("X: User Changed 7"));

  // The level named here does not limit the procedure: a click on B, outside A's subtree, reaches
  // the newer one and no longer the older.
  levels_->SetNotifyProcRecursive(Below("A"), newer);
  // The getter gives null for this level even though the newer procedure is in force.
  EXPECT_EQ(levels_->GetNotifyProc(Below("A")), nullptr);
  ClickRow(box_, "1");
  EXPECT_THAT(TakeLog(), ElementsAre("B"));

  // Taking the newer procedure away brings the older one back, as the click on C shows.
  levels_->SetNotifyProcRecursive(Below("A"), nullptr);
  // Selecting and deselecting by program leaves nothing in the log; the click on C is all that is
  // heard.
  nodes_->Select(node_["A"], true);
  levels_->DeselectAll(top_);
  ClickRow(box_, "2");
  EXPECT_THAT(TakeLog(), ElementsAre("C: User Changed 7"));
}

TEST_F(TreeTest, ASubtreeEndsWithItsNodeEvenInsideANotifyProcedure) {
  // Saved now, because A2 is gone after the click and its level could not be asked for any more.
  const KIVHierarchyListRef level = Below("A2");
  ExpandAll();
  Open(dialog_);
  // Removes A, and with it X and this very level, while X's own notification is still being
  // delivered.
  levels_->SetNotifyProc(level, ClientProc([&](KIVListEntryRef node, KIVNotifierRef) {
                           if (node == node_["X"]) levels_->RemoveEntry(top_, 0);
                         }));
  ClickRow(box_, "0:1:0");

  // From here on the handles are stale. Calls that return something give null or -1, and the
  // others leave the tree alone.
  nodes_->SetText(node_["X"], "stale");
  EXPECT_EQ(levels_->InsertEntry(level, 0), nullptr);
  EXPECT_EQ(nodes_->CreateChildList(node_["A"]), nullptr);
  EXPECT_EQ(levels_->GetLeafIndex(top_, node_["X"]), -1);
  // A negative index removes nothing, although InsertEntry takes one to mean the end.
  levels_->RemoveEntry(top_, -1);
  EXPECT_THAT(RowsOf(box_), ElementsAre("B", "C"));

  // Destroying the box ends all its levels, the empty one too, and the handles kept here then
  // answer with null and 0.
  const KIVHierarchyListRef empty = Below("C");
  items_->Destroy(box_);
  EXPECT_EQ(levels_->GetParentEntry(empty), nullptr);
  EXPECT_EQ(levels_->NumberOfLeafEntries(top_), 0);
}

// One after another. A pick reaches the item's procedure, which hears selection changes, and the
// level's, which hears where the cursor went; a row already picked tells only the level's. Left on
// a leaf picks the parent without moving the cursor itself, so only the item's procedure hears it.
TEST_F(TreeTest, EachProcedureHearsAPickOnce) {
  // The steps share one tree, so their order matters: each starts from the rows and the pick that
  // the one before it left.
  struct Case {
    const char* action;
    std::function<void()> act;
    Texts heard;
  };
  ExpandAll();
  Open(dialog_);
  LogNotifications(box_);
  levels_->SetNotifyProc(top_, ClientProc([&](KIVListEntryRef node, KIVNotifierRef notifier) {
                           log_.push_back(Name(node) + ": " + Describe(notifier));
                         }));
  // Once A1 is removed, A2 is at "0:0" and X at "0:0:0". Left on X then picks A2, so removing B
  // touches no picked row and an empty log is expected.
  const Case cases[] = {
      {"click A1", [&] { ClickRow(box_, "0:0"); }, {"7: User Changed 7", "A1: User Changed 7"}},
      {"click A1 again", [&] { ClickRow(box_, "0:0"); }, {"A1: User Changed 7"}},
      {"remove A1, so that A2 takes its place",
       [&] { levels_->RemoveEntry(Below("A"), 0); },
       {"7: User Changed 7", "A2: User Changed 7"}},
      {"click X", [&] { ClickRow(box_, "0:0:0"); }, {"7: User Changed 7", "X: User Changed 7"}},
      {"Left on X", [&] { PressKey(GDK_Left); }, {"7: User Changed 7"}},
      {"remove B, which is not picked", [&] { levels_->RemoveEntry(top_, 1); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    c.act();
    // Lets pending events run, so that a late notification counts for the step that caused it.
    Settle();
    EXPECT_EQ(TakeLog(), c.heard);
  }
  EXPECT_TRUE(nodes_->IsSelected(node_["A2"]));
}

TEST_F(TreeTest, DeletingOrReplacingAChildLevelTakesItsRows) {
  ExpandAll();
  // Picks a row that is about to go with its level. Replacing the level is silent even so, whereas
  // RemoveEntry on a picked row notifies.
  nodes_->Select(node_["A1"], true);
  levels_->SetNotifyProc(
      top_, ClientProc([&](KIVListEntryRef node, KIVNotifierRef) { log_.push_back(Name(node)); }));
  const KIVHierarchyListRef earlier = Below("A");
  // A node has one child level at most, so creating another drops the earlier with A1, A2 and X,
  // and the old handle no longer leads to the box.
  Grow(nodes_->CreateChildList(node_["A"]), {"N"});
  EXPECT_THAT(RowsOf(box_), ElementsAre("A", ".N", "B", "C"));
  EXPECT_EQ(levels_->GetItem(earlier), nullptr);
  EXPECT_THAT(TakeLog(), IsEmpty());

  // B has no child level, and deleting it there changes nothing. A becomes a leaf by losing its
  // level.
  for (const char* name : {"A", "B"}) nodes_->DeleteChildList(node_[name]);
  EXPECT_THAT(RowsOf(box_), ElementsAre("A", "B", "C"));
  EXPECT_THAT(Leaves(), ElementsAre("A", "B"));
}

TEST_F(TreeTest, ANodeIsBroughtIntoViewInsideItsExpandedParents) {
  // node_["deep"] ends up as the last of forty rows, far enough down to be out of view when the
  // dialog opens.
  Grow(Below("C"), Texts(40, "deep"));
  nodes_->ExpandHierarchy(node_["C"], true);
  Open(dialog_);
  EXPECT_FALSE(nodes_->IsInBounds(node_["deep"]));
  nodes_->MakeInBounds(node_["deep"]);
  // Waits, as the scrolling need not be finished when MakeInBounds returns.
  EXPECT_TRUE(WaitUntil([&] { return nodes_->IsInBounds(node_["deep"]); }));
  EXPECT_FALSE(nodes_->IsInBounds(node_["A"]));
}

TEST_F(TreeTest, PicturesShowOnlyInATreeMadeForThem) {
  constexpr int kSide = 8;
  AddPicture(kRedPicture, PNGFile::Solid(kSide, kSide));
  const KIVItemRef plain = Add(dialog_, kID, kKIVItemType_HierarchyListBox, {260, 10, 450, 250});
  Grow(items_->GetHierarchyList(plain), {"P"});
  // P is in the plain box, so the red pictures expected in box_ are those of A, B and A1 here and
  // of A2 below: 4 * 8 * 8 = 256 pixels.
  for (const char* name : {"P", "P", "A", "B", "A1"}) {
    nodes_->SetPictureID(node_[name], kRedPicture, nullptr);
  }
  // A new picture joins the tree's pictures without pushing out those it has.
  AddPicture(kBluePicture, PNGFile::Solid(kSide, kSide, 0x0000FFFF));
  nodes_->SetPictureID(node_["X"], kBluePicture, nullptr);
  Suite<KIVListEntrySuite1>(kKIVListEntrySuite, 1)->SetPictureID_V1(node_["A2"], kRedPicture);
  nodes_->SetPictureID(node_["C"], kMissingPicture, nullptr);
  // A1, A2 and X must have rows on screen, or their pictures would be missing from the pixel
  // counts.
  ExpandAll();
  Open(dialog_);
  // A selected row is tinted.
  levels_->DeselectAll(top_);
  EXPECT_EQ(CountPixels(WidgetOf(box_), 0xFF0000), 4 * kSide * kSide);
  EXPECT_EQ(CountPixels(WidgetOf(box_), 0x0000FF), kSide * kSide);
  EXPECT_EQ(CountPixels(WidgetOf(plain), 0xFF0000), 0);
}

// The tree loads each picture once, knowing it by its ID and its name together.
TEST_F(TreeTest, APictureIsKnownByItsIDAndNameTogether) {
  const auto* images = Suite<KIVImageSuite>(kKIVImageSuite, kKIVImageSuiteVersion);
  Log asked;
  // Stands in for the plug-in that supplies the pictures: it logs the ID and name asked for, with
  // "-" for a null name, and hands back an 8 by 8 image.
  client_->entry = [&](const char*, const char*, void* data) -> WRErr {
    const auto& message = *static_cast<KIVCustomResourceMessage*>(data);
    asked.push_back(std::to_string(message.id) + " " + (message.name ? message.name : "-"));
    static_cast<const KIVIconResourceProcs*>(message.procs)
        ->setImageProc(static_cast<KIVIconRef>(message.target), images->Create(8, 8, 0));
    return kWRErr_None;
  };
  const KIVCustomResourceInfo format = {"Icons", 1, 0, nullptr, 0};
  ASSERT_EQ(Suite<KIVCustomResourceSuite>(kKIVCustomResourceSuite, 3)
                ->AddCustomResource(client_, kKIVResourceType_Icon, &format, nullptr),
            kWRErr_None);
  // C repeats A's name and is not asked for again. "re" is the beginning of "red" and still counts
  // as another picture, so names are compared whole.
  const std::pair<const char*, const char*> kPictures[] = {
      {"A", "red"}, {"B", "blue"}, {"C", "red"}, {"A1", nullptr}, {"A2", ""}, {"X", "re"}};
  for (const auto& [node, name] : kPictures) nodes_->SetPictureID(node_[node], 300, name);
  EXPECT_THAT(asked, ElementsAre("300 red", "300 blue", "300 -", "300 re"));
  // The lambda refers to locals of this test, so it must be gone before they are.
  client_->entry = nullptr;
}

TEST_F(TreeTest, TheFirstVersionsBuildAndWalkATree) {
  const auto* levels = Suite<KIVHierarchyListSuite1>(kKIVHierarchyListSuite, 1);
  const auto* nodes = Suite<KIVListEntrySuite1>(kKIVListEntrySuite, 1);
  // Takes C away. With A2's level deleted next, the leaves are A1, A2 and B, which puts B at 2.
  levels->RemoveEntry(top_, 2);
  nodes->DeleteChildList(node_["A2"]);
  levels->SetMenuID_V1(top_, 5);
  EXPECT_EQ(levels->NumberOfLeafEntries(top_), 3);
  EXPECT_EQ(levels->GetLeafIndex(top_, node_["B"]), 2);
  EXPECT_EQ(levels_->NumberOfExpandedEntries(top_), 2);
  nodes->ExpandHierarchy(node_["A"], true);
  EXPECT_EQ(levels_->NumberOfExpandedEntries(top_), 4);

  const ClientProc fire([&](KIVListEntryRef node, KIVTimerID) { log_.push_back(Name(node)); });
  // This timer is created first and would be logged first, but its node goes with A before any
  // events run. So B's is the one that fires.
  nodes->CreateTimer_V1(node_["A1"], 0, 0, fire, nullptr);
  nodes->CreateTimer_V1(node_["B"], 1, 0, fire, nullptr);
  levels->RemoveEntry(top_, 0);
  EXPECT_TRUE(WaitUntil([&] { return !log_.empty(); }));
  EXPECT_THAT(TakeLog(), ElementsAre("B"));
}

}  // namespace
