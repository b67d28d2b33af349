#include "zel/source/unix/ModalLoop.h"

#include "zel/source/unix/HeldRepaint.h"

namespace ZEL {
namespace {

// A source that is ready while the main loop is at a given level, and never wakes it by itself.
struct LevelSource {
  GSource source;
  guint level;
};

gboolean IsAtLevel(GSource* source, gint* /*timeout*/) {
  return gtk_main_level() == reinterpret_cast<LevelSource*>(source)->level;
}

gboolean RunCallback(GSource*, GSourceFunc callback, gpointer data) { return callback(data); }

GSource* NewLevelSource(guint level) {
  static GSourceFuncs functions = {IsAtLevel, nullptr, RunCallback, nullptr, nullptr, nullptr};
  GSource* source = g_source_new(&functions, sizeof(LevelSource));
  reinterpret_cast<LevelSource*>(source)->level = level;
  g_source_set_priority(source, G_PRIORITY_HIGH);
  return source;
}

}  // namespace

void ModalLoop::Run() {
  if (quit_) return;
  level_ = gtk_main_level() + 1;
  const HeldRepaint::LetGo repaint;
  gtk_main();
  pending_quit_.Remove();
}

void ModalLoop::Quit() {
  quit_ = true;
  if (level_ == 0) return;
  if (gtk_main_level() == level_) {
    gtk_main_quit();
    return;
  }
  pending_quit_ = MainLoopSource(NewLevelSource(level_), [] {
    gtk_main_quit();
    return false;
  });
}

}  // namespace ZEL
