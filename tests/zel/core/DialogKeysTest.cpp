/*
 * Runs a modal window, sends it a key or a close request and compares the letters of the buttons
 * clicked. Each run starts with the window hidden and ends when a click handler, or the helper
 * itself, hides it again.
 */
#include "tests/zel/core/CoreTest.h"

namespace ZEL {
namespace {

// A modal window whose OK and Cancel buttons log their click and end the run.
class DialogKeys : public CoreTest {
 protected:
  DialogKeys() {
    Add(pane_, L"Focused");
    ok_ = AddClosing('O');
    cancel_ = AddClosing('C');
    window_->SetDefaultItem(ok_);
    window_->SetCancelItem(cancel_);
  }

  Item* AddClosing(char name) {
    Item* button = Add(pane_);
    button->SetEventHandler(kEvent_Commit, [this, name](EventInfo&) {
      clicks_ += name;
      window_->SetVisibility(false);
    });
    return button;
  }

  // Showing the window blocks until it is hidden, so the input has to be queued with WhileModal
  // first.
  std::string ClicksOfRun(const std::function<void()>& input) {
    WhileModal([&] {
      Activate(window_->GetWindowRef());
      input();
      // A button activated from the keyboard holds a grab until its delayed click.
      EXPECT_TRUE(WaitUntil([&] { return gtk_grab_get_current() == window_->GetWindowRef(); }));
      // Without a click nothing else would hide the window, and the run would never end.
      if (clicks_.empty()) window_->SetVisibility(false);
    });
    EXPECT_EQ(window_->SetVisibility(true), kStatus_Done);
    // Empties the log, so that the next run starts afresh.
    return std::exchange(clicks_, {});
  }

  std::string Escape() {
    return ClicksOfRun([] { PressKey(GDK_Escape); });
  }
  std::string Close() {
    return ClicksOfRun([this] { RequestClose(window_->GetWindowRef()); });
  }

  Item* ok_;
  Item* cancel_;
  std::string clicks_;
};

// Passing null leaves the earlier items in force, so C and O still answer.
TEST_F(DialogKeys, EscapeAndCloseCancelAndReturnAccepts) {
  window_->SetCancelItem(nullptr);
  window_->SetDefaultItem(nullptr);
  EXPECT_EQ(Escape(), "C");
  EXPECT_EQ(Close(), "C");
  EXPECT_EQ(ClicksOfRun([this] {
              // With no focused widget, Return is left to the default button.
              gtk_window_set_focus(GTK_WINDOW(window_->GetWindowRef()), nullptr);
              PressKey(GDK_Return);
            }),
            "O");
}

// A disabled cancel item swallows Escape; only once it is destroyed does the default item take
// over.
TEST_F(DialogKeys, DisabledItemsAreSkippedAndDestroyedOnesForgotten) {
  cancel_->Enable(false);
  EXPECT_EQ(Escape(), "");
  cancel_->Destroy();
  EXPECT_EQ(window_->GetCancelItem(), nullptr);
  EXPECT_EQ(Escape(), "O");
  EXPECT_EQ(Close(), "O");
  ok_->Destroy();
  EXPECT_EQ(Close(), "");
  EXPECT_EQ(Escape(), "");
}

TEST_F(DialogKeys, DelayedClickMayDestroyTheWindow) {
  cancel_->SetEventHandler(kEvent_Commit, [this](EventInfo&) { window_.reset(); });
  WhileModal([this] {
    Activate(window_->GetWindowRef());
    PressKey(GDK_Escape);
    EXPECT_TRUE(WaitUntil([this] { return !window_; }));
  });
  // The window dies inside this very call, which still has to return normally and leave no grab
  // behind.
  EXPECT_EQ(window_->SetVisibility(true), kStatus_Done);
  EXPECT_EQ(gtk_grab_get_current(), nullptr);
}

TEST_F(DialogKeys, WindowSendsItsDestroyEventBeforeItsItems) {
  std::vector<VisualObject*> targets;
  window_->SetListener(kEvent_Destroy,
                       [&](EventInfo& event) { targets.push_back(event.GetTarget()); });
  // Collected before the reset, while the pane can still be read. The pane reports after its own
  // children.
  const std::vector<VisualObject*> expected{window_.get(), *pane_->begin(), ok_, cancel_, pane_};
  window_.reset();
  EXPECT_EQ(targets, expected);
}

}  // namespace
}  // namespace ZEL
