/*
 * Opens an item made of child items in a fresh dialog, and gives tests short ways to reach its
 * parts and work its menu. Open comes first: the other helpers act on the item it opened last.
 */
#pragma once

#include "kiv/KIVEntrySuite.h"
#include "kiv/KIVListSuite.h"
#include "source/common/items/KIVPopupControl.h"
#include "source/common/items/KIVTextEditPopup.h"
#include "source/common/lists/KIVList.h"
#include "tests/support/windowless/ClassicTest.h"

// A dialog with one item, number 7, whose notifications are logged.
class CompoundItemTest : public ClassicTest {
 protected:
  KIVItemRef Open(const char* type, int32_t options = 0) {
    dialog_ = NewDialog();
    item_ = Add(dialog_, 7, type, {0, 0, 100, 20}, options);
    LogNotifications(item_);
    return item_;
  }

  // The children are fixed by index: 1 steps up, 2 steps down, 3 is the edit field and 4 the
  // popup.
  KIVItemRef Up() { return items_->GetChildItem(item_, 1); }
  KIVItemRef Down() { return items_->GetChildItem(item_, 2); }
  KIVItemRef Edit() { return items_->GetChildItem(item_, 3); }
  KIVItemRef Popup() { return items_->GetChildItem(item_, 4); }
  float Value() { return items_->GetFloatValue(item_); }
  template <class Kind>
  static Kind& As(KIVItemRef item) {
    return dynamic_cast<Kind&>(Classic(item));
  }

  void Offer(std::initializer_list<const char*> texts) {
    for (const char* text : texts) {
      // Index -1 appends, so the entries keep the order of the arguments.
      entries_->SetText(lists_->InsertEntry(items_->GetList(item_), -1), text);
    }
  }
  // What a platform's menu does when the user picks an entry.
  void Choose(int32_t index) {
    // The entry is made current before the menu is told of it, and the notice goes last, so
    // whoever hears it finds the new choice in place.
    KIVItem& menu = Classic(Popup());
    KIVEntry* const entry = menu.GetList()->IndexEntry(index);
    entry->MakeCurrent(true);
    menu.ActiveItemChanged(entry);
    menu.SendNotify(kKIVNotifier_UserChanged);
  }

  std::pair<int32_t, int32_t> Selection() {
    std::pair<int32_t, int32_t> range;
    items_->GetSelectionRange(Edit(), &range.first, &range.second);
    return range;
  }

  const KIVListSuite4* lists_ = Suite<KIVListSuite4>(kKIVListSuite, kKIVListSuiteVersion);
  const KIVEntrySuite6* entries_ = Suite<KIVEntrySuite6>(kKIVEntrySuite, kKIVEntrySuiteVersion);
  KIVDialogRef dialog_ = nullptr;
  KIVItemRef item_ = nullptr;
};
