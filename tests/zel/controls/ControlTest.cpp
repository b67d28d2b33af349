// What the controls offer to the adapters but the toolkit suites do not publish.

#include <functional>

#include <gmock/gmock.h>

#include "kiv/ZELMultiColumnListViewSuite.h"
#include "tests/support/GuiSession.h"
#include "zel/source/common/Drawer.h"
#include "zel/source/common/FontRegistry.h"
#include "zel/source/common/GroupBox.h"
#include "zel/source/common/IncrementTextDecorator.h"
#include "zel/source/common/MultiColumnListView.h"
#include "zel/source/common/Picture.h"
#include "zel/source/common/ProgressBar.h"
#include "zel/source/common/PushButton.h"
#include "zel/source/common/RadioButtonGroup.h"
#include "zel/source/common/TabGroup.h"
#include "zel/source/common/TextControl.h"
#include "zel/source/common/Window.h"
#include "zel/source/unix/UnixItem.h"
#include "zel/source/unix/UnixWindow.h"

namespace ZEL {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The colour counted in the drawer test, where a fill that reached the screen would show.
constexpr uint32_t kBlack = 0x000000;

// Builds a window from the ZEL classes themselves instead of going through the suite tables.
// GuiSession is a base class, so it is set up before the window member and torn down after it.
// Tests create items with plain new inside a parent and delete none of them.
class ControlTest : protected GuiSession, public testing::Test {
 protected:
  TextControl* NewField(const std::wstring& text, const std::vector<ID>& styles = {}) {
    return new TextControl(pane_, NextRow(), text, styles);
  }
  TextControl* NewStaticText(const std::wstring& text) {
    return NewField(text, {TextControl::kStyle_ReadOnly});
  }
  // Rows start 30 pixels apart and are 26 high, so items never overlap: the first spans 0 to 26,
  // the second starts at 30.
  NRect NextRow() { return RectAt(10, 30 * rows_++, 150, 26); }

  void Show() {
    window_->SetVisibility(true);
    // Typed keys and focus checks need an active window, and it has to be visible before it can be
    // activated.
    Activate(window_->GetWindowRef());
  }

  static std::string Shown(Item* item) { return ShownText(item->GetWindowRef()); }

  static FontRef Bold() {
    FontRef font = kFont_Default;
    FontRegistry::FindFontRefFromAttributes({FontRegistry::kStyle_BoldFont}, font);
    return font;
  }
  // Looks the label up by its text and reads the style GTK has resolved for it, so each label in a
  // test needs a text of its own.
  static bool IsBold(const std::string& label) {
    const GtkStyle* style = gtk_widget_get_style(FindLabel(nullptr, label));
    return pango_font_description_get_weight(style->font_desc) == PANGO_WEIGHT_BOLD;
  }

  // What the listeners record. It comes before the window, so that whatever the window sends as it
  // goes at the end of a test still has somewhere to go.
  std::vector<std::pair<VisualObject*, uint32_t>> events_;
  // Tests bind a local name to this counter and let the listener capture that. A local int would
  // be gone by the time the window closes, while a listener may still be called then.
  int heard_ = 0;

