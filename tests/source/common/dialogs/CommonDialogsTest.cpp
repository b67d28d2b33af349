// The about boxes and the Basic suite's tool tip.

#include "kiv/KIVBasicSuite.h"
#include "source/common/dialogs/KIVClassicState.h"
#include "tests/support/RecordingDrawer.h"
#include "tests/support/windowless/ClassicTest.h"

namespace {

using ::testing::ElementsAre;

// Runs the about boxes and the tool tip without real windows. The test hooks in Windowless() take
// the place of the dialog resource and of the modal loop, so the checks on an about box run inside
// the call that opens it. The tip is reached through the library's shared state, and its time
// passes by Wait.
class ClassicCommonDialogsTest : public ClassicTest {
 protected:
  // The about dialog's resource: a button and three texts. `look` runs while the box is open.
  void OnAboutBox(std::function<void(KIVDialogRef)> look) {
    // Both hooks stay set until the next OnAboutBox replaces them, so one call can serve several
    // boxes.
    Windowless().build_dialog = [this](KIVDialogRef dialog) {
      dialogs_->Size(dialog, 200, 150);
      Add(dialog, 1, kKIVItemType_TextPushButton);
      for (const int32_t id : {2, 3, 4}) {
        // The place follows from the ID: text 2 gets {10, 20, 190, 29} and text 4 gets {10, 40,
        // 190, 49}. The tests below count on these numbers.
        Add(dialog, id, kKIVItemType_TextStatic, {10, id * 10, 190, id * 10 + 9});
      }
    };
    // Takes `look` by value, as the parameter is gone by the time the box opens.
    Windowless().modal_loop = [this, look](KIVDialogRef dialog) {
      // One line is logged for each box opened, so the size of the log tells how many loops ran.
      log_.push_back(dialogs_->GetDialogName(dialog));
      look(dialog);
    };
  }

  // The tests show a tip before they first ask for its window.
  KIVDialogRef TipWindow() { return ClassicState().tool_tip_dialog->GetAPIRef(); }
  bool TipIsShowing() { return dialogs_->IsVisible(TipWindow()); }
  void ShowTip(KIVPoint where = {}) { basic_->ShowToolTip(&where, "Tip"); }

