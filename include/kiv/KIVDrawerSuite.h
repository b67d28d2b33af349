/* Drawing: in a draw procedure, on the drawer that an image lends, or on any GTK widget.
 *
 * Points and rectangles are relative to the drawer's origin, at first the top-left of its bounds.
 * Images and icons are always placed from that top-left. A drawer whose widget has no window draws
 * nothing. With a bad reference or a null pointer a procedure does nothing and gives 0 or null.
 *
 * 8-bit text is drawn as UTF-8. A procedure ending in W is its twin for UTF-16. */
#ifndef KIV_DRAWER_SUITE_H
#define KIV_DRAWER_SUITE_H

#include "kiv/KIVDrawingTypes.h"

#define kKIVDrawerSuite "KIV Drawer Suite"
#define kKIVDrawerSuiteVersion 5

typedef struct KIVDrawerSuite5 {
  /* The drawer's widget. One made without a widget gets a hidden window when it measures text. */
  struct _GtkWidget* (*GetPortRef)(KIVDrawerRef drawer);
  /* Fills the bounds with the window background. */
  void (*Clear)(KIVDrawerRef drawer);
  /* (0, 0, width, height), moved by the origin. */
  void (*GetBoundsRect)(KIVDrawerRef drawer, KIVRect* bounds);

  /* On this platform always the rectangle given to Create. */
  void (*GetClipRect)(KIVDrawerRef drawer, KIVRect* clip);
  /* These eight have no effect on this platform: nothing is clipped. */
  void (*SetClipRect)(KIVDrawerRef drawer, const KIVRect* rect);
  void (*IntersectClipRect)(KIVDrawerRef drawer, const KIVRect* rect);
  void (*UnionClipRect)(KIVDrawerRef drawer, const KIVRect* rect);
  void (*SubtractClipRect)(KIVDrawerRef drawer, const KIVRect* rect);
  void (*SetClipPolygon)(KIVDrawerRef drawer, const KIVPoint* points, int32_t count);
  void (*IntersectClipPolygon)(KIVDrawerRef drawer, const KIVPoint* points, int32_t count);
  void (*UnionClipPolygon)(KIVDrawerRef drawer, const KIVPoint* points, int32_t count);
  void (*SubtractClipPolygon)(KIVDrawerRef drawer, const KIVPoint* points, int32_t count);

  /* Relative to the bounds' top-left; at first (0, 0). */
  void (*GetOrigin)(KIVDrawerRef drawer, KIVPoint* origin);
  /* Replaces the origin; it is not added to the old one. */
  void (*SetOrigin)(KIVDrawerRef drawer, const KIVPoint* origin);

  /* The colour of lines, fills and text; at first black. */
  void (*GetRGBColor)(KIVDrawerRef drawer, KIVRGBColor* color);
  /* The colour code becomes its packed form. */
  void (*SetRGBColor)(KIVDrawerRef drawer, const KIVRGBColor* color);
  /* At first kKIVColor_Foreground. */
  KIVColor (*GetKIVColor)(KIVDrawerRef drawer);
  /* A code that drawers do not know (see KIVColor) changes nothing. */
  void (*SetKIVColor)(KIVDrawerRef drawer, KIVColor color);
  /* At first kKIVDrawMode_Normal. */
  KIVDrawMode (*GetDrawMode)(KIVDrawerRef drawer);
  /* Only stored on this platform. */
  void (*SetDrawMode)(KIVDrawerRef drawer, KIVDrawMode mode);
  /* The code that was last set, or given to Create. */
  KIVFont (*GetFont)(KIVDrawerRef drawer);
  /* Makes text plain, bold, italic or both. The family and the size never change. */
  void (*SetFont)(KIVDrawerRef drawer, KIVFont font);

  /* One pixel wide, with both ends. */
  void (*DrawLine)(KIVDrawerRef drawer, const KIVPoint* from, const KIVPoint* to);
  /* These two have no effect on this platform. */
  void (*DrawPolygon)(KIVDrawerRef drawer, const KIVPoint* points, int32_t count);
  void (*FillPolygon)(KIVDrawerRef drawer, const KIVPoint* points, int32_t count);
  /* The outline, which takes in the right and bottom edges. A negative size draws nothing. */
  void (*DrawRect)(KIVDrawerRef drawer, const KIVRect* rect);
  /* Leaves out the right and bottom edges. A negative size draws nothing. */
  void (*FillRect)(KIVDrawerRef drawer, const KIVRect* rect);
  /* Fills with the window background. This and the next three leave the colour as it was. */
  void (*ClearRect)(KIVDrawerRef drawer, const KIVRect* rect);
  /* A frame just inside the rectangle; on this platform all grey. */
  void (*DrawSunkenRect)(KIVDrawerRef drawer, const KIVRect* rect);
  /* Grey at the right and the bottom; on this platform the other edges take the current colour. */
  void (*DrawRaisedRect)(KIVDrawerRef drawer, const KIVRect* rect);
  /* On this platform fills with black. */
  void (*InvertRect)(KIVDrawerRef drawer, const KIVRect* rect);
  /* These two have no effect on this platform. */
  void (*DrawOval)(KIVDrawerRef drawer, const KIVRect* rect);
  void (*FillOval)(KIVDrawerRef drawer, const KIVRect* rect);

  /* The port of the host's graphics manager; null on this platform. */
  KIVVEKPort* (*GetVEKPort)(KIVDrawerRef drawer);
  /* Hands the image to the host's graphics manager; see VantorGraphicsSuites.h. */
  void (*DrawVEKImage)(KIVDrawerRef drawer, const KIVVEKImageRecord* image,
                       const KIVFixedMatrix* matrix, int32_t flags);

  /* Loads a picture as the Icon suite's GetFromResource does, draws it and lets it go. */
  void (*DrawResPicture)(KIVDrawerRef drawer, WRPlugin* plugin, int32_t id,
                         const KIVPoint* topLeft);
  /* The same, centred in the rectangle. */
  void (*DrawResPictureCentered)(KIVDrawerRef drawer, WRPlugin* plugin, int32_t id,
                                 const KIVRect* rect);
  /* As the two above: the style has no effect on this platform. */
  void (*DrawRecoloredResPicture)(KIVDrawerRef drawer, WRPlugin* plugin, int32_t id,
                                  const KIVPoint* topLeft, KIVRecolorStyle style);
  void (*DrawRecoloredResPictureCentered)(KIVDrawerRef drawer, WRPlugin* plugin, int32_t id,
                                          const KIVRect* rect, KIVRecolorStyle style);
  /* Draws the icon's image; an icon without one draws nothing. */
  void (*DrawIcon)(KIVDrawerRef drawer, KIVIconRef icon, const KIVPoint* topLeft);
  /* The same, centred in the rectangle. */
  void (*DrawIconCentered)(KIVDrawerRef drawer, KIVIconRef icon, const KIVRect* rect);
  /* As the two above: the style has no effect on this platform. */
  void (*DrawRecoloredIcon)(KIVDrawerRef drawer, KIVIconRef icon, const KIVPoint* topLeft,
                            KIVRecolorStyle style);
  void (*DrawRecoloredIconCentered)(KIVDrawerRef drawer, KIVIconRef icon, const KIVRect* rect,
                                    KIVRecolorStyle style);
  /* All zeros on this platform. */
  void (*GetResPictureBounds)(KIVDrawerRef drawer, WRPlugin* plugin, int32_t id, KIVRect* bounds);

  /* In pixels, 4 more than the text covers. */
  int32_t (*GetTextWidth)(KIVDrawerRef drawer, const char* text);
  int32_t (*GetTextWidthW)(KIVDrawerRef drawer, const uint16_t* text);
  /* The metrics of the widget's own font. */
  void (*GetFontInfo)(KIVDrawerRef drawer, KIVFontInfo* info);
  /* Clears the text's box to the window background, then draws the text. */
  void (*DrawText)(KIVDrawerRef drawer, const char* text, const KIVPoint* topLeft);
  void (*DrawTextW)(KIVDrawerRef drawer, const uint16_t* text, const KIVPoint* topLeft);
  /* These six draw one line, centred vertically, and end it with "..." when it is too wide. Like
   * DrawText, each first clears the box of the text it draws, not the whole rectangle, to the
   * window background. */
  void (*DrawTextLeft)(KIVDrawerRef drawer, const char* text, const KIVRect* rect);
  void (*DrawTextLeftW)(KIVDrawerRef drawer, const uint16_t* text, const KIVRect* rect);
  void (*DrawTextCentered)(KIVDrawerRef drawer, const char* text, const KIVRect* rect);
  void (*DrawTextCenteredW)(KIVDrawerRef drawer, const uint16_t* text, const KIVRect* rect);
  void (*DrawTextRight)(KIVDrawerRef drawer, const char* text, const KIVRect* rect);
  void (*DrawTextRightW)(KIVDrawerRef drawer, const uint16_t* text, const KIVRect* rect);

  /* These four draw a filled triangle, centred in the rectangle. */
  void (*DrawUpArrow)(KIVDrawerRef drawer, const KIVRect* rect);
  void (*DrawDownArrow)(KIVDrawerRef drawer, const KIVRect* rect);
  void (*DrawLeftArrow)(KIVDrawerRef drawer, const KIVRect* rect);
  void (*DrawRightArrow)(KIVDrawerRef drawer, const KIVRect* rect);

  /* A drawer, the caller's to destroy, for `bounds` in the widget's window. The widget may be null.
   * The flag has no effect on this platform. */
  KIVDrawerRef (*Create)(struct _GtkWidget* widget, const KIVRect* bounds, KIVFont font,
                         KIVBoolean flag);
  /* Only for a drawer from Create. Its widget is left alone. */
  void (*Destroy)(KIVDrawerRef drawer);

  /* Paints every pixel that is not wholly transparent. Only an icon's PNG image has pixels. */
  void (*DrawKIVImage)(KIVDrawerRef drawer, KIVImageRef image, const KIVPoint* topLeft);
  /* The same, centred in the rectangle. */
  void (*DrawKIVImageCentered)(KIVDrawerRef drawer, KIVImageRef image, const KIVRect* rect);

  /* Null on this platform: give Create the widget itself. */
  struct _GtkWidget* (*GetKIVWindowPort)(struct _GtkWidget* window);
  /* No effect on this platform. */
  void (*ReleaseKIVWindowPort)(struct _GtkWidget* window, struct _GtkWidget* port);
  /* No effect on this platform: the record stays as it was. */
  void (*GetThisFontInfo)(KIVFont font, KIVFontInfo* info);

  /* Wraps the words, and draws every line whose top lies in the rectangle. CR and LF end a line,
   * and a word that is too wide stays whole. */
  void (*DrawTextInABox)(KIVDrawerRef drawer, const KIVRect* rect, const char* text);
  /* Here LF and form feed end a line, and a word that is too wide is cut. */
  void (*DrawTextInABoxW)(KIVDrawerRef drawer, const KIVRect* rect, const uint16_t* text);
  /* All zeros on this platform. */
  void (*GetUpdateRect)(KIVDrawerRef drawer, KIVRect* rect);
  /* The height of the text wrapped to the width, which also becomes the widget's size request. */
  int16_t (*GetTextRectHeight)(KIVDrawerRef drawer, int16_t width, const char* text);
  int16_t (*GetTextRectHeightW)(KIVDrawerRef drawer, int16_t width, const uint16_t* text);
} KIVDrawerSuite5;

typedef KIVDrawerSuite5 KIVDrawerSuite;

#endif
