/*
 * Supplies a drawer whose clipping, colour and shape calls do nothing, so code that paints through
 * the common interface runs here without leaving a mark. The one thing it does of its own happens
 * at construction, when it resets the last label.
 */
#include "zel/source/common/Drawer.h"
#include "zel/source/unix/UnixUtilities.h"

namespace ZEL {
namespace {

// Drawing through the toolkit has no effect on this platform.
class UnixDrawer : public DrawerImp {
 public:
  UnixDrawer(GtkWidget* widget, const NRect& bounds) : DrawerImp(widget, bounds) {
    // Controls such as the combo tie themselves to the last label when they are built. Clearing it
    // means a control made after this drawer is not tied to a label from before it.
    util_SetLastLabel(nullptr);
  }

  void SetClipRect(const NRect&) override {}
  void IntersectClipRect(const NRect&) override {}
  void UnionClipRect(const NRect&) override {}
  void SubtractClipRect(const NRect&) override {}
  void SetClipPolygon(const NPoint*, int32_t) override {}
  void IntersectClipPolygon(const NPoint*, int32_t) override {}
  void UnionClipPolygon(const NPoint*, int32_t) override {}
  void SubtractClipPolygon(const NPoint*, int32_t) override {}
  void SetRGBColor(const ZELRGBColor&) override {}
  void SetDrawMode(uint32_t) override {}
  void DrawLine(const NPoint&, const NPoint&) override {}
  void DrawPolygon(const NPoint*, int32_t) override {}
  void FillPolygon(const NPoint*, int32_t) override {}
  void DrawRect(const NRect&) override {}
  void FillRect(const NRect&) override {}
  void DrawOval(const NRect&) override {}
  void FillOval(const NRect&) override {}
};

}  // namespace

std::unique_ptr<DrawerImp> DrawerImpFactory::Create(GtkWidget* widget, const NRect& bounds) {
  return std::make_unique<UnixDrawer>(widget, bounds);
}

}  // namespace ZEL
