// The GUI tests can be trusted only if input arrives, and has arrived when the call returns.

#include "tests/support/GuiSession.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// GuiSession is the first base, so it is set up before the test base and torn down after it.
class GuiSessionTest : protected GuiSession, public testing::Test {
 protected:
  // Each call makes a window of its own, so two shown widgets never share one.
  GtkWidget* Show(GtkWidget* widget) {
    gtk_container_add(GTK_CONTAINER(NewHostWindow()), widget);
    gtk_widget_show_all(widget);
    return widget;
  }
};

TEST_F(GuiSessionTest, TypedTextReachesTheClickedWindow) {
  GtkWidget* first = Show(gtk_entry_new());
  GtkWidget* second = Show(gtk_entry_new());
  Click(first);
  // Mixes ASCII, characters that need Shift, two-byte characters and an emoji outside the Basic
  // Multilingual Plane.
  Type("é1\"In<%°😀");
  EXPECT_EQ(ShownText(first), "é1\"In<%°😀");
  PressKey(GDK_a, GDK_CONTROL_MASK);
  PressKey(GDK_BackSpace);
  EXPECT_EQ(ShownText(first), "");
  EXPECT_EQ(ShownText(second), "");
}

// GDK reports a double click as two presses followed by GDK_2BUTTON_PRESS. The expected list is
// thus two single clicks, three events for the double click and one more single click, six in all.
// Click has to keep its presses apart, or GDK would join neighbours into a double click.
TEST_F(GuiSessionTest, OnlyADoubleClickCountsAsOne) {
  GtkWidget* box = Show(gtk_event_box_new());
  std::vector<GdkEventType> presses;
  const auto record = +[](GtkWidget*, GdkEvent* event, decltype(presses)* log) -> gboolean {
    log->push_back(event->type);
    return TRUE;
  };
  g_signal_connect(box, "button-press-event", G_CALLBACK(record), &presses);
  Click(box);
  Click(box);
  DoubleClick(CenterOf(box));
  Click(box);
  EXPECT_THAT(presses, ElementsAre(GDK_BUTTON_PRESS, GDK_BUTTON_PRESS, GDK_BUTTON_PRESS,
                                   GDK_BUTTON_PRESS, GDK_2BUTTON_PRESS, GDK_BUTTON_PRESS));
}

TEST_F(GuiSessionTest, ScriptsRunInTheirOwnModalLoops) {
  GtkWidget* open = Show(gtk_button_new_with_label("Open"));
  g_signal_connect(open, "clicked", gtk_main, nullptr);
  // TRUE stops GTK from destroying the window, so the button survives the first close request and
  // the second can be sent.
  g_signal_connect(gtk_widget_get_toplevel(open), "delete-event", G_CALLBACK(+[]() -> gboolean {
                     gtk_main_quit();
                     return TRUE;
                   }),
                   nullptr);
  std::vector<guint> levels;
  // The click below enters level 1, where this script runs. Its own click enters level 2, where
  // the second script records 2 and closes that loop. Only then does control come back here to
  // record 1.
  WhileModal([&] {
    gtk_button_clicked(GTK_BUTTON(open));
    levels.push_back(gtk_main_level());
    RequestClose(open);
  });
  WhileModal([&] {
    levels.push_back(gtk_main_level());
    RequestClose(open);
  });
  Click(FindButton(nullptr, "Open"));
  EXPECT_THAT(levels, ElementsAre(2, 1));
}

TEST_F(GuiSessionTest, PixelsAreCurrentAndLeakedWidgetsAreCounted) {
  const size_t before = LiveWidgetCount();
  GtkWidget* box = Show(gtk_event_box_new());
  // The first field is the pixel, then come 16-bit channels: 0xFFFF, 0x8080 and 0 become FF, 80
  // and 00.
  const GdkColor orange{0, 0xFFFF, 0x8080, 0};
  gtk_widget_modify_bg(box, GTK_STATE_NORMAL, &orange);
  EXPECT_EQ(PixelAt(PointIn(box, 0, 0)), 0xFF8000u);
  EXPECT_EQ(CountPixels(box, 0xFF8000), 400 * 300);

  // The extra reference keeps the destroyed widget in memory, which is what a leak looks like to
  // the count.
  g_object_ref(box);
  gtk_widget_destroy(box);
  EXPECT_EQ(LiveWidgetCount(), before + 1);
  g_object_unref(box);
  EXPECT_EQ(LiveWidgetCount(), before);
}

}  // namespace
