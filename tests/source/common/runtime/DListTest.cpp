/*
 * Checks the cursor-based pointer list and the binary search that comes with the sorting code. The
 * list tests work on one list of pointers into letters_, which Append fills and Names reads back
 * as text, so an order of items can be compared as a word. The cursor is state that Warp, Insert,
 * Remove and the walk share, so the order of calls within a test matters.
 */
#include "source/common/runtime/DList.h"

#include <gtest/gtest.h>

#include "source/common/runtime/Sorting.h"

namespace {

class DListTest : public testing::Test {
 protected:
  // Equal names give equal pointers, and only a to j have a letter to point to.
  char* Item(char name) { return &letters_[name - 'a']; }

  void Append(std::string_view names) {
    for (char name : names) list_.Append(Item(name));
  }

  std::string Names() const {
    std::string names;
    for (char* item : list_) names += *item;
    return names;
  }

  std::string letters_ = "abcdefghij";
  List<char*> list_;
};

TEST_F(DListTest, GrowsAndReusesTheSlotsThatPopHasFreed) {
  Append("abcde");
  // Pop takes a off the front and Push puts f into the slot it freed, so the capacity stays 5.
  list_.Pop();
  list_.Push(Item('f'));
  EXPECT_EQ(list_.Capacity(), 5);
  list_.Pop();
  Append("g");  // a slot is free, but not after the last item
  // The list is b c d e g and the cursor goes to c. Insert puts h behind it and moves the cursor
  // there, to index 2.
  list_.Warp(1);
  list_.Insert(Item('h'));
  EXPECT_EQ(Names(), "bchdeg");
  EXPECT_EQ(list_.Cursor(), 2);
  EXPECT_EQ(list_.Capacity(), 10);
  list_.GarbageCollect();
  EXPECT_EQ(list_.Capacity(), 6);

  // The elements are pointers themselves and the comparison gets their addresses, hence two
  // dereferences.
  list_.Sort([](const void* a, const void* b) {
    return **static_cast<char* const*>(a) - **static_cast<char* const*>(b);
  });
  EXPECT_EQ(Names(), "bcdegh");
}

TEST_F(DListTest, AWalkFollowsChangesUnderIt) {
  Append("abc");
  std::string visited;
  for (list_.Warp(0); list_.IsWalking(); list_.Step()) {
    visited += *list_.Current();
    // After the removal of a, the next Step must reach b and not skip to c.
    if (visited == "a") list_.Remove();
    if (visited == "ab") Append("d");
    EXPECT_EQ(list_.GetIndex(Item('j')), -1);
  }
  EXPECT_EQ(visited, "abcd");
  EXPECT_EQ(Names(), "bcd");
}

TEST_F(DListTest, TheCursorWrapsAndIsNeverFollowedOutside) {
  EXPECT_EQ(list_.Remove(), nullptr);
  list_.Insert(Item('a'));
  Append("bc");
  EXPECT_EQ(list_.Remove(Item('j')), nullptr);
  EXPECT_EQ(list_.Cursor(), 2);
  list_.CircleNext();
  EXPECT_EQ(list_.Cursor(), 0);
  list_.CirclePrevious();
  EXPECT_EQ(list_.Cursor(), 2);
  list_.Warp(7);
  EXPECT_EQ(list_.Remove(), nullptr);
  // With three items, Remove finds nothing after Warp(7), but takes the last item after this state
  // is restored.
  list_.RestoreState({0, 7});
  EXPECT_EQ(list_.Remove(), Item('c'));
  EXPECT_EQ(Names(), "ab");
}

TEST(SortingTest, SearchGivesTheLastElementNotAboveTheKey) {
  const int sorted[] = {1, 3, 5};
  const auto compare = [](const void* element, const void* key) {
    return *static_cast<const int*>(element) - *static_cast<const int*>(key);
  };
  // A result of 0 means that the key was found. Otherwise it is the comparison with a neighbour,
  // not always the one at the index: key 2 gives index 0 but 3 - 2 = 1, and key 9 gives 5 - 9 =
  // -4.
  const struct {
    int key, index, result;
  } cases[] = {{0, -1, 1}, {1, 0, 0}, {2, 0, 1}, {3, 1, 0}, {4, 1, -1}, {5, 2, 0}, {9, 2, -4}};
  for (const auto& each : cases) {
    int32_t result = 99;
    EXPECT_EQ(QuickSearch(sorted, 3, sizeof(int), compare, &each.key, &result), each.index);
    EXPECT_EQ(result, each.result) << each.key;
  }
}

}  // namespace
