#include "zel/source/unix/WidgetShelter.h"

#include <gtest/gtest.h>

#include "tests/support/GuiSession.h"

namespace ZEL {
namespace {

// A tree view in a scrolled window, and a button, in a window of their own.
class WidgetShelterTest : protected GuiSession, public testing::Test {
 protected:
  WidgetShelterTest() {
    GtkWidget* box = gtk_vbox_new(/*homogeneous=*/false, /*spacing=*/0);
    gtk_container_add(GTK_CONTAINER(host_), box);
    GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_container_add(GTK_CONTAINER(scrolled), view_);
    for (GtkWidget* part : {scrolled, button_}) {
      gtk_box_pack_start(GTK_BOX(box), part, /*expand=*/true, /*fill=*/true, /*padding=*/0);
    }
    gtk_widget_show_all(host_);
    Settle();
    const auto note =
        +[](GtkWidget*, gpointer destroyed) { *static_cast<bool*>(destroyed) = true; };
    g_signal_connect(view_, "destroy", G_CALLBACK(note), &destroyed_);
  }

  void CountPaintsOfButton() {
    const auto count = +[](int* paints) -> gboolean {
      ++*paints;
      return false;
    };
    g_signal_connect_swapped(button_, "expose-event", G_CALLBACK(count), &paints_);
  }

  GtkWidget* const host_ = NewHostWindow();
  GtkWidget* const view_ = gtk_tree_view_new();
  GtkWidget* const button_ = gtk_button_new_with_label("Stop");
  WidgetShelter shelter_;
  bool destroyed_ = false;
  int paints_ = 0;
};

TEST_F(WidgetShelterTest, AViewThatWaitsGoesWithItsSourceWhenTheLibraryShutsDown) {
  GtkWidget* hidden_window = nullptr;
  {
    const WidgetShelter::Callback during(shelter_);
    shelter_.DestroyWidget(view_);
    hidden_window = gtk_widget_get_toplevel(view_);
  }
  ASSERT_FALSE(destroyed_);
  ASSERT_NE(hidden_window, host_);

  WidgetShelter::DestroyAllWaiting();
  EXPECT_TRUE(destroyed_);
  EXPECT_FALSE(g_idle_remove_by_data(hidden_window));
}

// Shutting down from inside a click: GTK may still be using the view, so it goes once idle.
TEST_F(WidgetShelterTest, AViewThatWaitsDuringAnEventGoesOnceTheEventIsHandled) {
  bool destroyed_inside = true;
  const auto stop = [&] {
    shelter_.DestroyWidget(view_);
    WidgetShelter::DestroyAllWaiting();
    destroyed_inside = destroyed_;
  };
  using Stop = decltype(stop);
  g_signal_connect_swapped(button_, "clicked", G_CALLBACK(+[](const Stop* stop) { (*stop)(); }),
                           (gpointer)&stop);

  Click(button_);
  EXPECT_FALSE(destroyed_inside);
  EXPECT_TRUE(WaitUntil([&] { return destroyed_; }));
}

// GTK repaints the window at once when the view lets go of its scroll bars, and in that paint it
// can lose what it was repainting. The window waits for the main loop instead.
TEST_F(WidgetShelterTest, DestroyingAViewLeavesTheRepaintOfItsWindowToTheMainLoop) {
  CountPaintsOfButton();
  gtk_widget_queue_draw(button_);
  shelter_.DestroyWidget(view_);
  EXPECT_TRUE(destroyed_);
  EXPECT_EQ(paints_, 0);
  EXPECT_TRUE(WaitUntil([&] { return paints_ > 0; }));
}

}  // namespace
}  // namespace ZEL
