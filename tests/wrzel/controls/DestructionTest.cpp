// A client may destroy a control, or its whole window, from any of the control's events.

#include "kiv/ZELImageSuite.h"
#include "kiv/ZELPicturePushButtonSuite.h"
#include "kiv/ZELPopupListSuite.h"
#include "kiv/ZELSliderSuite.h"
#include "kiv/ZELTabGroupSuite.h"
#include "kiv/ZELTabSuite.h"
#include "kiv/ZELTextEditPopupSuite.h"
#include "tests/wrzel/controls/ControlSuiteTest.h"

namespace {

// What a handler destroys: the pane that holds the control, or the window around both.
enum class Victim { kPane, kWindow };

class DestructionTest : public ControlSuiteTest, public testing::WithParamInterface<Victim> {
 protected:
  static constexpr WRZELRect kBounds{10, 10, 200, 60};
  static constexpr WRZELRect kField{200, 10, 350, 60};

  // Once for each event: makes controls with `build`, and has the user do `act`, during which that
  // event destroys them. Nothing more may be sent and no widget be left.
  void DestroyFromEach(const Events& events, const std::function<void()>& build,
                       const std::function<void()>& act) {
    // The fixture's window must go first, or its widgets would be in the count taken below.
    DestroyWindow(window_);
    for (uint32_t fatal : events) {
      SCOPED_TRACE(testing::Message() << "event " << fatal);
      // The pointer may still rest where the last round left it, and a control made under it would
      // be entered too early.
      MovePointer({0, 0});
      const size_t widgets = LiveWidgetCount();
      window_ = NewWindow(window_ids_.kStyle_DocumentWindow, u"Test");
      pane_ = NewPane(MainPane(window_), {0, 0, 400, 400});
      destroyed_ = false;
      build();
      ShowWindow();
      // The handlers sit on the main pane, which receives its children's events and outlives the
      // tested pane. They are set after the window is shown, so the first focus does not set them
      // off.
      for (uint32_t event : events) On(MainPane(window_), event, Destroyer(event == fatal));
      // Goes on to its end even after the control is gone, so later clicks and keys must cope with
      // that too.
      act();
      // If the event did not come, the round has tested nothing.
      ASSERT_TRUE(destroyed_);
      // In the other case the window has already gone, and destroying it again would be an error.
      if (GetParam() == Victim::kPane) DestroyWindow(window_);
      Settle();
      EXPECT_EQ(LiveWidgetCount(), widgets);
    }
    // The test may run another round of events, and the fixture expects a window at the end.
    window_ = NewWindow(window_ids_.kStyle_DocumentWindow, u"Test");
  }

  void DestroyVictim() {
    // Set before the destruction, so that an event sent while the control is being torn down
    // counts as a failure.
    destroyed_ = true;
    // The cast drops the error code, because both branches of the expression must be void.
    GetParam() == Victim::kPane ? void(panes_->Destroy(pane_)) : DestroyWindow(window_);
  }

  static void ClickFirst(GType type) { Click(FindWidget(nullptr, type)); }

  bool destroyed_ = false;

