#include "source/common/dialogs/KIVBase.h"

#include "framework/Shell.h"
#include "source/common/dialogs/KIVDialog.h"
#include "source/common/dialogs/KIVNotifier.h"
#include "source/common/dialogs/KIVTracker.h"
#include "source/common/drawing/KIVDrawer.h"
#include "source/common/interfaces/Timers.h"
#include "source/common/runtime/KIV.h"
#include "source/common/runtime/PluginContexts.h"
#include "source/common/runtime/Scripts.h"

KIVBase::KIVBase(int32_t id, KIVSpace::InitProc init_proc, void* user_data, uint32_t options)
    : id_(id), options_(options), init_proc_(init_proc), user_data_(user_data) {}

WRErr KIVBase::DoInit() {
  const ZEL::InUse keep(this);
  const WRErr error = Init();
  if (error != kWRErr_None || !init_proc_ || IsDestroyed()) return error;
  const AppContext context(GetPluginRef());
  return init_proc_(GetAdapter());
}

void KIVBase::DoDraw(KIVDrawer& drawer) {
  if (!GetAdapter()) return;
  const ZEL::InUse keep(this);
  if (!draw_proc_) return Draw(drawer);
  const AppContext context(GetPluginRef());
  draw_proc_(GetAdapter(), drawer.GetAPIRef());
}

bool KIVBase::DoTrack(KIVTracker& tracker) {
  if (!GetAdapter()) return false;
  const ZEL::InUse keep(this);
  if (!track_proc_) return Track(tracker);

  // An item's plug-in keeps its context from the press to the release.
  const bool is_item = GetDialog() != this;
  if (is_item && tracker.GetAction() == kKIVAction_ButtonDown) {
    AppContext::PushGlobalAppContext(GetPluginRef());
  }
  const AppContext context(GetPluginRef());
  const bool changed = track_proc_(GetAdapter(), tracker.GetAPIRef()) != 0;
  if (is_item && tracker.GetAction() == kKIVAction_ButtonUp) AppContext::PopGlobalAppContext();
  return changed;
}

void KIVBase::DoNotify(KIVNotifier* notifier) {
  if (!GetAdapter()) return;
  const ZEL::InUse keep(this);
  if (!notify_proc_) return Notify(notifier);
  const AppContext context(GetPluginRef());
  notify_proc_(GetAdapter(), notifier ? notifier->GetAdapter()->GetAPIRef() : nullptr);
}

void KIVBase::DoDestroy() {
  if (std::exchange(destroy_proc_called_, true)) return;
  const ZEL::InUse keep(this);
  if (destroy_proc_) {
    Trellis::CatchAndDrop([this] {
      const AppContext context(GetPluginRef());
      destroy_proc_(GetAdapter());
    });
  }
  KIVTracker::LetGoOf(*this);
}

KIVTimerID KIVBase::CreateTimer(uint32_t delay, uint32_t abort_mask, KIVSpace::TimerProc timer_proc,
                                KIVSpace::TimerAbortProc abort_proc) {
  if (!GetAdapter()) return 0;
  return KIVTimer::CreateTimer(GetAdapter(), delay, abort_mask, timer_proc, abort_proc);
}

void KIVBase::GetLocalRect(NRect& rect) { rect = {0, 0, Width(bounds_), Height(bounds_)}; }

void KIVBase::SetLocalRect(const NRect& rect) {
  const NRect local = LocalRect();
  const NRect bounds = BoundsRect();
  const auto follow = [](int32_t bounds_edge, int32_t new_edge, int32_t old_edge) {
    return WrappingAdd(bounds_edge, WrappingSub(new_edge, old_edge));
  };
  SetBoundsRect({follow(bounds.left, rect.left, local.left),
                 follow(bounds.top, rect.top, local.top),
                 follow(bounds.right, rect.right, local.right),
                 follow(bounds.bottom, rect.bottom, local.bottom)});
}

void KIVBase::Move(int32_t h, int32_t v) {
  const NRect bounds = BoundsRect();
  SetBoundsRect(RectAt(h, v, Width(bounds), Height(bounds)));
}

void KIVBase::Size(int32_t width, int32_t height) {
  const NRect local = LocalRect();
  SetLocalRect(RectAt(local.left, local.top, width, height));
}

void KIVBase::SetText(const KIVUIString& text) {
  // Looking a key up may call a resource handler.
  const ZEL::InUse keep(this);
  text_ = text;
  KIV::GetStringFromGlossa(GetPluginRef(), text_);
}

void KIVBase::GetCursorID(WRPlugin** plugin, int32_t* id) {
  if (plugin) *plugin = cursor_plugin_;
  if (id) *id = cursor_id_;
}

void KIVBase::Enable(bool enable) {
  const ZEL::InUse keep(this);
  if (enable != enabled_) {
    if (!enable) Activate(false);
    Invalidate();
  }
  enabled_ = enable;

  int32_t cursor = 0;
  GetCursorID(nullptr, &cursor);
  if (enable && cursor == kCursor_DisabledHand) SetCursorID(nullptr, kCursor_Hand);
  if (!enable && cursor == kCursor_Hand) SetCursorID(nullptr, kCursor_DisabledHand);
}

void KIVBase::BasicShow(bool show) {
  if (show == visible_) return;
  if (show) {
    visible_ = true;
    Erase();
    return;
  }
  const ZEL::InUse keep(this);
  KIVTracker::ForgetToolTipDialog(*this);
  Activate(false);
  if (IsDestroyed()) return;
  Erase();
  visible_ = false;
  Erase();
  DoSetupAndDraw();
}

void KIVBase::SetFont(KIVFont font) {
  font_ = font;
  Invalidate();
}

bool KIVBase::ForceRomanFont() { return !OverrideRomanFontForcing() && GlobalForceRomanFont(); }

bool KIVBase::OverrideRomanFontForcing() {
  return (options_ & kKIVDialogOption_IgnoreForceRoman) != 0;
}

bool KIVBase::GlobalForceRomanFont() { return IsRomanFontForced(); }
