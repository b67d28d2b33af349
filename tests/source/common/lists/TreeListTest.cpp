/*
 * Builds small trees from text and follows them through counting, moving, destroying, scrolling,
 * selecting, drawing and renaming. Calls go in as a client's calls or as mouse and key input, and
 * the result is read from the model, the scroll bar, the painted lines and the notes that entries
 * leave when they are notified or destroyed. Procedures handed to a list have no captures, so they
 * reach the running test through self_. Many tables are cumulative: each step changes the tree
 * that the one before has left, so their order matters.
 */
#include <map>

#include "kiv/KIVHierarchyListSuite.h"
#include "kiv/KIVListEntrySuite.h"
#include "source/common/lists/KIVHierarchyListBox.h"
#include "source/common/runtime/KIV.h"
#include "tests/source/common/lists/TreeListTest.h"

namespace {

TEST_F(TreeListTest, TheTreeIsCountedInFourWays) {
  Build("A ( a B ( b c ) ) C ( d ) D ( ) e");
  // Collapsing B sets the counts apart: leaves are counted in collapsed levels too, expanded
  // entries are not. D has a level, though an empty one, and so is no leaf.
  entries_->ExpandHierarchy(E("B"), false);
  for (const char* name : {"B", "c", "d"}) entries_->Select(E(name), true);
  EXPECT_EQ(Walk(lists_->IndexLeafEntry), "a b c d e");
  EXPECT_EQ(Walk(lists_->IndexExpandedEntry), "A a B C d D e");
  EXPECT_EQ(Selected(), "B c d");
  // c is left out because B above it is selected, while d stays because C is not.
  EXPECT_EQ(Walk(lists_->IndexUnNestedSelectedEntriesInHierarchy), "B d");
  // The leaves a, b and c come before C, so its index is 3, the same as that of its first leaf d.
  EXPECT_EQ(lists_->GetLeafIndex(root_, E("C")), 3);
  EXPECT_EQ(lists_->GetExpandedIndex(root_, E("d")), 4);
  EXPECT_EQ(lists_->GetExpandedIndex(root_, E("b")), -1);
  // An entry outside the level asked has the index -1, as has one in a collapsed level when
  // expanded entries are counted.
  EXPECT_EQ(lists_->GetLeafIndex(Below("C"), E("a")), -1);
  // a is not selected, so the answer does not need every child to be.
  EXPECT_TRUE(entries_->AreChildrenSelected(E("A")));

  entries_->SetID(E("c"), 9);
  // An ID is found in a collapsed level, whereas a search by text passes over it. A leading blank
  // in the text sought does not matter.
  EXPECT_EQ(lists_->GetEntry(root_, 9), E("c"));
  EXPECT_EQ(lists_->FindEntry(root_, " d"), E("d"));
  EXPECT_EQ(lists_->FindEntry(root_, "c"), nullptr) << "it is collapsed";
  entries_->HideEntryName(E("A"), true);
  // b lies below A and B, which makes 2. A has no row, so to the eye it is 1.
  EXPECT_EQ(entries_->GetHierarchyDepth(E("b")), 2);
  EXPECT_EQ(entries_->GetVisualHierarchyDepth(E("b")), 1);
}

TEST_F(TreeListTest, LevelsInheritTheirSettingsAndTileOnlyWithoutChildren) {
  Build("A ( a ) b");
  // The root has a level below it and keeps 1 of the flags 9. The level of a has none, keeps them
  // all and refuses a child list.
  lists_->SetFlagsRecursive(root_, 9);
  EXPECT_EQ(lists_->GetFlags(root_), 1);
  EXPECT_EQ(entries_->CreateChildList(E("a")), nullptr);

  lists_->SetEntryWidth(root_, 30);
  lists_->SetLocalLeftMargin(root_, 3);
  items_->SetItemStyle(box_, kKIVListStyle_Tile);
  Build("C ( x y z )");
  // The root has child levels, so b keeps a row to itself at 40, though its width is the entry
  // width of 30. In C's level 80 / 30 gives two tiles a row: x and y at 80, z at 100.
  EXPECT_EQ(Model("b").BoundsRect(), (NRect{0, 40, 30, 60}));
  EXPECT_EQ(Model("y").BoundsRect(), (NRect{30, 80, 60, 100}));
  EXPECT_EQ(Model("z").BoundsRect(), (NRect{0, 100, 30, 120}));
  KIVRect arrow;
  entries_->GetExpandArrowLocalRect(E("x"), &arrow);
  // The new level has taken over the margin: 3 plus one level's indentation of 20 gives 23, and
  // the arrow is 20 wide.
  EXPECT_EQ(arrow, (NRect{23, 0, 43, 20}));
  KIVPoint point = {1, 1};
  entries_->LocalToScreenPoint(E("y"), &point);
  // y starts at 30,80, so its local point 1,1 comes back as 31,81 in the root's coordinates.
  lists_->ScreenToLocalPoint(root_, &point);
  EXPECT_EQ(point, (NPoint{31, 81}));

  // Sizes of nothing, and of far too much.
  for (const int32_t size : {0, -1, INT32_MAX}) {
    lists_->SetEntryWidthRecursive(root_, size);
    lists_->SetEntryHeightRecursive(root_, size);
    SizeView(0, 0);
    Build("D ( v w )");
    entries_->MakeInBounds(E("w"));
    // A row holds at least one tile, even with an entry width of 0, a negative one, or a view
    // without any width.
    EXPECT_EQ(Model("w").GetList()->EntriesPerRow(), 1);
  }
}

TEST_F(TreeListTest, EntriesAreUnlinkedMovedSwappedAndDestroyed) {
  Build("A ( a b ) B ( c ) d");
  lists_->SetDestroyProcRecursive(root_,
                                  [](auto entry) { self_->notes_.push_back(self_->Name(entry)); });
  ASSERT_EQ(lists_->UnlinkEntry(root_, 0), E("A"));
  EXPECT_EQ(entries_->GetList(E("A")), nullptr);
  // An unlinked entry keeps its children, and they can still be selected while no level holds
  // their parent.
  entries_->Select(E("a"), true);
  EXPECT_EQ(lists_->InsertGivenEntry(Below("A"), E("A"), 0), nullptr) << "not into itself";
  EXPECT_EQ(lists_->InsertGivenEntry(Below("B"), E("A"), 0), E("A"));
  // b comes out of A's level, which by now lies below B; the caller need not unlink it first.
  EXPECT_EQ(lists_->InsertGivenEntry(root_, E("b"), 0), E("b")) << "it leaves its old level";
  // The root level holds b, B and d, so index 3 lies past its end and stands for the last entry. b
  // and d change places.
  lists_->SwapEntries(root_, 0, 3);
  EXPECT_EQ(Walk(lists_->IndexExpandedEntry), "d B A a c b");
  EXPECT_EQ(Model().GetAdapter()->InsertEntry(nullptr, 0), nullptr);

  // d has left its level and so its destroy procedure, and is missing from the notes.
  entries_->Destroy(lists_->UnlinkEntry(root_, 0));
  // A has a level already. Making a new one destroys the old, and a with it, which is the first
  // note.
  entries_->CreateChildList(E("A"));
  lists_->RemoveEntry(root_, 0);
  // Removing B reports B itself, then A and c from its level: an entry is heard before those below
  // it.
  EXPECT_EQ(TakeNotes(), "a B A c");
  EXPECT_EQ(Walk(lists_->IndexExpandedEntry), "b");
  EXPECT_EQ(Name(E("d")), "");
  // b is still in the tree and will go without a note.
  lists_->SetDestroyProc(root_, nullptr);
}

// A level with child levels measures its rows one by one and tiles none: it knows whether it has
// any, however its rows gain, lose, move or destroy theirs.
TEST_F(TreeListTest, ALevelKnowsWhetherItsRowsOwnLevels) {
  // Each destroyed entry deletes its own level, which a level that removes it no longer counts.
  lists_->SetDestroyProc(root_,
                         [](KIVListEntryRef entry) { self_->entries_->DeleteChildList(entry); });
  Build("A ( a ) b c d ( e )");
  // Looks the index up by name each time, as earlier steps have moved the rows.
  const auto remove = [&](const char* name) {
    lists_->RemoveEntry(root_, entries_->GetIndex(E(name)));
  };
  // The steps build on each other. Deleting c's level, for instance, destroys b, which was moved
  // into it, and so the root owns no level until the next one is made.
  const std::vector<std::tuple<const char*, std::function<void()>, bool>> steps = {
      {"one of two levels deleted", [&] { entries_->DeleteChildList(E("A")); }, true},
      {"the other deleted", [&] { entries_->DeleteChildList(E("d")); }, false},
      {"a level made", [&] { entries_->CreateChildList(E("b")); }, true},
      {"its owner unlinked", [&] { lists_->UnlinkEntry(root_, entries_->GetIndex(E("b"))); },
       false},
      {"and put back", [&] { lists_->InsertGivenEntry(root_, E("b"), 0); }, true},
      {"a second level made", [&] { entries_->CreateChildList(E("c")); }, true},
      {"the first owner moved below it", [&] { lists_->InsertGivenEntry(Below("c"), E("b"), 0); },
       true},
      {"the level holding it deleted", [&] { entries_->DeleteChildList(E("c")); }, false},
      {"an owner destroyed",
       [&] {
         entries_->CreateChildList(E("A"));
         entries_->Destroy(E("A"));
       },
       false},
      {"two levels made",
       [&] {
         entries_->CreateChildList(E("c"));
         entries_->CreateChildList(E("d"));
       },
       true},
      {"one owner removed", [&] { remove("d"); }, true},
      {"the other removed", [&] { remove("c"); }, false},
  };
  for (const auto& [change, make, owned] : steps) {
    make();
    EXPECT_EQ(Model().HasChildLists(), owned) << change;
  }
}

// Each entry is off its level by the time its destroy procedure runs, which may destroy another.
TEST_F(TreeListTest, EmptyingALevelDestroysItsEntriesFromTheFront) {
  // The handler adds nothing, so refilling the list just empties it.
  HandleListResources([](void*) {});
  lists_->SetDestroyProc(root_, [](KIVListEntryRef entry) {
    const std::string name = self_->Name(entry);
    self_->notes_.push_back(name + ":" +
                            std::to_string(self_->lists_->NumberOfEntries(self_->root_)));
    // Destroys an entry the level has still to come to, from within its own emptying.
    if (name == "a") self_->entries_->Destroy(self_->E("c"));
  });
  // While the dialog goes, a client can no longer destroy entries.
  const std::tuple<const char*, std::function<void()>, const char*> ways[] = {
      {"refilled", [&] { lists_->SetMenuID(root_, client_, kListResourceID, nullptr); },
       "a:3 c:3 b:1 d:0"},
      {"destroyed", [&] { Classic(box_).GetDialog()->Destroy(); }, "a:3 b:2 c:1 d:0"},
  };
  for (const auto& [way, empty, heard] : ways) {
    Build("a b c d");
    empty();
    EXPECT_EQ(TakeNotes(), heard) << way;
  }
}

TEST_F(TreeListTest, TheScrollBarSnapsToTheNextRow) {
  SizeView(80, 79);
  Build("0 1 2 3 4 5 6 7 8 9");
  // Ten rows are 200 high. A view of 79 lacks one unit of the last row and the range stays at 120;
  // a view of 70 lacks ten, and 130 goes up to 140.
  EXPECT_EQ(Scrollbar().GetMaxIntValue(), 120);
  SizeView(80, 70);
  EXPECT_EQ(Scrollbar().GetMaxIntValue(), 140);
  for (const auto& [value, start] : {std::pair{45, 3}, {40, 2}, {140, 7}}) {
    ScrollTo(value);
    EXPECT_EQ(Model().GetStartIndex(), start);
    // A value between two rows goes up to the next one: 45 becomes 60, row 3. The list writes the
    // rounded value back to the bar.
    EXPECT_EQ(Scrollbar().GetIntValue(), start * 20);
  }
  EXPECT_EQ(Scrollbar().GetSmallIncrement(), 20);
  // 70 - 20 + 1 = 51. From 0 a page goes to 51 and snaps to 60, row 3, which is the row the view
  // had cut off.
  EXPECT_EQ(Scrollbar().GetLargeIncrement(), 51);

  lists_->StartMultipleItemInvalidate(root_);
  for (const char* name : {"0", "9", "8", "7"}) entries_->Destroy(E(name));
  // The start follows at once even in a batch: it was 7, and six rows, 1 to 6, are left, so it
  // ends on the last index, 5. The scroll bar keeps its range of 140 until the batch stops.
  EXPECT_EQ(Model().GetStartIndex(), 5);
  EXPECT_EQ(Scrollbar().GetMaxIntValue(), 140);
  lists_->StopMultipleItemInvalidate(root_);
  // Six rows are 120 high. Less 70 that leaves 50, rounded up to 60, and so the view goes back to
  // index 3, the entry 4.
  EXPECT_EQ(Scrollbar().GetIntValue(), 60);
  EXPECT_EQ(Top("4"), 0);
}

TEST_F(TreeListTest, TheFirstRowInViewIsBroughtIntoViewWithoutScrolling) {
  SizeView(80, 70);
  Build("0 1 2 3 4 5 6 7 8 9");
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"made visible", [&] { entries_->MakeInBounds(E("3")); }},
      {"key up", [&] { Key(kKIVKey_Up); }},
      {"typed", [&] { Type("3"); }},
  };
  for (const auto& [way, bring_in] : ways) {
    ScrollTo(60);
    ASSERT_EQ(Top("3"), 0);
    // Up has to start at 4 to arrive at 3, the first row in view. Coming in from below must not
    // move the view any further.
    ClickOn("4");
    Wait(500);
    bring_in();
    EXPECT_EQ(Model().GetStartIndex(), 3) << way;
    EXPECT_EQ(Scrollbar().GetIntValue(), 60) << way;
  }
}

