#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "kiv/ZELGroupBoxSuite.h"
#include "kiv/ZELPopupListSuite.h"
#include "kiv/ZELRadioButtonGroupSuite.h"
#include "kiv/ZELRadioButtonSuite.h"
#include "kiv/ZELTextEditPopupSuite.h"
#include "kiv/legacy/ZELCheckBoxSuite.h"
#include "tests/support/ToolkitTest.h"

namespace {

using Buttons = ToolkitTest;

TEST_F(Buttons, OnlySetTextConvertsMnemonics) {
  ZELPushButtonRef button = NewButton(pane_, u"&Raw_");
  GtkWidget* widget = FindButton(ShowWindow(), "&Raw_");
  ASSERT_NE(widget, nullptr);
  const struct {
    const char16_t *set, *read;
    const char* shown;
  } cases[] = {{u"A&&B", u"A&B", "A&B"},
               {u"snake_case", u"snake__case", "snake_case"},
               {u"\u00E9\U0001F600", u"\u00E9\U0001F600", "\u00E9\U0001F600"},
               {u"End&", u"End_", "End"},
               {u"&OK", u"_OK", "OK"}};
  for (const auto& each : cases) {
    EXPECT_OK(SetText(button, each.set));
    EXPECT_EQ(TextOf(button), each.read);
    EXPECT_NE(FindLabel(widget, each.shown), nullptr) << each.shown;
  }
  bool clicked = false;
  On(button, kZELEvent_Commit, [&](auto) { clicked = true; });
  PressKey(GDK_o, GDK_MOD1_MASK);
  EXPECT_TRUE(WaitUntil([&] { return clicked; }));
}

TEST_F(Buttons, FontSurvivesANewLabel) {
  constexpr int32_t kBold = 1;
  ZELPushButtonRef button = NewButton(pane_, u"Plain");
  EXPECT_OK(objects_->SetFont(AsObject(button), kBold));
  EXPECT_OK(SetText(button, u"Bold"));
  GtkWidget* label = FindLabel(ShowWindow(), "Bold");
  EXPECT_EQ(pango_font_description_get_weight(label->style->font_desc), PANGO_WEIGHT_BOLD);
}

TEST_F(Buttons, ANewTextGoesOnTheLabelThatTheButtonHas) {
  constexpr int32_t kBold = 1;
  const auto is_bold = [](GtkWidget* label) {
    return pango_font_description_get_weight(label->style->font_desc) == PANGO_WEIGHT_BOLD;
  };
  ZELPushButtonRef button = NewButton(pane_, u"Plain");
  EXPECT_OK(objects_->SetFont(AsObject(button), kBold));
  GtkWidget* widget = FindButton(ShowWindow(), "Plain");
  // Held, so that a new label could not take the old one's address.
  GtkWidget* label = GTK_WIDGET(g_object_ref(gtk_bin_get_child(GTK_BIN(widget))));
  EXPECT_OK(SetText(button, u"&Bold"));
  EXPECT_EQ(gtk_bin_get_child(GTK_BIN(widget)), label);
  g_object_unref(label);
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(label)), "Bold");
  EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(widget)), "_Bold");
  EXPECT_TRUE(is_bold(label));
  // Only the label draws text; a font on the button would just give it a style of its own.
  EXPECT_EQ(gtk_widget_get_modifier_style(widget)->font_desc, nullptr);

  // Another child in the label's place gives way to a new label, which gets the font.
  gtk_container_remove(GTK_CONTAINER(widget), label);
  gtk_container_add(GTK_CONTAINER(widget), gtk_image_new());
  EXPECT_OK(SetText(button, u"Again"));
  ASSERT_NE(FindLabel(widget, "Again"), nullptr);
  EXPECT_TRUE(is_bold(FindLabel(widget, "Again")));
}

