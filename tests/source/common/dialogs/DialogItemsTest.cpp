// A classic dialog's items: their IDs, order, types and groups.

#include <typeinfo>
#include <utility>

#include "kiv/KIVCustomItem.h"
#include "kiv/KIVRadioGroupSuite.h"
#include "source/common/dialogs/KIVBase.h"
#include "source/common/interfaces/RadioGroupRefTarget.h"
#include "source/common/items/KIVDial.h"
#include "source/common/items/KIVFrame.h"
#include "source/common/items/KIVPictureItems.h"
#include "source/common/items/KIVPopupControl.h"
#include "source/common/items/KIVSlider.h"
#include "source/common/items/KIVTextEditPopup.h"
#include "source/common/items/KIVTextStatic.h"
#include "source/common/lists/KIVHierarchyListBox.h"
#include "source/common/lists/KIVListBox.h"
#include "tests/support/windowless/ClassicTest.h"

namespace {

using ::testing::ElementsAre;

class ClassicDialogItemsTest : public ClassicTest {
 protected:
  // The IDs in focus order.
  std::string Order() {
    std::string ids;
    for (KIVItemRef item = nullptr; (item = dialogs_->GetNextItem(dialog_, item));) {
      ids += std::to_string(items_->GetID(item));
    }
    return ids;
  }
  void Refill() {
    dialog_ = NewDialog();
    for (const int32_t id : {1, 2, 3, 4}) Add(dialog_, id);
  }
  KIVItemRef Item(int32_t id) { return dialogs_->GetItem(dialog_, id); }

