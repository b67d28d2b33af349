#pragma once

#include <functional>
#include <utility>

#include "framework/NoCopy.h"
#include "kiv/KIVDialogTypes.h"

namespace KIVSpace {

// Reports the button presses, button releases and key strokes in toolkit windows, each once and
// before any widget handles it. Exceptions from the listener are dropped.
class UserActionWatch : Trellis::NoCopy {
 public:
  using Listener = std::function<void(KIVAction)>;

  explicit UserActionWatch(Listener listener) : listener_(std::move(listener)) {}
  ~UserActionWatch() { SetActive(false); }

  // May be called from the listener.
  void SetActive(bool active);

 private:
  struct Hook;

  void Report(KIVAction action);
  void UpdateHook();

  Listener listener_;
  bool active_ = false;
  int reports_running_ = 0;
  unsigned long hook_ = 0;
};

}  // namespace KIVSpace