TEST_F(Buttons, AKeptLabelShowsTheTextBeforeTheButtonTellsOfItAndLabelsTheButton) {
  ZELPushButtonRef button = NewButton(pane_, u"Plain");
  GtkWidget* widget = FindButton(ShowWindow(), "Plain");
  // Each property told of, with what the label shows at that moment, as a listener reads it.
  std::vector<std::string> heard;
  const auto hear = +[](GtkWidget* widget, GParamSpec* property, std::vector<std::string>* heard) {
    GtkLabel* label = GTK_LABEL(gtk_bin_get_child(GTK_BIN(widget)));
    heard->push_back(std::string(property->name) + ": " + gtk_label_get_text(label));
  };
  for (const char* signal : {"notify::label", "notify::use-underline"}) {
    g_signal_connect(widget, signal, G_CALLBACK(hear), &heard);
  }
  EXPECT_OK(SetText(button, u"&Bold"));
  EXPECT_THAT(heard, testing::UnorderedElementsAre("label: Bold", "use-underline: Bold"));
  heard.clear();
  EXPECT_OK(SetText(button, u"&Again"));
  EXPECT_THAT(heard, testing::ElementsAre("label: Again"));

  // The label names the button as what its mnemonic activates, and assistive technology reads the
  // button as labelled by it.
  GList* labels = gtk_widget_list_mnemonic_labels(widget);
  EXPECT_EQ(g_list_length(labels), 1u);
  EXPECT_EQ(g_list_nth_data(labels, 0), gtk_bin_get_child(GTK_BIN(widget)));
  g_list_free(labels);
}

// Each control that is made from a text refuses a null one, or null bounds, and writes nothing.
TEST_F(Buttons, ANullLabelOrBoundsCreatesNothing) {
  const WRZELRect bounds = NextRow();
  const auto refused = [&](auto create) {
    decltype(Read(create, pane_, &bounds, W(u""))) made = nullptr;
    return create(pane_, &bounds, nullptr, &made) == kZELErr_BadArgument &&
           create(pane_, nullptr, W(u"x"), &made) == kZELErr_BadArgument && made == nullptr;
  };
  EXPECT_TRUE(refused(buttons_->Create));
  EXPECT_TRUE(refused(NEWEST(ZELCheckBoxSuite)->Create));
  EXPECT_TRUE(refused(NEWEST(ZELRadioButtonSuite)->Create));
  EXPECT_TRUE(refused(NEWEST(ZELGroupBoxSuite)->Create));
  EXPECT_TRUE(refused(NEWEST(ZELPopupListSuite)->Create));
  EXPECT_TRUE(refused(NEWEST(ZELTextEditPopupSuite)->Create));
  EXPECT_EQ(Read(items_->GetChildCount, AsItem(pane_)), 0u);
}

TEST_F(Buttons, CheckBoxStatesAndEvents) {
  const auto* boxes = NEWEST(ZELCheckBoxSuite);
  const auto* older = Suite<ZELCheckBoxSuite2>(kZELCheckBoxSuite, 2);
  const WRZELRect bounds = NextRow();
  ZELCheckBoxRef box = Read(boxes->Create, pane_, &bounds, W(u"Box"));
  NewButton(pane_, u"Next");
  EXPECT_OK(boxes->SetButtonStyle(box, 1));
  for (int32_t unknown : {2, -1}) {
    EXPECT_EQ(boxes->SetButtonStyle(box, unknown), kZELErr_BadArgument) << unknown;
  }
  GtkWidget* widget = FindButton(ShowWindow(), "Box");
  MovePointer(CenterOf(FindButton(nullptr, "Next")));
  Watch(box, {3, 4, 5, 50, 51});

  for (auto [set, read] : {std::pair{1u, 1u}, {2u, 2u}, {3u, 2u}, {0u, 0u}}) {
    EXPECT_OK(older->SetSelected(box, set));
    EXPECT_EQ(Read(older->GetSelected, box), read);
  }
  EXPECT_EQ(TakeSeen(), Events{});

  MovePointer(CenterOf(widget));
  EXPECT_EQ(TakeSeen(), Events{3});
  for (uint32_t before_mixed : {kZELCheckBox_Off, kZELCheckBox_On}) {
    boxes->SetSelected(box, before_mixed);
    boxes->SetSelected(box, kZELCheckBox_Mixed);
    Click(widget);
    EXPECT_EQ(Read(boxes->GetSelected, box), 1u);
    Events seen = TakeSeen();
    std::erase_if(seen, [](uint32_t event) { return event == 3 || event == 4; });
    EXPECT_EQ(seen, (Events{50, 5, 51}));
  }
  MovePointer(CenterOf(FindButton(nullptr, "Next")));
  EXPECT_EQ(TakeSeen(), Events{4});

  PressKey(GDK_Right);
  EXPECT_TRUE(gtk_widget_has_focus(FindButton(nullptr, "Next")));
}

