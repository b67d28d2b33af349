/*
 * Drives tab groups, group boxes and scrolling views through the client's suites and checks the
 * result on the real GTK widgets. The tab tests share a fixture that builds one group in a shown
 * window and reduces the screen to a short string, so that a test can compare labels, current tab
 * and visible fields at once. The other tests build their own containers, and many of them turn on
 * where the focus goes when a container is hidden, moved or destroyed. Events are checked by
 * watching an item, acting on it and then taking what was seen.
 */
#include "kiv/ZELGroupBoxSuite.h"
#include "kiv/ZELIDSuite.h"
#include "kiv/ZELScrollingViewSuite.h"
#include "kiv/ZELTabGroupSuite.h"
#include "kiv/ZELTabSuite.h"
#include "tests/wrzel/controls/ControlSuiteTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A group with the tabs A, B and C, each holding a field with its letter.
class TabTest : public ControlSuiteTest {
 protected:
  // A tab is also a pane: the upcast gives the parent for its field. The tabs are shown one by one
  // before the window is, which leaves A selected.
  TabTest() {
    for (const char16_t* title : {u"A", u"B", u"C"}) {
      const ZELTabRef tab = tab_.emplace_back(Read(tabs_->Create, group_));
      field_.push_back(NewField(title, kPlain, Read(tabs_->UpCast, tab)));
      EXPECT_OK(SetText(tab, title));
      EXPECT_OK(Show(tab));
    }
    ShowWindow();
  }

  ZELTabGroupRef NewGroup(WRZELRect bounds) { return Read(groups_->Create, pane_, &bounds); }
  ZELTabRef Selected() { return Read(groups_->GetSelectedTab, group_); }

  // A strip's labels, the current one in brackets, and the fields on the screen: "A[B]C b".
  static std::string Screen(size_t group = 0) {
    Settle();
    // The index counts the strips found, so 1 means a second group in the same window.
    GtkWidget* strip = FindWidget(nullptr, GTK_TYPE_NOTEBOOK, group);
    GtkNotebook* notebook = GTK_NOTEBOOK(strip);
    std::string screen;
    for (int i = 0; i < gtk_notebook_get_n_pages(notebook); ++i) {
      const std::string label =
          ShownText(gtk_notebook_get_tab_label(notebook, gtk_notebook_get_nth_page(notebook, i)));
      screen += i == gtk_notebook_get_current_page(notebook) ? "[" + label + "]" : label;
    }
    // The search starts at the strip's parent, which keeps the fields of another group out of the
    // result.
    for (GtkWidget* entry : FindWidgets(strip->parent, GTK_TYPE_ENTRY)) {
      // The field's parent is asked, since the pages that are not current are unmapped as a whole.
      const bool shown = gtk_widget_get_mapped(entry->parent);
      // Braces make a string of two characters, a space and the letter; parentheses would repeat
      // the letter 32 times. Only the first letter counts, so field "A" adds " a".
      if (shown) screen += std::string{' ', g_ascii_tolower(ShownText(entry)[0])};
    }
    return screen;
  }

  const ZELTabGroupSuite* const groups_ = NEWEST(ZELTabGroupSuite);
  const ZELTabSuite* const tabs_ = NEWEST(ZELTabSuite);
  // Built from the groups' suite by the member initializers, so it must stay declared after that
  // suite. The constructor's body then finds the group ready for its tabs.
  const ZELTabGroupRef group_ = NewGroup({0, 0, 300, 200});
  std::vector<ZELTabRef> tab_;
  std::vector<ZELTextControlRef> field_;
};

