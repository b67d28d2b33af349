#pragma once

#include <gtk/gtk.h>

#include <vector>

#include "framework/NoCopy.h"
#include "zel/source/unix/GLibHolders.h"

namespace ZEL {

// Holds back the repaint of the window that `widget` is on until this goes; the main loop then
// repaints it once idle. GTK repaints a whole window on the spot when a view in it scrolls, also a
// view on its way out, and so paints widgets whose layout has not settled: they ask for another
// paint while painting, and GTK 2 loses the area of that second paint when it has to draw it at
// once. Nor does a client's drawing run from inside the call that holds this.
class [[nodiscard]] HeldRepaint : Trellis::NoCopy {
 public:
  explicit HeldRepaint(GtkWidget* widget);
  ~HeldRepaint();

  // Lets every held window be repainted for as long as this lives: a loop run from inside a hold,
  // for a modal dialog or to bring a window up to date, shows what happens meanwhile.
  class [[nodiscard]] LetGo : Trellis::NoCopy {
   public:
    LetGo();
    ~LetGo();

   private:
    // Those that this let go of; they outlive it.
    std::vector<HeldRepaint*> released_;
  };

 private:
  void Hold(bool hold);

  ObjectRef<GdkWindow> window_;
  bool holding_ = false;
};

}  // namespace ZEL