// Like a platform's scroll bar, it reports every change of its value.
class ReportingScrollbar : public KIVEdgeItem {
 public:
  explicit ReportingScrollbar(const KIVItemRequest& request)
      : KIVEdgeItem(request, kKIVItemType_Scrollbar) {}
  // Sets the value before it reports, so that whoever hears the report reads the new one.
  void SetIntValue(int32_t value) override {
    KIVEdgeItem::SetIntValue(value);
    SendNotify(kKIVNotifier_IntermediateChanged);
  }
};

TEST_F(TreeListTest, AScrollBarReachesTheListOnlyOnceItsRangeIsSet) {
  SizeView(80, 70);
  Build("0 1 2 3 4 5 6 7 8 9");
  KIVDialog& dialog = *Inner().GetDialog();
  auto* const scrollbar = new ReportingScrollbar({dialog, 99, {0, 0, 16, 70}});
  dialog.GetItemList().Append(scrollbar);
  scrollbar->SetMaxIntValue(140);
  scrollbar->SetIntValue(45);
  // Logging starts after the range and value are set by hand, so the log holds just what
  // connecting the bar brings about.
  LogNotifications(scrollbar->GetAPIRef());
  const int32_t start = Model().GetStartIndex();

  // Connecting the bar makes it report, at a time when its value is not yet the list's. The list
  // must not scroll on that report.
  Model().SetScrollbar(*scrollbar);
  EXPECT_THAT(TakeLog(), testing::Contains("99: Intermediate Changed"));
  EXPECT_EQ(Model().GetStartIndex(), start) << "the value is followed from the next scroll on";
  // The same value now moves the list: 45 goes up to 60, row 3.
  scrollbar->SetIntValue(45);
  EXPECT_EQ(Model().GetStartIndex(), 3);
  EXPECT_EQ(scrollbar->GetIntValue(), 60);
}