TEST_F(TabTest, TheSelectionFollowsTheVisibleTabs) {
  EXPECT_EQ(Selected(), tab_[0]);
  EXPECT_EQ(groups_->GetSelectedTab(group_, nullptr), kZELErr_BadArgument);
  EXPECT_EQ(tabs_->Create(group_, nullptr), kZELErr_BadArgument);
  EXPECT_EQ(tabs_->GetTabGroup(tab_[0], nullptr), kZELErr_BadArgument);
  EXPECT_EQ(groups_->SetSelectedTab(nullptr), kZELErr_BadArgument);
  EXPECT_EQ(Screen(), "[A]BC a");
  // Watched from here on, so that what was sent while the window was being shown does not count.
  Watch(group_, {kZELEvent_TabSwitched});
  EXPECT_OK(groups_->SetSelectedTab(tab_[2]));
  EXPECT_EQ(Screen(), "AB[C] c");
  EXPECT_THAT(TakeSeen(), ElementsAre(kZELEvent_TabSwitched));

  // The selection goes to the first visible tab, A, and not to the neighbour B.
  EXPECT_OK(Hide(tab_[2]));
  EXPECT_EQ(Selected(), tab_[0]);
  EXPECT_EQ(Screen(), "[A]B a");
  EXPECT_OK(Hide(tab_[0]));
  // A hidden tab cannot be selected, and the attempt leaves the selection at B.
  EXPECT_EQ(groups_->SetSelectedTab(tab_[0]), kZELErr_Failed);
  EXPECT_EQ(Screen(), "[B] b");
  // A tab that comes back takes its old place in the strip but not the selection.
  EXPECT_OK(Show(tab_[0]));
  EXPECT_EQ(Screen(), "A[B] b");

  EXPECT_OK(Hide(tab_[0]));
  EXPECT_OK(Hide(tab_[1]));
  // With no visible tab left the group has no selection, an empty strip and nothing to take the
  // focus.
  EXPECT_EQ(Selected(), nullptr);
  EXPECT_EQ(Screen(), "");
  EXPECT_EQ(items_->SetFocus(AsItem(group_), true), kZELErr_FocusRefused);
}

// Typing hides the pointer over a text view. GTK shows it again when a grab comes or goes, also
// for a view that has lost its windows on a page that was never shown.
TEST_F(TabTest, ATypedTextViewMovesToAPageThatWasNeverShown) {
  FieldStyle multi_line = kPlain;
  multi_line.multi_line = true;
  const ZELTextControlRef view = NewField(u"", multi_line);
  // The click gives the view the focus, so that the typing goes into it and hides the pointer.
  Click(FindWidget(nullptr, GTK_TYPE_TEXT_VIEW));
  Type("typed");
  // This tab is left hidden on purpose: its page must not have been on the screen when the view
  // moves there.
  const ZELTabRef unseen = Read(tabs_->Create, group_);
  EXPECT_OK(items_->ChangeParent(AsItem(view), AsItem(Read(tabs_->UpCast, unseen))));
  GtkWidget* grabber = Entry();
  // Another widget takes the grab and gives it up, which makes GTK notify the view twice. Nothing
  // is compared afterwards: the test is that both calls get through.
  gtk_grab_add(grabber);
  gtk_grab_remove(grabber);
}

TEST_F(TabTest, IndexesAndTitlesFollowTheTabsInTheStrip) {
  // With B hidden, C is the third tab but the strip's second page, so a tab's number cannot serve
  // as its page number.
  EXPECT_OK(Hide(tab_[1]));
  EXPECT_OK(groups_->SetSelectedTab(tab_[2]));
  EXPECT_EQ(Selected(), tab_[2]);
  EXPECT_EQ(Screen(), "A[C] c");
  EXPECT_OK(SetText(tab_[2], u"See"));
  // "&" and "_" mark no mnemonic in a tab's title.
  EXPECT_OK(SetText(tab_[1], u"B_&e"));
  EXPECT_EQ(Screen(), "A[See] c");
  // B returns with the title it was given while hidden. The selected tab moves from the second
  // page to the third and must stay selected.
  EXPECT_OK(Show(tab_[1]));
  EXPECT_EQ(Screen(), "AB_&e[See] c");

  // A tab has its title and no other text.
  const auto* ids = NEWEST(ZELIDSuite);
  const ZELIDRef other = Read(ids->Create, "Text_TextProtocolTitle");
  EXPECT_EQ(Read(objects_->HasText, AsObject(tab_[2]), other), 0);
  EXPECT_EQ(objects_->SetText(AsObject(tab_[2]), other, W(u"Other")), kZELErr_Failed);
  EXPECT_EQ(Screen(), "AB_&e[See] c");
  EXPECT_OK(ids->Destroy(other));
}

