#include "zel/source/unix/FocusGuard.h"

#include <gtest/gtest.h>

#include "tests/support/GuiSession.h"

namespace ZEL {
namespace {

// Three buttons in a guarded window, the last of them in a frame of its own.
class FocusGuardTest : protected GuiSession, public testing::Test {
 protected:
  FocusGuardTest() {
    gtk_container_add(GTK_CONTAINER(window_), box_);
    gtk_container_add(GTK_CONTAINER(frame_), third_);
    for (GtkWidget* part : {first_, second_, frame_}) {
      gtk_box_pack_start(GTK_BOX(box_), part, /*expand=*/true, /*fill=*/true, /*padding=*/0);
    }
    gtk_widget_show_all(window_);
    GuardFocusChanges(window_);
    Settle();
  }

  GtkWidget* Focus() const { return gtk_window_get_focus(GTK_WINDOW(window_)); }

  GtkWidget* const window_ = NewHostWindow();
  GtkWidget* const box_ = gtk_vbox_new(/*homogeneous=*/false, /*spacing=*/0);
  GtkWidget* const first_ = gtk_button_new_with_label("First");
  GtkWidget* const second_ = gtk_button_new_with_label("Second");
  GtkWidget* const frame_ = gtk_frame_new(nullptr);
  GtkWidget* const third_ = gtk_button_new_with_label("Third");
};

// GTK lets go of the focus only if the containers still record it, as a handler may have undone.
TEST_F(FocusGuardTest, TheFocusGoesWithAWidgetThatLeavesUnrecorded) {
  gtk_widget_grab_focus(third_);
  gtk_container_set_focus_child(GTK_CONTAINER(box_), nullptr);
  gtk_container_remove(GTK_CONTAINER(box_), frame_);
  EXPECT_EQ(Focus(), nullptr);
}

// The first button's handler moves the focus on and removes the button that the focus is moving
// to, which GTK then names as the focus all the same.
TEST_F(FocusGuardTest, TheFocusDoesNotStayOnAWidgetRemovedWhileItMovesThere) {
  gtk_widget_grab_focus(first_);
  ASSERT_TRUE(gtk_widget_has_focus(first_));
  struct Diversion {
    GtkWidget* to;
    GtkWidget* removed;
  } diversion{third_, second_};
  const auto divert = +[](GtkWidget* self, GdkEvent*, Diversion* diversion) {
    g_signal_handlers_disconnect_by_data(self, diversion);
    gtk_widget_grab_focus(diversion->to);
    gtk_widget_destroy(diversion->removed);
    return FALSE;
  };
  g_signal_connect(first_, "focus-out-event", G_CALLBACK(divert), &diversion);
  gtk_widget_grab_focus(second_);
  EXPECT_TRUE(Focus() == nullptr || gtk_widget_is_ancestor(Focus(), window_));
}

}  // namespace
}  // namespace ZEL
