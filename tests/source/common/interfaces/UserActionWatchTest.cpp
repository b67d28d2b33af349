#include <gdk/gdkkeysyms.h>
#include <gmock/gmock.h>
#include <gtk/gtk.h>

#include "tests/source/common/interfaces/ScriptedTimer.h"
#include "tests/support/GuiTest.h"

namespace KIVSpace {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UserActionWatchTest : public GuiTest, protected ThreeTimers {};

TEST_F(UserActionWatchTest, ActionsInToolkitWindowsAbortTimersOnceEach) {
  constexpr uint32_t kNever = UINT32_MAX;
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget* button = gtk_button_new_with_label("Press");
  gtk_container_add(GTK_CONTAINER(window), button);
  gtk_widget_show_all(window);
  Activate(window);

  a_->Start(ToolkitTimers(), kNever, kKIVActionMask_ButtonDown);
  b_->Start(ToolkitTimers(), kNever, kKIVActionMask_ButtonUp);
  c_->Start(ToolkitTimers(), kNever, kKIVActionMask_KeyStroke);
  // An action reported twice would abort the successor too.
  c_->on_abort = [&] { c_->Start(ToolkitTimers(), kNever, kKIVActionMask_KeyStroke); };

  Click(button);
  EXPECT_THAT(a_->aborted_by, IsEmpty()) << "the window is still the host's";

  g_object_set_data(G_OBJECT(window), "user-data", this);
  Click(button);
  PressKey(GDK_a);
  EXPECT_THAT(a_->aborted_by, ElementsAre(kKIVAction_ButtonDown));
  EXPECT_THAT(b_->aborted_by, ElementsAre(kKIVAction_ButtonUp));
  EXPECT_THAT(c_->aborted_by, ElementsAre(kKIVAction_KeyStroke));

  // Now the table is empty for a moment, between the only timer and its successor.
  PressKey(GDK_a);
  EXPECT_EQ(c_->aborted_by.size(), 2u);
  gtk_widget_destroy(window);
}

}  // namespace
}  // namespace KIVSpace
