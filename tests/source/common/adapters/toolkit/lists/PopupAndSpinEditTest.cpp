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

// A popup list takes the size it needs, but keeps the entry width and height for its client.
TEST_F(PopupTest, APopupListKeepsItsEntryWidthAndHeightApart) {
  const KIVListRef list = Fill(Add(dialog_, kID, kKIVItemType_PopupList), {"One", "Two"});
  lists_->SetEntryWidth(list, 80);
  lists_->SetEntryHeight(list, 20);
  EXPECT_EQ(lists_->GetEntryWidth(list), 80);
  EXPECT_EQ(lists_->GetEntryHeight(list), 20);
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
  // The arrows' value change and the field's new text, then the arrows' click and the field's
  // commit of its new text.
  EXPECT_THAT(TakeLog(), ElementsAre("7: Intermediate Changed 7", "7: Intermediate Changed 7",
                                     "7: User Changed 7", "7: User Changed 7"));
  // Shift and an arrow key take the large step, the usual one too, to the next multiple of it.
  items_->Activate(spin_, true);
  PressKey(GDK_Up, GDK_SHIFT_MASK);
  EXPECT_EQ(items_->GetIntValue(spin_), 10);
}

// Its steps are its units' own, small with an arrow key and large with shift.
TEST_F(SpinEditTest, StepsByTheDefaultsOfItsUnits) {
  items_->SetUnits(spin_, kKIVUnits_Inch);
  items_->SetPrecision(spin_, 3);
  Open(dialog_);
  items_->Activate(spin_, true);
  for (const auto& [modifiers, step] : {std::pair{0u, 9.f}, {GDK_SHIFT_MASK, 72.f}}) {
    items_->SetFloatValue(spin_, 0);
    PressKey(GDK_Up, modifiers);
    EXPECT_EQ(items_->GetFloatValue(spin_), step) << modifiers;
  }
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

// The spin edit's field is what takes the focus, so that is what each role of the focus order
// must place. A key typed into the dialog as it opens shows which field came first. Each case has
// the fields a, the spin edit and b in that order on the screen; a hidden field is passed over.
TEST_F(SpinEditTest, TakesItsPlaceInTheFocusOrderInEachRole) {
  struct Fields {
    KIVDialogRef dialog;
    KIVItemRef a, spin, b;
  };
  using Arrange = void (*)(const KIVDialogSuite9&, const KIVItemSuite10&, const Fields&);
  const struct {
    const char* role;
    Arrange arrange;
    std::u16string typed;  // the texts of a, the spin edit and b
  } kCases[] = {
      {"first",
       [](auto& dialogs, auto& items, auto& f) {
         dialogs.BeginAdjustingFocusOrder(f.dialog);
         items.SetFirstFocus(f.spin);
         dialogs.DoneAdjustingFocusOrder(f.dialog);
       },
       u"|5|"},
      {"previous",
       [](auto& dialogs, auto& items, auto& f) {
         dialogs.BeginAdjustingFocusOrder(f.dialog);
         items.SetNextFocus(f.spin, f.b);
         dialogs.DoneAdjustingFocusOrder(f.dialog);
       },
       u"|5|"},
      {"next",
       [](auto& dialogs, auto& items, auto& f) {
         items.Show(f.b, false);
         dialogs.BeginAdjustingFocusOrder(f.dialog);
         items.SetNextFocus(f.b, f.spin);
         dialogs.DoneAdjustingFocusOrder(f.dialog);
       },
       u"|5|"},
      {"moved to the front",
       [](auto&, auto& items, auto& f) { items.MoveFocusItem(f.spin, nullptr); }, u"|5|"},
      {"moved behind b",
       [](auto&, auto& items, auto& f) {
         items.Show(f.a, false);
         items.MoveFocusItem(f.spin, f.b);
       },
       u"||5"},
      {"prior", [](auto&, auto& items, auto& f) { items.MoveFocusItem(f.a, f.spin); }, u"|5|"},
  };
  for (const auto& kase : kCases) {
    SCOPED_TRACE(kase.role);
    const KIVDialogRef dialog = NewDialog();
    const Fields fields = {dialog, Add(dialog, 3, kKIVItemType_TextEdit),
                           Add(dialog, kID, kKIVItemType_SpinEdit),
                           Add(dialog, 4, kKIVItemType_TextEdit)};
    items_->SetText(fields.spin, "");
    kase.arrange(*dialogs_, *items_, fields);
    Open(dialog);
    Type("5");
    EXPECT_EQ(TextOf(fields.a) + u"|" + TextOf(fields.spin) + u"|" + TextOf(fields.b), kase.typed);
    dialogs_->Destroy(dialog);
  }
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
