#pragma once

#include <gtk/gtk.h>

#include "framework/NoCopy.h"

namespace ZEL {

// GTK's tree and text views go on using their rows, buffers and windows after a signal handler has
// returned. So a view that a client ends from inside such a handler, or while GTK handles an event
// for it, is not destroyed under them: it moves, still realized, to a window that is never shown,
// and goes once the main loop is idle with no event being handled.
class WidgetShelter : Trellis::NoCopy {
 public:
  // Marks the time for which a signal handler may be calling clients.
  class [[nodiscard]] Callback : Trellis::NoCopy {
   public:
    explicit Callback(WidgetShelter& shelter) : shelter_(shelter) { ++shelter_.depth_; }
    ~Callback();

   private:
    WidgetShelter& shelter_;
  };

  // Takes the widget out of its parent for good.
  void DestroyWidget(GtkWidget* widget);

  // Moves the widget, still realized, out of its window for its owner to destroy a little later: a
  // container that goes meanwhile would take it along.
  static void Evacuate(GtkWidget* widget);

  // Ends every widget still waiting, for a library that shuts down: no source that would call it
  // afterwards stays behind.
  static void DestroyAllWaiting();

 private:
  int depth_ = 0;
  GtkWidget* container_ = nullptr;
};

}  // namespace ZEL
