#pragma once

#include <cstdint>
#include <vector>

#include "framework/NoCopy.h"
#include "kiv/KIVDrawingTypes.h"
#include "source/common/drawing/DrawingObject.h"
#include "util/Geometry.h"

class KIVIcon;
class KIVImage;
class KIVUIString;
using GtkWidget = struct _GtkWidget;
using NRGBColor = KIVRGBColor;

// A sector of the oval that fills `bounds`, given both by its end points and by its angles.
struct KIVPie {
  NRect bounds;
  NPoint from;
  NPoint to;
  int32_t start_angle;
  int32_t arc_angle;
};

// The drawing port: a rectangle of a widget's window, with a colour, a font and an origin. Points
// and rectangles are relative to the origin, except that images are placed from the bounds'
// top-left. A platform's subclass supplies the primitives; all else is built on them.
class KIVDrawer : public DrawingObject<KIVDrawerRef> {
 public:
  enum DTJustify { kJustifyLeft, kJustifyCenter, kJustifyRight };
  enum TruncPosition { kTruncMiddle, kTruncEnd };

  struct FontContext {
    KIVFont font;
  };

  // The colour that each level of grey turns into, in ascending order of level.
  struct RampPoint {
    uint8_t level;
    NRGBColor color;
  };
  using ColorRamp = std::vector<RampPoint>;

  // `widget` may be null: such a drawer measures text and draws nothing.
  static OwnedRef<KIVDrawer> Create(GtkWidget* widget, const NRect& bounds, KIVFont font,
                                    bool flag = false);

  // The primitives. Lines include both ends. Polygons, ovals and pies throw 'Parm' on this
  // platform.
  virtual void DrawLine(const NPoint& from, const NPoint& to) = 0;
  virtual void DrawRect(const NRect& rect) = 0;
  virtual void FillRect(const NRect& rect) = 0;
  virtual void DrawPolygon(const NPoint* points, int32_t count) = 0;
  virtual void FillPolygon(const NPoint* points, int32_t count) = 0;
  virtual void DrawOval(const NRect& rect) = 0;
  virtual void FillOval(const NRect& rect) = 0;
  virtual void DrawPie(const KIVPie& pie) = 0;
  // Draws with the text's top-left at the point, over a cleared background.
  virtual void DrawText(const KIVUIString& text, const NPoint& point) = 0;
  virtual int32_t GetTextWidth(const KIVUIString& text) = 0;
  virtual void GetFontInfo(KIVFontInfo& info) = 0;
  // The height of the text when it is wrapped to the width.
  virtual int16_t GetTextRectHeight(int16_t width, const KIVUIString& text) = 0;
  // The part of the drawer's plane where a line can still show, in local coordinates: shapes made
  // of many lines leave out those beyond it. Without a limit from the platform, the whole plane.
  virtual NRect GetReach() const;

  GtkWidget* GetPortRef() const { return widget_; }
  bool creation_flag() const { return creation_flag_; }
  // This platform has no window ports, and does not measure resource pictures.
  static GtkWidget* GetKIVWindowPort(GtkWidget*) { return nullptr; }
  static void ReleaseKIVWindowPort(GtkWidget*, GtkWidget* /*port*/) {}
  static void GetResPictureBounds(WRPlugin*, int32_t /*id*/, NRect&) {}

  // The drawer's area in the widget's window, and the window position of a local point.
  const NRect& window_bounds() const { return bounds_; }
  NPoint ToWindow(const NPoint& point) const;
  // (0, 0, width, height), moved by the origin.
  void GetBoundsRect(NRect& rect) const;
  // Takes window coordinates, and puts the origin at their top-left.
  void SetBoundsRect(const NRect& rect);
  // Relative to the bounds' top-left.
  NPoint GetOrigin() const;
  void SetOrigin(const NPoint& point);
  // Throws 'Parm' unless the platform knows it.
  virtual void GetUpdateRect(NRect& rect);

  // Unless the platform clips, the clip stays the creation rectangle and has no effect.
  const NRect& GetClipRect() const { return clip_; }
  virtual void SetClipRect(const NRect&) {}
  virtual void IntersectClipRect(const NRect&) {}
  virtual void UnionClipRect(const NRect&) {}
  virtual void SubtractClipRect(const NRect&) {}
  virtual void SetClipPolygon(const NPoint*, int32_t /*count*/) {}
  virtual void IntersectClipPolygon(const NPoint*, int32_t /*count*/) {}
  virtual void UnionClipPolygon(const NPoint*, int32_t /*count*/) {}
  virtual void SubtractClipPolygon(const NPoint*, int32_t /*count*/) {}

  // False, with `rgb` untouched, for a code that has no colour.
  static bool KIVToRGBColor(KIVColor color, NRGBColor& rgb);
  const NRGBColor& GetRGBColor() const { return rgb_; }
  KIVColor GetKIVColor() const { return color_; }
  void SetRGBColor(const NRGBColor& rgb);
  // A code that has no colour changes nothing.
  void SetKIVColor(KIVColor color);
  KIVDrawMode GetDrawMode() const { return draw_mode_; }
  void SetDrawMode(KIVDrawMode mode) { draw_mode_ = mode; }
  // This platform draws one-pixel lines whatever the width.
  int32_t GetLineWidth() const { return line_width_; }
  void SetLineWidth(int32_t width) { line_width_ = width; }