// Left and Up go back in the order of Tab, and Right and Down on. Here the box's neighbours in
// that order stand beside it, and other buttons above and below.
TEST_F(Buttons, ACheckBoxsArrowKeysMoveAsTabDoes) {
  const auto* boxes = NEWEST(ZELCheckBoxSuite);
  const auto new_button = [&](const char16_t* label, int32_t left, int32_t top) {
    const WRZELRect bounds = RectAt(left, top, 100, 26);
    return Read(buttons_->Create, pane_, &bounds, W(label));
  };
  new_button(u"Above", 120, 10);
  new_button(u"Before", 10, 40);
  const WRZELRect bounds = RectAt(120, 40, 100, 26);
  const ZELCheckBoxRef box = Read(boxes->Create, pane_, &bounds, W(u"Box"));
  new_button(u"After", 230, 40);
  new_button(u"Below", 120, 70);
  ShowWindow();
  for (auto [key, focused] : {std::pair{GDK_Left, "Before"},
                              {GDK_Up, "Before"},
                              {GDK_Right, "After"},
                              {GDK_Down, "After"}}) {
    EXPECT_OK(items_->SetFocus(AsItem(box), true));
    PressKey(key);
    EXPECT_TRUE(gtk_widget_has_focus(FindButton(nullptr, focused))) << focused;
    EXPECT_EQ(Read(boxes->GetSelected, box), kZELCheckBox_Off);
  }
}

// A shown group of three, "1" to "3".
class RadioGroup : public ToolkitTest {
 protected:
  RadioGroup() {
    for (const char16_t* label : {u"1", u"2", u"3"}) {
      const WRZELRect bounds = NextRow();
      members_.push_back(Read(radios_->Create, pane_, &bounds, W(label)));
    }
    On(pane_, kZELEvent_Commit, [this](auto event) {
      clicks_ += '1' + (std::ranges::find(members_, TargetOf(event)) - members_.begin());
    });
    for (ZELRadioButtonRef member : members_) EXPECT_OK(groups_->AddToGroup(group_, member));
    ShowWindow();
  }

  void TearDown() override {
    if (group_) groups_->Destroy(group_);
    ToolkitTest::TearDown();
  }

  std::string States() {
    std::string states;
    for (ZELRadioButtonRef member : members_) states += '0' + Read(radios_->GetSelected, member);
    return states;
  }
  uint32_t Selected() { return Read(groups_->GetSelected, group_); }
  static void ClickOn(const char* label) { Click(FindButton(nullptr, label)); }

  // The member that is selected, that the window has as its focus and that has the keyboard.
  std::string Focus() {
    std::string focus{char('0' + Selected())};
    const auto current = std::ranges::find(
        members_, static_cast<void*>(Read(windows_->GetCurrentFocusItem, window_)));
    focus += char('1' + (current - members_.begin()));
    for (const char* label : {"1", "2", "3"}) {
      if (gtk_widget_has_focus(FindButton(nullptr, label))) focus += label;
    }
    return focus;
  }

  const ZELRadioButtonSuite* const radios_ = NEWEST(ZELRadioButtonSuite);
  const ZELRadioButtonGroupSuite* const groups_ = NEWEST(ZELRadioButtonGroupSuite);
  ZELRadioButtonGroupRef group_ = Read(groups_->Create);
  std::vector<ZELRadioButtonRef> members_;
  std::string clicks_;
};

TEST_F(RadioGroup, SelectionByProgramAndByClick) {
  EXPECT_EQ(States(), "000");
  // Any value but 0 selects.
  EXPECT_OK(radios_->SetSelected(members_[0], 2));
  EXPECT_EQ(States(), "100");
  ClickOn("2");
  EXPECT_EQ(clicks_, "2");
  EXPECT_EQ(States(), "010");

  for (auto [set, read] : {std::pair{1u, 1u}, {2u, 2u}, {0u, 2u}, {4u, 2u}}) {
    EXPECT_OK(groups_->SetSelected(group_, set));
    EXPECT_EQ(Selected(), read);
  }
  EXPECT_OK(groups_->DeselectOthers(group_, members_[0]));
  EXPECT_EQ(States(), "000");
  ClickOn("3");
  EXPECT_EQ(Selected(), 3u);
  EXPECT_EQ(clicks_, "23");
  // The member given keeps its state.
  EXPECT_OK(groups_->DeselectOthers(group_, members_[2]));
  EXPECT_EQ(States(), "001");
  EXPECT_EQ(groups_->DeselectOthers(group_, nullptr), kZELErr_BadArgument);
  EXPECT_EQ(States(), "001");

  EXPECT_OK(radios_->Destroy(members_[2]));
  EXPECT_EQ(Read(groups_->GetGroupSize, group_), 2u);
  EXPECT_EQ(Selected(), 0u);
  EXPECT_EQ(groups_->GetSelected(group_, nullptr), kZELErr_BadArgument);
  ClickOn("1");
  EXPECT_EQ(Selected(), 1u);
}