  KIVDialogRef dialog_ = NewDialog();
};

TEST_F(ClassicDialogItemsTest, IDsAreHandedOutAndStandForItems) {
  EXPECT_EQ(Item(kKIVItemID_Last), nullptr);
  std::vector<int32_t> ids;
  for (const int32_t id : {0, -7, -7, 7, 3, 0, -20, -7}) {
    KIVItemRef item = Add(dialog_, id);
    ids.push_back(items_->GetID(item));
  }
  EXPECT_THAT(ids, ElementsAre(1, -9, -10, 7, 3, 8, -20, -21));
  for (const int32_t id : ids) EXPECT_EQ(items_->GetID(Item(id)), id);
  for (const int32_t id : {0, 2, 99, INT32_MIN}) EXPECT_EQ(Item(id), nullptr) << id;

  dialogs_->SetDefaultItemID(dialog_, 7);
  dialogs_->SetCancelItemID(dialog_, 3);
  EXPECT_EQ(Item(kKIVItemID_First), Item(1));
  EXPECT_EQ(Item(kKIVItemID_Last), Item(-21));
  EXPECT_EQ(Item(kKIVItemID_CurrentDefault), Item(7));
  EXPECT_EQ(Item(kKIVItemID_CurrentCancel), Item(3));
  EXPECT_EQ(dialogs_->GetPreviousItem(dialog_, nullptr), Item(-21));
  EXPECT_EQ(dialogs_->GetPreviousItem(dialog_, Item(1)), nullptr);
}

TEST_F(ClassicDialogItemsTest, EachBuiltInTypeNameMakesItsOwnKind) {
  const struct {
    const char* type;
    const std::type_info& kind;
    const char* reported = nullptr;  // when not the type asked for
  } kTypes[] = {
      {kKIVItemType_Dial, typeid(KIVDial)},
      {kKIVItemType_Frame, typeid(KIVFrame)},
      {kKIVItemType_ListBox, typeid(KIVListBox)},
      {kKIVItemType_HierarchyListBox, typeid(KIVHierarchyListBox)},
      {kKIVItemType_PictureCheckBox, typeid(KIVPictureCheckBox)},
      {kKIVItemType_PicturePushButton, typeid(KIVPicturePushButton)},
      {kKIVItemType_PictureRadioButton, typeid(KIVPictureRadioButton)},
      {kKIVItemType_PictureStatic, typeid(KIVPictureStatic)},
      {kKIVItemType_PopupControl, typeid(KIVPopupEditControl)},
      {kKIVItemType_PopupControlButton, typeid(KIVPopupControl), kKIVItemType_PopupControl},
      {kKIVItemType_PopupSpinEditControl, typeid(KIVPopupSpinEditControl)},
      {kKIVItemType_Slider, typeid(KIVSlider)},
      {kKIVItemType_SpinEdit, typeid(KIVSpinEdit)},
      {kKIVItemType_SpinEditPopup, typeid(KIVSpinEditPopup)},
      {kKIVItemType_SpinEditScrollingPopup, typeid(KIVSpinEditScrollingPopup)},
      {kKIVItemType_TextEditPopup, typeid(KIVTextEditPopup)},
      {kKIVItemType_TextEditScrollingPopup, typeid(KIVTextEditScrollingPopup)},
      {kKIVItemType_TextStatic, typeid(KIVTextStatic)},
      {kKIVItemType_User, typeid(KIVEdgeItem)},
  };
  for (const auto& each : kTypes) {
    KIVItemRef item = Add(dialog_, 0, each.type);
    ASSERT_NE(item, nullptr) << each.type;
    EXPECT_EQ(typeid(Classic(item)), each.kind) << each.type;
    EXPECT_STREQ(items_->GetItemType(item), each.reported ? each.reported : each.type);
  }
  // The names of the kinds that a platform makes reach it alone.
  Windowless().makes_platform_items = false;
  EXPECT_EQ(Add(dialog_, 0, kKIVItemType_TextEdit), nullptr);
}

TEST_F(ClassicDialogItemsTest, AnItemFollowsThoseThatItsInitMakesUnlessThatFails) {
  const auto create = [&](int32_t id, KIVItemInitProc init) {
    const KIVRect bounds = {};
    return dialogs_->CreateItem(dialog_, id, kKIVItemType_User, &bounds, init, nullptr, 0);
  };
  EXPECT_NE(create(1, ClientProc([&](KIVItemRef) { Add(dialog_, 2); })), nullptr);
  EXPECT_EQ(create(3, ClientProc([&](KIVItemRef) { return kWRErr_NotFound; })), nullptr);
  EXPECT_EQ(create(4, ClientProc([&](KIVItemRef self) { items_->Destroy(self); })), nullptr);
  EXPECT_EQ(Add(dialog_, 5, kKIVItemType_Dial " "), nullptr);
  EXPECT_EQ(Order(), "21");
  EXPECT_EQ(create(6, ClientProc([&](KIVItemRef) { dialogs_->Destroy(dialog_); })), nullptr);
}

TEST_F(ClassicDialogItemsTest, AnItemMovesBeforeTheOneThatHadThePosition) {
  const struct {
    int32_t id, position;
    const char* order;
    WRErr error = kWRErr_None;
  } cases[] = {{1, 2, "2134"},
               {4, 1, "1423"},
               {1, 4, "2341"},
               {2, 1, "1234"},
               {2, 5, "1234", kWRErr_BadArgument},
               {2, -1, "1234", kWRErr_BadArgument}};
  for (const auto& each : cases) {
    Refill();
    EXPECT_EQ(
        Classic(dialog_).DEPRECATED_AdjustItemTabOrder(&Classic(Item(each.id)), each.position),
        each.error);
    EXPECT_EQ(Order(), each.order) << each.id << " to " << each.position;
  }
  dialogs_->DEPRECATED_AdjustItemTabOrder(dialog_, Item(4), 1);
  items_->MoveFocusItem(Item(3), nullptr);
  items_->MoveFocusItem(Item(1), Item(2));
  EXPECT_EQ(Order(), "3421");
}

TEST_F(ClassicDialogItemsTest, FocusPairsFormAChainAtTheFront) {
  const struct {
    int32_t first;
    std::vector<std::pair<int32_t, int32_t>> pairs;
    const char* order;
  } cases[] = {{0, {}, "1234"},
               {3, {}, "3124"},
               {0, {{3, 1}, {1, 4}}, "3142"},
               {0, {{1, 2}, {2, 1}}, "2134"},
               {4, {{4, 1}, {3, 2}, {4, 3}}, "4321"}};
  for (const auto& each : cases) {
    Refill();
    items_->SetNextFocus(Item(2), Item(4));  // forgotten when the adjustment begins
    dialogs_->BeginAdjustingFocusOrder(dialog_);
    if (each.first) items_->SetFirstFocus(Item(each.first));
    for (const auto& [item, next] : each.pairs) items_->SetNextFocus(Item(item), Item(next));
    EXPECT_EQ(dialogs_->DoneAdjustingFocusOrder(dialog_), kWRErr_None);
    EXPECT_EQ(Order(), each.order);
  }
}

TEST_F(ClassicDialogItemsTest, BadFocusPairsFailAndDestroyedItemsEndTheChain) {
  KIVItemRef foreign = Add(dialog_, 9);
  Refill();
  EXPECT_EQ(items_->SetNextFocus(Item(1), Item(1)), kWRErr_BadArgument);
  items_->SetNextFocus(Item(2), foreign);
  EXPECT_EQ(dialogs_->DoneAdjustingFocusOrder(dialog_), kWRErr_BadArgument);
  EXPECT_EQ(dialogs_->DoneAdjustingFocusOrder(dialog_), kWRErr_None);

  items_->SetNextFocus(Item(4), Item(3));
  items_->Destroy(Item(3));
  EXPECT_EQ(dialogs_->DoneAdjustingFocusOrder(dialog_), kWRErr_None);
  EXPECT_EQ(Order(), "421");
}

TEST_F(ClassicDialogItemsTest, AContainerIsFoundOnlyWhereNothingElseLies) {
  Add(dialog_, 1, kKIVItemType_Frame, {10, 10, 100, 100});
  items_->Show(Add(dialog_, 2, kKIVItemType_User, {0, 0, 200, 200}), false);
  Add(dialog_, 3, kKIVItemType_User, {20, 20, 30, 30});
  const struct {
    NPoint point;
    int32_t id;
    NPoint local;
  } cases[] = {{{30, 30}, 3, {10, 10}}, {{31, 30}, 1, {21, 20}}, {{101, 50}, 0, {101, 50}}};
  for (auto [point, id, local] : cases) {
    const KIVItem* const item = Classic(dialog_).FindChildItem(point);
    EXPECT_EQ(item ? item->GetID() : 0, id);
    EXPECT_EQ(point, local);
  }
}

TEST_F(ClassicDialogItemsTest, AnotherTypeEndsAnImplicitRadioGroup) {
  for (const int32_t id : {1, 2, 3, 4, 5}) {
    Add(dialog_, id, id == 4 ? kKIVItemType_PictureRadioButton : kKIVItemType_TextRadioButton);
    items_->SetBooleanValue(Item(id), true);
  }
  KIVDialog& dialog = Classic(dialog_);
  dialog.DeselectOtherRadioButtons(Classic(Item(2)));
  std::string values;
  for (const int32_t id : {1, 2, 3, 4, 5}) values += items_->GetBooleanValue(Item(id)) ? '1' : '0';
  EXPECT_EQ(values, "01011");
  EXPECT_EQ(dialog.GetSelectedRadioButton(Classic(Item(3)))->GetID(), 2);
  items_->SetBooleanValue(Item(2), false);
  EXPECT_EQ(dialog.GetSelectedRadioButton(Classic(Item(3)))->GetID(), 3);
}

TEST_F(ClassicDialogItemsTest, ARadioGroupIsDestroyedOnceAndOnlyByItsOwnDialog) {
  const auto* radio = Suite<KIVRadioGroupSuite1>(kKIVRadioGroupSuite, 1);
  KIVItemRef button = Add(dialog_, 1, kKIVItemType_PictureRadioButton);
  const auto group_of = [&](KIVItemRef item) {
    KIVRadioGroupRef group = nullptr;
    radio->GetForItem(item, &group);
    return group;
  };
  KIVRadioGroupRef group = nullptr;
  ASSERT_EQ(radio->Create(dialog_, &group), kWRErr_None);
  radio->Destroy(NewDialog(), group);
  EXPECT_EQ(radio->Add(group, Add(dialog_, 2)), kWRErr_None);
  EXPECT_EQ(radio->Add(group, button), kWRErr_None);
  EXPECT_EQ(group_of(button), group);
  EXPECT_EQ(group_of(Item(2)), nullptr);

  Trellis::ReferenceFromAPIRef<KIVSpace::RadioGroupRefTarget>(group).Destroy();
  EXPECT_EQ(group_of(button), nullptr);
  EXPECT_EQ(radio->Add(group, button), kWRErr_BadParameter);
  radio->Create(dialog_, &group);
  dialogs_->Destroy(dialog_);
  EXPECT_EQ(radio->Add(group, Add(NewDialog(), 1)), kWRErr_BadParameter);
}

TEST_F(ClassicDialogItemsTest, OnlyAnItemGroupTakesANestedItemAsAMember) {
  const KIVRect bounds = {};
  for (const char* type : {kKIVItemType_ItemGroup, kKIVItemType_Frame}) {
    KIVItemRef parent = Add(dialog_, 0, type);
    KIVItemRef child = dialogs_->CreateNestedItem(dialog_, parent, 0, kKIVItemType_User, &bounds,
                                                  nullptr, nullptr, 0);
    items_->Enable(parent, false);
    EXPECT_EQ(items_->IsEnabled(child), type == std::string_view(kKIVItemType_Frame));
  }
  EXPECT_EQ(Order(), "1234");
}

TEST_F(ClassicDialogItemsTest, TextsAreConvertedAndSizesAreNotCutToSixteenBits) {
  dialogs_->SetTextW(dialog_, W(u"Caf\u00E9"));
  const std::pair<int32_t, std::string> cases[] = {{0, "?"}, {3, "Ca"}, {65536, "Caf\xE9"}};
  auto& adapter = *Classic(dialog_).GetAdapter();
  for (const auto& [size, expected] : cases) {
    std::vector<char> buffer(65536);
    buffer[0] = '?';
    adapter.GetText(buffer.data(), -1);
    adapter.GetText(buffer.data(), size);
    EXPECT_EQ(buffer.data(), expected) << size;
  }

  host_.strings[{300, 2}] = u"Second";
  Refill();
  dialogs_->LoadToolTips(dialog_, 300);
  char tip[16] = {};
  items_->GetTipString(Item(2), tip, sizeof tip);
  EXPECT_STREQ(tip, " Second ");
  EXPECT_EQ(items_->GetTipStringLength(Item(1)), 0);
}

TEST_F(ClassicDialogItemsTest, AKeyedTextIsStoredAsItsLocalisedText) {
  client_->dictionary["$$$/Title"] = u"Titel";
  client_->dictionary["$$$/Tip"] = u"Sichern";
  KIVItemRef item = Add(dialog_, 1);
  dialogs_->SetText(dialog_, "$$$/Title=Title");
  items_->SetText(item, "$$$/Unknown=Default");
  items_->SetTipString(item, "$$$/Tip=Save");
  char title[16] = {};
  dialogs_->GetText(dialog_, title, sizeof title);
  EXPECT_STREQ(title, "Titel");
  EXPECT_EQ(TextOf(item), "Default");
  char tip[16] = {};
  items_->GetTipString(item, tip, sizeof tip);
  EXPECT_STREQ(tip, " Sichern ");
}

TEST_F(ClassicDialogItemsTest, SettersKeepTheirRules) {
  for (const int32_t step : {8, 0, -5}) dialogs_->SetHorizontalIncrement(dialog_, step);
  EXPECT_EQ(dialogs_->GetHorizontalIncrement(dialog_), 8);
  EXPECT_EQ(dialogs_->GetVerticalIncrement(dialog_), 1);

  dialogs_->Move(dialog_, 10, 20);
  const KIVRect local = {1, 2, 31, 42};
  dialogs_->SetLocalRect(dialog_, &local);
  EXPECT_EQ(BoundsOf(dialog_), (KIVRect{11, 22, 41, 62}));

  const std::tuple<int32_t, bool, int32_t> cursors[] = {{kCursor_Hand, false, kCursor_DisabledHand},
                                                        {kCursor_DisabledHand, true, kCursor_Hand},
                                                        {kCursor_Text, false, kCursor_Text}};
  for (auto [cursor, enable, expected] : cursors) {
    dialogs_->SetCursorID(dialog_, client_, cursor);
    dialogs_->Enable(dialog_, enable);
    dialogs_->GetCursorID(dialog_, nullptr, &cursor);
    EXPECT_EQ(cursor, expected);
  }
}

TEST_F(ClassicDialogItemsTest, ANotifierTellsItsItemDialogAndTypeWhileItLasts) {
  KIVItemRef item = Add(dialog_, 1);
  KIVNotifierRef kept = nullptr;
  dialogs_->SetNotifyProc(
      dialog_, ClientProc([&](KIVDialogRef, KIVNotifierRef notifier) {
        kept = notifier;
        EXPECT_EQ(notifiers_->GetItem(notifier), item);
        EXPECT_EQ(notifiers_->GetDialog(notifier), dialog_);
        EXPECT_FALSE(notifiers_->IsNotifierType(notifier, "xx"));
        EXPECT_TRUE(notifiers_->IsNotifierType(notifier, std::string(255, 'x').c_str()));
        items_->Destroy(item);
        EXPECT_EQ(notifiers_->GetItem(notifier), nullptr);
      }));
  items_->SendNotify(item, std::string(300, 'x').c_str());
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(notifiers_->GetDialog(kept), nullptr);
}

// The client makes a "Gauge" of a user item.
class ClassicCustomItemTest : public ClassicDialogItemsTest {
 protected:
  ClassicCustomItemTest() {
    client_->entry = [this](const char* caller, const char* selector, void* data) {
      auto& message = *static_cast<KIVCreateCustomItemMessage*>(data);
      log_.push_back(std::string(caller) + ": " + selector + " " + message.itemType + " " +
                     std::to_string(message.itemID));
      message.item = make_(message);
      return kWRErr_None;
    };
    EXPECT_EQ(dialogs_->RegisterItemType(client_, "Gauge"), kWRErr_None);
  }

