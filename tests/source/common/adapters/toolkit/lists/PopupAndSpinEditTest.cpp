// The popup and spin edit items.

#include "tests/source/common/adapters/toolkit/lists/ListFixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class PopupTest : public ListFixture {
 protected:
  // Opens the list with its button and picks the entry below the selected one.
  void ChooseNext(KIVItemRef popup) {
    Click(FindWidget(WidgetOf(popup), GTK_TYPE_BUTTON));
    PressKey(GDK_Down);
    PressKey(GDK_Return);
  }
};

TEST_F(PopupTest, EachTypeHasItsOwnShareOfListsAndValues) {
  const struct {
    const char* type;
    bool list, tree, value;
  } kinds[] = {
      {kKIVItemType_PopupMenu, true, false, false},
      {kKIVItemType_PopupList, true, false, false},
      {kKIVItemType_ScrollingPopupList, true, false, false},
      {kKIVItemType_ListBox, true, false, false},
      {kKIVItemType_HierarchyListBox, false, true, false},
      {kKIVItemType_TextEditPopup, true, false, true},
      {kKIVItemType_TextEditScrollingPopup, true, false, true},
      {kKIVItemType_SpinEditScrollingPopup, true, false, true},
      {kKIVItemType_SpinEditPopup, false, false, false},
      {kKIVItemType_SpinEdit, false, false, true},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.type);
    const KIVItemRef item = Add(dialog_, kID, kind.type);
    EXPECT_EQ(items_->GetList(item) != nullptr, kind.list);
    EXPECT_EQ(items_->GetHierarchyList(item) != nullptr, kind.tree);
    items_->SetIntValue(item, 5);
    EXPECT_EQ(items_->GetIntValue(item), kind.value ? 5 : 0);
    EXPECT_EQ(TextOf(item), kind.value ? u"5" : u"");
  }
}

TEST_F(PopupTest, AChoiceNotifiesTheItemOnceAndNeverTheList) {
  Open(dialog_);
  for (const char* type :
       {kKIVItemType_PopupMenu, kKIVItemType_PopupList, kKIVItemType_ScrollingPopupList,
        kKIVItemType_TextEditPopup, kKIVItemType_TextEditScrollingPopup}) {
    SCOPED_TRACE(type);
    const KIVItemRef popup = Add(dialog_, kID, type);
    const KIVListRef list = Fill(popup, {"One", "Two", "Three"});
    LogNotifications(popup);
    lists_->SetNotifyProc(list, ClientProc([](KIVEntryRef, KIVNotifierRef) { ADD_FAILURE(); }));
    lists_->SelectByText(list, "Two");
    for (const char* miss : {"one", "Thr"}) lists_->SelectByText(list, miss);
    Settle();
    EXPECT_EQ(TextOf(popup), u"Two");
    EXPECT_THAT(TakeLog(), IsEmpty());

    ChooseNext(popup);
    EXPECT_EQ(Name(lists_->GetActiveEntry(list)), "Three");
    EXPECT_THAT(TakeLog(), ElementsAre("7: User Changed 7"));
  }
}

TEST_F(PopupTest, AnEntryInsertedAtANegativeIndexIsLastOnTheScreenToo) {
  const KIVItemRef popup = Add(dialog_, kID, kKIVItemType_PopupList);
  const KIVListRef list = Fill(popup, {"One", "Two", "Three"});
  const KIVEntryRef added = lists_->InsertEntry(list, -3);
  entries_->SetText(added, "Four");
  EXPECT_EQ(entries_->GetIndex(added), 3);
  lists_->RemoveEntry(list, 2);
  lists_->SelectByText(list, "Two");
  Open(dialog_);
  ChooseNext(popup);
  EXPECT_EQ(TextOf(popup), u"Four");
}

TEST_F(PopupTest, ListsAndTextEditPopupsDifferInDeselectingAndDisabling) {
  const struct {
    const char* type;
    const char* after_deselecting;
    bool can_disable;
  } kinds[] = {{kKIVItemType_PopupList, "a", true}, {kKIVItemType_TextEditPopup, "b", false}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.type);
    const KIVListRef list = Fill(Add(dialog_, kID, kind.type), {"a", "b"});
    const KIVEntryRef entry = entry_["a"];
    entries_->Select(entry, true);
    entries_->Select(entry, false);
    EXPECT_EQ(Name(lists_->GetActiveEntry(list)), kind.after_deselecting);

    EXPECT_TRUE(entries_->IsEnabled(entry));
    entries_->Enable(entry, false);
    EXPECT_EQ(!entries_->IsEnabled(entry), kind.can_disable);

    entries_->MakeSeparator(entry, true);
    EXPECT_FALSE(entries_->IsSeparator(entry));
    entries_->MakeSeparator(entry, false);
    EXPECT_EQ(Name(entry), "a");
  }
}

class SpinEditTest : public ListFixture {
 protected:
  const KIVItemRef spin_ = Add(dialog_, kID, kKIVItemType_SpinEdit);
};

TEST_F(SpinEditTest, StepsByOneAsTheFirstItemOfTheProcess) {
  EXPECT_EQ(TextOf(spin_), u"0");
  EXPECT_EQ(items_->GetMinIntValue(spin_), -32768);
  EXPECT_EQ(items_->GetMaxIntValue(spin_), 32767);
  LogNotifications(spin_);
  Open(dialog_);
  Click(FindWidget(WidgetOf(dialog_), GTK_TYPE_BUTTON));
  EXPECT_EQ(items_->GetIntValue(spin_), 1);
  EXPECT_THAT(TakeLog(), Contains("7: User Changed 7"));
}

TEST_F(SpinEditTest, ActivateFocusesTheFieldWhoseTypingNotifies) {
  const KIVItemRef other = Add(dialog_, 8, kKIVItemType_TextEdit);
  Open(dialog_);
  items_->Activate(other, true);
  items_->Activate(spin_, true);
  PressKey(GDK_End);
  LogNotifications(spin_);
  Type("4");
  EXPECT_THAT(TakeLog(), ElementsAre("7: Intermediate Changed 7"));

  items_->SetNotifyProc(spin_, nullptr);
  Type("2");
  PressKey(GDK_Tab);
  EXPECT_THAT(TakeLog(), IsEmpty());
  EXPECT_EQ(items_->GetIntValue(spin_), 42);
}

TEST_F(SpinEditTest, MayBeDestroyedByItsOwnNotifyProcedure) {
  LogDestruction(spin_);
  Open(dialog_);
  items_->SetNotifyProc(
      spin_, ClientProc([&](KIVItemRef self, KIVNotifierRef) { items_->Destroy(self); }));
  Click(FindWidget(WidgetOf(dialog_), GTK_TYPE_BUTTON));
  EXPECT_THAT(TakeLog(), ElementsAre("7 destroyed"));
  EXPECT_EQ(FindWidget(WidgetOf(dialog_), GTK_TYPE_BUTTON), nullptr);
}

}  // namespace
