// Keeping a dialog, with its dock, on the screen.

#include "source/common/dialogs/ClassicGeometry.h"
#include "source/common/dialogs/DialogStyles.h"
#include "source/common/dialogs/KIVDialog.h"
#include "source/common/dialogs/KIVPaletteTabs.h"
#include "source/common/runtime/KIV.h"
#include "source/common/runtime/KIVPlatformUtils.h"

namespace {

// Less than this of a dialog, in either direction, does not count as being on the screen.
constexpr int32_t kLeastVisible = 3;
// How much of a dialog that hangs over an edge is kept in sight.
constexpr int32_t kGrip = 8;
// The gap between a dialog and the edge that it is pushed back from.
constexpr int32_t kMargin = 2;

}  // namespace

void KIVDialog::GetDockedBoundsRect(NRect& rect) {
  const t_WTRec* record = IsTabbedStyle(style_) ? GetWTRecPtr(GetWindowRef()) : nullptr;
  GetBoundsRect(rect);
  if (record) GetTotalDockedRect(record->dock_list, rect);
}

NRect KIVDialog::DockedBounds() {
  NRect rect = {};
  GetDockedBoundsRect(rect);
  return rect;
}

bool KIVDialog::IsOffScreen(NRect& screen) {
  const NRect docked = DockedBounds();
  NRect whole = {};
  if (!KIVPlatformUtils::GetVirtualScreen(whole)) return true;
  const NRect visible = Intersect(docked, whole);
  if (Width(visible) < kLeastVisible || Height(visible) < kLeastVisible) return true;
  screen = whole;
  // Once the host runs, the user may leave a dialog partly outside, as long as its top is in reach.
  if (docked.top > whole.top && Runtime().HasHostStarted()) return false;
  return visible != docked;
}

bool KIVDialog::ForceOnScreen(bool force) {
  NRect screen = {};
  if (IsDestroyed() || !forced_on_screen_ || !KIVPlatformUtils::GetVirtualScreen(screen) ||
      !IsOffScreen(screen)) {
    return false;
  }
  const ZEL::InUse keep(this);
  const KIV& runtime = Runtime();
  const bool restore = !force && runtime.HasHostStarted() && !runtime.ScreenResChange() &&
                       !runtime.keep_dialogs_where_they_are;
  const NPoint position = restore ? PositionWithEdgeOn(screen) : PositionWhollyOn(screen);
  Move(position.h, position.v);
  const NRect docked = DockedBounds();
  if (docked.top < screen.top) Move(docked.left, screen.top + kMargin);
  return true;
}

NPoint KIVDialog::PositionWithEdgeOn(const NRect& screen) {
  const int32_t width = Width(BoundsRect());
  const NPoint from = remembered_position_;
  NPoint to = from;
  if (from.v > screen.bottom - kGrip) to.v = screen.bottom - kGrip;
  if (from.v < screen.top + kGrip) to.v = screen.top + kMargin;
  if (from.h > screen.right - kGrip) to.h = screen.right - kGrip;
  if (WrappingAdd(from.h, width) < screen.left + kGrip) {
    to.h = WrappingSub(screen.left + kGrip, width);
  }
  return to;
}

NPoint KIVDialog::PositionWhollyOn(const NRect& screen) {
  const NRect docked = DockedBounds();
  if (remembered_position_ == NPoint{}) remembered_position_ = {docked.left, docked.top};
  const NRect from =
      RectAt(remembered_position_.h, remembered_position_.v, Width(docked), Height(docked));
  NPoint to = remembered_position_;
  if (from.bottom > screen.bottom) to.v = WrappingSub(screen.bottom - kMargin, Height(from));
  if (from.top < screen.top) to.v = screen.top + kMargin;
  if (from.left < screen.left) to.h = screen.left + kMargin;
  if (from.right > screen.right) to.h = WrappingSub(screen.right - kMargin, Width(from));
  return to;
}
