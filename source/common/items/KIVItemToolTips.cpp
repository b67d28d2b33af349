// Showing an item's tool tip. The tracker decides when.

#include "source/common/dialogs/ClassicGeometry.h"
#include "source/common/dialogs/ClassicText.h"
#include "source/common/dialogs/KIVTracker.h"
#include "source/common/items/KIVItem.h"
#include "source/common/items/ToolTipWindow.h"
#include "source/common/runtime/KIV.h"

namespace {

constexpr int32_t kSpareItemID = 1;
constexpr int32_t kTextItemID = 2;
constexpr NRect kItemBounds = {0, 0, 1000, 110};
// Clears the cursor.
constexpr int32_t kDistanceBelowPointer = 16;

KIVDialog* TipWindow() {
  // One window serves all items. It is made at the first use and found here again until it is
  // destroyed.
  if (KIVDialog::sToolTipDialog) return KIVDialog::sToolTipDialog.get();
  KIVDialog* const window = ToolTipWindow::Create(ToolTipWindow::TooltipInit);
  if (!window) return nullptr;
  KIVDialog::sToolTipDialog = window;
  window->CreateItem(kSpareItemID, kKIVItemType_TextStatic, kItemBounds, nullptr, nullptr, 0);
  KIVItem* const text =
      window->CreateItem(kTextItemID, kKIVItemType_TextStatic, kItemBounds, nullptr, nullptr, 0);
  Trellis::Required(text).MakeToolTip(true);
  return window;
}

}  // namespace

void KIVItem::SetTipString(const KIVUIString& text) {
  // A tip that is already up is put up again with the new text. If this item is the tracker's
  // target in the current tool tip dialog but its tip is not up, the tip is asked for again
  // instead.
  const ZEL::InUse keep(this);
  tip_string_ = text;
  KIV::GetStringFromGlossa(plugin_, tip_string_);
  PadWithBlanks(tip_string_);

  KIVTracker* const tracker = KIVTracker::GetTracker();
  KIVVirtualBase* const target = tracker ? tracker->GetTarget() : nullptr;
  if (sToolTipItem.get() == this) {
    ShowToolTip(nullptr, false);
  } else if (target && target->GetItem() == this &&
             KIVTracker::fCurrentToolTipDialog.get() == GetDialog()) {
    KIVTracker::PopupToolTip(adapter_, 0);
  }
}

bool KIVItem::CheckToolTip() { return Runtime().tool_tips_enabled && IsTipEnabled(); }

void KIVItem::ShowToolTip(const NPoint* where, bool force) {
  const ZEL::InUse keep(this);
  // This comes before the checks, so a call that ends up showing nothing still takes down the
  // previous tip. `force` passes over the item's own tip setting, but not over MayShow or an empty
  // string.
  if (sToolTipItem) sToolTipItem->HideToolTip();
  if (!ToolTipWindow::MayShow() || !(force || IsTipEnabled()) || tip_string_.empty()) return;
  // Clients can find the window among the dialogs, and so destroy it or its items.
  const ZEL::Held<KIVDialog> window = TipWindow();
  const ZEL::Held<KIVItem> text = window ? window->GetItem(kTextItemID) : nullptr;
  if (!text) return;

  if (KIVItem* spare = window->GetItem(kSpareItemID)) spare->Show(false);
  text->Show(true);
  // The fit comes before the placing, because ToolTipPosition needs the final size.
  const NPoint size = ToolTipWindow::FitToText(*window, *text, tip_string_);
  const NPoint position = where ? *where : ToolTipPosition(size);
  window->Move(position.h, position.v);
  if (KIVTracker* tracker = KIVTracker::GetTracker()) tracker->SetCurrentToolTipDialog(GetDialog());
  window->Show(true);
  sToolTipItem = this;
}

// Without a tracked target the tip goes to the item's bottom left corner, in screen coordinates.
// Otherwise it goes by the pointer: if AdjustToolTipPosition leaves the point alone, the tip is
// put 16 lower, so v = 300 gives 316.
NPoint KIVItem::ToolTipPosition(NPoint size) {
  const KIVTracker* const tracker = KIVTracker::GetTracker();
  if (!tracker || !tracker->GetTarget()) {
    const NRect bounds = BoundsRect();
    NPoint corner = {bounds.left, bounds.bottom};
    dialog_->LocalToScreenPoint(corner);
    return corner;
  }
  const NPoint pointer = tracker->GetScreenPoint();
  NPoint adjusted = pointer;
  AdjustToolTipPosition(adjusted, size);
  return adjusted == pointer ? Offset(pointer, 0, kDistanceBelowPointer) : adjusted;
}

void KIVItem::HideToolTip() {
  if (sToolTipItem.get() != this) return;
  // Cleared before the window is hidden, so a nested call from there returns at the check above.
  sToolTipItem = {};
  if (const ZEL::Held<KIVDialog> window = KIVDialog::sToolTipDialog.get()) {
    window->Show(false);
    // Restoring the floating dialogs must not bring it back.
    window->GetHiding().hidden_by_host = window->GetHiding().context_hidden = false;
  }
}
