/*
 * Drives the dialogs of the example plug-ins as a person would, with keys, typing and mouse
 * clicks, and checks the text that the plug-in prints after its dialog has ended. A test passes
 * its actions as a function, which runs while the dialog is modal and finds widgets by title,
 * label or type. What the test then compares is the captured output, so most expectations about
 * the dialog's state are made through what it prints.
 */
#include <gmock/gmock.h>

#include "tests/support/CommaLocale.h"
#include "tests/support/GuiTest.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

class DialogExamplesTest : public GuiTest {
 protected:
  // Gives what the plug-in printed. `user` must end its dialog.
  std::string Run(const char* path, const char* title, const std::function<void()>& user) {
    WRPlugin& plugin = host_.Load(path);
    // This comes before the message below, because Send does not return until the dialog has ended
    // and the actions have to run from inside it.
    WhileModal([&] {
      Activate(FindWindow(title));
      user();
      // Only now, so that a failure above is not captured too.
      testing::internal::CaptureStdout();
    });
    EXPECT_EQ(host_.Send(plugin, kKIVCaller_Host, kKIVSelector_Started), kWRErr_None);
    return testing::internal::GetCapturedStdout();
  }

  std::string RunGallery(const std::function<void()>& user) {
    return Run(GALLERY_PLUGIN, "Export Document", user);
  }

  static void Alt(unsigned key) { PressKey(key, GDK_MOD1_MASK); }
  static GtkWidget* Focus() {
    return gtk_window_get_focus(GTK_WINDOW(FindWindow("Export Document")));
  }

  // GTK clicks a button a moment after the key.
  static void ClickByKey(GtkWidget* button, const std::function<void()>& press) {
    bool clicked = false;
    const auto note = +[](bool* flag) { *flag = true; };
    // Connected before the key is pressed, so that the click cannot be missed. The swapped form
    // passes &clicked as the handler's first argument; since that is a local, the handler is
    // disconnected before returning.
    const gulong handler = g_signal_connect_swapped(button, "clicked", G_CALLBACK(note), &clicked);
    press();
    EXPECT_TRUE(WaitUntil([&] { return clicked; }));
    g_signal_handler_disconnect(button, handler);
  }
  static void PressSpace() {
    // The focus is looked up before the key is pressed, so the click is awaited on the widget that
    // had the focus then.
    ClickByKey(Focus(), [] { PressKey(GDK_space); });
  }
};

TEST_F(DialogExamplesTest, HelloPrintsTheLength) {
  const auto user = [] {
    Type("5.08 cm");
    Click(FindButton(nullptr, "OK"));
  };
  // 5.08 cm is 2 inches, and 2 x 72 is 144 points.
  EXPECT_EQ(Run(HELLO_PLUGIN, "Hello", user), "144 points\n");
}

TEST_F(DialogExamplesTest, TheGalleryWorksFromTheKeyboardAlone) {
  const std::string printed = RunGallery([] {
    // A bare number is read in inches here: 5 x 72 gives the page width of 360 points expected
    // below.
    Type("5");
    Alt(GDK_h);
    Type("720 pt");
    ClickByKey(FindButton(nullptr, "Points"), [] { Alt(GDK_o); });
    Alt(GDK_e);
    PressKey(GDK_Tab);
    PressSpace();
    Alt(GDK_q);
    PressKey(GDK_Left);
    EXPECT_NE(FindLabel(nullptr, "79%"), nullptr);
    PressKey(GDK_Tab);
    PressSpace();
    ClickByKey(FindButton(nullptr, "Include thumbnails"), [] { Alt(GDK_b); });
    Alt(GDK_n);
    Type("Proof only");
    Alt(GDK_t);
    Type("Draft");
    PressKey(GDK_Tab);
    Type("secret");
    PressKey(GDK_Return);
  });
  for (const char* line :
       {"page: 360 x 720 points\n", "width as shown: 360 pt\n", "landscape: yes\n", "quality: 79\n",
        "embed fonts: no\n", "thumbnails: yes\n", "file name: Draft.pdf\n",
        "password: 6 characters\n", "notes: Proof only\n"}) {
    // The password is printed as a length, 6 for "secret", and the typed name "Draft" gains its
    // extension.
    EXPECT_THAT(printed, HasSubstr(line));
  }
}