TEST_F(TreeListTest, ABatchOfChangesIsRedrawnAtItsEnd) {
  Build("a b c d e f g");
  // Empties the record of redrawn areas as it reads it, so each call answers for the time since
  // the last one.
  const auto redrawn = [] { return !std::exchange(Windowless().invalidated, {}).empty(); };
  std::vector<KIVListEntryRef> unlinked;
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"insert", [&] { lists_->InsertEntry(root_, 0); }},
      {"remove", [&] { lists_->RemoveEntry(root_, 0); }},
      {"unlink", [&] { unlinked.push_back(lists_->UnlinkEntry(root_, 0)); }},
      {"swap", [&] { lists_->SwapEntries(root_, 0, 1); }},
  };
  // Each change runs twice, once alone and once in a batch. The seven entries become nine, then
  // seven, then five, so the swap still has two to work on.
  for (const auto& [change, run] : changes) {
    // Drops whatever building the tree or the change before has left in the record.
    redrawn();
    run();
    EXPECT_TRUE(redrawn()) << change;
    lists_->StartMultipleItemInvalidate(root_);
    run();
    EXPECT_FALSE(redrawn()) << change;
    lists_->StopMultipleItemInvalidate(root_);
    EXPECT_TRUE(redrawn()) << change;
  }
  // Unlinked entries are in no level, so the box does not destroy them.
  for (const KIVListEntryRef entry : unlinked) entries_->Destroy(entry);
}