TEST_F(TabTest, AClickSwitchesThePageBeforeItIsReported) {
  // The field lies on a page that is not current, so it cannot take the focus.
  EXPECT_EQ(items_->SetFocus(AsItem(field_[1]), true), kZELErr_FocusRefused);
  std::vector<ZELTabRef> reported;
  // Records what the group answers during the event. A report sent ahead of the switch would
  // record the old tab.
  On(group_, kZELEvent_TabSwitched, [&](ZELEventInfoRef) { reported.push_back(Selected()); });
  Click(FindLabel(nullptr, "B"));
  EXPECT_THAT(reported, ElementsAre(tab_[1]));
  EXPECT_EQ(Screen(), "A[B]C b");
  Click(FindLabel(nullptr, "A"));
  EXPECT_THAT(reported, ElementsAre(tab_[1], tab_[0]));
  EXPECT_EQ(Screen(), "[A]BC a");
}

TEST_F(TabTest, AHandlerMayRemoveTheTabThatIsBeingClicked) {
  Click(Entry(0));
  // A change gives the field something to commit when the click on C takes its focus.
  Type("!");
  // Runs in the middle of the click on C: the tab is gone before the switch to it, so A stays
  // current.
  On(field_[0], kZELEvent_Commit, [&](ZELEventInfoRef) { EXPECT_OK(Hide(tab_[2])); });
  Click(FindLabel(nullptr, "C"));
  EXPECT_EQ(Screen(), "[A]B a");

  Click(Entry(0));
  // Here the switch to B has been made when the handler hides it, and the selection falls back to
  // A.
  On(group_, kZELEvent_TabSwitched, [&](ZELEventInfoRef) { EXPECT_OK(Hide(tab_[1])); });
  Click(FindLabel(nullptr, "B"));
  EXPECT_EQ(Screen(), "[A] a");
}

TEST_F(TabTest, TheKeyboardSwitchesAndSelects) {
  Watch(group_, {kZELEvent_TabSwitched, kZELEvent_TabSelected});
  // Right switches the page at once and reports it. Space then acts on the tab that is already
  // current, so it adds a selection but no second switch.
  PressKey(GDK_Right);
  EXPECT_EQ(Screen(), "A[B]C b");
  PressKey(GDK_space);
  EXPECT_THAT(TakeSeen(), ElementsAre(kZELEvent_TabSwitched, kZELEvent_TabSelected));
}

TEST_F(TabTest, ADestroyedTabTakesItsOwnLabelAlong) {
  EXPECT_OK(groups_->SetSelectedTab(tab_[1]));
  // A is not the current tab, so its label must go without disturbing B.
  EXPECT_OK(panes_->Destroy(Read(tabs_->UpCast, tab_[0])));
  EXPECT_EQ(Screen(), "[B]C b");
  // Now the current tab itself goes, and the next visible one takes over.
  EXPECT_OK(panes_->Destroy(Read(tabs_->UpCast, tab_[1])));
  EXPECT_EQ(Screen(), "[C] c");
  EXPECT_OK(panes_->Destroy(Read(tabs_->UpCast, tab_[2])));
  EXPECT_EQ(Selected(), nullptr);
}

TEST_F(TabTest, ATabMovesWithItsPageButOnlyToAnotherGroup) {
  const ZELTabGroupRef other = NewGroup({0, 200, 300, 400});
  // A tab must have a group for its parent, so a plain pane is refused.
  EXPECT_EQ(items_->ChangeParent(AsItem(tab_[0]), AsItem(pane_)), kZELErr_Failed);
  EXPECT_OK(items_->ChangeParent(AsItem(tab_[0]), AsItem(group_)));
  EXPECT_EQ(Screen(0), "[A]BC a") << "a move into its own group changes nothing";
  // A was the selected tab, so its old group has to choose again. Once B has left too, only C
  // remains there.
  EXPECT_OK(items_->ChangeParent(AsItem(tab_[0]), AsItem(other)));
  EXPECT_OK(items_->ChangeParent(AsItem(tab_[1]), AsItem(other)));
  EXPECT_EQ(Read(tabs_->GetTabGroup, tab_[0]), other);
  EXPECT_EQ(Screen(0), "[C] c");
  // The tabs stand in the order they arrived, and the first to arrive stays selected.
  EXPECT_EQ(Screen(1), "[A]B a");
}

