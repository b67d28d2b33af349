#pragma once

#include <cstdint>
#include <memory>

#include "zel/source/common/Types.h"

namespace ZEL {

// The platform half of a drawer, which also holds its state.
class DrawerImp {
 public:
  virtual ~DrawerImp() = default;

  virtual void SetClipRect(const NRect& rect) = 0;
  virtual void IntersectClipRect(const NRect& rect) = 0;
  virtual void UnionClipRect(const NRect& rect) = 0;
  virtual void SubtractClipRect(const NRect& rect) = 0;
  virtual void SetClipPolygon(const NPoint* points, int32_t count) = 0;
  virtual void IntersectClipPolygon(const NPoint* points, int32_t count) = 0;
  virtual void UnionClipPolygon(const NPoint* points, int32_t count) = 0;
  virtual void SubtractClipPolygon(const NPoint* points, int32_t count) = 0;
  virtual void SetRGBColor(const ZELRGBColor& color) = 0;
  virtual void SetDrawMode(uint32_t mode) = 0;
  virtual void DrawLine(const NPoint& from, const NPoint& to) = 0;
  virtual void DrawPolygon(const NPoint* points, int32_t count) = 0;
  virtual void FillPolygon(const NPoint* points, int32_t count) = 0;
  virtual void DrawRect(const NRect& rect) = 0;
  virtual void FillRect(const NRect& rect) = 0;
  virtual void DrawOval(const NRect& rect) = 0;
  virtual void FillOval(const NRect& rect) = 0;

 protected:
  DrawerImp(GtkWidget* widget, const NRect& bounds)
      : widget_(widget), bounds_(bounds), clip_(bounds) {}

  GtkWidget* const widget_;
  NRect bounds_;
  NRect clip_;
  NPoint offset_{};  // Of the origin from the top-left corner of the bounds.
  ZELRGBColor color_{};
  uint32_t draw_mode_ = 0;

 private:
  friend class Drawer;
};

struct DrawerImpFactory {
  static std::unique_ptr<DrawerImp> Create(GtkWidget* widget, const NRect& bounds);
};

// A drawing context on part of a widget.
class Drawer {
 public:
  Drawer(GtkWidget* widget, const NRect& bounds) : imp_(DrawerImpFactory::Create(widget, bounds)) {}

  // Also moves the origin back to the top-left corner.
  void SetBoundsRect(const NRect& bounds) {
    imp_->bounds_ = bounds;
    imp_->offset_ = {};
  }
  // The size of the bounds, placed at the origin.
  void GetBoundsRect(NRect& bounds) const {
    bounds = Offset(AtOrigin(imp_->bounds_), imp_->offset_.h, imp_->offset_.v);
  }
  // The origin is relative to the top-left corner of the bounds.
  void SetOrigin(const NPoint& origin) { imp_->offset_ = origin; }
  void GetOrigin(NPoint& origin) const { origin = imp_->offset_; }

  void GetClipRect(NRect& clip) const { clip = imp_->clip_; }
  void GetRGBColor(ZELRGBColor& color) const { color = imp_->color_; }
  uint32_t GetDrawMode() const { return imp_->draw_mode_; }
  // Writes nothing on this platform.
  void GetUpdateRect(NRect&) const {}

  void SetClipRect(const NRect& rect) { imp_->SetClipRect(rect); }
  void IntersectClipRect(const NRect& rect) { imp_->IntersectClipRect(rect); }
  void UnionClipRect(const NRect& rect) { imp_->UnionClipRect(rect); }
  void SubtractClipRect(const NRect& rect) { imp_->SubtractClipRect(rect); }
  void SetClipPolygon(const NPoint* points, int32_t count) { imp_->SetClipPolygon(points, count); }
  void IntersectClipPolygon(const NPoint* points, int32_t count) {
    imp_->IntersectClipPolygon(points, count);
  }
  void UnionClipPolygon(const NPoint* points, int32_t count) {
    imp_->UnionClipPolygon(points, count);
  }
  void SubtractClipPolygon(const NPoint* points, int32_t count) {
    imp_->SubtractClipPolygon(points, count);
  }
  void SetRGBColor(const ZELRGBColor& color) { imp_->SetRGBColor(color); }
  void SetDrawMode(uint32_t mode) { imp_->SetDrawMode(mode); }
  void DrawLine(const NPoint& from, const NPoint& to) { imp_->DrawLine(from, to); }
  void DrawPolygon(const NPoint* points, int32_t count) { imp_->DrawPolygon(points, count); }
  void FillPolygon(const NPoint* points, int32_t count) { imp_->FillPolygon(points, count); }
  void DrawRect(const NRect& rect) { imp_->DrawRect(rect); }
  void FillRect(const NRect& rect) { imp_->FillRect(rect); }
  void DrawOval(const NRect& rect) { imp_->DrawOval(rect); }
  void FillOval(const NRect& rect) { imp_->FillOval(rect); }

 private:
  const std::unique_ptr<DrawerImp> imp_;
};

}  // namespace ZEL
