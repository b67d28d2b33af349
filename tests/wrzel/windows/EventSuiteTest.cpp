/*
 * Clicks a button and checks which commit handlers ran, in what order and with what data. Each
 * handler made by Logs adds one letter to a shared log, and LogOfClick clicks, then returns the
 * log and empties it. So "BAC" means that B and then A ran on the button, newest first, before C
 * ran on the pane around it.
 */
#include <stdexcept>

#include "kiv/legacy/ZELEventSuite.h"
#include "tests/support/ToolkitTest.h"

namespace {

// A shown window with one button.
class EventSuite : public ToolkitTest {
 protected:
  // A click handler that logs its name, and then does `more`.
  uint32_t Logs(void* item, char name, Handler more = nullptr) {
    // Name and follow-up are copied, as the handler outlives this call. The follow-ups themselves
    // often refer to locals of the test, so clicks belong inside the test body.
    return On(item, kZELEvent_Commit, [this, name, more](ZELEventInfoRef event) {
      log_ += name;
      if (more) more(event);
    });
  }

  std::string LogOfClick() {
    Click(FindButton(nullptr, "Go"));
    return std::exchange(log_, {});
  }

  void Propagate(ZELEventInfoRef event) { EXPECT_OK(events_->SetPropagate(event, true)); }

