/*
 * Shows an up and a down button that step the target of an Incrementer. A click sends a
 * value-changing event, calls the target, and then sends a commit event. The buttons share one
 * expose handler, which tells them apart by the object data that AddButton attaches.
 */
#include <array>

#include "zel/source/common/Incrementer.h"
#include "zel/source/unix/UnixItem.h"

namespace ZEL {
namespace {

constexpr char kUpArrowKey[] = "upArrow";
constexpr char kDownArrowKey[] = "downArrow";
constexpr GdkColor kEnabledColor{0, 0, 0, 0};
constexpr GdkColor kDisabledColor{0, 0x7FFF, 0x7FFF, 0x7FFF};

struct Span {
  int start;
  int length;
};

// Widened to an even length, so that the tip falls on a pixel.
Span MiddleThird(int start, int length) {
  // A length of 16 has a third of 5, which is odd, so the span starts 4 in and is 6 long. A length
  // of 20 gives 6, which is kept, starting 6 in.
  const int third = length / 3;
  const int odd = third % 2;
  return {start + third - odd, third + odd};
}

std::array<GdkPoint, 3> Triangle(const GtkAllocation& area, bool up) {
  const auto [x, width] = MiddleThird(area.x, area.width);
  const auto [y, height] = MiddleThird(area.y, area.height);
  if (up) return {{{x, y + height}, {x + width / 2, y}, {x + width, y + height}}};
  return {{{x + 1, y}, {x + width / 2, y + height - 1}, {x + width, y}}};
}

// Two buttons, one above the other, that never take the focus.
class UnixIncrementer : public UnixItem {
 public:
  UnixIncrementer(UnixItem* parent, const NRect& bounds) : UnixItem(parent) {
    // Place has to come first, because AddButton packs into Control(). The box is homogeneous, so
    // both buttons get the same height.
    Place(gtk_vbox_new(true, 0), bounds);
    AddButton(kUpArrowKey, &UnixIncrementer::Do_up_clicked);
    AddButton(kDownArrowKey, &UnixIncrementer::Do_down_clicked);
  }

  bool CanFocus() const override { return false; }

 private:
  void AddButton(const char* key, void (UnixIncrementer::*clicked)()) {
    GtkWidget* button = gtk_button_new();
    g_object_set_data(G_OBJECT(button), key, GINT_TO_POINTER(true));
    gtk_widget_set_can_focus(button, false);
    gtk_box_pack_start(GTK_BOX(Control()), button, true, true, 0);
    ConnectSignal(button, "clicked", clicked);
    // The handler runs after GTK has drawn the button, so the triangle lies on top.
    ConnectSignalAfter(button, "expose-event", &UnixIncrementer::Do_expose);
    // Place has already shown the box and what was in it, so a button added later is shown by
    // itself.
    gtk_widget_show(button);
  }

  void Do_up_clicked() { Step(&IncrementableProtocol::IncrementSmall); }
  void Do_down_clicked() { Step(&IncrementableProtocol::DecrementSmall); }

  void Step(void (IncrementableProtocol::*step)()) {
    SendEvent(kEvent_ValueChanging);
    // A client may destroy the item in answer to the first event, and then its target must not be
    // reached for.
    if (IsDestroyed()) return;
    (static_cast<Incrementer*>(GetItem())->GetTarget()->*step)();
    SendEvent(kEvent_Commit);
  }

  bool Do_expose(GdkEventExpose*, GtkWidget* button) {
    const ObjectRef<GdkGC> gc(gdk_gc_new(button->window));
    if (!gc) return false;
    gdk_gc_set_rgb_fg_color(gc.get(),
                            gtk_widget_is_sensitive(button) ? &kEnabledColor : &kDisabledColor);
    const bool up = g_object_get_data(G_OBJECT(button), kUpArrowKey);
    // A GtkButton draws on its parent's window, so the corners are worked out from its allocation
    // and not from 0, 0.
    const auto corners = Triangle(button->allocation, up);
    gdk_draw_polygon(button->window, gc.get(), true, corners.data(), corners.size());
    return false;
  }
};

}  // namespace

std::unique_ptr<IncrementerImp> IncrementerImpFactory::Create(Pane& parent, const NRect& bounds) {
  return std::make_unique<UnixIncrementer>(parent.GetPlatformItem(), bounds);
}

}  // namespace ZEL