TEST_F(TabTest, PagesLieBelowAStripThatSpansTheGroup) {
  GtkWidget* strip = FindWidget(nullptr, GTK_TYPE_NOTEBOOK);
  const int height = strip->allocation.height;
  // A line of the strip's font, and room around it for the tabs.
  PangoLayout* line = gtk_widget_create_pango_layout(strip, nullptr);
  int line_height = 0;
  pango_layout_get_pixel_size(line, nullptr, &line_height);
  // Creating the layout handed over a reference, which has to be given back here.
  g_object_unref(line);
  EXPECT_EQ(height, line_height + 15);
  // The page reaches 6 past the group on the left and right. Its top and bottom lie one strip's
  // height inside the group: with a strip of 32, it runs from 32 to 168 in a group 200 high.
  EXPECT_EQ(BoundsOf(tab_[0]), (WRZELRect{-6, height, 306, 200 - height}));
  // The same inside a group that does not lie at its pane's corner.
  const ZELTabGroupRef placed = NewGroup({20, 210, 320, 410});
  // A tab's bounds count from its group's corner, so the place of the group does not enter into
  // them.
  EXPECT_EQ(BoundsOf(Read(tabs_->Create, placed)), (WRZELRect{-6, height, 306, 200 - height}));
  EXPECT_OK(SetBounds(group_, {0, 0, 350, 200}));
  // The new width reaches the strip's allocation when GTK lays the window out again.
  Settle();
  EXPECT_EQ(strip->allocation.width, 350);
  EXPECT_EQ(strip->allocation.height, height);
}

using ContainerTest = ControlSuiteTest;

