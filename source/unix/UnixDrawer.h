#pragma once

#include <gtk/gtk.h>

#include "source/common/drawing/KIVDrawer.h"

// The drawer's primitives on GDK and Pango. While its widget has no window it draws nothing.
class UnixDrawer : public KIVDrawer {
 public:
  UnixDrawer(GtkWidget* widget, const NRect& bounds, KIVFont font, bool flag);

  void DrawLine(const NPoint& from, const NPoint& to) override;
  void DrawRect(const NRect& rect) override { PaintRect(rect, /*filled=*/false); }
  void FillRect(const NRect& rect) override { PaintRect(rect, /*filled=*/true); }
  void DrawPolygon(const NPoint*, int32_t) override { Refuse(); }
  void FillPolygon(const NPoint*, int32_t) override { Refuse(); }
  void DrawOval(const NRect&) override { Refuse(); }
  void FillOval(const NRect&) override { Refuse(); }
  void DrawPie(const KIVPie&) override { Refuse(); }

  void SetFont(KIVFont font) override;
  void DrawText(const KIVUIString& text, const NPoint& point) override;
  int32_t GetTextWidth(const KIVUIString& text) override;
  void GetFontInfo(KIVFontInfo& info) override;
  int16_t GetTextRectHeight(int16_t width, const KIVUIString& text) override;
  NRect GetReach() const override;

  // Gives a drawer that has no widget a hidden window of its own.
  GtkWidget* EnsureWidget();

  // The window that a drawer's widget has now, or null.
  static GdkWindow* WindowOf(const KIVDrawer& drawer);

 protected:
  ~UnixDrawer() override { ReleaseWidget(); }
  void Teardown() override;

 private:
  [[noreturn]] static void Refuse() { throw Trellis::WRErrException(kWRErr_BadParameter); }
  void PaintRect(const NRect& rect, bool filled);
  void WatchWidget();
  void ReleaseWidget();

  bool owns_widget_ = false;
  // The font that a drawer is created with styles its text only once it has been set.
  KIVFont text_style_ = kKIVFont_Default;
  const int text_points_;
};