  const Owned<Window> window_ =
      MakeOwned<Window>(Window::kStyle_DocumentWindow, true, false, nullptr);
  // Taken from window_, so it must stay declared below it: members are initialised in the order of
  // declaration.
  Pane* const pane_ = window_->MainPane();
  int rows_ = 0;
};

TEST_F(ControlTest, ItemStylesTruncateAndUnderline) {
  TextControl* prose = NewStaticText(L"A sentence that is much too long for its item");
  TextControl* path = NewStaticText(L"/usr/local/share/a/very/long/way/down/file");
  TextControl* link = NewStaticText(L"mmmmm");
  Show();
  EXPECT_THROW(prose->SetItemStyle(kItemStyle_TruncateEnd | kItemStyle_TruncateMiddle),
               std::runtime_error);
  // The refused combination has changed nothing, and the text still shows to its end.
  EXPECT_THAT(Shown(prose), EndsWith("item"));
  prose->SetItemStyle(kItemStyle_TruncateEnd);
  EXPECT_THAT(Shown(prose), AllOf(StartsWith("A sentence"), EndsWith("...")));
  path->SetItemStyle(kItemStyle_TruncateMiddle);
  // Cutting in the middle keeps the last part of the path whole.
  EXPECT_THAT(Shown(path), AllOf(StartsWith("/usr"), HasSubstr(".../file")));

  // Samples the last pixel of the 150 by 26 item, which the short text does not reach, to learn
  // the background colour.
  const uint32_t background = PixelAt(PointIn(link->GetWindowRef(), 149, 25));
  const int blank = CountPixels(link->GetWindowRef(), background);
  link->SetItemStyle(kItemStyle_Underline);
  // The underline has to cover more than 40 pixels that were background before.
  EXPECT_LT(CountPixels(link->GetWindowRef(), background), blank - 40);
  // The line runs under the whole text, unbroken.
  size_t longest = 0;
  for (const std::string& row : PixelMap(link->GetWindowRef(), background)) {
    // Measures each run of dots. In "##...#.." the first run is 2 to 5, length 3. The second
    // starts at 6 and meets no further '#', so the end is capped at the row size 8, length 2; the
    // next search then finds nothing and the loop ends.
    for (size_t start = row.find('.'); start != std::string::npos;) {
      const size_t end = std::min(row.find('#', start), row.size());
      longest = std::max(longest, end - start);
      start = row.find('.', end);
    }
  }
  PangoRectangle text{};
  pango_layout_get_pixel_extents(gtk_label_get_layout(GTK_LABEL(link->GetWindowRef())), nullptr,
                                 &text);
  // Allows the line to fall up to two pixels short of the text width.
  EXPECT_GE(longest + 2, static_cast<size_t>(text.width));
  EXPECT_NO_THROW(NewField(L"editable")->SetItemStyle(kItemStyle_Underline));
}

TEST_F(ControlTest, OnlyStaticTextHasColoursAndOnlyTextControlsAJustification) {
  TextControl* label = NewStaticText(L"Label");
  label->SetForeColor({1, 2, 3});
  // The getter answers with a default colour even after a colour was set.
  EXPECT_EQ(label->GetForeColor(), ZELRGBColor{});
  TextControl* field = NewField(L"");
  // An edit field has no colours: each colour call reaches its platform half, which refuses it.
  const std::function<void()> colour_calls[] = {[&] {
                                                  field->SetForeColor({1, 2, 3});
                                                },
                                                [&] {
                                                  field->SetBackColor({1, 2, 3});
                                                },
                                                [&] { field->GetForeColor(); }};
  for (const auto& call : colour_calls) EXPECT_THROW(call(), std::runtime_error);
  // The message is compared whole, so its wording, class name included, is part of what must stay
  // the same.
  EXPECT_THAT([&] { field->GetBackColor(); },
              testing::ThrowsMessage<std::runtime_error>(testing::StrEq(
                  "WinTextControl::GetBackColor is only supported for static text controls")));

  // Starts at a value other than the expected one, so the getter must really write its result.
  TextJustification justification = kJustify_Center;
  field->GetJustification(justification);
  EXPECT_EQ(justification, kJustify_Left);
  field->SetJustification(kJustify_Right);
  // An unknown value is ignored without an exception, and the field stays right-aligned.
  field->SetJustification(static_cast<TextJustification>(3));
  field->GetJustification(justification);
  EXPECT_EQ(justification, kJustify_Right);
  // The same call that works on the bare field throws once the field is wrapped in the decorator.
  EXPECT_THROW((new IncrementTextDecorator(field))->SetJustification(kJustify_Left),
               std::runtime_error);
}

TEST_F(ControlTest, ASuspendedFieldCommitsNothingWhenTheFocusLeaves) {
  TextControl* field = NewField(L"");
  TextControl* other = NewField(L"");
  int& commits = heard_;
  field->SetListener(kEvent_Commit, [&commits](EventInfo&) { ++commits; });
  Show();
  Type("a");
  // Suspending is offered by the platform window alone, hence the cast from the general
  // implementor.
  auto& platform = static_cast<UnixWindow&>(*window_->GetImplementor());
  platform.SuspendResumeFocus(true);
  Click(other->GetWindowRef());
  EXPECT_EQ(commits, 0);
  platform.SuspendResumeFocus(false);
  // Resuming brings the focus back to the field although another one was clicked meanwhile. The
  // typed text is still uncommitted, so the next click away commits it once.
  EXPECT_TRUE(gtk_widget_is_focus(field->GetWindowRef()));
  Click(other->GetWindowRef());
  EXPECT_EQ(commits, 1);
}

TEST_F(ControlTest, ReturnCommitsAndThenActivatesTheDefaultItem) {
  TextControl* field = NewField(L"");
  auto* button = new PushButton(pane_, NextRow(), L"OK");
  window_->SetDefaultItem(button);
  auto& events = events_;
  // The listeners sit on the window, not on the controls: events travel up to it, and the target
  // tells which control sent them.
  for (uint32_t kind : {kEvent_TextChanged, kEvent_Commit}) {
    window_->SetListener(
        kind, [&events](EventInfo& e) { events.emplace_back(e.GetTarget(), e.GetEvent()); });
  }
  const std::pair changed{field, kEvent_TextChanged};
  const std::pair committed{field, kEvent_Commit};
  const std::pair clicked{button, kEvent_Commit};
  const auto is = [](const auto& event) { return testing::Pair(event.first, event.second); };
  Show();

  Type("abc");
  PressKey(GDK_Return);
  // The click on the default button may come after the key press has returned, so the test waits
  // for it: three changes, one commit and one click make five.
  ASSERT_TRUE(WaitUntil([&] { return events.size() >= 5; }));
  EXPECT_THAT(events,
              ElementsAre(is(changed), is(changed), is(changed), is(committed), is(clicked)));

  events.clear();
  Type("d");
  PressKey(GDK_Tab);
  // Tab commits as Return does but leaves the default button alone.
  EXPECT_THAT(events, ElementsAre(is(changed), is(committed)));

  // Setting a number makes the field numeric, so the x typed next turns its text into something it
  // must refuse.
  field->Numeric().SetIntValue(10);
  Click(field->GetWindowRef());
  Type("x");
  // Cleared after typing, so the change counted below comes from the Enter key. There is no commit
  // from the field, yet the default button is still clicked.
  events.clear();
  PressKey(GDK_KP_Enter);
  ASSERT_TRUE(WaitUntil([&] { return events.size() >= 2; }));
  EXPECT_THAT(events, ElementsAre(is(changed), is(clicked))) << "refused, but the window hears it";
}

TEST_F(ControlTest, TheValidateEventStopsAtAFieldThatRefusesItsText) {
  TextControl* field = NewField(L"abc");
  int& reached_window = heard_;
  window_->SetListener(kEvent_Validate, [&reached_window](EventInfo&) { ++reached_window; });
  // Sends the event by hand, starting at the field. It reaches the window's listener only if the
  // field lets it pass.
  const auto validate = [&] {
    EventInfo info(kEvent_Validate, field);
    field->DispatchEvent(info);
  };
  validate();
  EXPECT_EQ(Shown(field), "abc");
  EXPECT_EQ(reached_window, 1);

  // A precision makes the field numeric. The text abc is then refused and replaced by 0, and the
  // event stops, so the count stays at 1. The next round finds a valid 0 and the count goes to 2.
  field->Numeric().SetPrecision(1);
  validate();
  EXPECT_EQ(Shown(field), "0");
  EXPECT_EQ(reached_window, 1);
  validate();
  EXPECT_EQ(reached_window, 2);
}

TEST_F(ControlTest, FontsReachAGroupBoxTitleAndLaterTabsOnly) {
  auto* box = new GroupBox(pane_, {0, 0, 200, 100}, L"Title");
  new TextControl(box->GetPane(), {0, 0, 80, 20}, L"Inside", {TextControl::kStyle_ReadOnly});
  auto* group = new TabGroup(pane_, {0, 100, 200, 200});
  for (const wchar_t* title : {L"Before", L"After"}) {
    Tab* tab = new Tab(group);
    tab->SetText(VisualObject::kText_Title, title);
    tab->SetVisibility(true);
    // The font is set after each tab is added. The first call comes too late for Before but is
    // remembered for After, which is therefore bold.
    group->SetFont(Bold());
  }
  box->SetFont(Bold());
  // The title is replaced after the font was set, so the font has to outlast a change of text.
  box->SetText(VisualObject::kText_Title, L"New title");
  Show();
  EXPECT_TRUE(IsBold("New title"));
  EXPECT_FALSE(IsBold("Inside"));
  EXPECT_FALSE(IsBold("Before"));
  EXPECT_TRUE(IsBold("After"));
}

// Another plug-in may give the widget a font of the same family and size that leaves the weight to
// the theme; the item's own font, which sets it, must still replace it.
TEST_F(ControlTest, TheItemsFontReplacesAnEqualFontThatSetsFewerFields) {
  TextControl* field = NewField(L"Text");
  GtkWidget* widget = field->GetWindowRef();
  const PangoFontDescription* whole = gtk_widget_get_modifier_style(widget)->font_desc;
  ASSERT_NE(whole, nullptr);
  // Read before the widget's font is changed, because gtk_widget_modify_font replaces the
  // description that whole points to.
  const PangoFontMask all_fields = pango_font_description_get_set_fields(whole);
  PangoFontDescription* partial = pango_font_description_new();
  pango_font_description_set_family(partial, pango_font_description_get_family(whole));
  pango_font_description_set_size(partial, pango_font_description_get_size(whole));
  gtk_widget_modify_font(widget, partial);
  pango_font_description_free(partial);

  // Family and size already match, so a comparison of those two alone would skip the update and
  // leave the partial font in place.
  field->SetFont(kFont_Default);
  EXPECT_EQ(pango_font_description_get_set_fields(gtk_widget_get_modifier_style(widget)->font_desc),
            all_fields);
}

TEST_F(ControlTest, TheFocusFollowsTheTabsAndARefusedTextBlocksTheirKeys) {
  auto* group = new TabGroup(pane_, {0, 0, 200, 200});
  std::vector<TextControl*> fields;
  for (int i = 0; i < 2; ++i) {
    Tab* tab = new Tab(group);
    tab->SetVisibility(true);
    fields.push_back(new TextControl(tab, NextRow(), L"", {}));
  }
  Show();
  window_->SetCurrentFocus(fields[0]);
  group->SetSelectedTab(1);
  // The field that had the focus is now on a hidden page, so both the focus chain and GTK must
  // have moved to the field on the new page.
  EXPECT_EQ(window_->GetFocusChain(false).GetCurrentItem(), fields[1]);
  EXPECT_TRUE(gtk_widget_has_focus(fields[1]->GetWindowRef()));
  // Two tabs have the indices 0 and 1. Selecting index 2 throws, while asking for a tab at -1
  // gives null.
  EXPECT_THROW(group->SetSelectedTab(2), std::runtime_error);
  EXPECT_EQ(group->TabAt(-1), nullptr);

  int& selections = heard_;
  group->SetListener(kEvent_TabSelected, [&selections](EventInfo&) { ++selections; });
  gtk_widget_grab_focus(FindWidget(nullptr, GTK_TYPE_NOTEBOOK));
  fields[1]->Numeric().SetIntValue(1);
  // Puts the text straight into the entry, past the keyboard, so the field holds a refused value
  // while the notebook has the focus.
  gtk_entry_set_text(GTK_ENTRY(fields[1]->GetWindowRef()), "abc");
  // The first key press is used up by the refusal, which puts a valid number back. The second one
  // then selects a tab.
  PressKey(GDK_space);
  EXPECT_EQ(selections, 0);
  PressKey(GDK_space);
  EXPECT_EQ(selections, 1);
}

// Their outer widgets cannot take the keyboard, or would pass it on through other controls first.
TEST_F(ControlTest, TheFocusGoesStraightToWhereTheKeysAreUsed) {
  TextControl* first = NewField(L"");
  auto* group = new TabGroup(pane_, {0, 40, 200, 100});
  for (int i = 0; i < 2; ++i) (new Tab(group))->SetVisibility(true);
  auto* table = new MultiColumnListView(pane_, {0, 100, 200, 200}, 0);
  uint32_t id = 0;
  table->AddColumn(0, L"Name", 0, 50, 100, 10, kZELColumnKind_Text, id);
  // The tree view gets a column and a row, so that it has something for the keyboard to act on.
  table->AddRow(id);
  auto* notes = new TextControl(pane_, {0, 200, 200, 260}, L"", {TextControl::kStyle_MultiLine});
  auto* last = new TextControl(pane_, {0, 270, 200, 296}, L"", {});
  Show();
  Settle();
  int& passed_through = heard_;
  // The first field is watched because focus that wandered through the window on its way would
  // show up there.
  first->SetListener(kEvent_FocusIn, [&passed_through](EventInfo&) { ++passed_through; });
  const auto focused = [&] { return gtk_window_get_focus(GTK_WINDOW(window_->GetWindowRef())); };

  const struct {
    Item* item;
    GType type;
  } cases[] = {
      {group, GTK_TYPE_NOTEBOOK}, {table, GTK_TYPE_TREE_VIEW}, {notes, GTK_TYPE_TEXT_VIEW}};
  for (const auto& each : cases) {
    // Each case starts from the last field, so the focus has to move every time and cannot be left
    // over from the case before.
    window_->SetCurrentFocus(last);
    ASSERT_EQ(focused(), last->GetWindowRef());
    EXPECT_EQ(window_->SetCurrentFocus(each.item), kStatus_Done);
    // The widget that must have the focus is the inner one of the given type, found from the
    // item's outer widget.
    EXPECT_EQ(focused(), FindWidget(each.item->GetWindowRef(), each.type));
  }
  EXPECT_EQ(passed_through, 0);
}

TEST_F(ControlTest, AProgressBarKeepsItsValueInARangeAndIsPlainBlue) {
  auto* bar = new ProgressBar(pane_, {10, 10, 110, 30}, 5, 100);
  const auto numbers = [&] {
    return std::vector{bar->GetMinimum(), bar->GetValue(), bar->GetMaximum()};
  };
  // A new bar starts at its minimum, not at 0.
  EXPECT_THAT(numbers(), ElementsAre(5, 5, 100));
  // The bounds arrive crossed, minimum 100 and then maximum 5, and end up in order as 5 to 100.
  // The value 150 is cut to 100.
  bar->SetMinimum(100);
  bar->SetMaximum(5);
  bar->SetValue(150);
  EXPECT_THAT(numbers(), ElementsAre(5, 100, 100));
  // Lowering the maximum to 50 pulls the value down from 100 with it.
  bar->SetMaximum(50);
  EXPECT_THAT(numbers(), ElementsAre(5, 50, 50));
  // The value 0 is raised to the minimum 5, and then to 20 when the minimum moves up.
  bar->SetValue(0);
  bar->SetMinimum(20);
  EXPECT_THAT(numbers(), ElementsAre(20, 20, 50));
  Show();
  // The value stands at its minimum, yet the whole 100 by 20 area is blue: the colour does not
  // show how far the value has come.
  EXPECT_EQ(CountPixels(bar->GetWindowRef(), 0x0000FF), 100 * 20);

  bool told = false;
  bar->SetEventHandler(kEvent_Destroy, [&](EventInfo&) { told = true; });
  bar->Destroy();
  EXPECT_TRUE(told);
}

TEST_F(ControlTest, PictureButtonsInARadioGroupSelectOneAnother) {
  const Owned<RadioButtonGroup> group = MakeOwned<RadioButtonGroup>();
  std::vector<PicturePushButton*> buttons;
  for (int i = 0; i < 2; ++i) {
    buttons.push_back(new PicturePushButton(pane_, NextRow(), kButtonMode_Radio));
    group->AddToGroup(buttons.back());
  }
  // Only the selected state counts as selected, not the first state nor any other.
  EXPECT_EQ(group->GetSelected(), nullptr);
  for (uint32_t state : {kImageState_Normal, kImageState_Rollover, kImageState_SelectedRollover,
                         kImageState_Disabled}) {
    buttons[0]->SetCurrentImageState(state);
    EXPECT_EQ(group->GetSelected(), nullptr) << state;
  }
  int& commits = heard_;
  window_->SetListener(kEvent_Commit, [&commits](EventInfo&) { ++commits; });
  Show();
  Click(buttons[0]->GetWindowRef());
  Click(buttons[1]->GetWindowRef());
  // The group has reset the first button because the second was clicked; no code in the test does
  // so.
  EXPECT_EQ(buttons[0]->GetCurrentImageState(), kImageState_Normal);
  EXPECT_EQ(group->GetSelected(), buttons[1]);
  // The member that lost the selection no longer looks held down.
  const auto held_down = [](PicturePushButton* button) {
    return bool(GTK_BUTTON(button->GetWindowRef())->depressed);
  };
  EXPECT_EQ(std::vector({held_down(buttons[0]), held_down(buttons[1])}),
            std::vector({false, true}));

  // The number counts from one: 1 is buttons[0], which is why buttons[1] loses the selection.
  group->SetSelected(1u);
  EXPECT_EQ(buttons[1]->GetCurrentImageState(), kImageState_Normal);
  EXPECT_FALSE(held_down(buttons[1]));
  EXPECT_EQ(commits, 2) << "releasing the button under the pointer is no click";
  buttons[0]->Destroy();
  // The destroyed button was the selected one, so the group must forget it rather than return a
  // stale pointer.
  EXPECT_EQ(group->GetSelected(), nullptr);
}

TEST_F(ControlTest, ADrawerKeepsItsGeometryButDrawsNothing) {
  Show();
  GtkWidget* widget = pane_->GetWindowRef();
  Drawer drawer(widget, {10, 20, 110, 70});
  // Moves the bounds and keeps their size: the 100 by 50 rectangle now runs from 5, 5 to 105, 55.
  drawer.SetOrigin({5, 5});
  drawer.SetClipRect({0, 0, 1, 1});
  drawer.FillRect({0, 0, 50, 50});
  NRect rect{};
  drawer.GetBoundsRect(rect);
  EXPECT_EQ(rect, (NRect{5, 5, 105, 55}));
  drawer.GetClipRect(rect);
  // The clip set above is not taken over; the rectangle given at construction comes back, unmoved
  // by the new origin.
  EXPECT_EQ(rect, (NRect{10, 20, 110, 70}));
  // The fill was well inside the pane and has left no black pixel.
  EXPECT_EQ(CountPixels(widget, kBlack), 0);
}

}  // namespace
}  // namespace ZEL
