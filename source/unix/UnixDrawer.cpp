/*
 * Draws lines, rectangles and text on a GTK widget's window and measures text with Pango. Each
 * drawing call asks for the window afresh, does nothing without one, converts its points with
 * ToWindow and checks or limits them against the area from ReachOf before GDK sees them. Measuring
 * needs only a widget, so it calls EnsureWidget, which makes a hidden window if there is none. A
 * weak pointer clears widget_ when the widget dies, and ReleaseWidget ends that watch before the
 * drawer goes.
 */
#include "source/unix/UnixDrawer.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "source/common/runtime/KIVUIString.h"
#include "util/Saturate.h"
#include "zel/source/unix/GLibHolders.h"

namespace {

constexpr char kFontFamily[] = "sans";
constexpr int kFontPoints = 10;
constexpr int kSmallScreenFontPoints = 8;
constexpr int kSmallScreenHeight = 700;
constexpr int32_t kTextWidthPadding = 4;
constexpr int kNaturalSize = -1;

// Pango gives no use for these; they are the same for every font.
constexpr int32_t kFontAscent = 1;
constexpr int32_t kFontDescent = 1;
constexpr int32_t kFontLeading = 2;

using Layout = ZEL::ObjectRef<PangoLayout>;

bool IsOneOf(KIVFont font, std::initializer_list<KIVFont> fonts) {
  return std::ranges::find(fonts, font) != fonts.end();
}

// The font chooses only slant and weight here; large, small and monospace fonts share one family
// and the size that the caller passes.
void SetLayoutFont(PangoLayout* layout, KIVFont font, int points) {
  const bool both = IsOneOf(
      font, {kKIVFont_LargeBoldItalic, kKIVFont_SmallBoldItalic, kKIVFont_MonospaceBoldItalic});
  const bool italic =
      both || IsOneOf(font, {kKIVFont_LargeItalic, kKIVFont_SmallItalic, kKIVFont_MonospaceItalic});
  const bool bold =
      both || IsOneOf(font, {kKIVFont_LargeBold, kKIVFont_SmallBold, kKIVFont_MonospaceBold});

  PangoFontDescription* description = pango_font_description_from_string(kFontFamily);
  pango_font_description_set_size(description, points * PANGO_SCALE);
  pango_font_description_set_style(description, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_font_description_set_weight(description, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
}

// Bytes that are not UTF-8 are replaced; UTF-16 that cannot be converted counts as empty.
Layout NewLayout(GtkWidget* widget, const KIVUIString& text) {
  // Either branch allocates a new string, which the holder frees; a failed UTF-16 conversion gives
  // null, and GTK makes an empty layout of it.
  const ZEL::GMemory<gchar> utf8(
      text.HaveMultibyteString() ? g_utf8_make_valid(text.c_str(), -1)
                                 : g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(text.w_str()),
                                                   -1, nullptr, nullptr, nullptr));
  return Layout(gtk_widget_create_pango_layout(widget, utf8.get()));
}

GtkRequisition SizeOf(const Layout& layout) {
  int width = 0;
  int height = 0;
  // Pango counts 1024 units to the pixel, and the division drops the fraction: 10751 units are 10
  // pixels.
  pango_layout_get_size(layout.get(), &width, &height);
  return {width / PANGO_SCALE, height / PANGO_SCALE};
}

ZEL::ObjectRef<GdkGC> NewPen(GdkWindow* window, const NRGBColor& rgb) {
  ZEL::ObjectRef<GdkGC> pen(gdk_gc_new(window));
  const GdkColor color = {0, rgb.red, rgb.green, rgb.blue};
  gdk_gc_set_rgb_fg_color(pen.get(), &color);
  return pen;
}

// X keeps 16 bits of a coordinate, so what lies far outside a window would wrap around into it.
// Nothing is handed over beyond this area.
NRect ReachOf(GdkWindow* window) {
  // A window of 800 by 600 gets -8192 to 8992 across and -8192 to 8792 down, well within a signed
  // 16-bit coordinate.
  constexpr int32_t kMargin = 8192;
  return Inset({0, 0, gdk_window_get_width(window), gdk_window_get_height(window)}, -kMargin,
               -kMargin);
}

NPoint NearestIn(const NRect& area, const NPoint& point) {
  return {std::clamp(point.h, area.left, area.right), std::clamp(point.v, area.top, area.bottom)};
}

// Slides an end that lies outside the area along its line to the area's edge. Both ends of a line
// that misses the area land on one side of it.
NPoint SlideInto(const NRect& area, const NPoint& end, const NPoint& other) {
  const NPoint nearest = NearestIn(area, end);
  const double dh = static_cast<double>(other.h) - end.h;
  const double dv = static_cast<double>(other.v) - end.v;
  const auto part = [](double outside, double length) {
    // A line with no length on this axis cannot slide along it, and the division would be by zero.
    return length == 0 ? 0 : outside / length;
  };
  // The larger part wins, since the end must come inside on both axes. With a left edge at -8192,
  // an end at (-18192, 0) and the other at (1808, 2000) give 10000 / 20000 = 0.5 across and 0
  // down, so the end moves to (-8192, 1000); clamping alone would give (-8192, 0) and tilt the
  // line.
  const double slide = std::clamp(std::max(part(static_cast<double>(nearest.h) - end.h, dh),
                                           part(static_cast<double>(nearest.v) - end.v, dv)),
                                  0.0, 1.0);
  return NearestIn(area, {Util::Saturate<int32_t>(std::round(end.h + slide * dh)),
                          Util::Saturate<int32_t>(std::round(end.v + slide * dv))});
}

}  // namespace

UnixDrawer::UnixDrawer(GtkWidget* widget, const NRect& bounds, KIVFont font, bool flag)
    : KIVDrawer(widget, bounds, font, flag),
      text_points_(gdk_screen_height() < kSmallScreenHeight ? kSmallScreenFontPoints
                                                            : kFontPoints) {
  WatchWidget();
}

void UnixDrawer::Teardown() {
  KIVDrawer::Teardown();
  // Leaves widget_ null, so the destructor's second call does nothing.
  ReleaseWidget();
}

// The widget can be destroyed before the drawer, which then has none.
void UnixDrawer::WatchWidget() {
  if (widget_) g_object_add_weak_pointer(G_OBJECT(widget_), reinterpret_cast<gpointer*>(&widget_));
}

void UnixDrawer::ReleaseWidget() {
  if (!widget_) return;
  // The watch ends and widget_ is cleared before the widget is destroyed, so nothing that runs
  // during the destruction finds it here.
  g_object_remove_weak_pointer(G_OBJECT(widget_), reinterpret_cast<gpointer*>(&widget_));
  GtkWidget* const widget = std::exchange(widget_, nullptr);
  if (owns_widget_) gtk_widget_destroy(widget);
}

GtkWidget* UnixDrawer::EnsureWidget() {
  // Also true after a widget given by the caller was destroyed; from then on the drawer owns the
  // window it makes.
  if (!widget_) {
    widget_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    owns_widget_ = true;
    WatchWidget();
  }
  return widget_;
}

GdkWindow* UnixDrawer::WindowOf(const KIVDrawer& drawer) {
  GtkWidget* const widget = drawer.GetPortRef();
  return widget ? gtk_widget_get_window(widget) : nullptr;
}

void UnixDrawer::DrawLine(const NPoint& from, const NPoint& to) {
  GdkWindow* const window = WindowOf(*this);
  if (!window) return;
  const NRect reach = ReachOf(window);
  const NPoint start = SlideInto(reach, ToWindow(from), ToWindow(to));
  const NPoint end = SlideInto(reach, ToWindow(to), ToWindow(from));
  gdk_draw_line(window, NewPen(window, GetRGBColor()).get(), start.h, start.v, end.h, end.v);
}

NRect UnixDrawer::GetReach() const {
  GdkWindow* const window = WindowOf(*this);
  if (!window) return {};
  const NRect reach = ReachOf(window);
  // Where the drawer's own (0, 0) lies in the window. With an origin of 30 across, a reach from
  // -8192 becomes -8222 in the drawer's coordinates.
  const NPoint origin = ToWindow({0, 0});
  const auto local = [](int32_t coordinate, int32_t offset) {
    return Util::Saturate<int32_t>(int64_t{coordinate} - offset);
  };
  return {local(reach.left, origin.h), local(reach.top, origin.v), local(reach.right, origin.h),
          local(reach.bottom, origin.v)};
}

void UnixDrawer::PaintRect(const NRect& rect, bool filled) {
  GdkWindow* const window = WindowOf(*this);
  // To GDK a negative size means "up to the window's edge".
  if (!window || rect.right < rect.left || rect.bottom < rect.top) return;
  const NRect reach = ReachOf(window);
  // Clamping each corner keeps every edge that the window can show, and the sizes taken from the
  // clamped corners cannot overflow.
  const NPoint corner = NearestIn(reach, ToWindow({rect.left, rect.top}));
  const NPoint end = NearestIn(reach, ToWindow({rect.right, rect.bottom}));
  gdk_draw_rectangle(window, NewPen(window, GetRGBColor()).get(), filled, corner.h, corner.v,
                     end.h - corner.h, end.v - corner.v);
}

void UnixDrawer::SetFont(KIVFont font) {
  KIVDrawer::SetFont(font);
  text_style_ = font;
}

void UnixDrawer::DrawText(const KIVUIString& text, const NPoint& point) {
  GdkWindow* const window = WindowOf(*this);
  if (!window) return;
  const Layout layout = NewLayout(widget_, text);
  SetLayoutFont(layout.get(), text_style_, text_points_);
  const NPoint corner = ToWindow(point);
  const GtkRequisition size = SizeOf(layout);
  const NRect reach = ReachOf(window);
  // Text is skipped rather than moved. Its corner may lie left of or above the reach by its own
  // size, so text 200 pixels wide is still drawn from -8392.
  const NRect corners = {reach.left - size.width, reach.top - size.height, reach.right,
                         reach.bottom};
  if (!Contains(corners, corner)) return;
  // Text drawn earlier at this place would otherwise show through between the new letters.
  gdk_window_clear_area(window, corner.h, corner.v, size.width, size.height);
  gdk_draw_layout(window, NewPen(window, GetRGBColor()).get(), corner.h, corner.v, layout.get());
}

int32_t UnixDrawer::GetTextWidth(const KIVUIString& text) {
  const Layout layout = NewLayout(EnsureWidget(), text);
  if (GetFont() != kKIVFont_Default) SetLayoutFont(layout.get(), GetFont(), kFontPoints);
  return SizeOf(layout).width + kTextWidthPadding;
}

void UnixDrawer::GetFontInfo(KIVFontInfo& info) {
  // No font is set on the layout, so these are the sizes of the widget's own font whatever SetFont
  // chose.
  const GtkRequisition size = SizeOf(NewLayout(EnsureWidget(), KIVUIString("W")));
  info = {size.height, kFontAscent, kFontDescent, kFontLeading, size.width};
}

int16_t UnixDrawer::GetTextRectHeight(int16_t width, const KIVUIString& text) {
  gtk_widget_set_size_request(EnsureWidget(), std::max<int>(width, kNaturalSize), kNaturalSize);
  const Layout layout = NewLayout(EnsureWidget(), text);
  SetLayoutFont(layout.get(), text_style_, kFontPoints);
  pango_layout_set_width(layout.get(), width * PANGO_SCALE);
  return Util::Saturate<int16_t>(SizeOf(layout).height);
}
