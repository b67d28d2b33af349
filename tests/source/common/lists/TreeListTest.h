/*
 * Gives tests of the hierarchy list box a tree that one line of text describes and that clicks and
 * notifications act on. Build fills the tree through the public suites and files its entries in
 * named_, from which E, Below, Top and ClickOn find them again by name. The notify procedure
 * reaches the fixture through the static self_, so the constructor sets that before Prepare
 * installs the procedure. Renew has to fetch root_ anew before Prepare, because Reopen replaces
 * the box it belongs to.
 */
#pragma once

#include <map>

#include "kiv/KIVHierarchyListSuite.h"
#include "kiv/KIVListEntrySuite.h"
#include "source/common/lists/KIVHierarchyListBox.h"
#include "tests/source/common/lists/ListBoxTest.h"

// A tree whose view is 80 wide and shows ten rows of 20.
class TreeListTest : public ListBoxTest {
 public:  // for the client procedures, which are no members
  TreeListTest() : ListBoxTest(kKIVItemType_HierarchyListBox) {
    self_ = this;
    Prepare();
  }
  // An empty tree in a box of its own, in a dialog of its own.
  void Renew() {
    Reopen(kKIVItemType_HierarchyListBox);
    root_ = items_->GetHierarchyList(box_);
    Prepare();
  }
  void Prepare() {
    // The text keeps 2 free at either side of the 80 wide view.
    const KIVRect text = {2, 0, 78, 20};
    lists_->SetEntryTextRect(root_, &text);
    lists_->SetEntryWidth(root_, 0);
    lists_->SetEntryHeight(root_, 20);
    lists_->SetNotifyProc(root_, [](KIVListEntryRef entry, KIVNotifierRef notifier) {
      self_->Note(self_->Name(entry), notifier);
    });
    SizeView(80, 200);
  }

  // The entries in display order, with a child level in spaced brackets: "A ( a b ) B".
  void Build(const std::string& outline) {
    // A stack of the open lists, innermost last. In "A ( a b ) B" the opening bracket pushes a
    // child list of A, which takes a and b; the closing one pops it, so B lands in root_ again.
    std::vector<KIVHierarchyListRef> levels = {root_};
    KIVListEntryRef last = nullptr;
    std::istringstream stream(outline);
    for (std::string word; stream >> word;) {
      if (word == "(") {
        levels.push_back(entries_->CreateChildList(last));
      } else if (word == ")") {
        levels.pop_back();
      } else {
        // A name used twice finds the later entry only.
        named_[word] = last = lists_->InsertEntry(levels.back(), kKIVEntryIndex_End);
        entries_->SetText(last, word.c_str());
      }
    }
  }
  KIVListEntryRef E(const std::string& name) { return named_.at(name); }
  KIVHierarchyListRef Below(const std::string& name) { return entries_->GetChildList(E(name)); }
  std::string Name(KIVListEntryRef entry) { return TextOf(entries_, entry); }
  std::string Walk(KIVListEntryRef (*index)(KIVHierarchyListRef, int32_t)) {
    return Join([&](int32_t n) { return Name(index(root_, n)); });
  }
  std::string Selected() { return Walk(lists_->IndexAllSelectedEntriesInHierarchy); }
  int32_t Top(const std::string& name) { return Model(name).BoundsRect().top; }
  void ClickOn(const std::string& name, KIVModifiers modifiers = 0, int32_t h = 70) {
    // Rows are 20 high, so 10 below the top is the middle: an entry whose top is 40 is clicked at
    // 50.
    Click({h, Top(name) + 10}, modifiers);
  }
  KIVHierarchyList& Model() { return *Classic(box_).GetHierarchyList(); }
  KIVListEntry& Model(const std::string& name) {
    return *Trellis::ReferenceFromAPIRef<KIVSpace::ListEntryRefTarget>(E(name)).GetKIVListEntry();
  }

  static inline TreeListTest* self_;
  const KIVHierarchyListSuite5* lists_ =
      Suite<KIVHierarchyListSuite5>(kKIVHierarchyListSuite, kKIVHierarchyListSuiteVersion);
  const KIVListEntrySuite4* entries_ =
      Suite<KIVListEntrySuite4>(kKIVListEntrySuite, kKIVListEntrySuiteVersion);
  KIVHierarchyListRef root_ = items_->GetHierarchyList(box_);
  std::map<std::string, KIVListEntryRef> named_;
};
