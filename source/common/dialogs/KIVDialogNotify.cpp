// How a dialog without a notify procedure reacts: OK and cancel, resizing, collapsing, zooming.

#include "source/common/dialogs/ClassicGeometry.h"
#include "source/common/dialogs/DialogStyles.h"
#include "source/common/dialogs/KIVDialog.h"
#include "source/common/dialogs/KIVDialogGroups.h"
#include "source/common/dialogs/KIVNotifier.h"
#include "source/common/items/KIVItem.h"
#include "source/common/runtime/KIVPlatformUtils.h"
#include "source/common/runtime/Snap.h"
#include "util/ScopedValue.h"

namespace {

// A dock that ends this near the bottom of the palette area stays there when its height changes.
constexpr int32_t kExpandSnapDistance = 9;
// Collapse accepts snap offsets from 1 to this value.
constexpr int32_t kCollapseSnapDistance = 8;

// All zero when the platform has none.
NRect PaletteLayoutBounds() {
  NRect bounds = {};
  KIVPlatformUtils::GetPaletteLayoutBounds(bounds);
  return bounds;
}

// An offset that SnapToInside leaves alone stays at 32700, far beyond the limit that Collapse
// applies.
int32_t VerticalSnapOffset(const NRect& docked, const NRect& layout) {
  constexpr int32_t kFar = 32700;
  // No horizontal distance beats 0, so only a vertical snap can be found.
  NPoint best = {0, kFar};
  NPoint offset = {0, kFar};
  SnapToInside(docked, layout, best, offset);
  return offset.v;
}

// Goes from the window to its dock's head, then to the front tab of the head's group; a missing
// record at any step gives null.
KIVDialog* FrontDialogOfDock(_GtkWidget* window) {
  const t_WTRec* record = GetWTRecPtr(window);
  const t_WTRec* head = record ? GetWTRecPtr(record->dock_list->window) : nullptr;
  const t_WTRec* front = head ? FindFrontTab(head->tab_list) : nullptr;
  return front ? GetDialogFromWin(front->tab_node.window) : nullptr;
}

// The dialogs of a dock from `first` on, until the walk comes round or reaches `stop`.
std::vector<KIVDialog*> WalkDock(KIVDialog* first, bool forward, const KIVDialog* stop) {
  std::vector<KIVDialog*> dialogs;
  for (KIVDialog* dialog = first; dialog && IndexIn(dialogs, dialog) < 0;) {
    dialogs.push_back(dialog);
    dialog = dialog->GetNextDockedDialog(forward);
    // Tested after the step, so `first` is included even when it is `stop`. In a ring A, B, C,
    // starting at B with stop A gives B and C; starting at A gives all three.
    if (dialog == stop) break;
  }
  return dialogs;
}

int32_t UnlessZero(int32_t value, int32_t otherwise) { return value != 0 ? value : otherwise; }

}  // namespace

void KIVDialog::SendNotify(const char* type) {
  const ZEL::InUse keep(this);
  KIVNotifier notifier(nullptr, this, type);
  DoNotify(&notifier);
}

void KIVDialog::SendNotifyWithCause(const char* type, CollapseCause cause) {
  const ZEL::InUse keep(this);
  // Declared after the InUse and so undone before it: the old cause is written back while the
  // dialog is still held.
  const Util::ScopedValue during(collapse_cause_, cause);
  SendNotify(type);
}

// When the notice reaches ReactToUserChange with no collapse cause set, the dialog takes its size
// from the resize item. Without such an item nothing happens.
void KIVDialog::TellResizeItem() {
  if (KIVItem* item = GetItem(kKIVItemID_Resize)) item->SendNotify(kKIVNotifier_UserChanged);
}