TEST_F(ContainerTest, AGroupBoxKeepsItsPaneBelowTheTitleAtFullSize) {
  const auto* boxes = NEWEST(ZELGroupBoxSuite);
  const WRZELRect bounds{10, 10, 210, 110};
  const ZELGroupBoxRef box = Read(boxes->Create, pane_, &bounds, W(u"Title"));
  EXPECT_EQ(TextOf(box), u"Title");
  const ZELPaneRef inner = Read(boxes->GetPane, box);
  EXPECT_EQ(boxes->GetPane(box, nullptr), kZELErr_BadArgument);
  // The title's height depends on the font, so the first answer serves as the measure for the
  // checks that follow.
  const int32_t top = BoundsOf(inner).top;
  EXPECT_GT(top, 5);
  // The box is 200 by 100, and its pane keeps that size although it starts lower, so it reaches
  // past the box's bottom edge.
  EXPECT_EQ(BoundsOf(inner), RectAt(0, top, 200, 100));
  EXPECT_OK(SetBounds(box, {0, 0, 250, 150}));
  EXPECT_EQ(BoundsOf(inner), RectAt(0, top, 250, 150));
  EXPECT_OK(SetText(box, u"R&D"));
  EXPECT_EQ(BoundsOf(inner), RectAt(0, top, 250, 150));
  // The pane follows the box's size under any of its rectangles, and a title puts it back.
  const WRZELRect in_window =
      Read(objects_->GetRect, AsObject(box), item_ids_.kRect_BoundsInWindow);
  const WRZELRect smaller = RectAt(in_window.left, in_window.top, 240, 140);
  EXPECT_OK(objects_->SetRect(AsObject(box), item_ids_.kRect_BoundsInWindow, &smaller));
  EXPECT_EQ(BoundsOf(inner), RectAt(0, top, 240, 140));
  // The client may resize the pane by itself. Setting the title, even to the same text, lays it
  // out again from the box's size.
  EXPECT_OK(SetBounds(inner, {0, 0, 50, 50}));
  EXPECT_OK(SetText(box, u"R&D"));
  EXPECT_EQ(BoundsOf(inner), RectAt(0, top, 240, 140));

  // The field serves twice: it takes the focus when the window shows, and its end shows later that
  // the pane went with the box.
  Watch(NewField(u"", kPlain, inner), {kZELEvent_Destroy});
  ShowWindow();
  // The title's label is looked up below.
  ASSERT_EQ(ShownText(FindWidget(nullptr, GTK_TYPE_FRAME)), "R&D");
  // The pane starts below the title.
  const GtkAllocation& frame = FindWidget(nullptr, GTK_TYPE_FRAME)->allocation;
  const GtkAllocation& title = FindLabel(nullptr, "R&D")->allocation;
  EXPECT_GE(top, title.y + title.height - frame.y);
  EXPECT_EQ(TextOf(box), u"R&D");
  EXPECT_TRUE(gtk_widget_has_focus(Entry()));
  // A group box takes no focus, and being refused must not cost the field its own.
  EXPECT_EQ(items_->SetFocus(AsItem(box), true), kZELErr_FocusRefused);
  EXPECT_TRUE(gtk_widget_has_focus(Entry()));
  // Narrower than its edges, a frame has no room for its title.
  for (const auto& [width, titled] : {std::pair{16, true}, {15, false}}) {
    EXPECT_OK(SetBounds(box, {0, 0, width, 150}));
    EXPECT_EQ(gtk_widget_get_visible(FindLabel(nullptr, "R&D")), titled) << width;
  }
  EXPECT_OK(boxes->Destroy(box));
  EXPECT_THAT(TakeSeen(), ElementsAre(kZELEvent_Destroy));
}

TEST_F(ContainerTest, AGroupBoxWhosePaneWasDestroyedStillChanges) {
  const auto* boxes = NEWEST(ZELGroupBoxSuite);
  const WRZELRect bounds{10, 10, 210, 110};
  const ZELGroupBoxRef box = Read(boxes->Create, pane_, &bounds, W(u"Title"));
  // The client can destroy the pane it got from the box. The box must then answer with no pane,
  // and leave it out when its size or title changes.
  EXPECT_OK(panes_->Destroy(Read(boxes->GetPane, box)));
  EXPECT_EQ(Read(boxes->GetPane, box), nullptr);
  EXPECT_OK(SetBounds(box, {0, 0, 250, 150}));
  EXPECT_OK(SetText(box, u"Other"));
  ShowWindow();
  EXPECT_EQ(ShownText(FindWidget(nullptr, GTK_TYPE_FRAME)), "Other");
}

TEST_F(ContainerTest, ShowingPassesOverAFieldInADisabledPane) {
  const ZELPaneRef disabled = NewPane(pane_, RectAt(0, 100, 300, 100));
  // Made first, this field would be the first choice for the focus if its pane were enabled.
  NewField(u"inside", kPlain, disabled);
  NewField(u"plain");
  EXPECT_OK(items_->Enable(AsItem(disabled), false));
  ShowWindow();
  EXPECT_EQ(FocusedText(), u"plain");
}

