#include "source/common/interfaces/Timers.h"

#include <glib.h>

#include <algorithm>

#include "framework/Initializer.h"
#include "framework/Shell.h"
#include "source/common/interfaces/UserActionWatch.h"
#include "source/common/runtime/KIV.h"
#include "source/common/runtime/KIVPlatformUtils.h"
#include "source/common/runtime/PluginContexts.h"

namespace KIVSpace {
namespace {

using std::chrono::milliseconds;

// A table that sweeps itself, through a one-shot GLib timeout for its earliest timer.
class MainLoopTimerTable : public TimerTable {
 public:
  // While suspended, the table keeps its timers but has nothing in the main loop.
  void SetSuspended(bool suspended) {
    suspended_ = suspended;
    Reschedule();
  }

 protected:
  virtual void WatchActions(bool /*wanted*/) {}

 private:
  void Reschedule() final {
    const Wait wait = suspended_ ? Wait{} : NextWait();
    WatchActions(wait.actions != 0);
    if (wait.due == armed_for_) return;
    if (armed_for_) g_source_remove(source_);
    armed_for_ = wait.due;
    if (armed_for_) source_ = g_timeout_add(MillisecondsUntil(*armed_for_), S_timeout, this);
  }

  // Never 0: a source that is always ready would keep GTK from redrawing.
  guint MillisecondsUntil(Time due) const {
    const milliseconds wait = std::chrono::ceil<milliseconds>(due - Now());
    return static_cast<guint>(std::clamp<int64_t>(wait.count(), 1, G_MAXINT));
  }

  // GLib does not re-enter a running source, so each one is used once and the next is a fresh one.
  static gboolean S_timeout(gpointer data) {
    auto& table = *static_cast<MainLoopTimerTable*>(data);
    table.armed_for_.reset();
    Trellis::CatchAndDrop([&] { table.FireDueTimers(); });
    table.Reschedule();
    return FALSE;
  }

  std::optional<Time> armed_for_;
  guint source_ = 0;
  bool suspended_ = false;
};

class ClassicTimerTable final : public MainLoopTimerTable {
  Time Now() const override { return milliseconds(KIVPlatformUtils::Milliseconds()); }

  void CallClient(CallbackTarget& target, const std::function<void()>& call) override {
    const AppContext context(target.GetPluginRefInCallback());
    call();
  }
};

class ToolkitTimerTable final : public MainLoopTimerTable {
  Time Now() const override { return Time(g_get_monotonic_time()); }
  void WatchActions(bool wanted) override { watch_.SetActive(wanted); }

  UserActionWatch watch_{[this](KIVAction action) { AbortTimersFor(action); }};
};

// Never destroyed: callback targets may still leave the tables while the process exits.
template <class Table>
Table& Instance() {
  static auto* const table = new Table;
  return *table;
}

// Keeps timers from firing while their procedures could not use the suites.
class TimerInitializer final : public Trellis::Initializer {
 public:
  TimerInitializer() : Initializer(kPriority) {}

  void Startup() override { SetSuspended(false); }
  void Reload() override { SetSuspended(false); }
  void Unload() override { SetSuspended(true); }

 private:
  static constexpr int16_t kPriority = 95;

  static void SetSuspended(bool suspended) {
    Instance<ClassicTimerTable>().SetSuspended(suspended);
    Instance<ToolkitTimerTable>().SetSuspended(suspended);
  }
} sTimerInitializer;

}  // namespace

TimerTable& ClassicTimers() { return Instance<ClassicTimerTable>(); }
TimerTable& ToolkitTimers() { return Instance<ToolkitTimerTable>(); }

}  // namespace KIVSpace

void KIV::ShutDownTimers() {
  KIVTimer::Shutdown();
  ZELTimer::Shutdown();
}
