/* Older versions of the Drawer suite. Each slot does what it does in the newest. */
#ifndef KIV_LEGACY_DRAWER_SUITE_H
#define KIV_LEGACY_DRAWER_SUITE_H

#include "kiv/KIVDrawerSuite.h"

/* The signatures that the newest version no longer has. Not a published table. */
typedef struct KIVDrawerSuiteRetired {
  /* Create without the flag. */
  KIVDrawerRef (*Create_V4)(struct _GtkWidget* widget, const KIVRect* bounds, KIVFont font);
} KIVDrawerSuiteRetired;

/* clang-format off */
#define SAME(name) KIV_SLOT_OF(KIVDrawerSuite5, name);
/* Takes a slot from the retired table, for a signature that KIVDrawerSuite5 has dropped; in this
   header that is Create_V4 alone. Like SAME it carries its own semicolon, so the lists below put
   nothing between two slots. Both names are undefined again at the end, because the headers of
   other suites define them with other tables. */
#define OLD(name) KIV_SLOT_OF(KIVDrawerSuiteRetired, name);

/* Holds 58 slots, and their order is the layout. Code built against this version finds a slot by
   its offset, so no slot may be moved, inserted or taken out. Counting from 1, Destroy is slot 56,
   which with 8-byte function pointers lies 55 * 8 = 440 bytes in. */
typedef struct KIVDrawerSuite2 {
  /* Create_V4 is slot 55, just before Destroy and not at the front. SAME(Create) in its place
     would bring in the signature with the flag, which callers of this version do not pass. */
  SAME(GetPortRef) SAME(Clear) SAME(GetBoundsRect) SAME(GetClipRect) SAME(SetClipRect)
  SAME(IntersectClipRect) SAME(UnionClipRect) SAME(SubtractClipRect) SAME(SetClipPolygon)
  SAME(IntersectClipPolygon) SAME(UnionClipPolygon) SAME(SubtractClipPolygon) SAME(GetOrigin)
  SAME(SetOrigin) SAME(GetRGBColor) SAME(SetRGBColor) SAME(GetKIVColor) SAME(SetKIVColor)
  SAME(GetDrawMode) SAME(SetDrawMode) SAME(GetFont) SAME(SetFont) SAME(DrawLine) SAME(DrawPolygon)
  SAME(FillPolygon) SAME(DrawRect) SAME(FillRect) SAME(ClearRect) SAME(DrawSunkenRect)
  SAME(DrawRaisedRect) SAME(InvertRect) SAME(DrawOval) SAME(FillOval) SAME(GetVEKPort)
  SAME(DrawVEKImage) SAME(DrawResPicture) SAME(DrawResPictureCentered) SAME(DrawRecoloredResPicture)
  SAME(DrawRecoloredResPictureCentered) SAME(DrawIcon) SAME(DrawIconCentered)
  SAME(DrawRecoloredIcon) SAME(DrawRecoloredIconCentered) SAME(GetResPictureBounds)
  SAME(GetTextWidth) SAME(GetFontInfo) SAME(DrawText) SAME(DrawTextLeft) SAME(DrawTextCentered)
  SAME(DrawTextRight) SAME(DrawUpArrow) SAME(DrawDownArrow) SAME(DrawLeftArrow) SAME(DrawRightArrow)
  OLD(Create_V4) SAME(Destroy) SAME(DrawKIVImage) SAME(DrawKIVImageCentered)
} KIVDrawerSuite2;

/* Version 2 with five slots added at the end, 63 in all. The first 58 agree in order and
   signature, so an offset from version 2 finds the same slot here. */
