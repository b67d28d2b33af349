// The progress bar and the scrolling view, which on this platform are plain coloured rectangles.

#include "zel/source/common/ProgressBar.h"
#include "zel/source/common/ScrollingView.h"
#include "zel/source/unix/UnixItem.h"

namespace ZEL {
namespace {

// The first field is the pixel value, which plays no part in naming the colour. Red, green and
// blue follow with 16 bits each, so 0xFFFF in the last place alone is full blue.
constexpr GdkColor kProgressBarColor{0, 0x0000, 0x0000, 0xFFFF};
constexpr GdkColor kScrollingViewColor{0, 0x000F, 0x2874, 0xCDEF};

// A GtkLayout with a background colour.
class UnixColoredArea : public UnixItem {
 protected:
  UnixColoredArea(UnixItem* parent, const NRect& bounds, const GdkColor& color) : UnixItem(parent) {
    PlaceInContainer(gtk_layout_new(nullptr, nullptr), bounds);
    // Only the normal state is coloured; the other widget states keep the background that the
    // theme gives them.
    gtk_widget_modify_bg(Control(), GTK_STATE_NORMAL, &color);
  }
};

class UnixProgressBar : public ProgressBarImp, public UnixColoredArea {
 public:
  UnixProgressBar(UnixItem* parent, const NRect& bounds, uint16_t minimum, uint16_t maximum)
      : ProgressBarImp(minimum, maximum), UnixColoredArea(parent, bounds, kProgressBarColor) {}

  // The colour and bounds are fixed at construction, so an update has nothing to redraw and the
  // rectangle does not show how far the work has come.
  void UpdateControl(UpdateType) override {}
};

class UnixScrollingView : public ScrollingViewImp, public UnixColoredArea {
 public:
  UnixScrollingView(UnixItem* parent, const NRect& bounds)
      : UnixColoredArea(parent, bounds, kScrollingViewColor) {}

  // Must accept the same extra ID that GetRect answers, since a caller may ask here first.
  bool HasRect(const ID& id) const override {
    return id == ScrollingView::kRect_ViewBounds || UnixItem::HasRect(id);
  }

  void GetRect(const ID& id, NRect& rect) const override {
    if (id == ScrollingView::kRect_ViewBounds) {
      rect = ViewBounds();
    } else {
      UnixItem::GetRect(id, rect);
    }
  }

  NRect ViewBounds() const {
    // Zeroed first, so the result is defined even if the base call writes nothing. The qualified
    // call goes straight to the item's own bounds and not through the override above.
    NRect bounds{};
    UnixItem::GetRect(Item::kRect_BoundsInParent, bounds);
    return AtOrigin(bounds);
  }

  // The setters drop their arguments, and GetScrollPosition leaves the caller's variables as they
  // were, so a caller must give them a value beforehand.
  void SetRect(const ID&, const NRect&) override {}
  void SetPageSize(int32_t, int32_t) override {}
  void SetScrollPosition(int32_t, int32_t) override {}
  void GetScrollPosition(int32_t&, int32_t&) const override {}

  // There are no scroll bars to ask or to move.
  int GetTrackPosition(int /*bar*/) const { return 0; }
  int GetVisibleAmount(int /*bar*/) const { return 0; }
  void Scroll(int /*horizontal*/, int /*vertical*/) {}

 private:
  void SendDestroyEvent() override {}
};

}  // namespace

std::unique_ptr<ProgressBarImp> ProgressBarImpFactory::Create(Pane& parent, const NRect& bounds,
                                                              uint16_t minimum, uint16_t maximum) {
  return std::make_unique<UnixProgressBar>(parent.GetPlatformItem(), bounds, minimum, maximum);
}

std::unique_ptr<ScrollingViewImp> ScrollingViewImpFactory::Create(Pane& parent,
                                                                  const NRect& bounds) {
  return std::make_unique<UnixScrollingView>(parent.GetPlatformItem(), bounds);
}

}  // namespace ZEL
