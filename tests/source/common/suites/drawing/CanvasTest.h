#pragma once

#include "kiv/legacy/KIVDrawerSuite.h"
#include "kiv/legacy/KIVIconSuite.h"
#include "kiv/legacy/KIVImageSuite.h"
#include "tests/support/GuiTest.h"
#include "util/Geometry.h"

// The address of a record that is written in place; good until the end of the statement.
inline const KIVRect* At(const KIVRect& rect) { return &rect; }
inline const KIVPoint* Point(const KIVPoint& point) { return &point; }

// A plain widget on the screen, and a drawer for a part of it.
class CanvasTest : public GuiTest {
 protected:
  static constexpr KIVRect kBounds = {10, 20, 110, 70};
  static constexpr uint32_t kPaper = 0xFFFFCC;
  static constexpr uint32_t kBlack = 0x000000;
  static constexpr uint32_t kRed = 0xFF0000;
  static constexpr uint32_t kBlue = 0x0000FF;

  CanvasTest() {
    const GdkColor paper = {0, 0xFFFF, 0xFFFF, 0xCCCC};
    gtk_widget_modify_bg(canvas_, GTK_STATE_NORMAL, &paper);
    gtk_container_add(GTK_CONTAINER(NewHostWindow(200, 120)), canvas_);
    gtk_widget_show(canvas_);
    Settle();
  }

  void TearDown() override {
    draw_->Destroy(drawer_);
    GuiTest::TearDown();
  }

  // In the widget's coordinates.
  uint32_t Pixel(int x, int y) { return PixelAt(PointIn(canvas_, x, y)); }

  // The smallest rectangle around all that has been painted, which is then wiped off.
  KIVRect TakeInk() {
    Settle();
    GdkWindow* window = gtk_widget_get_window(canvas_);
    const GtkAllocation size = canvas_->allocation;
    GdkImage* image = gdk_drawable_get_image(window, 0, 0, size.width, size.height);
    KIVRect ink = {size.width, size.height, 0, 0};
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) {
        if (gdk_image_get_pixel(image, x, y) == kPaper) continue;
        ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
      }
    }
    g_object_unref(image);
    gdk_window_clear(window);
    return ink.right == 0 ? KIVRect{} : ink;
  }

  const KIVDrawerSuite* const draw_ = Suite<KIVDrawerSuite>(kKIVDrawerSuite, 5);
  const KIVImageSuite* const images_ = Suite<KIVImageSuite>(kKIVImageSuite, 2);
  const KIVIconSuite* const icons_ = Suite<KIVIconSuite>(kKIVIconSuite, 2);
  GtkWidget* const canvas_ = gtk_drawing_area_new();
  const KIVDrawerRef drawer_ = draw_->Create(canvas_, &kBounds, kKIVFont_Default, false);
};

inline void PrintTo(const KIVRect& rect, std::ostream* out) {
  *out << rect.left << "," << rect.top << " " << rect.right << "," << rect.bottom;
}
