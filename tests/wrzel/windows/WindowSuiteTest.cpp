/*
 * Drives toolkit windows through the C function tables and checks the result on the real GTK
 * windows, which are found by their titles. It covers modal runs, placement, parent windows,
 * titles, stored settings and the focus item. Showing a modal window blocks in a nested loop until
 * the window is hidden, so whatever is to happen during the run is queued with WhileModal or an
 * idle callback before Show is called. Parent and placement results depend on whether the host has
 * given an application window, so tests that need one set it first.
 */
#include "kiv/KIVUnixHostSuite.h"
#include "kiv/legacy/ZELWindowSuite.h"
#include "tests/support/ToolkitTest.h"

namespace {

class WindowSuite : public ToolkitTest {
 protected:
  // Returns the bounds read back after the set, because the window may end up elsewhere or larger
  // than asked, as when it is centred.
  WRZELRect Place(ZELWindowRef window, const WRZELRect& bounds) {
    EXPECT_OK(objects_->SetRect(AsObject(window), window_ids_.kRect_ContentBounds, &bounds));
    return Read(objects_->GetRect, AsObject(window), window_ids_.kRect_ContentBounds);
  }

  GtkWidget* NewApplicationWindow() {
    GtkWidget* application = NewHostWindow();
    NEWEST(KIVUnixHostSuite)->SetPlatformAppWindow(application);
    EXPECT_EQ(NEWEST(KIVUnixHostSuite)->GetPlatformAppWindow(), application);
    return application;
  }

