#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "tests/support/Gui.h"

// One test's use of the private display. GTK warnings are fatal, and nothing on the display
// depends on the clock: no key or button repeats, no cursor blinks and no tool tip opens.
class GuiSession {
 public:
  GuiSession();
  // Fails the test if a modal script never ran.
  ~GuiSession();
  GuiSession(const GuiSession&) = delete;
  GuiSession& operator=(const GuiSession&) = delete;

  // Runs `script` inside the next modal loop (gtk_main level) that starts, once that has settled.
  // Call it before whatever opens the modal window; several scripts go to the loops in the order
  // in which those start. The script must end its loop, or the test aborts rather than hang.
  //
  //   WhileModal([&] { Click(FindButton(nullptr, "OK")); });
  //   EXPECT_EQ(visual->SetVisibility(window, true), 0);
  void WhileModal(std::function<void()> script);

  // A window of plain GTK that has the keyboard and lasts until the test ends.
  GtkWidget* NewHostWindow(int width = 400, int height = 300);

  // How many of the widgets that have ever had a parent still exist. LeakSanitizer
  // misses a leaked widget that GObject's tables point at; comparing this count does not.
  size_t LiveWidgetCount() const;

 private:
  void AwaitModalLoop();
  static gboolean RunNextScript(gpointer session);

  std::deque<std::function<void()>> scripts_;
  bool awaiting_loop_ = false;
  std::vector<GtkWidget*> host_windows_;
  gulong parent_hook_ = 0;
};