TEST_F(TreeListTest, TheViewStartsAtAnyRowOfAnyLevel) {
  SizeView(80, 40);
  Build("A ( a b ) B ( x y ) H ( c d ) e f");
  entries_->ExpandHierarchy(E("B"), false);
  entries_->HideEntryName(E("H"), true);
  // B's children are collapsed and H has no row, which leaves eight rows: A, a, b, B, c, d, e and
  // f. 160 less the view of 40 is 120.
  EXPECT_EQ(Scrollbar().GetMaxIntValue(), 120);
  const std::pair<int32_t, const char*> cases[] = {{5, "a"},  {45, "B"},  {65, "c"}, {40, "b"},
                                                   {80, "c"}, {101, "e"}, {0, "A"}};
  // The rows lie 20 apart from A at 0 to f at 140, whatever their level: 45 goes up to 60, which
  // is B, and 101 to 120, which is e.
  for (const auto& [value, first] : cases) {
    ScrollTo(value);
    EXPECT_EQ(Top(first), 0) << value;
    // A is the first row of the tree, so the distance it has moved above the view is the scroll
    // value.
    EXPECT_EQ(Scrollbar().GetIntValue(), -Top("A")) << value;
    const KIVPoint point = {50, 10};
    EXPECT_EQ(Name(lists_->PickLeafEntry(root_, &point)), first);
  }

  // Sets the value without a report to the list, so that the call after it is what reads it.
  Scrollbar().SetIntValue(45);
  Model().UpdateStartIndexFromScrollbarRecursive();
  EXPECT_EQ(Top("b"), 0) << "this way rounds down";
  EXPECT_EQ(Scrollbar().GetIntValue(), 40);

  // Each entry starts from the view the last one left. From 40, d at 100 needs 80 and shows at 20;
  // f at 140 needs 120. Then b goes to the top, and B, the next row, is in view without a scroll.
  for (const auto& [name, top] :
       {std::pair{"d", 20}, {"f", 20}, {"b", 0}, {"B", 20}, {"A", 0}, {"A", 0}}) {
    entries_->MakeInBounds(E(name));
    EXPECT_EQ(Top(name), top) << name;
  }
  // The view now covers 0 to 40, and B lies at 60.
  EXPECT_FALSE(entries_->IsInBounds(E("B")));
}

