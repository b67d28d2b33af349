/*
 * Keeps the pane inside a titled frame fitted to the frame: a new rectangle, title or font passes
 * through the base class first, and the pane is then placed again from the newly measured title
 * area.
 */
#include "zel/source/common/GroupBox.h"

namespace ZEL {

GroupBox::GroupBox(Pane* parent, const NRect& bounds, const std::wstring& title)
    : Item(parent),
      imp_(Attach(GroupBoxImpFactory::Create(*parent, bounds, title))),
      pane_(new Pane(this, CalculatePaneRect(bounds))) {}

void GroupBox::SetRect(const ID& id, const NRect& rect) {
  Item::SetRect(id, rect);
  // CalculatePaneRect uses just the width and height, so `rect` serves in whichever coordinates
  // `id` names.
  AdjustGroupPane(rect);
}

void GroupBox::SetText(const ID& id, const std::wstring& text) {
  Item::SetText(id, text);
  AdjustGroupPane(GetRect(kRect_BoundsInParent));
}

void GroupBox::SetFont(FontRef font) {
  Item::SetFont(font);
  AdjustGroupPane(GetRect(kRect_BoundsInParent));
}

// A title area of 15 in a 200 by 100 box gives a 200 by 100 pane at (0, 15).
NRect GroupBox::CalculatePaneRect(const NRect& bounds) const {
  return RectAt(0, imp_.MeasureTitleArea(), static_cast<int16_t>(Width(bounds)),
                static_cast<int16_t>(Height(bounds)));
}

void GroupBox::AdjustGroupPane(const NRect& bounds) {
  if (pane_) pane_->SetRect(kRect_BoundsInParent, CalculatePaneRect(bounds));
}

}  // namespace ZEL