// A member that the program selects or deselects shows it at once.
TEST_F(RadioGroup, SelectionByProgramIsDrawn) {
  const auto dark = [] { return CountPixels(FindButton(nullptr, "1"), 0x000000); };
  const int unselected = dark();
  EXPECT_OK(radios_->SetSelected(members_[0], 1));
  EXPECT_GT(dark(), unselected);
  EXPECT_OK(groups_->SetSelected(group_, 2));
  EXPECT_EQ(dark(), unselected);
}

TEST_F(RadioGroup, ButtonsThatLeaveAreUnlinkedAndKeepTheirState) {
  ZELRadioButtonGroupRef other = Read(groups_->Create);
  EXPECT_OK(groups_->AddToGroup(other, members_[1]));
  EXPECT_OK(groups_->RemoveFromGroup(other, members_[1]));
  EXPECT_OK(groups_->Destroy(other));
  EXPECT_EQ(groups_->AddToGroup(group_, nullptr), kZELErr_BadArgument);
  EXPECT_EQ(g_slist_length(GTK_RADIO_BUTTON(FindButton(nullptr, "2"))->group), 3u);

  groups_->SetSelected(group_, 1);
  EXPECT_OK(groups_->RemoveFromGroup(group_, members_[0]));
  EXPECT_EQ(States(), "100");
  ClickOn("2");
  EXPECT_EQ(States(), "110");

  EXPECT_OK(groups_->Destroy(std::exchange(group_, nullptr)));
  EXPECT_EQ(States(), "110");
  ClickOn("3");
  EXPECT_EQ(States(), "111");
  EXPECT_EQ(clicks_, "23");
}

// A button that is going joins no group, so that no group is left holding it.
TEST_F(RadioGroup, NothingJoinsWhileItGoes) {
  ZELRadioButtonGroupRef other = Read(groups_->Create);
  On(members_[2], kZELEvent_Destroy, [&](auto) {
    EXPECT_OK(groups_->AddToGroup(other, members_[2]));
    EXPECT_EQ(Read(groups_->GetGroupSize, other), 0u);
  });
  EXPECT_OK(radios_->Destroy(members_[2]));
  EXPECT_OK(groups_->SetSelected(other, 1));
  EXPECT_OK(groups_->Destroy(other));
  EXPECT_EQ(Read(groups_->GetGroupSize, group_), 2u);
}

TEST_F(RadioGroup, ArrowKeysSkipDisabledMembers) {
  items_->Enable(AsItem(members_[2]), false);
  ClickOn("2");
  PressKey(GDK_Right);
  EXPECT_EQ(States(), "010");
  PressKey(GDK_Left);
  EXPECT_EQ(States(), "100");
  EXPECT_TRUE(gtk_widget_has_focus(FindButton(nullptr, "1")));

  items_->Enable(AsItem(members_[2]), true);
  items_->Enable(AsItem(members_[1]), false);
  PressKey(GDK_Down);
  EXPECT_EQ(States(), "001");
  EXPECT_EQ(clicks_, "2213");
}

// The walk moves the window's focus on with each member that it selects, passing over the
// disabled ones.
TEST_F(RadioGroup, TheWindowsFocusFollowsTheArrowKeysPastDisabledMembers) {
  ClickOn("1");
  PressKey(GDK_Down);
  EXPECT_EQ(Focus(), "222");
  PressKey(GDK_Down);
  EXPECT_EQ(Focus(), "333");

  // The program selects the first member while the keyboard stays on the last.
  items_->Enable(AsItem(members_[1]), false);
  EXPECT_OK(groups_->SetSelected(group_, 1));
  PressKey(GDK_Down);
  EXPECT_EQ(Focus(), "333");
  EXPECT_EQ(clicks_, "1233");
}