 private:
  Handler Destroyer(bool fatal) {
    return [this, fatal](ZELEventInfoRef) {
      EXPECT_FALSE(destroyed_) << "an event came from a destroyed control";
      // The second check keeps a late event from destroying the same thing twice.
      if (fatal && !destroyed_) DestroyVictim();
    };
  }
};

INSTANTIATE_TEST_SUITE_P(, DestructionTest, testing::Values(Victim::kPane, Victim::kWindow),
                         [](auto info) { return info.param == Victim::kPane ? "Pane" : "Window"; });

const std::vector<uint32_t> kFieldEvents{kZELEvent_MouseDown, kZELEvent_FocusIn,
                                         kZELEvent_TextChanged, kZELEvent_Commit};

TEST_P(DestructionTest, Fields) {
  for (bool multi_line : {false, true}) {
    const auto build = [&] {
      // The button takes the first focus. Otherwise the field would have it from the start, and
      // clicking it would send no FocusIn.
      NewButton(pane_, u"Has the focus");
      Read(texts_->Create, pane_, &kField, W(u""), 0, 0, 0, multi_line, 0, 0, 0);
    };
    DestroyFromEach(kFieldEvents, build, [&] {
      ClickFirst(multi_line ? GTK_TYPE_TEXT_VIEW : GTK_TYPE_ENTRY);
      Type("a");
      // In a text view Tab is text to type, so leaving it takes Control as well.
      PressKey(GDK_Tab, multi_line ? GDK_CONTROL_MASK : 0);
      Type("b");
    });
  }
}

TEST_P(DestructionTest, AFieldThatIsLeftByClickingAnother) {
  const auto build = [&] {
    NewField(u"");
    NewField(u"");
  };
  DestroyFromEach({kZELEvent_Commit}, build, [] {
    // The first field has the focus from the start. Its commit comes from the click on the second,
    // which is destroyed while it is being pressed.
    Type("a");
    Click(Entry(1));
  });
}

TEST_P(DestructionTest, ASpinEditsArrow) {
  DestroyFromEach(
      {kZELEvent_ValueChanging, kZELEvent_TextChanged, kZELEvent_Commit},
      [&] { NewSpinEdit(0, 9, 5, kKIVUnits_None); }, [] { ClickFirst(GTK_TYPE_BUTTON); });
}

TEST_P(DestructionTest, ANumberBeingRewritten) {
  // Return commits the 7 and has the field rewrite it with its unit, so the field can vanish
  // between the two.
  DestroyFromEach(
      {kZELEvent_Commit}, [&] { NewSpinEdit(0, 9, 5, kKIVUnits_Point); },
      [] {
        Retype("7");
        PressKey(GDK_Return);
      });
}

TEST_P(DestructionTest, ANumberBeingRefused) {
  static std::function<void()> sOnError;
  // The procedure is a plain function with no room for context, so it reaches the test through a
  // static. It is assigned and not initialized, as each run of the test is a new object.
  sOnError = [this] { DestroyVictim(); };
  EXPECT_OK(texts_->SetGlobalNumberErrorHandler([](ZELItemRef, int32_t) { sOnError(); }));
  DestroyFromEach(
      {kZELEvent_Commit}, [&] { NewSpinEdit(0, 9, 5, kKIVUnits_Point); },
      [] {
        Retype("x");
        PressKey(GDK_Return);
      });
}

TEST_P(DestructionTest, ASlider) {
  const auto build = [&] {
    Read(NEWEST(ZELSliderSuite)->Create, pane_, &kBounds, 0, 0, 100, 0, 0);
  };
  // Looks the slider up when it is called, since each round builds a new one.
  const auto at = [](int x) { return PointIn(FindWidget(nullptr, GTK_TYPE_SCALE), x, 25); };
  const Events events{kZELEvent_ValueChanging, kZELEvent_Commit};
  // Dragging, clicking and the keyboard each change the value, and each must survive the loss of
  // the slider.
  DestroyFromEach(events, build, [&] { Drag(at(5), at(100)); });
  DestroyFromEach(events, build, [&] { Click(at(100)); });
  DestroyFromEach({kZELEvent_ValueChanging}, build, [] { PressKey(GDK_End); });
}

TEST_P(DestructionTest, AControlWhoseClickCommitsAField) {
  for (const GType clicked : {GTK_TYPE_SCALE, GTK_TYPE_TEXT_VIEW}) {
    const auto build = [&] {
      Read(texts_->Create, pane_, &kField, W(u""), 0, 0, 0, 0, 0, 0, 0);
      if (clicked == GTK_TYPE_SCALE) {
        Read(NEWEST(ZELSliderSuite)->Create, pane_, &kBounds, 0, 0, 100, 0, 0);
      } else {
        Read(NEWEST(ZELTextEditPopupSuite)->Create, pane_, &kBounds, W(u""));
      }
    };
    DestroyFromEach({kZELEvent_Commit}, build, [&] {
      // The field was made first and has the focus. Clicking the other control commits the typing,
      // so that control is destroyed within its own click.
      Type("a");
      ClickFirst(clicked);
    });
  }
}

TEST_P(DestructionTest, AFieldThatIsReachedByTabbingOutOfAPopup) {
  const auto build = [&] {
    Read(NEWEST(ZELPopupListSuite)->Create, pane_, &kBounds, W(u""));
    Read(texts_->Create, pane_, &kField, W(u""), 0, 0, 0, 0, 0, 0, 0);
  };
  DestroyFromEach({kZELEvent_FocusIn}, build, [] { PressKey(GDK_Tab); });
}

// A grab takes the pointer from the button while GTK is walking the pane's children.
TEST_P(DestructionTest, AButtonThatLosesThePointerToAPopup) {
  const auto build = [&] {
    Read(NEWEST(ZELPopupListSuite)->Create, pane_, &kField, W(u""));
    NewButton(pane_, u"Hovered");
    // Comes after the hovered button among the pane's children, so the walk still has a child
    // ahead of it when the pane goes.
    NewButton(pane_, u"Next");
  };
  DestroyFromEach({kZELEvent_MouseLeave}, build, [] {
    MovePointer(CenterOf(FindButton(nullptr, "Hovered")));
    PressKey(GDK_Down);
  });
}

TEST_P(DestructionTest, ATabGroup) {
  const auto build = [&] {
    const ZELTabGroupRef group = Read(NEWEST(ZELTabGroupSuite)->Create, pane_, &kBounds);
    for (const char16_t* title : {u"A", u"B"}) {
      const ZELTabRef tab = Read(NEWEST(ZELTabSuite)->Create, group);
      EXPECT_OK(SetText(tab, title));
      EXPECT_OK(Show(tab));
    }
  };
  DestroyFromEach({kZELEvent_TabSwitched, kZELEvent_TabSelected}, build, [] {
    // The click switches to B, and the space then selects it, which brings out both events.
    Click(FindLabel(nullptr, "B"));
    PressKey(GDK_space);
  });
}

TEST_P(DestructionTest, APictureButton) {
  DestroyFromEach(
      {kZELEvent_MouseEnter, kZELEvent_ButtonDown, kZELEvent_Commit, kZELEvent_ButtonUp},
      [&] {
        Read(NEWEST(ZELPicturePushButtonSuite)->Create, pane_, &kBounds, kZELButtonMode_Radio);
      },
      [] { ClickFirst(GTK_TYPE_BUTTON); });
}

TEST_P(DestructionTest, APictureBeingDrawn) {
  static std::function<void()> sOnDraw;
  sOnDraw = [this] { DestroyVictim(); };
  const auto* pictures = NEWEST(ZELPicturePushButtonSuite);
  ZELPicturePushButtonRef button = nullptr;
  const auto build = [&] { button = Read(pictures->Create, pane_, &kBounds, 0); };
  DestroyFromEach({kZELEvent_Commit}, build, [&] {
    // The images are set up here and not in the build step. Showing the window could otherwise
    // draw and destroy the button before the round had begun.
    EXPECT_OK(pictures->CreateImageList(button, kZELImageFormat_ClientDrawn, 8, 8, 8));
    EXPECT_OK(pictures->AddImageState(button, kZELImageState_Normal, nullptr));
    EXPECT_OK(pictures->SetImageListEventHandler(
        button, kZELEvent_DrawImageState, [](ZELEventInfoRef) { sOnDraw(); }, nullptr, nullptr));
    EXPECT_OK(pictures->RefreshControl(button));
    // The refresh asks for a drawing, and the procedure destroys its button while that is carried
    // out.
    Settle();
  });
}

}  // namespace