typedef struct KIVDrawerSuite3 {
  /* The added part runs from GetKIVWindowPort, slot 59, to GetUpdateRect, slot 63. */
  SAME(GetPortRef) SAME(Clear) SAME(GetBoundsRect) SAME(GetClipRect) SAME(SetClipRect)
  SAME(IntersectClipRect) SAME(UnionClipRect) SAME(SubtractClipRect) SAME(SetClipPolygon)
  SAME(IntersectClipPolygon) SAME(UnionClipPolygon) SAME(SubtractClipPolygon) SAME(GetOrigin)
  SAME(SetOrigin) SAME(GetRGBColor) SAME(SetRGBColor) SAME(GetKIVColor) SAME(SetKIVColor)
  SAME(GetDrawMode) SAME(SetDrawMode) SAME(GetFont) SAME(SetFont) SAME(DrawLine) SAME(DrawPolygon)
  SAME(FillPolygon) SAME(DrawRect) SAME(FillRect) SAME(ClearRect) SAME(DrawSunkenRect)
  SAME(DrawRaisedRect) SAME(InvertRect) SAME(DrawOval) SAME(FillOval) SAME(GetVEKPort)
  SAME(DrawVEKImage) SAME(DrawResPicture) SAME(DrawResPictureCentered) SAME(DrawRecoloredResPicture)
  SAME(DrawRecoloredResPictureCentered) SAME(DrawIcon) SAME(DrawIconCentered)
  SAME(DrawRecoloredIcon) SAME(DrawRecoloredIconCentered) SAME(GetResPictureBounds)
  SAME(GetTextWidth) SAME(GetFontInfo) SAME(DrawText) SAME(DrawTextLeft) SAME(DrawTextCentered)
  SAME(DrawTextRight) SAME(DrawUpArrow) SAME(DrawDownArrow) SAME(DrawLeftArrow) SAME(DrawRightArrow)
  OLD(Create_V4) SAME(Destroy) SAME(DrawKIVImage) SAME(DrawKIVImageCentered) SAME(GetKIVWindowPort)
  SAME(ReleaseKIVWindowPort) SAME(GetThisFontInfo) SAME(DrawTextInABox) SAME(GetUpdateRect)
} KIVDrawerSuite3;

/* Has eight slots more than version 3, 71 in all, and most of them are inserted, not appended:
   each W slot comes right after the slot whose name it extends. Offsets from version 3 therefore
   hold only up to GetTextWidth, slot 45. */
typedef struct KIVDrawerSuite4 {
  /* GetTextWidthW takes slot 46, where version 3 has GetFontInfo. Five W slots come before
     Create_V4 and move it from slot 55 to 60; DrawTextInABoxW then moves GetUpdateRect from 63 to
     69. Create still has the old signature here. */
  SAME(GetPortRef) SAME(Clear) SAME(GetBoundsRect) SAME(GetClipRect) SAME(SetClipRect)
  SAME(IntersectClipRect) SAME(UnionClipRect) SAME(SubtractClipRect) SAME(SetClipPolygon)
  SAME(IntersectClipPolygon) SAME(UnionClipPolygon) SAME(SubtractClipPolygon) SAME(GetOrigin)
  SAME(SetOrigin) SAME(GetRGBColor) SAME(SetRGBColor) SAME(GetKIVColor) SAME(SetKIVColor)
  SAME(GetDrawMode) SAME(SetDrawMode) SAME(GetFont) SAME(SetFont) SAME(DrawLine) SAME(DrawPolygon)
  SAME(FillPolygon) SAME(DrawRect) SAME(FillRect) SAME(ClearRect) SAME(DrawSunkenRect)
  SAME(DrawRaisedRect) SAME(InvertRect) SAME(DrawOval) SAME(FillOval) SAME(GetVEKPort)
  SAME(DrawVEKImage) SAME(DrawResPicture) SAME(DrawResPictureCentered) SAME(DrawRecoloredResPicture)
  SAME(DrawRecoloredResPictureCentered) SAME(DrawIcon) SAME(DrawIconCentered)
  SAME(DrawRecoloredIcon) SAME(DrawRecoloredIconCentered) SAME(GetResPictureBounds)
  SAME(GetTextWidth) SAME(GetTextWidthW) SAME(GetFontInfo) SAME(DrawText) SAME(DrawTextW)
  SAME(DrawTextLeft) SAME(DrawTextLeftW) SAME(DrawTextCentered) SAME(DrawTextCenteredW)
  SAME(DrawTextRight) SAME(DrawTextRightW) SAME(DrawUpArrow) SAME(DrawDownArrow) SAME(DrawLeftArrow)
  SAME(DrawRightArrow) OLD(Create_V4) SAME(Destroy) SAME(DrawKIVImage) SAME(DrawKIVImageCentered)
  SAME(GetKIVWindowPort) SAME(ReleaseKIVWindowPort) SAME(GetThisFontInfo) SAME(DrawTextInABox)
  SAME(DrawTextInABoxW) SAME(GetUpdateRect) SAME(GetTextRectHeight) SAME(GetTextRectHeightW)
} KIVDrawerSuite4;

#undef SAME
#undef OLD
/* clang-format on */

#endif