  std::function<KIVItemRef(const KIVCreateCustomItemMessage&)> make_ = [this](const auto& message) {
    return Add(message.dialog, message.itemID, kKIVItemType_User, message.bounds);
  };
};

TEST_F(ClassicCustomItemTest, ThePluginMakesItsItemsAndUnregisteringDestroysThem) {
  Add(dialog_, 1);
  KIVItemRef gauge = Add(dialog_, 0, "Gauge", {1, 2, 3, 4});
  EXPECT_THAT(TakeLog(), ElementsAre("Vantor Dialog Manager: Create Custom Item Gauge 2"));
  EXPECT_EQ(items_->GetID(gauge), 2);
  EXPECT_EQ(Classic(gauge).BoundsRect(), (NRect{1, 2, 3, 4}));
  EXPECT_STREQ(items_->GetItemType(gauge), "Gauge");

  // The walk goes on although a destroy procedure takes the next item and the next dialog.
  KIVItemRef next = Add(dialog_, 5, "Gauge");
  EXPECT_EQ(items_->GetID(next), 5);
  KIVDialogRef second = NewDialog();
  Add(second, 1, "Gauge");
  KIVItemRef last = Add(NewDialog(), 1, "Gauge");
  items_->SetDestroyProc(gauge, ClientProc([&](KIVItemRef) {
                           items_->Destroy(next);
                           dialogs_->Destroy(second);
                         }));
  EXPECT_EQ(dialogs_->UnregisterItemType(client_, "Gauge"), kWRErr_None);
  EXPECT_FALSE(IsLive(last));
  EXPECT_EQ(Add(dialog_, 4, "Gauge"), nullptr);
  EXPECT_EQ(Order(), "1");
}

TEST_F(ClassicCustomItemTest, NamesAreUniqueAndAPluginMayFailToMakeItsItem) {
  EXPECT_EQ(dialogs_->RegisterItemType(kiv_, "Gauge"), kWRErr_NotUnique);
  EXPECT_EQ(dialogs_->RegisterItemType(client_, "KIVGauge"), kWRErr_NotUnique);
  EXPECT_EQ(dialogs_->UnregisterItemType(kiv_, "Gauge"), kWRErr_NotFound);
  // A missing plug-in or name is the caller's bad argument, not the list's.
  const std::pair<WRPlugin*, const char*> missing[] = {{nullptr, "Gauge"}, {client_, nullptr}};
  for (const auto& [plugin, name] : missing) {
    EXPECT_EQ(dialogs_->RegisterItemType(plugin, name), kWRErr_BadParameter) << plugin;
    EXPECT_EQ(dialogs_->UnregisterItemType(plugin, name), kWRErr_BadParameter) << plugin;
  }

  make_ = [](const auto&) { return nullptr; };
  EXPECT_EQ(Add(dialog_, 1, "Gauge"), nullptr);
  make_ = [this](const auto& message) {
    KIVItemRef item = Add(message.dialog, 1);
    dialogs_->Destroy(message.dialog);
    return item;
  };
  EXPECT_EQ(Add(dialog_, 1, "Gauge"), nullptr);
  EXPECT_EQ(log_.size(), 2u);
}

}  // namespace