TEST_F(DialogExamplesTest, TheGallerysPopupsAndListsWorkFromTheKeyboardAlone) {
  const std::string printed = RunGallery([] {
    // Down opens a popup, and then moves in it.
    for (const unsigned mnemonic : {GDK_l, GDK_r, GDK_u, GDK_k, GDK_d}) {
      Alt(mnemonic);
      for (const unsigned key : {GDK_Down, GDK_Down, GDK_Return}) PressKey(key);
    }
    Alt(GDK_c);
    PressKey(GDK_Up);
    for (const unsigned key : {GDK_Tab, GDK_Down, GDK_Down, GDK_Right, GDK_Down}) PressKey(key);
    for (const unsigned key : {GDK_Tab, GDK_Down}) PressKey(key);
    // With Shift the selection is extended rather than moved, hence two layers in the output.
    PressKey(GDK_Down, GDK_SHIFT_MASK);
    PressKey(GDK_Return);
  });
  for (const char* line :
       {"colour: Two inks\n", "resolution: 600\n", "device: Offset press\n", "stock: Coated\n",
        "bleed: 8.5 points\n", "copies: 51\n", "pages: 3-5\n", "layers: Comments, Guides\n"}) {
    EXPECT_THAT(printed, HasSubstr(line));
  }
}

TEST_F(DialogExamplesTest, TheGallerysEditFieldsAreLabelledForAssistiveTechnology) {
  RunGallery([] {
    GtkWidget* window = FindWindow("Export Document");
    auto fields = FindWidgets(window, GTK_TYPE_ENTRY);
    // Keeps the loop below from passing for want of fields. The notes are added by hand, since a
    // text view is not a GtkEntry.
    EXPECT_GE(fields.size(), 5u);
    GtkWidget* notes = FindWidget(window, GTK_TYPE_TEXT_VIEW);
    ASSERT_NE(notes, nullptr);
    fields.push_back(notes);
    for (GtkWidget* field : fields) {
      // The caller owns the returned reference, hence the unref at the end of the loop.
      AtkRelationSet* relations = atk_object_ref_relation_set(gtk_widget_get_accessible(field));
      EXPECT_TRUE(atk_relation_set_contains(relations, ATK_RELATION_LABELLED_BY))
          << ShownText(field);
      g_object_unref(relations);
    }
    PressKey(GDK_Escape);
  });
}

// CommaLocale is the first base, so it is constructed before the GUI fixture and destroyed after
// it.
class DecimalCommaTest : CommaLocale, public DialogExamplesTest {};

TEST_F(DecimalCommaTest, TheGalleryShowsAndReadsTheComma) {
  const std::string printed = RunGallery([] {
    EXPECT_EQ(ShownText(Focus()), "8,5 in");
    Type("6,35 cm");
    Click(FindButton(nullptr, "OK"));
  });
  // 6.35 cm is 2.5 inches, or 180 points; the height stays at 11 inches, or 792.
  EXPECT_THAT(printed, AllOf(HasSubstr("page: 180 x 792 points\n"), HasSubstr("shown: 2,5 in\n")));
}

TEST_F(DialogExamplesTest, TheGalleryWorksWithTheMouse) {
  const std::string printed = RunGallery([] {
    // The first picture is the logo; the second is on the button that swaps the lengths.
    Click(FindWidget(nullptr, GTK_TYPE_DRAWING_AREA, 1));
    Click(FindButton(nullptr, "Millimetres"));
    for (const char* tab : {"Fonts", "Preview", "Log"}) Click(FindLabel(nullptr, tab));
    Click(FindButton(nullptr, "OK"));
  });
  // Swapping 612 x 792 points gives a width of 792, which is 11 inches, or 11 x 25.4 = 279.4 mm.
  EXPECT_THAT(printed, AllOf(HasSubstr("page: 792 x 612 points\n"), HasSubstr("279.4 mm\n")));
  EXPECT_EQ(RunGallery([] { PressKey(GDK_Escape); }), "cancelled\n");
}

}  // namespace
