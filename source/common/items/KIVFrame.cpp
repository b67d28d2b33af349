/*
 * Draws a border in one of several styles, with an optional caption that interrupts its top edge.
 * The style decides how thick the lines are, and the thickness sets the smallest bounds allowed,
 * so a change of style also renews the bounds. Drawing lays down the outline first and then clears
 * the caption's place in it; a hidden frame paints the same places in the background colour.
 */
#include "source/common/items/KIVFrame.h"

#include "source/common/drawing/KIVDrawer.h"

KIVFrame::KIVFrame(const KIVItemRequest& request) : KIVEdgeItem(request, kKIVItemType_Frame) {
  // The base version is named because this class's own would also set the bounds, which has to
  // wait for Init.
  KIVItem::SetItemStyle(kStyle_Etched);
}

// Setting the bounds calls clients, which a constructor must not.
WRErr KIVFrame::Init() {
  UpdateBounds();
  return kWRErr_None;
}

void KIVFrame::SetItemStyle(int32_t style) {
  // The style is stored first, since the bounds are then fitted to its thickness. They only ever
  // grow here: going back to a thinner style does not shrink them.
  KIVItem::SetItemStyle(style);
  UpdateBounds();
}

int32_t KIVFrame::LineThickness() const {
  // This relies on Sunken, Raised and Etched being neighbours in the enumeration.
  return GetItemStyle() >= kStyle_Sunken && GetItemStyle() <= kStyle_Etched ? 2 : 1;
}

void KIVFrame::SetBoundsRect(const NRect& rect) {
  const int32_t least = LineThickness();
  // The top left corner stays in place: an etched frame of 100 by 0 becomes 100 by 2.
  KIVItem::SetBoundsRect(
      RectAt(rect.left, rect.top, std::max(Width(rect), least), std::max(Height(rect), least)));
}

void KIVFrame::Draw(KIVDrawer& drawer) {
  NRect outline = {};
  drawer.GetBoundsRect(outline);
  KIVFontInfo font = {};
  drawer.GetFontInfo(font);
  if (!IsVisible()) return DrawHidden(drawer, outline, font.height);
  // Without room for more than a line of text, the caption is left out.
  if (GetText().empty() || Height(outline) <= font.height) return DrawOutline(drawer, outline);

  // With a widest character of 12 and a text 60 wide, the padding is 4 and the caption runs from 8
  // to 76, so the text itself starts at 12.
  const int32_t padding = font.maxWidth / 3;
  const NRect caption = RectAt(outline.left + font.maxWidth - padding, outline.top,
                               drawer.GetTextWidth(GetText()) + 2 * padding, font.height);
  // Lowering the top edge by half a line makes it meet the caption at mid-height.
  outline.top += font.height / 2;
  DrawOutline(drawer, outline);
  DrawCaption(drawer, outline, caption);
}

void KIVFrame::DrawOutline(KIVDrawer& drawer, const NRect& outline) {
  switch (GetItemStyle()) {
    case kStyle_Sunken: return drawer.DrawSunkenRect(outline);
    case kStyle_Raised: return drawer.DrawRaisedRect(outline);
    case kStyle_Etched: return drawer.DrawEtchedRect(outline);
    case kStyle_Gray: drawer.SetKIVColor(kKIVColor_Disabled); [[fallthrough]];
    default: return drawer.DrawRect(outline);
  }
}

void KIVFrame::DrawCaption(KIVDrawer& drawer, const NRect& outline, const NRect& caption) {
  // Also clears above and below the top edge, where a longer caption may have been.
  const int32_t thickness = LineThickness();
  drawer.SetKIVColor(kKIVColor_Background);
  drawer.FillRect(caption);
  drawer.FillRect({caption.left, caption.top, outline.right, outline.top});
  // Starting below the top line and stopping short of the right one keeps both lines intact beside
  // the caption.
  drawer.FillRect(
      {caption.left, outline.top + thickness, outline.right - thickness, caption.bottom});
  drawer.SetKIVColor(IsEnabled() ? kKIVColor_Text : kKIVColor_Disabled);
  drawer.DrawTextCentered(GetText(), caption);
}

// Paints over the lines and the caption only, since other items lie inside.
void KIVFrame::DrawHidden(KIVDrawer& drawer, NRect outline, int32_t line_height) {
  drawer.SetKIVColor(kKIVColor_Background);
  drawer.DrawRect(outline);
  if (GetItemStyle() == kStyle_Etched) {
    outline = Inset(outline, 1, 1);
    drawer.DrawRect(outline);
  }
  // With a caption the top edge was drawn half a line lower than this outline, so a strip one line
  // high has to cover both.
  if (!GetText().empty() && Height(outline) > line_height) {
    drawer.FillRect(RectAt(outline.left, outline.top, Width(outline), line_height));
  }
}