  const KIVBasicSuite8* basic_ = Suite<KIVBasicSuite8>(kKIVBasicSuite, 8);
};

TEST_F(ClassicCommonDialogsTest, TheLibrarysAboutBoxShowsItsVersionAndTheHostsTexts) {
  // The version is appended to the first string, which is why that one ends in a space. The other
  // two are shown as they are.
  host_.strings[{kKIVStringList_About, 1}] = u"KIV ";
  host_.strings[{kKIVStringList_About, 2}] = u"Credits";
  host_.strings[{kKIVStringList_About, 3}] = u"Notice";
  OnAboutBox([&](KIVDialogRef dialog) {
    for (const int32_t id : {2, 3, 4}) log_.push_back(TextOf(dialogs_->GetItem(dialog, id)));
    EXPECT_TRUE(items_->IsActive(dialogs_->GetItem(dialog, 1)));
  });
  host_.Send(*kiv_, kWRCaller_Interface, kWRSelector_About);
  EXPECT_THAT(log_, ElementsAre("KIVInternalAboutDialog", "KIV 3.10.32", "Credits", "Notice"));
}

TEST_F(ClassicCommonDialogsTest, APluginsAboutBoxCarriesOutEscapesAndClosesOnAClick) {
  // The height that one line of text takes up in the box.
  constexpr int32_t kLine = RecordingDrawer::kLineHeight + 2;
  OnAboutBox([&](KIVDialogRef dialog) {
    KIVItemRef body = dialogs_->GetItem(dialog, 2);
    // The escapes \i and \c vanish and \n becomes a carriage return. The unknown \x and the lone
    // backslash at the end are kept as text.
    EXPECT_EQ(TextOf(body), "One\rTwo\\x\\");
    EXPECT_EQ(items_->GetJustify(body), kKIVJustify_Center);
    EXPECT_EQ(Classic(body).BoundsRect(), (NRect{10, 20, 190, 20 + kLine}));
    // The text starts at 20, and its line break makes two lines, so the box ends at 20 + 2 *
    // kLine.
    EXPECT_EQ(BoundsOf(dialog), (NRect{0, 0, 200, 20 + 2 * kLine}));
    EXPECT_STREQ(Classic(dialog).GetText().c_str(), "Title");
    EXPECT_FALSE(Classic(dialogs_->GetItem(dialog, kKIVItemID_CurrentCancel)).IsOnDialog());
    // The justification is for the about text; a text added to the box later is still
    // left-justified.
    EXPECT_EQ(items_->GetJustify(Add(dialog, 9, kKIVItemType_TextStatic)), kKIVJustify_Left);

    WindowlessTracker(&Classic(dialogs_->GetItem(dialog, 4))).Click({100, 40});
    EXPECT_EQ(Classic(dialog).GetModalResult(), 1);
  });
  basic_->PluginAboutBox("\\iOne\\nTwo\\x\\c\\", "Title");

  OnAboutBox([&](KIVDialogRef dialog) {
    // A body of 400 characters is cut to 299.
    EXPECT_EQ(TextOf(dialogs_->GetItem(dialog, 2)), std::string(299, 'x'));
  });
  basic_->PluginAboutBoxW(W(std::u16string(400, 'x').c_str()), nullptr);
  EXPECT_EQ(log_.size(), 2u);

  // The last justification escape wins.
  for (const auto& [text, justify] :
       {std::pair{"\\cOne\\i", kKIVJustify_Right}, {"\\iOne\\l", kKIVJustify_Left}}) {
    // In the first text \i comes after \c and gives right; in the second \l comes after \i and
    // gives left.
    OnAboutBox([&](KIVDialogRef dialog) {
      EXPECT_EQ(items_->GetJustify(dialogs_->GetItem(dialog, 2)), justify) << text;
    });
    basic_->PluginAboutBox(text, nullptr);
  }
  EXPECT_EQ(log_.size(), 4u);
}

// What a plug-in's about box shows for each body and title, and how a click or its text ends it.
// Whatever it shows, its button has the focus, a button out of sight is its cancel item, and an
// item that covers the whole box takes the clicks.
TEST_F(ClassicCommonDialogsTest, APluginsAboutBoxShowsItsTextsAndEndsOnAClickOrItsText) {
  constexpr int32_t kLine = RecordingDrawer::kLineHeight + 2;
  // The second case looks its texts up by these keys, so "Hallo" replaces the "Hello" after the
  // equals sign. The other bodies name no key and are shown as passed.
  kiv_->dictionary["$$$/About/Body"] = u"Hallo";
  kiv_->dictionary["$$$/About/Title"] = u"Titel";
  using End = std::function<void(KIVDialogRef)>;
  const End click = [](KIVDialogRef dialog) {
    WindowlessTracker(Classic(dialog).GetItem(4)).Click({1, 1});
  };
  const End body_notifies = [](KIVDialogRef dialog) {
    Classic(dialog).GetItem(2)->SendNotify(kKIVNotifier_UserChanged);
  };
  const struct {
    const char *body, *title, *shown_body, *shown_title;
    int32_t lines;  // from the top of the text to the bottom of the box
    End end;
  } cases[] = {
      {"Hello", "Title", "Hello", "Title", 1, body_notifies},
      {"$$$/About/Body=Hello", "$$$/About/Title=Title", "Hallo", "Titel", 1, click},
      {"One\\nTwo\\nThree", "", "One\rTwo\rThree", "", 3, body_notifies},
  };
  for (const auto& [body, title, shown_body, shown_title, lines, end] : cases) {
    SCOPED_TRACE(body);
    OnAboutBox([&](KIVDialogRef dialog) {
      // The height grows with the line breaks: three lines give 20 + 3 * kLine.
      const NRect box = {0, 0, 200, 20 + lines * kLine};
      KIVItemRef text = dialogs_->GetItem(dialog, 2);
      EXPECT_EQ(TextOf(text), shown_body);
      EXPECT_STREQ(items_->GetItemType(text), kKIVItemType_TextStatic);
      char title[16] = {};
      dialogs_->GetText(dialog, title, sizeof title);
      EXPECT_STREQ(title, shown_title);
      EXPECT_EQ(BoundsOf(dialog), box);
      EXPECT_TRUE(items_->IsActive(dialogs_->GetItem(dialog, 1)));
      KIVItemRef cancel = dialogs_->GetItem(dialog, kKIVItemID_CurrentCancel);
      EXPECT_EQ(cancel, dialogs_->GetItem(dialog, 3));
      EXPECT_STREQ(items_->GetItemType(cancel), kKIVItemType_TextPushButton);
      // Item 3 was a static text at {10, 30, 190, 39}. It has become a button moved down by the
      // height of the box, which puts it below the bottom edge.
      EXPECT_EQ(Classic(cancel).BoundsRect(), Offset(NRect{10, 30, 190, 39}, 0, box.bottom));
      KIVItemRef catcher = dialogs_->GetItem(dialog, 4);
      EXPECT_STREQ(items_->GetItemType(catcher), kKIVItemType_User);
      EXPECT_EQ(Classic(catcher).BoundsRect(), box);

      // Checked before `end` runs, so that the 1 afterwards can come from nothing else.
      EXPECT_EQ(Classic(dialog).GetModalResult(), 0);
      end(dialog);
      EXPECT_EQ(Classic(dialog).GetModalResult(), 1);
    });
    basic_->PluginAboutBox(body, title);
  }
  // Shows that every box did open; without a modal loop the checks above would not have run at
  // all.
  EXPECT_EQ(log_.size(), std::size(cases));
}

TEST_F(ClassicCommonDialogsTest, ATipIsKeptOnItsScreen) {
  Windowless().screen = NRect{0, 0, 2000, 600};
  ShowTip();
  EXPECT_EQ(TextOf(dialogs_->GetItem(TipWindow(), 1)), " Tip ");
  // The expected places are worked out from the measured size. Width and height must differ, or
  // one could pass for the other in the table.
  const auto [width, height] = SizeOf(BoundsOf(TipWindow()));
  ASSERT_GT(width, height);
  // Touching the right edge at 2000 is allowed, but one pixel more moves the tip left until it
  // ends at 1996. Touching the bottom at 600 already lifts it by its height. A point off the
  // screen shifts it left by one height and up by three, wherever that leads: from 5000 it stays
  // off the screen.
  const std::pair<NPoint, NPoint> cases[] = {{{2000 - width, 10}, {2000 - width, 10}},
                                             {{2001 - width, 10}, {1996 - width, 10}},
                                             {{10, 600 - height}, {10, 600 - 2 * height}},
                                             {{500, 601}, {500 - height, 601 - 3 * height}},
                                             {{5000, 50}, {5000 - height, 50 - 3 * height}}};
  for (const auto& [where, placed] : cases) {
    ShowTip(where);
    EXPECT_EQ(BoundsOf(TipWindow()), RectAt(placed.h, placed.v, width, height));
  }
}

TEST_F(ClassicCommonDialogsTest, EachTipGetsItsFullTimeUnlessItIsHidden) {
  ShowTip();
  // The second tip starts the time afresh. It is still up after 4999 and goes at 5000, which is
  // 9000 after the first.
  Wait(4000);
  ShowTip();
  Wait(4999);
  EXPECT_TRUE(TipIsShowing());
  Wait(1);
  EXPECT_FALSE(TipIsShowing());
  ShowTip();
  basic_->HideToolTip();
  EXPECT_FALSE(TipIsShowing());
  // While tips are disabled, ShowTip brings up nothing.
  basic_->EnableToolTips(false);
  ShowTip();
  EXPECT_FALSE(TipIsShowing());

  // Shut-down finds this one's timer pending.
  basic_->EnableToolTips(true);
  ShowTip();
}

TEST_F(ClassicCommonDialogsTest, ShutDownTakesDownATipWhoseTimeIsNotUp) {
  ShowTip();
  // The destroy procedure records whether the window was still visible when it went, so the log
  // shows that hiding comes before destruction.
  dialogs_->SetDestroyProc(TipWindow(), ClientProc([this](KIVDialogRef window) {
                             log_.push_back(dialogs_->IsVisible(window) ? "showing" : "hidden");
                           }));
  Stop();
  EXPECT_THAT(log_, ElementsAre("hidden"));
}

}  // namespace