TEST_F(TreeListTest, ClicksSelectAcrossLevels) {
  items_->SetItemStyle(box_, kKIVListStyle_MultiSelect);
  Build("A ( a b ) B ( c d ) e");
  // An extending click activates the entry clicked.
  const auto expect = [&](const char* name, KIVModifiers modifiers, const char* selected) {
    ClickOn(name, modifiers);
    EXPECT_EQ(Selected(), selected) << name;
    if (modifiers == kKIVModifier_Extend) {
      EXPECT_EQ(Name(lists_->GetActiveLeafEntry(root_)), name);
    }
  };
  expect("b", kKIVModifier_None, "b");
  expect("e", kKIVModifier_Extend, "b c d e");
  // The anchor is still b, so the range turns round and drops c, d and e. Parents such as A and B
  // are passed over in a range.
  expect("a", kKIVModifier_Extend, "a b");
  expect("d", kKIVModifier_Toggle, "a b d");
  // The root's own active entry is the one that leads to d; the leaf is found by following the
  // path down.
  EXPECT_EQ(lists_->GetActiveEntry(root_), E("B"));
  EXPECT_EQ(lists_->GetActiveLeafEntry(root_), E("d"));

  // Without flags a selection keeps to one level: toggling c leaves d selected and drops a and b,
  // and a range cannot run from d to a.
  lists_->SetFlags(root_, 0);
  expect("c", kKIVModifier_Toggle, "c d");
  expect("c", kKIVModifier_Toggle, "d");
  expect("c", kKIVModifier_Extend, "c d");
  expect("a", kKIVModifier_Extend, "a");
  // The entry clicked last goes with its level, and the next extended click selects its own entry
  // alone.
  entries_->DeleteChildList(E("A"));
  expect("e", kKIVModifier_Extend, "e");

  TakeNotes();
  // The tree now ends at 100, so this lands below the last row. It clears the selection, and e,
  // which loses it, hears of the change.
  Click({70, 190}, kKIVModifier_ButtonHeld);
  EXPECT_EQ(Selected(), "");
  EXPECT_EQ(TakeNotes(), "e:User");
}

TEST_F(TreeListTest, TheArrowCollapsesAndKeepsTheSelection) {
  Build("A ( B ( b ) H ( c ) ) d");
  entries_->HideEntryName(E("H"), true);
  ClickOn("b");
  ClickOn("A", kKIVModifier_Recursive, 10);
  EXPECT_EQ(Walk(lists_->IndexExpandedEntry), "A d");
  // The recursive click collapsed B as well, and this plain one opens A alone, so b stays out of
  // sight. c shows because H has no name row and so cannot collapse.
  ClickOn("A", kKIVModifier_None, 10);
  EXPECT_EQ(Walk(lists_->IndexExpandedEntry), "A B H c d");
  EXPECT_EQ(Selected(), "b");
  // Collapsing and expanding tell the client nothing; the one note is from the click on b.
  EXPECT_EQ(TakeNotes(), "b:Intermediate");
}