  // Gives null for a window without a transient parent, which the tests use to show that it
  // belongs to nobody.
  static GtkWidget* ParentOf(const char* title) {
    return GTK_WIDGET(gtk_window_get_transient_for(GTK_WINDOW(FindWindow(title))));
  }
};

TEST_F(WindowSuite, ClickInModalWindowReachesTheClientWhoEndsTheRun) {
  // The handler below is a plain function pointer and can capture nothing, so all it needs or
  // records travels in this struct as the user data.
  struct Client {
    const ZELVisualObjectSuite* objects;
    ZELWindowRef window;
    uint32_t number = 0;
    void* target = nullptr;
  } client{objects_, NewModalWindow(u"Modal")};
  // Static, so that the handler can use it without a capture.
  static const ZELEventSuite* events = events_;
  const ZELEventProc proc = [](ZELEventInfoRef event) {
    auto* self = static_cast<Client*>(Read(events->GetUserData, event));
    self->number = Read(events->GetZELEvent, event);
    self->target = Read(events->GetEventTarget, event);
    // Hiding the window is what ends the modal run; without it the Show call below would not
    // return.
    EXPECT_OK(self->objects->SetVisibility(AsObject(self->window), false));
  };
  ZELPushButtonRef button = NewButton(MainPane(client.window), u"OK");
  EXPECT_OK(items_->SetEventHandler(AsItem(button), kZELEvent_Commit, proc, &client, nullptr));

  for (int run = 0; run < 2; ++run) {
    // The second pass shows that a window can be run again after it was hidden. The number is
    // cleared first, so the second run has to deliver its own event.
    client.number = 0;
    WhileModal([&] {
      EXPECT_OK(Show(client.window));  // Already running: returns at once.
      Click(FindButton(nullptr, "OK"));
    });
    EXPECT_OK(Show(client.window));
    EXPECT_EQ(client.number, 5u);
    EXPECT_EQ(client.target, button);
    EXPECT_FALSE(IsVisible(client.window));
  }
}

TEST_F(WindowSuite, HidingAnOuterModalWindowEndsEachLoopInTurn) {
  ZELWindowRef outer = NewModalWindow(u"Outer");
  std::vector<std::string> log;
  On(NewButton(MainPane(outer), u"Open"), kZELEvent_Commit, [&](auto) {
    ZELWindowRef inner = NewModalWindow(u"Inner");
    EXPECT_EQ(ParentOf("Inner"), FindWindow("Outer"));
    WhileModal([&] {
      // The inner loop is the innermost one here, and the outer loop cannot return before this
      // button's handler does. Hiding the outer window must therefore leave the inner run going
      // until Done is clicked.
      EXPECT_OK(Hide(outer));
      // The inner loop must outlive that, and is ended from a later turn of it.
      g_idle_add(
          [](gpointer) -> gboolean {
            gtk_button_clicked(GTK_BUTTON(FindButton(nullptr, "Done")));
            return false;
          },
          nullptr);
      Settle();
    });
    On(NewButton(MainPane(inner), u"Done"), kZELEvent_Commit, [&](auto) {
      log.push_back("hide inner");
      EXPECT_OK(Hide(inner));
    });
    // Blocks inside the Open handler. The lambdas above hold inner by reference, which works
    // because this frame stays alive during the whole inner run.
    EXPECT_OK(Show(inner));
    log.push_back("inner returned");
  });
  NewWindow(window_ids_.kStyle_DocumentWindow, u"Newer");  // Active until the click.

  WhileModal([&] { Click(FindButton(nullptr, "Open")); });
  EXPECT_OK(Show(outer));
  EXPECT_EQ(log, (std::vector<std::string>{"hide inner", "inner returned"}));
  // Level 0 means that both nested loops have been left.
  EXPECT_EQ(gtk_main_level(), 0u);
}

TEST_F(WindowSuite, HidingAModalWindowLeavesTheHostsInnerLoopRunning) {
  ZELWindowRef modal = NewModalWindow(u"Modal");
  // Static because the idle callback is a plain C function and cannot capture them.
  static std::function<void()> step;
  static int turns = 0;
  // Turn 1 hides the modal window from inside the host's own gtk_main, turn 2 does nothing and
  // turn 3 quits that loop. If hiding quit whichever loop is innermost, gtk_main would return
  // after turn 1 and the count would be 1 instead of 3.
  step = [&] {
    if (++turns == 1) Hide(modal);
    if (turns == 3) gtk_main_quit();
  };
  WhileModal([&] {
    const auto turn = [](gpointer) -> gboolean {
      step();
      return turns < 3;
    };
    g_idle_add(turn, nullptr);
    gtk_main();
    EXPECT_EQ(turns, 3);
    Settle();
  });
  EXPECT_OK(Show(modal));
}

TEST_F(WindowSuite, ModalWindowHiddenWhileItIsBeingMappedDoesNotRun) {
  ZELWindowRef modal = NewModalWindow(u"Modal");
  std::function<void()> hide = [&] { EXPECT_OK(Hide(modal)); };
  const auto call = [](gpointer action) -> gboolean {
    (*static_cast<std::function<void()>*>(action))();
    return false;
  };
  // The high priority puts the callback ahead of ordinary events, so it runs while Show is still
  // bringing the window up. If Show went on into its modal loop, nothing would be left to end it
  // and the test would hang.
  g_idle_add_full(G_PRIORITY_HIGH, call, &hide, nullptr);
  EXPECT_OK(Show(modal));
  EXPECT_FALSE(IsVisible(modal));
}

TEST_F(WindowSuite, FirstPlacementCentresWithoutAnApplicationWindow) {
  // The first placement keeps the size but not the position: 540 + 100 and 462 + 50 give the
  // centre 640, 512, which is the middle of a 1280 by 1024 screen. The second call, with the same
  // bounds, is obeyed.
  EXPECT_EQ(Place(window_, {10, 20, 210, 120}), (WRZELRect{540, 462, 740, 562}));
  EXPECT_EQ(Place(window_, {10, 20, 210, 120}), (WRZELRect{10, 20, 210, 120}));
  EXPECT_EQ(Read(objects_->GetRect, AsObject(pane_), item_ids_.kRect_BoundsInParent),
            (WRZELRect{0, 0, 200, 100}));
  GtkWidget* widget = ShowWindow();
  EXPECT_EQ(widget->allocation.width, 200);
  EXPECT_EQ(widget->allocation.height, 100);
  // An empty width (50 to 50) is raised to 1.
  EXPECT_EQ(Width(Place(window_, {50, 50, 50, 10})), 1);
}

TEST_F(WindowSuite, ACentredWindowWaitsForItsShowingToBeRealizedAndComesUpCentred) {
  EXPECT_EQ(Place(window_, {10, 20, 210, 120}), (WRZELRect{540, 462, 740, 562}));
  GtkWidget* widget = FindWindow("Test");
  // Placement alone does not create the GDK window, so the position has to be kept until the
  // window is shown.
  EXPECT_FALSE(gtk_widget_get_realized(widget));
  ShowWindow();
  const auto frame_is_centred = [&] {
    GdkRectangle frame{};
    gdk_window_get_frame_extents(gtk_widget_get_window(widget), &frame);
    return frame.x == 540 && frame.y == 462;
  };
  // The window manager places the frame in its own time, hence the wait rather than a single
  // check.
  EXPECT_TRUE(WaitUntil(frame_is_centred));
}

TEST_F(WindowSuite, WithAnApplicationWindowOnlyAnOffScreenPlacementCentres) {
  NewApplicationWindow();
  EXPECT_EQ(Place(window_, {10, 20, 210, 120}), (WRZELRect{10, 20, 210, 120}));
  ShowWindow();
  for (const WRZELRect& bounds : {RectAt(300, 200, 200, 100), RectAt(100, 400, 200, 100)}) {
    Place(window_, bounds);
    Settle();
    // The frame bounds are compared with the content bounds that were asked for, so this also
    // expects the frame to add nothing around the content.
    EXPECT_EQ(Read(objects_->GetRect, AsObject(window_), window_ids_.kRect_FrameBounds), bounds);
  }
  ZELWindowRef low = NewModalWindow(u"Low");
  // The bottom edge would be at 700 + 500 = 1200, below a 1024 pixel screen, so the window is
  // centred: 640 - 100 = 540 and 512 - 250 = 262.
  EXPECT_EQ(Place(low, RectAt(0, 700, 200, 500)), RectAt(540, 262, 200, 500));
}

TEST_F(WindowSuite, HostIsToldOfTheSize) {
  GObject* widget = G_OBJECT(FindWindow("Test"));
  Place(window_, {0, 0, 200, 100});
  // The size is left on the widget as object data, where a host can read it without calling the
  // toolkit.
  EXPECT_EQ(GPOINTER_TO_INT(g_object_get_data(widget, "myWidth")), 200);
  EXPECT_EQ(GPOINTER_TO_INT(g_object_get_data(widget, "myHeight")), 100);

  GdkRectangle told{};
  // The plus sign turns the lambda into a function pointer, which the cast below needs. The
  // function gets the widget, the host's own argument and the new bounds, in that order.
  const auto resize = +[](GtkWidget*, GdkRectangle* out, GdkRectangle* bounds) { *out = *bounds; };
  g_object_set_data(widget, "myResizeFunc", reinterpret_cast<gpointer>(resize));
  g_object_set_data(widget, "myResizeArg", &told);
  Place(window_, {0, 0, 320, 240});
  EXPECT_EQ(told.width, 320);
  EXPECT_EQ(told.height, 240);
}

TEST_F(WindowSuite, DialogBelongsToTheNearestVisibleWindow) {
  GtkWidget* application = NewApplicationWindow();
  const auto active = [&] {
    return g_object_get_data(G_OBJECT(application), "currently-active-couldbeKIV-window");
  };
  const ZELIDRef floating = window_ids_.kStyle_FloatingWindow;

  EXPECT_OK(Show(NewWindow(floating, u"Shown")));
  EXPECT_EQ(ParentOf("Shown"), application);
  NewWindow(floating, u"Hidden");
  ZELWindowRef last = NewModalWindow(u"Last");
  // The newer window titled Hidden was never shown, so it is passed over as a parent.
  EXPECT_EQ(ParentOf("Last"), FindWindow("Shown"));
  EXPECT_TRUE(gtk_window_get_modal(GTK_WINDOW(FindWindow("Last"))));
  EXPECT_FALSE(gtk_window_get_modal(GTK_WINDOW(FindWindow("Shown"))));
  // The modal window is recorded as active from its creation, without being shown. Destroying it
  // hands the record back to the visible window, not to the hidden one.
  EXPECT_EQ(active(), FindWindow("Last"));
  DestroyWindow(last);
  EXPECT_EQ(active(), FindWindow("Shown"));

  // An active window of the host's is forgotten when the host destroys it.
  GtkWidget* given = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  ZELWindowRef child = NewWindow(floating, u"Child", given);
  EXPECT_EQ(ParentOf("Child"), given);
  DestroyWindow(child);
  gtk_widget_destroy(given);
  // The record becomes null and does not fall back to the window titled Shown.
  EXPECT_EQ(active(), nullptr);

  GtkWidget* shell = NewHostWindow();
  g_object_set_data(G_OBJECT(application), "externalShellWidget", shell);
  g_object_set_data(G_OBJECT(application), "isExternal", shell);
  NewWindow(floating, u"External", application);
  // With both data entries set, the shell takes the place of the application window that was
  // passed in.
  EXPECT_EQ(ParentOf("External"), shell);
}

// A host may take its window back; KIV's windows then belong to none of the host's.
TEST_F(WindowSuite, AnApplicationWindowTakenBackParentsNothing) {
  NewApplicationWindow();
  NEWEST(KIVUnixHostSuite)->SetPlatformAppWindow(nullptr);
  EXPECT_EQ(NEWEST(KIVUnixHostSuite)->GetPlatformAppWindow(), nullptr);
  EXPECT_OK(Show(NewWindow(window_ids_.kStyle_FloatingWindow, u"Cleared")));
  EXPECT_EQ(ParentOf("Cleared"), nullptr);
}

// A host may give a widget inside its window; KIV's windows then belong to none of the host's.
TEST_F(WindowSuite, AnApplicationWidgetThatIsNoWindowParentsNothing) {
  GtkWidget* inner = gtk_fixed_new();
  gtk_container_add(GTK_CONTAINER(NewHostWindow()), inner);
  NEWEST(KIVUnixHostSuite)->SetPlatformAppWindow(inner);
  // The widget is kept and returned as given; it merely cannot serve as a transient parent, which
  // GTK requires to be a window.
  EXPECT_EQ(NEWEST(KIVUnixHostSuite)->GetPlatformAppWindow(), inner);
  EXPECT_OK(Show(NewWindow(window_ids_.kStyle_FloatingWindow, u"Alone")));
  EXPECT_EQ(ParentOf("Alone"), nullptr);
}

TEST_F(WindowSuite, TitleReadsBackAsTheUnitsSet) {
  // The accented letter is one 16-bit unit and the last character a surrogate pair, so both kinds
  // must survive the way through GTK's UTF-8.
  EXPECT_OK(windows_->SetTitle(window_, W(u"caf\u00E9 \U0001F600")));
  EXPECT_EQ(TextOf(window_), u"caf\u00E9 \U0001F600");
  EXPECT_NE(FindWindow("caf\u00E9 \U0001F600"), nullptr);
  EXPECT_OK(SetText(window_, u"lone \xD83D"));
  // Half a surrogate pair has no UTF-8 form. The call still succeeds, but the whole title is empty
  // afterwards, including the part before the bad unit.
  EXPECT_EQ(TextOf(window_), u"");
}

TEST_F(WindowSuite, OlderCreateAndStoredSettings) {
  const auto* older = Suite<ZELWindowSuite2>(kZELWindowSuite, 2);
  ZELWindowRef window = nullptr;
  EXPECT_EQ(older->Create_Deprecated(&window, nullptr, true), kZELErr_BadArgument);
  EXPECT_OK(older->Create_Deprecated(&window, window_ids_.kStyle_DocumentWindow, true));
  EXPECT_OK(older->SetTitle(window, W(u"Resizable")));
  EXPECT_TRUE(gtk_window_get_resizable(GTK_WINDOW(FindWindow("Resizable"))));
  EXPECT_FALSE(gtk_window_get_resizable(GTK_WINDOW(FindWindow("Test"))));
  // The title and the outputs are required.
  const ZELErr refused[] = {older->SetTitle(window, nullptr), older->MainPane(window, nullptr),
                            older->GetCurrentFocusItem(window, nullptr)};
  for (size_t call = 0; call < std::size(refused); ++call) {
    EXPECT_EQ(refused[call], kZELErr_BadArgument) << "call " << call;
  }
  // The refused null title has left the old one in place.
  EXPECT_NE(FindWindow("Resizable"), nullptr);
  EXPECT_OK(older->SetMinHeight(window, 30));
  EXPECT_OK(older->SetMinWidth(window, 40));
  EXPECT_EQ(Read(older->GetMinHeight, window), 30);
  EXPECT_EQ(Read(older->GetMinWidth, window), 40);
  EXPECT_OK(older->Destroy(window));
}

TEST_F(WindowSuite, ShowingFocusesTheFirstWillingItemAndDisablingMovesOn) {
  // Created first and then disabled, so the focus has to skip an item at the head of the chain.
  ZELPushButtonRef disabled = NewButton(pane_, u"Disabled");
  ZELPushButtonRef first = NewButton(pane_, u"First");
  ZELPushButtonRef second = NewButton(pane_, u"Second");
  EXPECT_OK(items_->Enable(AsItem(disabled), false));
  EXPECT_EQ(Read(windows_->GetCurrentFocusItem, window_), nullptr);
  ShowWindow();
  EXPECT_EQ(Read(windows_->GetCurrentFocusItem, window_), AsItem(first));
  EXPECT_TRUE(gtk_widget_has_focus(FindButton(nullptr, "First")));
  // A hidden window has no focus item; showing it again starts from the first.
  EXPECT_OK(Hide(window_));
  EXPECT_EQ(Read(windows_->GetCurrentFocusItem, window_), nullptr);
  ShowWindow();
  EXPECT_EQ(Read(windows_->GetCurrentFocusItem, window_), AsItem(first));

  EXPECT_EQ(items_->SetFocus(AsItem(disabled), true), kZELErr_FocusRefused);
  // Giving the focus up only validates, so what cannot take the focus may still give it up.
  EXPECT_OK(items_->SetFocus(AsItem(disabled), false));
  EXPECT_OK(items_->SetFocus(AsItem(pane_), false));
  EXPECT_OK(items_->SetFocus(AsItem(second), true));
  EXPECT_TRUE(gtk_widget_has_focus(FindButton(nullptr, "Second")));
  // Moving the keyboard focus through the item does not change what the window reports: GTK has
  // Second focused while the window still names First.
  EXPECT_EQ(Read(windows_->GetCurrentFocusItem, window_), AsItem(first));

  EXPECT_OK(items_->Enable(AsItem(first), false));
  // Disabling the reported item moves the window on to the next willing one.
  EXPECT_EQ(Read(windows_->GetCurrentFocusItem, window_), AsItem(second));

  // Any value but 0 keeps the chain automatic; a manual one does not take in new items.
  for (int32_t automatic : {2, -1}) {
    EXPECT_OK(windows_->SetUseAutomaticFocusChain(window_, automatic));
    EXPECT_EQ(Read(windows_->GetUseAutomaticFocusChain, window_), 1) << automatic;
  }
  EXPECT_OK(windows_->SetUseAutomaticFocusChain(window_, false));
  EXPECT_EQ(Read(windows_->GetUseAutomaticFocusChain, window_), 0);
  ZELPushButtonRef late = NewButton(pane_, u"Late");
  // Hiding the item that has the focus makes the window look for another, and the manual chain
  // must not offer the button added after the switch.
  EXPECT_OK(Hide(second));
  EXPECT_NE(Read(windows_->GetCurrentFocusItem, window_), AsItem(late));
}

// A client that took an item that is going, and listened for its destroy event, would keep it
// after it has gone.
TEST_F(WindowSuite, AFocusedItemThatIsGoingIsNotTheFocusItem) {
  ZELPushButtonRef first = NewButton(pane_, u"First");
  NewButton(pane_, u"Second");
  ShowWindow();
  ASSERT_EQ(Read(windows_->GetCurrentFocusItem, window_), AsItem(first));
  std::vector<ZELItemRef> focused;
  On(first, kZELEvent_Destroy,
     [&](auto) { focused.push_back(Read(windows_->GetCurrentFocusItem, window_)); });
  EXPECT_OK(buttons_->Destroy(first));
  // Asserted before the element is read, since the list would be empty if the destroy event had
  // not arrived.
  ASSERT_EQ(focused.size(), 1u);
  EXPECT_NE(focused[0], AsItem(first));
}

}  // namespace
