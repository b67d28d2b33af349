#include "source/common/items/KIVPopupMenu.h"

#include <span>

#include "source/common/drawing/KIVDrawer.h"
#include "source/common/items/KIVSpinEditPopup.h"
#include "source/common/lists/KIVList.h"

namespace {

struct Line {
  NPoint from;
  NPoint to;
};

// The round button's pixels, inside its outline.
constexpr Line kUpperLeftRim[] = {{{6, 2}, {10, 2}}, {{4, 3}, {12, 3}}, {{3, 4}, {13, 4}},
                                  {{2, 6}, {2, 10}}, {{3, 4}, {3, 12}}, {{4, 3}, {4, 13}}};
constexpr Line kInnerLowerRightRim[] = {{{13, 5}, {13, 12}}, {{5, 13}, {12, 13}}};
constexpr Line kOuterLowerRightRim[] = {{{14, 6}, {14, 10}}, {{6, 14}, {10, 14}}};
constexpr Line kRaisedFaceEdges[] = {
    {{6, 3}, {10, 3}}, {{6, 13}, {10, 13}}, {{3, 6}, {3, 10}}, {{13, 6}, {13, 10}}};
constexpr NRect kSunkenFaceBars[] = {{3, 6, 15, 11}, {6, 3, 11, 15}};
constexpr int32_t kRoundFaceMargin = 3;

constexpr int32_t kArrowMargin = 2;
constexpr int32_t kSmallFontArrowMargin = 3;

constexpr NRect Shrunk(const NRect& rect, int32_t margin = 1) {
  return Inset(rect, margin, margin);
}

constexpr NRect WithoutTopLeftEdge(const NRect& rect) {
  return {WrappingAdd(rect.left, 1), WrappingAdd(rect.top, 1), rect.right, rect.bottom};
}

void DrawLines(KIVDrawer& drawer, std::span<const Line> lines) {
  for (const Line& line : lines) drawer.DrawLine(line.from, line.to);
}

void Fill(KIVDrawer& drawer, KIVColor color, const NRect& rect) {
  drawer.SetKIVColor(color);
  drawer.FillRect(rect);
}

// Each of the four faces gives the room for the arrow.

NRect DrawRaisedSquareFace(KIVDrawer& drawer, const NRect& inside) {
  drawer.DrawRaisedRect(inside);
  Fill(drawer, kKIVColor_ButtonUp, Shrunk(inside));
  return Shrunk(inside);
}

NRect DrawSunkenSquareFace(KIVDrawer& drawer, const NRect& inside) {
  drawer.SetKIVColor(kKIVColor_DarkShadow);
  drawer.DrawLine({inside.left, inside.top}, {inside.right, inside.top});
  drawer.DrawLine({inside.left, inside.top}, {inside.left, inside.bottom});
  const NRect face = WithoutTopLeftEdge(inside);
  Fill(drawer, kKIVColor_ButtonDown, face);
  return WithoutTopLeftEdge(face);
}

NRect DrawRaisedRoundFace(KIVDrawer& drawer, const NRect& face) {
  drawer.SetKIVColor(kKIVColor_White);
  DrawLines(drawer, kUpperLeftRim);
  drawer.SetKIVColor(kKIVColor_MediumGray);
  DrawLines(drawer, kInnerLowerRightRim);
  DrawLines(drawer, kOuterLowerRightRim);
  Fill(drawer, kKIVColor_ButtonUp, face);
  DrawLines(drawer, kRaisedFaceEdges);
  return face;
}

NRect DrawSunkenRoundFace(KIVDrawer& drawer, const NRect& face) {
  drawer.SetKIVColor(kKIVColor_DarkShadow);
  DrawLines(drawer, kUpperLeftRim);
  Fill(drawer, kKIVColor_ButtonDown, face);
  for (const NRect& bar : kSunkenFaceBars) drawer.FillRect(bar);
  DrawLines(drawer, kInnerLowerRightRim);
  return Offset(face, 1, 1);
}

}  // namespace

KIVPopupMenu::KIVPopupMenu(const KIVItemRequest& request, const char* type)
    : KIVPicturePushButton(request, type) {
  SetCursorID(nullptr, kCursor_Arrow);
}