TEST_F(TreeListTest, KeysWalkTheLinesThatShow) {
  Build("H ( a ) B ( b C ( x ) ) N ( y ) D ( d )");
  entries_->HideEntryName(E("H"), true);
  entries_->ExpandHierarchy(E("C"), false);
  entries_->EnableChildSelection(E("N"), false);
  const auto press = [&](uint16_t key, int32_t times) {
    // Presses the key up to the given number of times and lists what is selected after each press.
    // An empty answer ends the list.
    return Join([&](int32_t n) { return n < times && Key(key) ? Selected() : ""; });
  };
  EXPECT_EQ(press(kKIVKey_First, 1), "a");
  // H has no row and is passed over, x is in a collapsed level, and y may not be selected below N.
  // At the last line the key changes nothing, so d appears twice.
  EXPECT_EQ(press(kKIVKey_Down, 7), "B b C N D d d");
  EXPECT_EQ(press(kKIVKey_Up, 7), "D N C b B a a");
  EXPECT_EQ(press(kKIVKey_Last, 1), "d");

  // x is in a collapsed level and H has no row, so neither is selected by its letter; both
  // searches end on N.
  for (const auto& [typed, found] : {std::pair{"c", "C"}, {"x", "N"}, {"h", "N"}, {"y", "y"}}) {
    // The pause ends the word being typed. Without it the letters would be sought together as one
    // text.
    Wait(500);
    Type(typed);
    EXPECT_EQ(Selected(), found) << typed;
  }

  for (const auto& [name, entry] : named_) entries_->HideEntryName(entry, true);
  // With every name hidden there is no line to go to: forward answers the entry itself, and
  // backward ends at the first entry of the tree. Neither answer is null.
  EXPECT_EQ(Model("b").GetNextLineEntry(), &Model("b"));
  EXPECT_EQ(Model("b").GetPreviousLineEntry(), &Model("H"));
}

TEST_F(TreeListTest, RowsAreDrawnIndentedAndByTheirState) {
  // A picture of a known size stands in for the arrow, so that its 9x9 shows up in the painted
  // lines.
  WindowlessPictures()[7] = PNGFile::Solid(9, 9).Write();
  Runtime().GetCachedPicture(KIV::kPicture_Expanded).SetPictureID(7, nullptr);
  Build("A ( a s )");
  entries_->Select(E("a"), true);
  entries_->SetDividingLineColor(E("a"), kKIVColor_Red);
  entries_->SetFont(E("a"), kKIVFont_Monospace);
  entries_->MakeSeparator(E("s"), true);
  // A row is filled first and its text comes after that. The selected a has a second fill inside
  // its row and its dividing line along the top edge, while the separator s has its line across
  // the middle of its row, at 50.
  EXPECT_EQ(Paint(), (Lines{"fill 0,0 80,20", "icon 9x9 0,0 20,20", "text A", "fill 0,20 80,40",
                            "fill 1,22 78,39", "rect 0,20 80,21", "text a", "fill 0,40 80,60",
                            "text s", "rect 0,50 80,51"}));
  EXPECT_EQ(painted_[6].font, kKIVFont_Monospace);
  entries_->MakeSeparator(E("s"), false);
  // Making s a separator disabled it, and taking the separator away does not enable it again.
  EXPECT_FALSE(entries_->IsEnabled(E("s")));

  entries_->Destroy(E("s"));
  entries_->HideEntryName(E("A"), true);
  const KIVRect narrow = {2, 0, 50, 20};
  lists_->SetEntryTextRect(Below("A"), &narrow);
  lists_->SetFlags(Below("A"), kKIVHierarchyFlag_HighlightTextOnly);
  // The highlight covers the text rectangle alone, 42 to 50, instead of the row. Eight units are
  // too few for the name, so it is drawn as dots.
  EXPECT_EQ(Paint(), (Lines{"fill 0,0 80,20", "fill 42,1 50,19", "fill 61,0 80,20",
                            "rect 61,0 80,1", "text ..."}));
}

TEST_F(TreeListTest, AReleaseOnTheTextRenamesTheEntryInPlace) {
  items_->SetItemStyle(box_, kKIVListStyle_EditableText);
  Build("a b");
  Paint();
  KIVItem& edit_box = *Classic(box_).GetChildItem(3);
  EXPECT_NE(edit_box.GetID(), Inner().GetID());
  ClickOn("a");
  // A click below the rows before the edit box has opened.
  Click({70, 190});
  Wait(1);
  EXPECT_FALSE(edit_box.IsVisible()) << "the next action has called it off";

  ClickOn("b");
  Wait(1);
  ASSERT_TRUE(edit_box.IsVisible());
  EXPECT_EQ(edit_box.GetText(), "b");
  // The box covers the row of b, 20 to 40, set two units lower, and reaches the right edge of the
  // view.
  EXPECT_EQ(edit_box.BoundsRect(), (NRect{24, 22, 80, 42}));
  TakeNotes();
  edit_box.SetText(KIVUIString("new"));
  // A change while typing leaves the box open; it is losing the focus that ends the edit and
  // reports the new name, once.
  edit_box.SendNotify(kKIVNotifier_IntermediateChanged);
  EXPECT_TRUE(edit_box.IsVisible());
  edit_box.Activate(false);
  EXPECT_EQ(TakeNotes(), "new:Entry");
  EXPECT_FALSE(edit_box.IsVisible());

  ClickOn("a");
  Wait(1);
  // The entry goes while its name is being edited. The box must let go of it, so a later change
  // reports nothing and just closes the box.
  entries_->Destroy(E("a"));
  TakeNotes();
  edit_box.SendNotify(kKIVNotifier_UserChanged);
  EXPECT_EQ(TakeNotes(), "");
  EXPECT_FALSE(edit_box.IsVisible());
}

