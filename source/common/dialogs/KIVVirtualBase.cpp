#include "source/common/dialogs/KIVVirtualBase.h"

#include "source/common/interfaces/Timers.h"
#include "source/common/items/KIVItem.h"

namespace {

void ConvertCorners(KIVVirtualBase& object, void (KIVVirtualBase::*convert)(NPoint&), NRect& rect) {
  NPoint top_left = {rect.left, rect.top};
  NPoint bottom_right = {rect.right, rect.bottom};
  (object.*convert)(top_left);
  (object.*convert)(bottom_right);
  rect = {top_left.h, top_left.v, bottom_right.h, bottom_right.v};
}

}  // namespace

KIVBase* KIVVirtualBase::GetBase() {
  if (KIVItem* item = GetItem()) return item;
  return GetDialog();
}

void KIVVirtualBase::AbortTimer(KIVTimerID timer) { KIVTimer::AbortTimer(timer); }

NRect KIVVirtualBase::LocalRect() {
  NRect rect = {};
  GetLocalRect(rect);
  return rect;
}

NRect KIVVirtualBase::BoundsRect() {
  NRect rect = {};
  GetBoundsRect(rect);
  return rect;
}

void KIVVirtualBase::LocalToScreenRect(NRect& rect) {
  ConvertCorners(*this, &KIVVirtualBase::LocalToScreenPoint, rect);
}

void KIVVirtualBase::ScreenToLocalRect(NRect& rect) {
  ConvertCorners(*this, &KIVVirtualBase::ScreenToLocalPoint, rect);
}

void KIVVirtualBase::Teardown() {
  DoDestroy();
  RevokeReferences();
}
