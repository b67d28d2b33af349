// The alerts' settings and the common tool tip.

#include "source/common/dialogs/KIVCommonDialogs.h"

#include "framework/Shell.h"
#include "source/common/dialogs/ClassicGeometry.h"
#include "source/common/dialogs/ClassicText.h"
#include "source/common/dialogs/KIVClassicState.h"
#include "source/common/dialogs/KIVTracker.h"
#include "source/common/items/KIVItem.h"
#include "source/common/items/ToolTipWindow.h"
#include "source/common/runtime/KIVPlatformUtils.h"

namespace {

using KIVSpace::DialogRefTarget;
using Trellis::ReferenceFromAPIRef;

constexpr int32_t kTipItemID = 1;
constexpr NRect kTipItemBounds = {0, 0, 1000, 100};
constexpr int32_t kTipRightMargin = 4;
// How far up, in tip heights, a screen is looked for when the point lies on none.
constexpr int32_t kRetryHeights = 3;

WRErr TooltipInit(KIVDialogRef reference) {
  return Trellis::CatchAsCode([&] {
    auto& dialog = ReferenceFromAPIRef<DialogRefTarget>(reference);
    dialog.Hide();
    Trellis::Required(
        dialog.CreateItem(kTipItemID, kKIVItemType_TextStatic, kTipItemBounds, nullptr, nullptr, 0))
        .MakeToolTip(true);
  });
}

KIVBoolean PopdownToolTip(KIVSpace::CallbackTarget* dialog, KIVTimerID) {
  Trellis::CatchAndDrop([&] { ReferenceFromAPIRef<DialogRefTarget>(dialog).Hide(); });
  return false;
}

void ToolTipAbort(KIVSpace::CallbackTarget* dialog, KIVTimerID timer, KIVAction) {
  PopdownToolTip(dialog, timer);
}

NPoint PlaceTip(NPoint at, NPoint size) {
  NRect screen = {};
  if (!KIVPlatformUtils::GetScreenDimensions(at, screen)) {
    at = Offset(at, -size.v, -kRetryHeights * size.v);
    if (!KIVPlatformUtils::GetScreenDimensions(at, screen)) return at;
  }
  if (at.h + size.h > screen.right) {
    at.h = screen.right - size.h - kTipRightMargin;
  } else {
    at.h = std::max(at.h, screen.left);
  }
  at.v = at.v + size.v >= screen.bottom ? at.v - size.v : std::max(at.v, screen.top);
  return at;
}

}  // namespace

KIVUIString KIVCommonDialogs::gLeftChoice;
KIVUIString KIVCommonDialogs::gMiddleChoice;
KIVUIString KIVCommonDialogs::gRightChoice;

void KIVCommonDialogs::SetAlertButtonText(const KIVUIString& left, const KIVUIString& middle,
                                          const KIVUIString& right) {
  gLeftChoice = left;
  gMiddleChoice = middle;
  gRightChoice = right;
}

void KIVCommonDialogs::LightweightErrorAlert(const KIVUIString&) { KIVPlatformUtils::Beep(); }

void KIVCommonDialogs::ShowToolTip(NPoint where, const KIVUIString& text) {
  if (!ToolTipWindow::MayShow()) return;
  KIVClassicState& state = ClassicState();
  if (!state.tool_tip_dialog) state.tool_tip_dialog = ToolTipWindow::Create(TooltipInit);
  const ZEL::Held<KIVDialog> window = state.tool_tip_dialog.get();
  const ZEL::Held<KIVItem> item = window ? window->GetItem(kTipItemID) : nullptr;
  if (!item) return;

  // The last tip's timer would take this one down early.
  window->AbortTimer(state.tool_tip_timer);
  KIVUIString padded = text;
  PadWithBlanks(padded);
  const NPoint position = PlaceTip(where, ToolTipWindow::FitToText(*window, *item, padded));
  window->Move(position.h, position.v);
  state.tool_tip_timer =
      window->CreateTimer(KIVTracker::fToolTipPopdownDelay, 0, PopdownToolTip, ToolTipAbort);
  window->Show(true);
}

void KIVCommonDialogs::HideToolTip() {
  KIVClassicState& state = ClassicState();
  if (!state.tool_tip_dialog) return;
  if (const KIVTimerID timer = std::exchange(state.tool_tip_timer, 0)) {
    state.tool_tip_dialog->AbortTimer(timer);
  } else {
    state.tool_tip_dialog->Show(false);
  }
}