TEST_F(TreeListTest, AnEntryAndItsItemForgetEachOther) {
  Build("a b");
  const auto new_item = [&] {
    return Inner().GetDialog()->CreateItem(0, kKIVItemType_User, {0, 0, 9, 9}, nullptr, nullptr, 0);
  };
  entries_->SetText(E("b"), "");
  KIVItem* item = new_item();
  Model("b").SetEntryItem(item);
  // The item comes as 9 by 9 at 0,0. It moves into b's row, keeps its height and is widened to 50.
  EXPECT_EQ(item->BoundsRect(), (NRect{22, 27, 72, 36}));
  // Here the item goes first and the entry lets go of it; at the end the entry goes first, and the
  // item lives on without one.
  item->Destroy();
  EXPECT_EQ(Model("b").GetEntryItem(), nullptr);

  item = new_item();
  entries_->ExpandHierarchy(E("a"), false);
  Model("a").SetEntryItem(item);
  // An item given to a collapsed entry is hidden at once.
  EXPECT_FALSE(item->IsVisible());
  entries_->Destroy(E("a"));
  EXPECT_EQ(item->GetEntry(), nullptr);
}

TEST_F(TreeListTest, ALevelFilledFromAResourceStaysInTheTree) {
  Build("A ( old )");
  HandleListResources([&](void* level) {
    entries_->SetText(lists_->InsertEntry(static_cast<KIVHierarchyListRef>(level), 0), "new");
  });
  // The entries are replaced, but the level itself is not: its handle, its parent entry and its
  // box stay as they were.
  lists_->SetMenuID(Below("A"), client_, kListResourceID, nullptr);
  EXPECT_EQ(Walk(lists_->IndexExpandedEntry), "A new");
  EXPECT_EQ(lists_->GetParentEntry(Below("A")), E("A"));
  EXPECT_EQ(lists_->GetItem(Below("A")), box_);
}

TEST_F(TreeListTest, OnlyATruncatedTextGetsAPopupDisplayWhoseClickSelects) {
  Build("short much-too-long-for-it");
  Paint();
  HoverAndClickDisplay({40, 10});
  // 21 is in the second row but just below its upper edge at 20, and a click there selects
  // nothing, like one on the short text, which fits.
  HoverAndClickDisplay({40, 21});
  EXPECT_EQ(Selected(), "");
  HoverAndClickDisplay({40, 30});
  EXPECT_EQ(Selected(), "much-too-long-for-it");
  // One click on the display brings both reports, first the intermediate and then the user change.
  EXPECT_EQ(TakeNotes(), "much-too-long-for-it:Intermediate much-too-long-for-it:User");
}

TEST_F(TreeListTest, AClickOnTheDisplayTellsTheAnchorOnlyOfTheUserChange) {
  items_->SetItemStyle(box_, kKIVListStyle_MultiSelect);
  Build("anchor much-too-long-for-it");
  Paint();
  ClickOn("anchor");
  TakeNotes();
  HoverAndClickDisplay({40, 30}, kKIVModifier_Extend);
  EXPECT_EQ(Selected(), "anchor much-too-long-for-it");
  // The anchor was selected before and stays so, and hears just the end of the click. The entry
  // that is newly selected hears both reports.
  EXPECT_EQ(TakeNotes(), "anchor:User much-too-long-for-it:Intermediate much-too-long-for-it:User");
}

TEST_F(TreeListTest, AClientMayDestroyAnAncestorFromAnyProcedure) {
  // Static, so that the procedures below can call it without a capture. A is above every other
  // entry, so the entry and level being worked on go with it.
  static const auto destroy = [] { self_->entries_->Destroy(self_->E("A")); };
  const std::function<void()> cases[] = {
      [&] {
        lists_->SetNotifyProc(Below("B"), [](auto, auto) { destroy(); });
        ClickOn("b");
      },
      [&] {
        lists_->SetDrawProc(Below("A"), [](auto, auto) { destroy(); });
        Paint();
      },
      [&] {
        lists_->SetDestroyProc(Below("B"), [](auto) { destroy(); });
        // Making a new level for B destroys b and c, and their procedure destroys B's own parent
        // while that is going on.
        entries_->CreateChildList(E("B"));
      },
      [&] {
        lists_->SetTrackProc(Below("B"), [](auto entry, auto tracker) {
          destroy();
          // The entry has gone with A by now, and the default tracking is still asked to handle
          // it.
          return self_->entries_->DefaultTrack(entry, tracker);
        });
        ClickOn("b");
      }};
  for (const auto& run : cases) {
    Build("A ( B ( b c ) d )");
    run();
    // Also lets the next case build the same names in the same box.
    EXPECT_EQ(lists_->NumberOfEntries(root_), 0);
  }
}

