#pragma once

#include <gtk/gtk.h>

#include "zel/source/common/Image.h"

namespace ZEL {

// What Image::DrawImageState takes as its draw context on this platform.
struct UnixImageDrawContext {
  GtkWidget* widget;
  GdkDrawable* drawable;
  GdkGC* gc;
};

// Draws a pixbuf state itself, at the widget's top-left corner. For a client-drawn state it sends
// kEvent_DrawImageState, whose draw context is the widget and whose bounds centre the image.
class UnixImage : public ImageImp {
 public:
  UnixImage(uint32_t format, uint32_t width, uint32_t height, uint32_t bit_depth);
  ~UnixImage() override;

  void AddImageState(uint32_t state, void* handle) override;
  void DeleteImageState(uint32_t state) override;
  void DrawImageState(uint32_t state, void* draw_context, const NRect& bounds) override;

 private:
  bool HoldsPixbufs() const;
  void AskClientToDraw(uint32_t state, void* handle, GtkWidget* widget, const NRect& bounds);
};

}  // namespace ZEL
