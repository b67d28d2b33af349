#include "tests/support/GuiSession.h"

#include <gtest/gtest.h>

// X11's macros clash with GoogleTest's names, so its headers come second.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

#include "tests/support/PrivateDisplay.h"

namespace {

constexpr int kNeverRepeatMilliseconds = 1'000'000;

// A script that has already failed may never end its loop, so it is not waited for as long.
constexpr guint kSecondsAfterFailure = 2;

size_t sLiveWidgets = 0;

// Object data, unlike a weak reference, outlasts gtk_widget_destroy and goes only with the storage.
gboolean CountWidget(GSignalInvocationHint*, guint, const GValue* arguments, gpointer) {
  constexpr char kCountedKey[] = "kiv-test-counted";
  auto* widget = static_cast<GObject*>(g_value_get_object(arguments));
  // GTK makes its tooltip when the pointer first moves, and keeps it.
  const char* window_name = gtk_widget_get_name(gtk_widget_get_toplevel(GTK_WIDGET(widget)));
  if (g_str_equal(window_name, "gtk-tooltip")) return TRUE;
  if (!g_object_get_data(widget, kCountedKey)) {
    ++sLiveWidgets;
    g_object_set_data_full(widget, kCountedKey, &sLiveWidgets, [](gpointer) { --sLiveWidgets; });
  }
  return TRUE;
}

guint ParentSetSignal() {
  g_type_class_ref(GTK_TYPE_WIDGET);
  return g_signal_lookup("parent-set", GTK_TYPE_WIDGET);
}

void StopEverythingTimed(Display* connection) {
  XAutoRepeatOff(connection);
  g_object_set(gtk_settings_get_default(), "gtk-cursor-blink", FALSE, "gtk-enable-tooltips", FALSE,
               "gtk-timeout-initial", kNeverRepeatMilliseconds, nullptr);
}

void AbortUnlessLoopEnds() {
  const guint seconds = testing::Test::HasFailure() ? kSecondsAfterFailure : kPatience.count();
  const guint watchdog = g_timeout_add_seconds(
      seconds,
      [](gpointer) -> gboolean {
        ADD_FAILURE() << "a modal loop is still running after its script";
        std::fflush(stdout);
        std::abort();
      },
      nullptr);
  gtk_quit_add(
      gtk_main_level(),
      [](gpointer source) -> gboolean {
        g_source_remove(GPOINTER_TO_UINT(source));
        return FALSE;
      },
      GUINT_TO_POINTER(watchdog));
}

}  // namespace

GuiSession::GuiSession() {
  PrivateDisplay& display = PrivateDisplay::ForGtk();
  g_log_set_always_fatal(static_cast<GLogLevelFlags>(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL));
  StopEverythingTimed(display.Connection());
  // Away from where windows open, so that none starts with the pointer in it.
  MovePointer({PrivateDisplay::kWidth - 1, PrivateDisplay::kHeight - 1});
  parent_hook_ = g_signal_add_emission_hook(ParentSetSignal(), 0, CountWidget, nullptr, nullptr);
}

GuiSession::~GuiSession() {
  EXPECT_EQ(scripts_.size(), 0u) << "a modal loop that the test expected never started";
  g_signal_remove_emission_hook(ParentSetSignal(), parent_hook_);
  for (GtkWidget* window : host_windows_) {
    gtk_widget_destroy(window);
    g_object_unref(window);
  }
}

void GuiSession::WhileModal(std::function<void()> script) {
  scripts_.push_back(std::move(script));
  AwaitModalLoop();
}

void GuiSession::AwaitModalLoop() {
  if (awaiting_loop_ || scripts_.empty()) return;
  awaiting_loop_ = true;
  // GTK calls this just before the next level of its loop runs.
  gtk_init_add(
      [](gpointer session) -> gboolean {
        g_idle_add_full(G_PRIORITY_HIGH, RunNextScript, session, nullptr);
        return FALSE;
      },
      this);
}

gboolean GuiSession::RunNextScript(gpointer session) {
  auto& self = *static_cast<GuiSession*>(session);
  const std::function<void()> script = std::move(self.scripts_.front());
  self.scripts_.pop_front();
  self.awaiting_loop_ = false;
  self.AwaitModalLoop();
  Settle();
  script();
  AbortUnlessLoopEnds();
  return FALSE;
}

GtkWidget* GuiSession::NewHostWindow(int width, int height) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  host_windows_.push_back(GTK_WIDGET(g_object_ref(window)));
  gtk_window_set_default_size(GTK_WINDOW(window), width, height);
  gtk_widget_show(window);
  Activate(window);
  return window;
}

size_t GuiSession::LiveWidgetCount() const { return sLiveWidgets; }