  // Members are initialised in this order, so the button exists before the window is shown.
  const ZELPushButtonRef button_ = NewButton(pane_, u"Go");
  GtkWidget* const widget_ = ShowWindow();
  std::string log_;
};

TEST_F(EventSuite, NewestHandlerConsumesUnlessItPropagates) {
  int32_t propagate = 0;
  Logs(pane_, 'C');
  Logs(button_, 'A');
  // The handler reads the variable at each click, so the test changes its behaviour by assigning
  // to it.
  const uint32_t b =
      Logs(button_, 'B', [&](auto event) { events_->SetPropagate(event, propagate); });
  EXPECT_EQ(LogOfClick(), "B");
  // Any value but 0 passes the event on.
  for (int32_t passing : {1, 2, -1}) {
    propagate = passing;
    // A does not touch the flag, yet C runs: what B has set holds for the rest of the button's
    // handlers.
    EXPECT_EQ(LogOfClick(), "BAC") << passing;
  }

  EXPECT_EQ(items_->RemoveEventHandler(AsItem(button_), 0), kZELErr_BadArgument);
  EXPECT_EQ(items_->SetEventHandler(AsItem(button_), kZELEvent_Commit, nullptr, nullptr, nullptr),
            kZELErr_BadArgument);
  // The number belongs to a handler of the button, so removing it from the pane succeeds and
  // changes nothing, as the next click shows.
  EXPECT_OK(items_->RemoveEventHandler(AsItem(pane_), b));
  EXPECT_EQ(LogOfClick(), "BAC");
  EXPECT_OK(items_->RemoveEventHandler(AsItem(button_), b));
  EXPECT_EQ(LogOfClick(), "A");
}

TEST_F(EventSuite, EachLevelStartsWithTheFlagClear) {
  Logs(pane_, 'A');
  Logs(pane_, 'B');
  Logs(button_, 'C', [&](auto event) { Propagate(event); });
  // C passes the event up, but the flag is clear again at the pane, so B consumes it and A stays
  // silent.
  EXPECT_EQ(LogOfClick(), "CB");
}

TEST_F(EventSuite, RemovedHandlersAreSkippedAndAddedOnesWait) {
  Logs(button_, 'A');
  const uint32_t b = Logs(button_, 'B');
  // Declared on its own because the handler needs its own number, which is known only after Logs
  // returns.
  uint32_t c = 0;
  c = Logs(button_, 'C', [&](auto event) {
    items_->RemoveEventHandler(AsItem(button_), c);
    items_->RemoveEventHandler(AsItem(button_), b);
    Logs(button_, 'D', [&](auto later) { Propagate(later); });
    Logs(pane_, 'E');
    Propagate(event);
  });
  // B was removed before its turn and is skipped, while D and E were added during this event and
  // wait for the next one.
  EXPECT_EQ(LogOfClick(), "CA");
  EXPECT_EQ(LogOfClick(), "DAE");
}

TEST_F(EventSuite, ThrowingHandlerStopsOnlyItsEvent) {
  Logs(button_, 'A');
  Logs(button_, 'B', [&](auto event) {
    // The flag is set before the throw, so A would run if the exception did not end the event. The
    // second click shows that B stays attached.
    Propagate(event);
    throw std::logic_error("client");
  });
  EXPECT_EQ(LogOfClick(), "B");
  EXPECT_EQ(LogOfClick(), "B");
}

TEST_F(EventSuite, ClickCarriesNoPayload) {
  Logs(button_, 'A', [&](ZELEventInfoRef event) {
    // Recognisable starting values, which have to survive the refused calls below.
    uint32_t number = 77;
    void* pointer = this;
    WRZELPoint point{1, 2};
    WRZELRect rect{1, 2, 3, 4};
    EXPECT_EQ(events_->GetClickCount(event, &number), kZELErr_Failed);
    EXPECT_EQ(events_->GetCursorPosition(event, &point), kZELErr_Failed);
    EXPECT_EQ(events_->GetContextRefForDrawing(event, &pointer), kZELErr_Failed);
    EXPECT_EQ(events_->GetImageStateForDrawing(event, &number), kZELErr_Failed);
    EXPECT_EQ(events_->GetImageBoundsForDrawing(event, &rect), kZELErr_Failed);
    EXPECT_EQ(events_->GetImageHandleForDrawing(event, &pointer), kZELErr_Failed);
    EXPECT_EQ(events_->GetListEventRowID(event, &number), kZELErr_Failed);
    EXPECT_EQ(items_->CallDefaultHandler(AsItem(button_), event), kZELErr_Failed);
    // Unlike the accessors above, this one reports success, yet the rectangle keeps its values.
    EXPECT_OK(events_->GetUpdateRect(event, &rect));
    EXPECT_EQ(number, 77u);
    EXPECT_EQ(pointer, this);
    EXPECT_EQ(rect, (WRZELRect{1, 2, 3, 4}));

    EXPECT_EQ(Read(events_->GetListEventColumnID, event), 0xFFFFFFFFu);
    EXPECT_EQ(Read(Suite<ZELEventTranslatorSuite1>(kZELEventSuite, 1)->GetCharacter, event), 32);
    // Every accessor refuses a null out-argument before it looks for its payload.
    const ZELErr null_outs[] = {
        events_->GetZELEvent(event, nullptr),
        events_->GetEventTarget(event, nullptr),
        events_->GetUserData(event, nullptr),
        events_->GetClickCount(event, nullptr),
        events_->GetCursorPosition(event, nullptr),
        events_->GetCharacter(event, nullptr),
        events_->GetUpdateRect(event, nullptr),
        events_->GetContextRefForDrawing(event, nullptr),
        events_->GetImageStateForDrawing(event, nullptr),
        events_->GetImageBoundsForDrawing(event, nullptr),
        events_->GetImageHandleForDrawing(event, nullptr),
        events_->GetListEventRowID(event, nullptr),
        events_->GetListEventColumnID(event, nullptr),
    };
    for (size_t slot = 0; slot < std::size(null_outs); ++slot) {
      EXPECT_EQ(null_outs[slot], kZELErr_BadArgument) << "accessor " << slot + 1;
    }
  });
  // Also proves that the handler ran, and with it the checks inside.
  EXPECT_EQ(LogOfClick(), "A");
}

TEST_F(EventSuite, NothingIsDispatchedAfterShutdown) {
  ZELPaneRef pane = nullptr;
  const WRZELRect bounds{0, 0, 300, 300};
  EXPECT_OK(panes_->CreateInPlatformWindow(NewHostWindow(), &bounds, &pane));
  NewButton(pane, u"Left behind");
  // The button has no handler of its own, so its click goes on to the pane.
  Logs(pane, 'A');
  GtkWidget* button = FindButton(nullptr, "Left behind");
  Click(button);
  // Fetched before Stop, so that the table need not be read after the shutdown.
  const auto destroy = panes_->Destroy;
  Stop();
  Click(button);
  // The single letter comes from the click before Stop.
  EXPECT_EQ(log_, "A");
  destroy(pane);
}

}  // namespace
