#pragma once

#include <initializer_list>
#include <vector>

#include "source/common/interfaces/RowRefTarget.h"

namespace KIVSpace {

// A list's notify procedure, with the handlers that call it for the entry of an event's row. The
// handlers belong to the control, so they go on working after this object has gone.
class RowNotifyProc {
 public:
  // Gives the entry of one of the control's rows, or null.
  using EntryFinder = RowRefTarget* (*)(const ZEL::Item& control, const void* row);

  explicit RowNotifyProc(EntryFinder find_entry) : find_entry_(find_entry) {}

  // Replaces the handlers installed earlier; a null procedure leaves none.
  void Set(NotifyProc proc, ZEL::Item& control, std::initializer_list<uint32_t> events);
  NotifyProc Get() const { return proc_; }

 private:
  const EntryFinder find_entry_;
  NotifyProc proc_ = nullptr;
  std::vector<uint32_t> handlers_;
};

}  // namespace KIVSpace
