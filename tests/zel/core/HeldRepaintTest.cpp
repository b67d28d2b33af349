#include "zel/source/unix/HeldRepaint.h"

#include <gtest/gtest.h>

#include "tests/support/GuiSession.h"

namespace ZEL {
namespace {

// A button in a window of its own, whose paints are counted.
class HeldRepaintTest : protected GuiSession, public testing::Test {
 protected:
  HeldRepaintTest() {
    gtk_container_add(GTK_CONTAINER(host_), button_);
    gtk_widget_show_all(host_);
    Settle();
    const auto count = +[](int* paints) -> gboolean {
      ++*paints;
      return false;
    };
    g_signal_connect_swapped(button_, "expose-event", G_CALLBACK(count), &paints_);
  }

  void RepaintNow() {
    gdk_window_process_updates(gtk_widget_get_window(host_), /*update_children=*/true);
  }

  GtkWidget* const host_ = NewHostWindow();
  GtkWidget* const button_ = gtk_button_new_with_label("Stop");
  int paints_ = 0;
};

// A modal run or an update inside a hold repaints; the hold resumes after it.
TEST_F(HeldRepaintTest, ALoopInsideAHoldRepaints) {
  const HeldRepaint held(button_);
  gtk_widget_queue_draw(button_);
  RepaintNow();
  EXPECT_EQ(paints_, 0);
  {
    const HeldRepaint::LetGo loop;
    RepaintNow();
    EXPECT_EQ(paints_, 1);
  }
  gtk_widget_queue_draw(button_);
  RepaintNow();
  EXPECT_EQ(paints_, 1);
}

// The window repaints what was held back once the hold goes, from the main loop.
TEST_F(HeldRepaintTest, WhatWasHeldBackIsPaintedOnceTheHoldGoes) {
  {
    const HeldRepaint held(button_);
    gtk_widget_queue_draw(button_);
    RepaintNow();
    EXPECT_EQ(paints_, 0);
  }
  EXPECT_TRUE(WaitUntil([&] { return paints_ > 0; }));
}

}  // namespace
}  // namespace ZEL