void KIVDialog::Notify(KIVNotifier* notifier) {
  if (!notifier) return;
  const ZEL::InUse keep(this);
  KIVItem* const item = notifier->GetItem();
  if (notifier->IsNotifierType(kKIVNotifier_UserChanged)) {
    if (item) ReactToUserChange(*item);
  } else if (notifier->IsNotifierType(kKIVNotifier_CloseHit)) {
    Show(false);
  } else if (notifier->IsNotifierType(kKIVNotifier_Cycle)) {
    Cycle();
  } else if (notifier->IsNotifierType(kKIVNotifier_ZoomHit)) {
    Zoom();
  } else if (notifier->IsNotifierType(kKIVNotifier_Expand)) {
    Expand();
  } else if (notifier->IsNotifierType(kKIVNotifier_Collapse)) {
    Collapse();
  } else if (notifier->IsNotifierType(kKIVNotifier_BoundsChanged)) {
    if (!item) MoveResizeItemToCorner();
  }
}

// A resize is ignored while a collapse cause is set. Otherwise the notices sent during a cycle or
// zoom would overwrite the remembered full size with a collapsed one.
void KIVDialog::ReactToUserChange(KIVItem& item) {
  const int32_t id = item.GetID();
  if (item.IsOfType(kKIVItemType_TextPushButton)) {
    if (id == ok_item_id_ || id == cancel_item_id_) EndModal(id, true);
  } else if (id == kKIVItemID_Resize && item.IsOfType(kKIVItemType_Resize) &&
             collapse_cause_ == CollapseCause::kNone) {
    const NRect corner = item.BoundsRect();
    SetLocalRect({0, 0, corner.right, corner.bottom});
    Invalidate();
    full_size_ = last_size_ = {corner.right, corner.bottom};
  }
}

void KIVDialog::MoveResizeItemToCorner() {
  KIVItem* const item = GetItem(kKIVItemID_Resize);
  if (!item || !item->IsOfType(kKIVItemType_Resize)) return;
  const NRect local = LocalRect();
  const NRect bounds = item->BoundsRect();
  // An item already in the corner is not moved again. In a dialog of 200 by 150, an item of 16 by
  // 16 belongs at (184, 134).
  if (bounds.right == local.right && bounds.bottom == local.bottom) return;
  item->Move(WrappingSub(local.right, Width(bounds)), WrappingSub(local.bottom, Height(bounds)));
}

// Zero width alone counts just for sideways styles; Cycle handles that case separately for
// resizable palettes.
bool KIVDialog::IsCollapsed() {
  const NRect local = LocalRect();
  return Height(local) == 0 || (IsSidewaysStyle(style_) && Width(local) == 0);
}

// Looks at this dialog and those after it up to the dock's front dialog, the same stretch that
// Zoom expands.
bool KIVDialog::IsAllCollapsed() {
  if (!IsGroupedStyle(style_)) return IsCollapsed();
  return std::ranges::all_of(WalkDock(this, true, FrontDialogOfDock(GetWindowRef())),
                             &KIVDialog::IsCollapsed);
}

// Each call moves a resizable palette one step on. With full size 200 by 150 and minimum 100 by
// 40, it goes to 100 by 40, then 100 by 0, then back to 200 by 150.
void KIVDialog::Cycle() {
  const Util::ScopedValue during(collapse_cause_, CollapseCause::kCycle);
  const bool resizable = IsResizablePaletteStyle(style_);
  if (IsCollapsed()) {
    SendNotify(kKIVNotifier_Expand);
    if (resizable) TellResizeItem();
  } else if (!resizable || Width(LocalRect()) != 0) {
    SendNotify(kKIVNotifier_Collapse);
  } else if (min_size_.h != 0 && min_size_.v != 0 && full_size_.h != 0 && full_size_.v != 0) {
    Size(full_size_.h, full_size_.v);
    TellResizeItem();
  } else {
    SendNotify(kKIVNotifier_Expand);
  }
}

