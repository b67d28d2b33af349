// Destroying things from inside their own callbacks. The sanitizers judge the memory.

#include "kiv/ZELCheckBoxSuite.h"
#include "kiv/ZELRadioButtonSuite.h"
#include "kiv/ZELTextControlSuite.h"
#include "tests/support/ToolkitTest.h"

namespace {

// Each test here reads dead_, the order in which destroy events arrived, or a count of live
// widgets taken before and after, so a missed, repeated or misordered destruction shows up as a
// difference.
class Destruction : public ToolkitTest {
 protected:
  using Targets = std::vector<void*>;

  // Records the target of every destroy event that reaches the item.
  void RecordDeaths(void* item) {
    // The handler leaves the propagate flag clear, so a recorded event stops at this item. Put on
    // a pane, it also hears the deaths of the items inside, since their events climb to the pane.
    On(item, kZELEvent_Destroy, [this](auto event) { dead_.push_back(TargetOf(event)); });
  }

  // Runs `action` on the item's own destroy event, which then goes on.
  void AtDeath(void* item, std::function<void()> action) {
    // The action is copied into the handler, because the handler runs long after AtDeath has
    // returned.
    On(item, kZELEvent_Destroy, [=, this](auto event) {
      // Destroy events of the item's children arrive here too and must not run the action.
      if (TargetOf(event) == item) action();
      // Without this the event would end here, and a RecordDeaths further up would miss it.
      events_->SetPropagate(event, true);
    });
  }

  // GTK makes its tool-tip widgets, for good, when the pointer first enters a window.
  size_t WidgetsWithToolTip() {
    // The pointer goes in before the count, so that later clicks add no tool-tip widgets to the
    // total.
    MovePointer(CenterOf(ShowWindow()));
    return LiveWidgetCount();
  }