// The group moves the focus to the new page's first field; hiding the tab must not move it again.
TEST_F(ContainerTest, HidingTheSelectedTabFocusesTheFirstFieldOfTheNextPage) {
  const auto* groups = NEWEST(ZELTabGroupSuite);
  const auto* tabs = NEWEST(ZELTabSuite);
  // Made ahead of the group, the field is what showing the window focuses. Moving it onto the
  // first page within the window keeps the focus there.
  const ZELTextControlRef focused = NewField(u"f1");
  const WRZELRect bounds{0, 100, 300, 300};
  const ZELTabGroupRef group = Read(groups->Create, pane_, &bounds);
  std::vector<ZELTabRef> tab;
  std::vector<ZELPaneRef> page;
  for (int i = 0; i < 2; ++i) {
    tab.push_back(Read(tabs->Create, group));
    page.push_back(Read(tabs->UpCast, tab.back()));
    EXPECT_OK(Show(tab.back()));
  }
  NewField(u"g1", kPlain, page[1]);
  // The second field shows up a double move: if hiding the tab moved the focus once more, it would
  // end on g2.
  NewField(u"g2", kPlain, page[1]);
  ShowWindow();
  // The rest means nothing unless the focus starts on this field.
  ASSERT_EQ(FocusedText(), u"f1");
  EXPECT_OK(items_->ChangeParent(AsItem(focused), AsItem(page[0])));

  EXPECT_OK(Hide(tab[0]));
  EXPECT_EQ(Read(groups->GetSelectedTab, group), tab[1]);
  EXPECT_EQ(FocusedText(), u"g1");
}

// A field that loses the focus commits what was typed, and a client may destroy it there, also when
// the focus goes because the field is moving to another pane.
TEST_F(ContainerTest, AFieldMayGoWhenItsMoveTakesItsFocus) {
  const ZELTextControlRef field = NewField(u"f1");
  const ZELPaneRef other = NewPane(pane_, {0, 100, 200, 150});
  ShowWindow();
  ASSERT_EQ(FocusedText(), u"f1");
  // Without a change there would be no commit, and the handler would not run.
  Type("!");
  On(field, kZELEvent_Commit, [&](ZELEventInfoRef) { EXPECT_OK(texts_->Destroy(field)); });
  Watch(field, {kZELEvent_Destroy});
  // The result is not checked, since the field is destroyed during the call. What counts is that
  // it ends once.
  items_->ChangeParent(AsItem(field), AsItem(other));
  EXPECT_THAT(TakeSeen(), ElementsAre(kZELEvent_Destroy));
}

TEST_F(ContainerTest, AScrollingViewIsAFixedAndSilentRectangle) {
  const auto* views = NEWEST(ZELScrollingViewSuite);
  ZELScrollingViewIDConstants1 ids{};
  EXPECT_OK(views->GetIDConstants(&ids, 1, sizeof ids));
  const WRZELRect bounds{10, 20, 210, 120};
  const ZELScrollingViewRef view = Read(views->Create, pane_, &bounds);
  // The call succeeds and changes nothing, so a client that resizes the view sees no error.
  EXPECT_OK(SetBounds(view, {0, 0, 50, 50}));
  EXPECT_EQ(BoundsOf(view), bounds);
  // The view's own rectangle starts at 0, 0: bounds from 10, 20 to 210, 120 become 200 by 100.
  EXPECT_EQ(Read(objects_->GetRect, AsObject(view), ids.kRect_ViewBounds), RectAt(0, 0, 200, 100));
  EXPECT_EQ(Read(objects_->HasRect, AsObject(view), ids.kRect_ViewBounds), 1);
  // One colour fills the whole view, 20000 pixels, and appears nowhere else in the window.
  EXPECT_EQ(CountPixels(ShowWindow(), 0x0028CD), 200 * 100);
  EXPECT_EQ(SetText(view, u"Title"), kZELErr_Failed);

  // A value the view would not return by itself. It is still there after the call, so the call
  // succeeds without writing a position.
  int32_t position = 77;
  EXPECT_OK(views->SetPageSize(view, 5, 5));
  EXPECT_OK(views->SetScrollPosition(view, 5, 5));
  EXPECT_OK(views->GetScrollPosition(view, &position, &position));
  EXPECT_EQ(position, 77);
  EXPECT_EQ(views->GetScrollPosition(view, &position, nullptr), kZELErr_BadArgument);
  EXPECT_EQ(views->GetScrollPosition(view, nullptr, &position), kZELErr_BadArgument);

  Watch(view, {kZELEvent_Destroy});
  EXPECT_OK(views->Destroy(view));
  // Unlike a text field, the view sends no event even when it is destroyed.
  EXPECT_THAT(TakeSeen(), IsEmpty());
}

}  // namespace