void KIVDialog::Zoom() {
  const bool expand = IsAllCollapsed();
  const std::vector<KIVDialog*> dock = expand
                                           ? WalkDock(this, true, FrontDialogOfDock(GetWindowRef()))
                                           : WalkDock(GetNextDockedDialog(false), false, nullptr);
  // Clients may destroy dialogs along the way, so the dock is collected first and the survivors
  // visited. The collapsing walk starts at the previous neighbour, so in a ring this dialog comes
  // last.
  ForEachSurvivor(dock, [&](KIVDialog& dialog) {
    dialog.SendNotifyWithCause(expand ? kKIVNotifier_Expand : kKIVNotifier_Collapse,
                               CollapseCause::kZoom);
  });
}

void KIVDialog::Expand() {
  const NRect layout = PaletteLayoutBounds();
  // Measured before the size changes, since growing moves the bottom edge. The 64-bit subtraction
  // cannot overflow. With the layout ending at 1000 and the dock at 994, the gap of 6 makes the
  // grown dock end at 1000.
  const int64_t gap = int64_t{layout.bottom} - DockedBounds().bottom;
  if (IsCollapsed()) {
    // A remembered size below the minimum is raised to it; a minimum of zero sets no limit.
    if (min_size_.h > 0) last_size_.h = std::max(last_size_.h, min_size_.h);
    if (min_size_.v > 0) last_size_.v = std::max(last_size_.v, min_size_.v);
    Size(last_size_.h, last_size_.v);
  }
  if (std::abs(gap) <= kExpandSnapDistance) AlignDockBottom(layout.bottom);
  if (IsResizablePaletteStyle(style_) && collapse_cause_ == CollapseCause::kZoom) TellResizeItem();
  // Passing true asks for a position wholly on the screen. Collapse passes false, which can leave
  // a dialog partly outside once the host runs.
  ForceOnScreen(true);
}

void KIVDialog::Collapse() {
  if (IsCollapsed()) return;
  const bool resizable = IsResizablePaletteStyle(style_);
  const NPoint size = resizable ? BeginResizableCollapse() : BeginCollapse();
  const NRect layout = PaletteLayoutBounds();
  // Taken while the dock still has its old height; after Size its bottom edge would have moved up
  // and the snap would be missed.
  const int32_t snap = VerticalSnapOffset(DockedBounds(), layout);
  Size(size.h, size.v);
  if (snap > 0 && snap <= kCollapseSnapDistance) AlignDockBottom(layout.bottom);
  ForceOnScreen(false);
  if (resizable) TellResizeItem();
}

// Remembers the size for Expand, then gives the size to shrink to: one extent becomes 0, the other
// its minimum, or stays as it is when the minimum is zero. A 200 by 150 palette without minimum
// becomes 200 by 0, or 0 by 150 when sideways.
NPoint KIVDialog::BeginCollapse() {
  last_size_ = SizeOf(LocalRect());
  if (IsSidewaysStyle(style_)) return {0, UnlessZero(min_size_.v, last_size_.v)};
  return {UnlessZero(min_size_.h, last_size_.h), 0};
}

// From its full size such a palette stops at its minimum first, except in a zoom.
NPoint KIVDialog::BeginResizableCollapse() {
  const NPoint size = SizeOf(LocalRect());
  full_size_ = {std::max(full_size_.h, size.h), std::max(full_size_.v, size.v)};
  const bool zooming = collapse_cause_ == CollapseCause::kZoom;
  const bool at_full_size = size == full_size_;
  // Not updated at the intermediate minimum size, so that a later Expand returns to the full size.
  // A zoom remembers whatever size it starts from.
  if (at_full_size || zooming) last_size_ = size;
  // When the height is already the minimum there is no step left in between, and the height goes
  // straight to 0.
  const bool stops_at_minimum = at_full_size && !zooming && min_size_.v != size.v;
  return {UnlessZero(min_size_.h, last_size_.h), stops_at_minimum ? min_size_.v : 0};
}

// Works from the dock's present height, so it must run after Size. A height of 300 and a bottom of
// 1000 put the top at 700; the left edge stays.
void KIVDialog::AlignDockBottom(int32_t bottom) {
  const NRect docked = DockedBounds();
  Move(docked.left, WrappingSub(bottom, Height(docked)));
}