void KIVPopupMenu::SetText(const KIVUIString& text) {
  KIVList* const list = GetList();
  if (!list) return;
  if (KIVEntry* entry = list->FindEntry(text)) {
    entry->MakeCurrent(true);
  } else {
    Known(false);
  }
}

KIVUIString KIVPopupMenu::GetText() {
  KIVEntry* const entry = GetList() ? GetList()->GetActiveEntry() : nullptr;
  return entry ? entry->GetText() : KIVUIString();
}

void KIVPopupMenu::SetFloatValue(float value) {
  const ZEL::InUse keep(this);
  KIVPicturePushButton::SetFloatValue(value);
  KIVUIString text;
  if (FloatToText(value, text, false)) SetText(text);
}

KIVItem* KIVPopupMenu::GetEditItem() {
  return PartOf() ? PartOf()->GetChildItem(KIVSpinEditPopup::kPart_Edit) : nullptr;
}

void KIVPopupMenu::ActiveItemChanged(KIVEntry* entry) {
  const ZEL::Held<KIVItem> edit = GetEditItem();
  if (!entry || !edit) return;
  KIVUIString text = entry->GetText();
  if (edit->GetItemStyle() != kTextStyle_Numeric) return edit->SetText(text);

  const ZEL::InUse keep(this);
  const ZEL::Held<KIVItem> owner = PartOf();
  Known(true);
  if (float value = 0; TextToFloat(text, value)) {
    owner->SetFloatValue(value);
    edit->SetFloatValue(value);
  } else {
    owner->Known(IsKnown());
    edit->Known(IsKnown());
  }
}

void KIVPopupMenu::Draw(KIVDrawer& drawer) {
  NRect bounds = {};
  drawer.GetBoundsRect(bounds);
  if (GetItemStyle() == kStyle_Round || GetItemStyle() == kStyle_RoundAlternate) {
    DrawRoundButton(drawer, bounds);
  } else {
    DrawSquareButton(drawer, bounds);
  }
}

void KIVPopupMenu::DrawSquareButton(KIVDrawer& drawer, const NRect& bounds) {
  if (!IsVisible()) return drawer.ClearRect(bounds);
  const NRect inside = Shrunk(bounds);
  if (!IsEnabled()) {
    drawer.SetKIVColor(kKIVColor_Disabled);
    drawer.DrawRect(bounds);
    Fill(drawer, kKIVColor_Background, inside);
    drawer.SetKIVColor(kKIVColor_Disabled);
    return DrawPopupArrow(drawer, Shrunk(inside));
  }
  drawer.DrawRect(bounds);
  const NRect room =
      pushed_in_ ? DrawSunkenSquareFace(drawer, inside) : DrawRaisedSquareFace(drawer, inside);
  drawer.SetKIVColor(kKIVColor_Foreground);
  DrawPopupArrow(drawer, room);
}

void KIVPopupMenu::DrawRoundButton(KIVDrawer& drawer, const NRect& bounds) {
  if (!IsVisible()) return;
  const NRect area = {bounds.left, bounds.top, WrappingAdd(bounds.right, 1), bounds.bottom};
  if (!IsEnabled()) return Fill(drawer, kKIVColor_MediumGray, area);

  const NRect outline = Shrunk(area);
  drawer.DrawOval(outline);
  const NRect face = Shrunk(outline, kRoundFaceMargin);
  const NRect room =
      pushed_in_ ? DrawSunkenRoundFace(drawer, face) : DrawRaisedRoundFace(drawer, face);
  drawer.SetKIVColor(kKIVColor_Foreground);
  DrawPopupArrow(drawer, room);
}

void KIVPopupMenu::DrawPopupArrow(KIVDrawer& drawer, const NRect& rect) {
  if (GetItemStyle() == kStyle_ArrowDown) {
    const bool small = GetFont() == kKIVFont_Small;
    drawer.DrawDownArrow(Shrunk(rect, small ? kSmallFontArrowMargin : kArrowMargin));
  } else {
    const NRect room = IsOfType(kKIVItemType_PopupMenu) ? rect : Shrunk(rect, kArrowMargin);
    drawer.DrawRightArrow(Shrunk(room));
  }
}