  KIVFont GetFont() const { return font_; }
  virtual void SetFont(KIVFont font) { font_ = font; }
  virtual void SetFontForString(KIVFont font, const KIVUIString&) { SetFont(font); }
  void GetFontContext(FontContext& context) const { context = {font_}; }
  void RestoreFontContext(const FontContext& context) { SetFont(context.font); }
  void GetThisFontInfo(KIVFont font, KIVFontInfo& info);
  // Where a platform's lists of font names and sizes have the script's dialog or palette font.
  static void GetFontNameAndSize(bool flag, KIVScript script, int16_t& name, int16_t& size);

  // These leave the colour and the mode as they were.
  void Clear();
  void ClearRect(const NRect& rect);
  void InvertRect(const NRect& rect);
  void DrawSunkenRect(const NRect& rect);
  void DrawRaisedRect(const NRect& rect);
  void DrawFixedPaletteRect(const NRect& rect);
  void DrawEtchedRect(const NRect& rect);

  // Filled triangles, centred in the rectangle.
  void DrawUpArrow(const NRect& rect);
  void DrawDownArrow(const NRect& rect);
  void DrawLeftArrow(const NRect& rect);
  void DrawRightArrow(const NRect& rect);

  // One line, centred vertically and shortened at its end to fit.
  void DrawTextLeft(const KIVUIString& text, const NRect& rect);
  void DrawTextCentered(const KIVUIString& text, const NRect& rect);
  void DrawTextRight(const KIVUIString& text, const NRect& rect);
  void DoDrawTextJustified(const KIVUIString& text, const NRect& rect, DTJustify justify);
  // Wraps words, and draws every line whose top lies inside the rectangle.
  void DrawTextInABox(const NRect& rect, const KIVUIString& text);
  // True when the text was too wide and `out` holds it shortened with "...", fitting or not.
  bool TruncText(const KIVUIString& text, int32_t max_width, KIVUIString& out,
                 TruncPosition position);

  // A null icon, or one that holds no image, draws nothing.
  void DrawKIVImage(KIVImage* image, const NPoint& point);
  void DrawKIVImageCentered(KIVImage* image, const NRect& rect);
  void DrawIcon(KIVIcon* icon, const NPoint& point, KIVRecolorStyle style = kKIVRecolor_None);
  void DrawIconCentered(KIVIcon* icon, const NRect& rect, KIVRecolorStyle style = kKIVRecolor_None);
  void DrawResPicture(WRPlugin* plugin, int32_t id, const char* name, const NPoint& point,
                      KIVRecolorStyle style = kKIVRecolor_None);
  void DrawResPictureCentered(WRPlugin* plugin, int32_t id, const char* name, const NRect& rect,
                              KIVRecolorStyle style = kKIVRecolor_None);
  // Tints the image's grey pixels. Throws 'Parm' on this platform for every style but none.
  void RecolorIcon(KIVImage& image, KIVRecolorStyle style);

  // The port of the host's graphics manager: null without one, else made on first use.
  KIVVEKPort* GetVEKPort();
  void DrawVEKImage(const KIVVEKImageRecord& image, const KIVFixedMatrix& matrix, int32_t flags);

 protected:
  KIVDrawer(GtkWidget* widget, const NRect& bounds, KIVFont font, bool flag);

  // Draws at `point`, or centred in `rect`; the other is null. The style is not applied.
  virtual void BaseDrawIcon(KIVIcon* icon, const NPoint* point, const NRect* rect,
                            KIVRecolorStyle style);

  // These throw 'Parm' unless the platform has them. A ramp is filled with its colours, and then
  // prepared by giving each its level.
  virtual KIVVEKPort* CreateVEKPort();
  virtual void FillColorRamp(KIVRecolorStyle style, ColorRamp& ramp);
  virtual void PrepareRecolorRamp(ColorRamp& ramp);

  GtkWidget* widget_;
  NRect clip_;

 private:
  friend class DrawerColorKeeper;

  NRect bounds_;
  NPoint origin_;
  NRGBColor rgb_{};
  KIVColor color_ = kKIVColor_Foreground;
  KIVDrawMode draw_mode_ = kKIVDrawMode_Normal;
  int32_t line_width_ = 1;
  KIVFont font_;
  KIVVEKPort* vek_port_ = nullptr;
  const bool creation_flag_;
};

// Puts a drawer's colour, mode and font back at the end of a scope. The colour code is the packed
// form of the colour afterwards.
class KIVDrawerContext : Trellis::NoCopy {
 public:
  explicit KIVDrawerContext(KIVDrawer& drawer);
  ~KIVDrawerContext();

 private:
  KIVDrawer& drawer_;
  const NRGBColor rgb_;
  const KIVDrawMode draw_mode_;
  KIVDrawer::FontContext font_;
};

// Puts a drawer's colour and mode back exactly, even a colour code that could not be set again.
class DrawerColorKeeper : Trellis::NoCopy {
 public:
  explicit DrawerColorKeeper(KIVDrawer& drawer);
  ~DrawerColorKeeper();

 private:
  KIVDrawer& drawer_;
  const NRGBColor rgb_;
  const KIVColor color_;
  const KIVDrawMode draw_mode_;
};

// Clips a drawer to a rectangle for the length of a scope.
class DrawerClipRgnContext : Trellis::NoCopy {
 public:
  DrawerClipRgnContext(KIVDrawer& drawer, const NRect& clip);
  ~DrawerClipRgnContext() { drawer_.SetClipRect(saved_); }

 private:
  KIVDrawer& drawer_;
  const NRect saved_;
};
