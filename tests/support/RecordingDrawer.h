#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "source/common/drawing/KIVDrawer.h"
#include "source/common/drawing/KIVIcon.h"
#include "source/common/runtime/KIVUIString.h"

// One primitive that a RecordingDrawer was asked for, and the drawer's state at that moment.
struct DrawCall {
  // In window coordinates, with a rectangle as its two corners: "line 0,0 5,0", "rect 0,0 5,5",
  // "fill ...", "oval ...", "fill oval ...", "polygon 0,0 4,0 2,2", "fill polygon ...",
  // "pie 0,0 9,9 from 9,4 to 4,0 start 90 arc 45", "text 2,3 Hello" (beyond ASCII a UTF-16 unit
  // reads "<E9>"), "image 16x8 1,2", "icon 16x8 1,2" or, centred, "icon 16x8 0,0 20,20".
  std::string what;
  KIVColor color;
  KIVDrawMode mode;
  KIVFont font;
  int32_t line_width;
  KIVRecolorStyle style;  // of an icon
};

// A drawer that writes down what it would paint. Its font is fixed-pitch.
class RecordingDrawer : public KIVDrawer {
 public:
  static constexpr int32_t kCharacterWidth = 6;  // of a byte or a UTF-16 unit
  static constexpr int32_t kTextPadding = 4;
  static constexpr int32_t kLineHeight = 12;

  explicit RecordingDrawer(const NRect& bounds, KIVFont font = kKIVFont_Default,
                           GtkWidget* widget = nullptr, bool flag = false)
      : KIVDrawer(widget, bounds, font, flag) {}

  // The calls to all recording drawers, since most live only for one redraw.
  static std::vector<DrawCall>& Calls() {
    static std::vector<DrawCall> calls;
    return calls;
  }

  // The `what` of each call so far. The calls are forgotten.
  static std::vector<std::string> TakeCalls() {
    std::vector<std::string> whats;
    for (DrawCall& call : std::exchange(Calls(), {})) whats.push_back(std::move(call.what));
    return whats;
  }

  void DrawLine(const NPoint& from, const NPoint& to) override {
    Record("line" + At(from) + At(to));
  }
  void DrawRect(const NRect& rect) override { Record("rect" + At(rect)); }
  void FillRect(const NRect& rect) override { Record("fill" + At(rect)); }
  void DrawOval(const NRect& rect) override { Record("oval" + At(rect)); }
  void FillOval(const NRect& rect) override { Record("fill oval" + At(rect)); }
  void DrawPolygon(const NPoint* points, int32_t count) override {
    Record("polygon" + At(points, count));
  }
  void FillPolygon(const NPoint* points, int32_t count) override {
    Record("fill polygon" + At(points, count));
  }
  void DrawPie(const KIVPie& pie) override {
    Record("pie" + At(pie.bounds) + " from" + At(pie.from) + " to" + At(pie.to) + " start " +
           std::to_string(pie.start_angle) + " arc " + std::to_string(pie.arc_angle));
  }
  void DrawText(const KIVUIString& text, const NPoint& point) override {
    Record("text" + At(point) + " " + Readable(text));
  }

  int32_t GetTextWidth(const KIVUIString& text) override {
    ++measurements;
    return text.length() * kCharacterWidth + kTextPadding;
  }
  void GetFontInfo(KIVFontInfo& info) override { info = {kLineHeight, 1, 1, 2, kCharacterWidth}; }
  int16_t GetTextRectHeight(int16_t width, const KIVUIString& text) override {
    const int32_t per_line = std::max(width / kCharacterWidth, 1);
    return std::max<int32_t>((text.length() + per_line - 1) / per_line, 1) * kLineHeight;
  }

  void RecordImage(const KIVImage& image, const NPoint& point) {
    const NRect& bounds = window_bounds();
    Record("image" + SizeOf(image) + Describe({bounds.left + point.h, bounds.top + point.v}));
  }

  static std::string Readable(const KIVUIString& text) {
    std::string readable = text.Multibyte();
    for (const char16_t unit : text.Utf16()) {
      char buffer[sizeof "<FFFF>"];
      std::snprintf(buffer, sizeof buffer, unit < 0x80 ? "%c" : "<%X>", unit);
      readable += buffer;
    }
    return readable;
  }

  int measurements = 0;  // of a text's width

 protected:
  void BaseDrawIcon(KIVIcon* icon, const NPoint* point, const NRect* rect,
                    KIVRecolorStyle style) override {
    if (icon) Record("icon" + SizeOf(*icon) + (rect ? At(*rect) : At(*point)), style);
  }

 private:
  void Record(std::string what, KIVRecolorStyle style = kKIVRecolor_None) {
    Calls().push_back(
        {std::move(what), GetKIVColor(), GetDrawMode(), GetFont(), GetLineWidth(), style});
  }

  static std::string SizeOf(const auto& picture) {
    return " " + std::to_string(picture.GetWidth()) + "x" + std::to_string(picture.GetHeight());
  }
  static std::string Describe(const NPoint& point) {
    return " " + std::to_string(point.h) + "," + std::to_string(point.v);
  }
  std::string At(const NPoint& point) const { return Describe(ToWindow(point)); }
  std::string At(const NRect& rect) const {
    return At(NPoint{rect.left, rect.top}) + At(NPoint{rect.right, rect.bottom});
  }
  std::string At(const NPoint* points, int32_t count) const {
    std::string all;
    for (int32_t i = 0; i < count; ++i) all += At(points[i]);
    return all;
  }
};
