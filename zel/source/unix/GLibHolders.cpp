/*
 * Ties widgets and main loop sources to the lifetime of their C++ holders, so that dropping a
 * holder also destroys the widget or stops the source.
 */
#include "zel/source/unix/GLibHolders.h"

#include "framework/Shell.h"

namespace ZEL {

OwnedWidget& OwnedWidget::operator=(OwnedWidget&& other) noexcept {
  if (this == &other) return *this;
  Destroy();
  widget_ = std::move(other.widget_);
  destroyed_ = other.destroyed_;
  return *this;
}

void OwnedWidget::Destroy() {
  if (!widget_ || destroyed_) return;
  // Set before the call, since handlers run by the destruction may come back here.
  destroyed_ = true;
  gtk_widget_destroy(widget_.get());
}

OwnedWidget OwnWidget(GtkWidget* widget) { return OwnedWidget(widget); }

MainLoopSource::MainLoopSource(GSource* source, Callback callback) : source_(source) {
  g_source_set_callback(
      source,
      [](gpointer data) -> gboolean {
        // An exception must not unwind through GLib's C frames.
        return Trellis::CatchAsValue([data] { return (*static_cast<Callback*>(data))(); });
      },
      new Callback(std::move(callback)),
      [](gpointer data) { delete static_cast<Callback*>(data); });
  g_source_attach(source, nullptr);
}

MainLoopSource MainLoopSource::Timeout(guint milliseconds, Callback callback) {
  return {g_timeout_source_new(milliseconds), std::move(callback)};
}

MainLoopSource MainLoopSource::Idle(Callback callback, int priority) {
  GSource* source = g_idle_source_new();
  g_source_set_priority(source, priority);
  return {source, std::move(callback)};
}

void MainLoopSource::DestroyAndUnrefSource(GSource* source) {
  // Releasing our reference alone would not stop an attached source, because the main context
  // holds another.
  g_source_destroy(source);
  g_source_unref(source);
}

}  // namespace ZEL