  // Bare addresses, kept for comparison only, since the items behind them may be gone.
  Targets dead_;
};

TEST_F(Destruction, ClickDestroysItsButtonAndASibling) {
  ZELPushButtonRef button = NewButton(pane_, u"Go");
  ZELPushButtonRef sibling = NewButton(pane_, u"Sibling");
  RecordDeaths(pane_);
  Watch(pane_, {kZELEvent_Commit});
  Watch(button, {kZELEvent_Commit});
  On(button, kZELEvent_Commit, [&](auto event) {
    EXPECT_OK(buttons_->Destroy(button));
    EXPECT_OK(buttons_->Destroy(sibling));
    // Destroy delivers its events before it returns, so both deaths are already on record inside
    // the click.
    EXPECT_EQ(dead_, (Targets{button, sibling}));
    EXPECT_EQ(FindButton(nullptr, "Go"), nullptr);
    EXPECT_EQ(Read(items_->GetChildCount, AsItem(pane_)), 0u);
    // Asks for the event to go on, to show that it has nowhere left to go once its button is
    // destroyed.
    events_->SetPropagate(event, true);
  });
  const size_t widgets = WidgetsWithToolTip();
  Click(FindButton(nullptr, "Go"));
  // Neither the older handler of the button nor the one of the pane has run.
  EXPECT_EQ(TakeSeen(), Events{});
  EXPECT_EQ(LiveWidgetCount(), widgets - 4);  // Two buttons and their labels.
}

// Its parts name the spin edit in the events of the user, but each names itself when it goes.
TEST_F(Destruction, EachPartOfASpinEditNamesItselfWhenItGoes) {
  const auto* texts = NEWEST(ZELTextControlSuite);
  const WRZELRect bounds = NextRow();
  const ZELTextControlRef spin = Read(texts->CreateSpinEdit, pane_, &bounds, false, true,
                                      kZELJustify_Left, 0.0f, 10.0f, 1.0f, kKIVUnits_None);
  // The spin edit has one child, which in turn holds the text field and the arrows.
  const ZELItemRef parts = Read(items_->GetNthChild, AsItem(spin), 0u);
  const ZELItemRef field = Read(items_->GetNthChild, parts, 0u);
  const ZELItemRef arrows = Read(items_->GetNthChild, parts, 1u);
  RecordDeaths(field);
  EXPECT_OK(texts->Destroy(static_cast<ZELTextControlRef>(static_cast<void*>(field))));
  EXPECT_EQ(dead_, Targets{field});

  // The field is already gone, so the second list must hold only what is left, children before
  // their parents.
  dead_.clear();
  RecordDeaths(pane_);
  EXPECT_OK(texts->Destroy(spin));
  EXPECT_EQ(dead_, (Targets{arrows, parts, spin}));
}

TEST_F(Destruction, ClickDestroysTheRunningModalWindow) {
  const size_t widgets = WidgetsWithToolTip();
  ZELWindowRef modal = NewModalWindow(u"Modal");
  ZELPaneRef pane = MainPane(modal);
  ZELPushButtonRef button = NewButton(pane, u"Go");
  RecordDeaths(pane);
  On(button, kZELEvent_Commit, [&](auto) {
    DestroyWindow(modal);
    EXPECT_EQ(FindWindow("Modal"), nullptr);
  });
  // The click is handed over before Show, which has to return normally although its window dies
  // meanwhile.
  WhileModal([&] { Click(FindButton(nullptr, "Go")); });
  EXPECT_OK(Show(modal));
  EXPECT_EQ(dead_, (Targets{button, pane}));
  Settle();
  EXPECT_EQ(LiveWidgetCount(), widgets);
}

TEST_F(Destruction, AnyPointerEventOfAToggleMayDestroyItsWindow) {
  const size_t widgets = WidgetsWithToolTip();
  const WRZELRect bounds{100, 100, 250, 130};
  for (bool radio : {false, true}) {
    for (uint32_t event : {kZELEvent_MouseEnter, kZELEvent_ButtonDown, kZELEvent_Commit,
                           kZELEvent_ButtonUp, kZELEvent_MouseLeave}) {
      // Two kinds of toggle with five events each make ten windows, so a failure has to name its
      // event.
      SCOPED_TRACE(event);
      // Starts away from the toggle, so that the later click has to bring the pointer in.
      MovePointer({0, 0});
      ZELWindowRef window = NewWindow(window_ids_.kStyle_FloatingWindow, u"Doomed");
      ZELPaneRef pane = MainPane(window);
      if (radio) {
        Read(NEWEST(ZELRadioButtonSuite)->Create, pane, &bounds, W(u"Go"));
      } else {
        Read(NEWEST(ZELCheckBoxSuite)->Create, pane, &bounds, W(u"Go"));
      }
      // The handler refers to a local of this round, so the window has to die before the round
      // ends.
      On(pane, event, [&](auto) { DestroyWindow(window); });
      Show(window);
      Activate(FindWindow("Doomed"));
      // The centre is worked out first, so the click still has a place to go when the pointer's
      // arrival has already destroyed the button.
      Click(CenterOf(FindButton(nullptr, "Go")));
      MovePointer({0, 0});
      // Stops the whole test, since a surviving window would leave a second "Go" for the next
      // round to find.
      ASSERT_EQ(FindWindow("Doomed"), nullptr);
    }
  }
  EXPECT_EQ(LiveWidgetCount(), widgets);
}

TEST_F(Destruction, DyingChildDestroysItselfAndItsSiblingsOnce) {
  ZELPaneRef pane = NewPane(pane_);
  ZELPushButtonRef first = NewButton(pane, u"First");
  ZELPushButtonRef second = NewButton(pane, u"Second");
  ZELPushButtonRef third = NewButton(pane, u"Third");
  RecordDeaths(pane_);
  AtDeath(first, [&] {
    EXPECT_EQ(TextOf(first), u"First");
    // The item is already dying, so this succeeds without a second destroy event.
    EXPECT_OK(buttons_->Destroy(first));
    EXPECT_OK(buttons_->Destroy(third));
    const WRZELRect bounds = NextRow();
    // A failed Create leaves the out-argument as it was.
    const auto untouched = reinterpret_cast<ZELPushButtonRef>(this);
    ZELPushButtonRef late = untouched;
    // The pane is being destroyed as well and takes no new children.
    EXPECT_EQ(buttons_->Create(pane, &bounds, W(u"Late"), &late), kZELErr_Failed);
    EXPECT_EQ(late, untouched);
  });
  EXPECT_OK(panes_->Destroy(pane));
  // The third button dies inside the handler of the first, whose own event reaches pane_ only
  // afterwards. Then come the second button and the pane.
  EXPECT_EQ(dead_, (Targets{third, first, second, pane}));
}

TEST_F(Destruction, DyingItemDestroysItsWindow) {
  ZELPaneRef pane = NewPane(pane_);
  ZELPushButtonRef button = NewButton(pane, u"Go");
  ShowWindow();
  int deaths = 0;
  AtDeath(button, [&] {
    ++deaths;
    DestroyWindow(window_);
    // The dying button still answers calls, but it no longer has a window.
    EXPECT_EQ(Read(items_->GetWindow, AsItem(button)), nullptr);
    Read(objects_->GetRect, AsObject(button), item_ids_.kRect_BoundsInWindow);
  });
  EXPECT_OK(buttons_->Destroy(button));
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(FindWindow("Test"), nullptr);
}

TEST_F(Destruction, AnItemsWidgetIsDestroyedOnce) {
  ZELPushButtonRef button = NewButton(pane_, u"Go");
  GtkWidget* widget = FindButton(ShowWindow(), "Go");
  // Keeps the widget's memory valid after its destruction, for the connect and the final unref.
  g_object_ref(widget);
  int destroyed_again = 0;
  // Inside the click, the item's storage outlives its widget until the handler returns. GTK drops
  // the widget's handlers as it destroys it, so only one connected afterwards hears it again.
  On(button, kZELEvent_Commit, [&](auto) {
    EXPECT_OK(buttons_->Destroy(button));
    // The plus sign turns the lambda into a plain function pointer, which G_CALLBACK can cast. The
    // swapped connect then passes the counter as its first argument.
    const auto count = +[](int* count) { ++*count; };
    g_signal_connect_swapped(widget, "destroy", G_CALLBACK(count), &destroyed_again);
  });
  gtk_button_clicked(GTK_BUTTON(widget));
  Settle();
  EXPECT_EQ(destroyed_again, 0);
  g_object_unref(widget);
}

TEST_F(Destruction, WindowOutlivesItsMainPane) {
  NewButton(pane_, u"Old");
  EXPECT_OK(panes_->Destroy(pane_));
  // The main pane is asked for again, because pane_ is a dead handle by now.
  NewButton(MainPane(window_), u"New");
  GtkWidget* window = ShowWindow();
  EXPECT_EQ(FindButton(window, "Old"), nullptr);
  EXPECT_NE(FindButton(window, "New"), nullptr);
}

TEST_F(Destruction, HostMayDestroyItsContainerFirst) {
  const size_t widgets = LiveWidgetCount();
  GtkWidget* container = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  const WRZELRect bounds{0, 0, 200, 100};
  ZELPaneRef pane = Read(panes_->CreateInPlatformWindow, container, &bounds);
  ZELPushButtonRef button = NewButton(pane, u"Go");
  RecordDeaths(pane);
  // This destroys the GTK widgets only. The pane and its button stay valid items until the pane
  // itself is destroyed below.
  gtk_widget_destroy(container);

  EXPECT_OK(SetText(button, u"Still here"));
  EXPECT_OK(items_->Enable(AsItem(button), false));
  EXPECT_OK(panes_->Destroy(pane));
  EXPECT_EQ(dead_, (Targets{button, pane}));
  EXPECT_EQ(LiveWidgetCount(), widgets);
}

}  // namespace