TEST_F(RadioGroup, TheArrowKeysLeaveTheWindowsFocusOnTheMemberTheySelect) {
  // The walk passes over a disabled member: the focus it moves on the way must not overshoot.
  items_->Enable(AsItem(members_[1]), false);
  ClickOn("1");
  PressKey(GDK_Down);
  EXPECT_EQ(Focus(), "333");
  PressKey(GDK_Up);
  EXPECT_EQ(Focus(), "111");
  EXPECT_EQ(clicks_, "131");
}

// A hidden member cannot take the keyboard. When the arrow keys select one, the keyboard stays
// where the walk moved it: on the next shown, enabled member of the group in the focus order,
// starting from the member that the window last focused, past the items between (here another
// group's button). A first arrow key from a click makes that member the window's focus.
TEST_F(RadioGroup, AnArrowKeyThatSelectsAHiddenMemberLeavesTheKeyboardOnTheNextShownOne) {
  ZELRadioButtonGroupRef other = Read(groups_->Create);
  for (const char16_t* label : {u"X", u"4"}) {
    const WRZELRect bounds = NextRow();
    members_.push_back(Read(radios_->Create, pane_, &bounds, W(label)));
  }
  EXPECT_OK(groups_->AddToGroup(other, members_[3]));
  EXPECT_OK(groups_->AddToGroup(group_, members_[4]));
  const struct {
    const char* click;
    guint first, then;
    int hidden, disabled;
    uint32_t selected;
    const char* keyboard;
  } cases[] = {{"2", GDK_Up, GDK_Down, 2, 0, 2, "3"},
               {"2", GDK_Up, GDK_Down, 2, 3, 2, "4"},
               {"3", GDK_Down, GDK_Up, 3, 0, 3, "2"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << "hidden " << each.hidden << ", disabled " << each.disabled);
    ClickOn(each.click);
    PressKey(each.first);
    EXPECT_OK(Hide(members_[each.hidden - 1]));
    const ZELItemRef disabled = each.disabled ? AsItem(members_[each.disabled - 1]) : nullptr;
    if (disabled) items_->Enable(disabled, false);
    PressKey(each.then);
    EXPECT_EQ(Selected(), each.selected);
    EXPECT_TRUE(gtk_widget_has_focus(FindButton(nullptr, each.keyboard)));
    EXPECT_OK(Show(members_[each.hidden - 1]));
    if (disabled) items_->Enable(disabled, true);
  }
  EXPECT_OK(groups_->Destroy(other));
}

TEST_F(RadioGroup, EnablesAndHidesItsMembers) {
  EXPECT_OK(groups_->Enable(group_, false));
  EXPECT_FALSE(Read(groups_->IsEnabled, group_));
  EXPECT_TRUE(Read(groups_->IsVisible, group_));
  EXPECT_OK(groups_->SetVisibility(group_, false));
  EXPECT_FALSE(IsEnabled(members_[2]) || IsVisible(members_[2]));
  items_->Enable(AsItem(members_[0]), true);
  Show(members_[0]);
  EXPECT_FALSE(Read(groups_->IsEnabled, group_) || Read(groups_->IsVisible, group_));
  EXPECT_OK(groups_->Enable(group_, true));
  EXPECT_OK(groups_->SetVisibility(group_, true));
  EXPECT_TRUE(Read(groups_->IsEnabled, group_) && Read(groups_->IsVisible, group_));
}

// At either end the arrow keys are GTK's, which goes round to the other end.
TEST_F(RadioGroup, AtEitherEndTheArrowKeysAreLeftToGtk) {
  ClickOn("1");
  PressKey(GDK_Left);
  EXPECT_EQ(States(), "001");
  PressKey(GDK_Down);
  EXPECT_EQ(States(), "100");
  EXPECT_EQ(clicks_, "131");
}

TEST_F(RadioGroup, ClickByArrowKeyMayDestroyTheGroupAndTheWindow) {
  ClickOn("1");
  On(members_[1], kZELEvent_Commit, [&](auto) {
    groups_->Destroy(std::exchange(group_, nullptr));
    DestroyWindow(window_);
  });
  PressKey(GDK_Down);
  EXPECT_EQ(FindWindow("Test"), nullptr);
}

}  // namespace
