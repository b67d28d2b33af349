/*
 * Draws a line of justified text and keeps it in step with the item's value. A setter that affects
 * formatting hands the new setting to the base class first and formats the value afterwards, so
 * that the text reflects the new setting. While the value is not known, a changed setting leaves
 * the text alone.
 */
#include "source/common/items/KIVTextStatic.h"

#include "source/common/drawing/KIVDrawer.h"

void KIVTextStatic::Draw(KIVDrawer& drawer) {
  NRect area = {};
  drawer.GetBoundsRect(area);
  // Clearing comes before the visibility test, so a hidden item leaves a blank area.
  drawer.ClearRect(area);
  if (!IsVisible()) return;
  if (!IsEnabled()) drawer.SetKIVColor(kKIVColor_Disabled);
  switch (GetJustify()) {
    case kKIVJustify_Left: return drawer.DrawTextLeft(GetText(), area);
    case kKIVJustify_Center: return drawer.DrawTextCentered(GetText(), area);
    case kKIVJustify_Right: return drawer.DrawTextRight(GetText(), area);
  }
}

void KIVTextStatic::SetJustify(KIVJustify justify) {
  if (justify == GetJustify()) return;
  KIVItem::SetJustify(justify);
  Invalidate();
}

void KIVTextStatic::SetFloatValue(float value) {
  const ZEL::InUse keep(this);
  KIVItem::SetFloatValue(value);
  ShowValue();
}

void KIVTextStatic::ShowValue() {
  const ZEL::InUse keep(this);
  KIVUIString text;
  if (FloatToText(value_, text, false)) SetText(text);
}

void KIVTextStatic::ForceFloatValue(float value) {
  known_ = false;
  SetFloatValue(value);
}

void KIVTextStatic::Reformat() {
  if (known_) ForceFloatValue(GetFloatValue());
}

void KIVTextStatic::Known(bool known) {
  const ZEL::InUse keep(this);
  const bool was_known = known_;
  KIVItem::Known(known);
  // Only the step from known to unknown goes on to empty the text.
  if (!was_known || known) return;
  // Setting a text may make an item known, and that is not to count as a change.
  known_ = true;
  SetText(KIVUIString());
  known_ = false;
}

void KIVTextStatic::SetUnits(KIVUnits units) {
  // Compared before the base class takes the new units, after which old and new could no longer be
  // told apart.
  const bool changed = units != GetUnits();
  KIVItem::SetUnits(units);
  if (changed) Reformat();
}

void KIVTextStatic::ShowUnits(bool show) {
  KIVItem::ShowUnits(show);
  Reformat();
}

void KIVTextStatic::SetPrecision(int32_t digits) {
  if (digits == GetPrecision()) return;
  KIVItem::SetPrecision(digits);
  Reformat();
}

void KIVTextStatic::SetMinFloatValue(float value) {
  if (value == GetMinFloatValue()) return;
  KIVItem::SetMinFloatValue(value);
  Reformat();
}

void KIVTextStatic::SetMaxFloatValue(float value) {
  if (value == GetMaxFloatValue()) return;
  KIVItem::SetMaxFloatValue(value);
  Reformat();
}
