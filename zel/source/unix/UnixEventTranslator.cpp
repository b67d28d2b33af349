/*
 * Answers questions about an event, taking the click count from the event itself but the cursor
 * position from the pointer as it is at the time of the call.
 */
#include <gtk/gtk.h>

#include "zel/source/common/EventTranslator.h"

namespace ZEL {
namespace {

class UnixEventTranslator : public EventTranslatorImp {
 public:
  int32_t GetClickCount(const EventInfo& info) const override { return info.GetClickCount(); }

  void GetCursorPosition(const EventInfo& info, NPoint& position) override {
    GtkWidget* widget = info.GetGtkWidget();
    // A widget without a window of its own would yield coordinates in its parent's window, and an
    // unrealized one has no window yet. In both cases the position is left unchanged.
    if (!gtk_widget_get_has_window(widget) || !gtk_widget_get_realized(widget)) return;
    gdk_window_get_pointer(gtk_widget_get_window(widget), &position.h, &position.v, nullptr);
  }

  // No event of this back-end carries either.
  void GetCharacter(const EventInfo&, wchar_t&) override {}
  void GetUpdateRect(const EventInfo&, NRect&) override {}
};

}  // namespace

std::unique_ptr<EventTranslatorImp> EventTnsltorImpFactory::Create() {
  return std::make_unique<UnixEventTranslator>();
}

}  // namespace ZEL
