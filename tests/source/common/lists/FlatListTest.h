/*
 * Sets up one flat list on top of the list box fixture, with helpers that insert entries and read
 * them back as words joined by blanks. The base constructor opens the box first, because list_ is
 * taken from it. After Reopen, list_ keeps naming the old list until the test sets it again.
 * Joined strings stop at the first entry without text.
 */
#pragma once

#include "kiv/KIVEntrySuite.h"
#include "kiv/KIVListSuite.h"
#include "source/common/lists/KIVListBox.h"
#include "tests/source/common/lists/ListBoxTest.h"

// A list whose view is 80 wide and shows three rows of 20.
class FlatListTest : public ListBoxTest {
 public:  // for the client procedures, which are no members
  explicit FlatListTest(bool row_popups = true) : ListBoxTest(kKIVItemType_ListBox, row_popups) {
    self_ = this;
    lists_->SetEntryHeight(list_, 20);
    lists_->SetNotifyProc(list_, [](KIVEntryRef entry, KIVNotifierRef notifier) {
      self_->Note(self_->Name(entry), notifier);
    });
    SizeView(80, 60);
  }

  void Fill(const std::string& names) {
    std::istringstream stream(names);
    for (std::string name; stream >> name;) {
      entries_->SetText(lists_->InsertEntry(list_, kKIVEntryIndex_End), name.c_str());
    }
  }
  KIVEntryRef At(int32_t index) { return lists_->IndexEntry(list_, index); }
  std::string Name(KIVEntryRef entry) { return TextOf(entries_, entry); }
  std::string All() {
    return Join([&](int32_t n) { return Name(At(n)); });
  }
  std::string Selected() {
    return Join([&](int32_t n) { return Name(lists_->IndexSelectedEntry(list_, n)); });
  }
  void Tile(int32_t width, int32_t rows) {
    items_->SetItemStyle(box_, kKIVListStyle_Tile | kKIVListStyle_MultiSelect);
    lists_->SetEntryWidth(list_, width);
    SizeView(80, rows * 20);
  }
  KIVList& Model() { return *Classic(box_).GetList(); }

  // The running test, set by the constructor for client procedures that cannot capture it.
  static inline FlatListTest* self_;
  const KIVListSuite4* lists_ = Suite<KIVListSuite4>(kKIVListSuite, kKIVListSuiteVersion);
  const KIVEntrySuite6* entries_ = Suite<KIVEntrySuite6>(kKIVEntrySuite, kKIVEntrySuiteVersion);
  KIVListRef list_ = items_->GetList(box_);
};
