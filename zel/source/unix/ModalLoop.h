#pragma once

#include "zel/source/unix/GLibHolders.h"

namespace ZEL {

// One level of gtk_main that can be ended from any depth. gtk_main_quit alone ends the innermost
// level, which may be another window's or the host's.
class ModalLoop {
 public:
  // Returns at once if Quit has been called already.
  void Run();
  // Ends this level as soon as those inside it have returned.
  void Quit();

 private:
  bool quit_ = false;
  guint level_ = 0;  // 0 until it runs.
  MainLoopSource pending_quit_;
};

}  // namespace ZEL