TEST_F(TreeListTest, TheBoxWorksWithoutAScrollBarAndAnEditBox) {
  box_ = NewBoxWithoutPlatformParts(kKIVItemType_HierarchyListBox);
  // The box is a new one, so the root fetched for the old box does not belong to it.
  root_ = items_->GetHierarchyList(box_);
  EXPECT_EQ(items_->GetChildItem(box_, 3), nullptr);
  items_->SetItemStyle(box_, kKIVListStyle_EditableText);
  lists_->SetEntryHeight(root_, 20);
  const KIVRect text = {2, 0, 18, 20};
  lists_->SetEntryTextRect(root_, &text);
  Build("a b");
  // 10 lies within the text rectangle of 2 to 18, so this click would rename b if there were an
  // edit box. It has to select b and do no more.
  ClickOn("b", kKIVModifier_None, 10);
  Wait(1);
  EXPECT_EQ(Selected(), "b");
  EXPECT_FALSE(gEntryTextEditBox);
}

TEST_F(TreeListTest, SeveralItemsOfAnEntryAreGroupedWhereTheDialogCan) {
  Build("a");
  const auto give_item = [&] {
    KIVItem& item = Classic(Add(items_->GetDialog(box_), kKIVItemID_Unique));
    Model("a").SetEntryItem(&item);
    return &item;
  };
  KIVItem* const first = give_item();
  // The dialog cannot make the item that would hold a group, so the entry keeps its first item.
  Windowless().makes_platform_items = false;
  give_item();
  EXPECT_EQ(Model("a").GetEntryItem(), first);

  Windowless().makes_platform_items = true;
  // The list is filled before the loop starts, so all three items have been given when the groups
  // are compared. The entry's item is then the group and no longer the first item.
  for (KIVItem* item : {first, give_item(), give_item()}) {
    EXPECT_EQ(item->GetItemGroup(), Model("a").GetEntryItem());
  }
  EXPECT_EQ(Model("a").GetEntryItem()->GetEntry(), &Model("a"));
}

}  // namespace

// The tree's height is kept as it is filled; each change must reach the scroll bar, from however
// deep in the tree, and only while the levels between show it.
TEST_F(TreeListTest, TheScrollRangeFollowsEveryChangeOfTheTreesHeight) {
  Build("0 1 2 3 4 5 6 7 8 A ( a B ( b ) ) C ( c )");
  ASSERT_EQ(Scrollbar().GetMaxIntValue(), 100) << "15 rows of 20 in a view of 10";
  const auto insert_below = [&](const char* name) {
    lists_->InsertEntry(Below(name), kKIVEntryIndex_End);
  };
  // The steps add up. Expanding C brings back c and the entry put in meanwhile, 17 rows and 340
  // units, less 200. Hiding a's name costs nothing while a is a leaf; once it has a level its row
  // goes. At the end 13 rows of 30 make 390, and 190 goes up to the next whole row, 210.
  const std::vector<std::tuple<const char*, std::function<void()>, int32_t>> steps = {
      {"an entry two levels down", [&] { insert_below("B"); }, 120},
      {"a level collapsed", [&] { entries_->ExpandHierarchy(E("C"), false); }, 100},
      {"an entry in a collapsed level", [&] { insert_below("C"); }, 100},
      {"the level expanded again", [&] { entries_->ExpandHierarchy(E("C"), true); }, 140},
      {"a hidden name above a level", [&] { entries_->HideEntryName(E("B"), true); }, 120},
      {"a hidden name on a leaf", [&] { entries_->HideEntryName(E("a"), true); }, 120},
      {"a level for that leaf", [&] { entries_->CreateChildList(E("a")); }, 100},
      {"an entry in the new level", [&] { insert_below("a"); }, 120},
      {"an entry destroyed", [&] { entries_->Destroy(E("b")); }, 100},
      {"taller rows in a level", [&] { lists_->SetEntryHeight(Below("B"), 40); }, 120},
      {"a level deleted", [&] { entries_->DeleteChildList(E("C")); }, 80},
      {"taller rows on every level", [&] { lists_->SetEntryHeightRecursive(root_, 30); }, 210},
  };
  for (const auto& [change, make, range] : steps) {
    make();
    // Some changes leave the scroll bar to the next one; this fits it to the tree now.
    lists_->StopMultipleItemInvalidate(root_);
    EXPECT_EQ(Scrollbar().GetMaxIntValue(), range) << change;
  }
}
