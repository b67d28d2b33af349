#pragma once

#include "source/common/adapters/core/CoreText.h"
#include "source/common/interfaces/WidgetRefTarget.h"

namespace KIVSpace {

// Null for null, and for a classic object that has been destroyed.
template <class Classic>
auto* AdapterOf(Classic* object) {
  return object ? object->GetAdapter() : nullptr;
}

// What the adapters of classic dialogs and items forward alike.
template <class Interface, class Classic>
class CoreWidgetAdapter : public Interface {
 public:
  void SafeDestroy() override { Wrapped()->SafeDestroy(); }
  int32_t GetID() override { return Wrapped()->GetID(); }
  WRPlugin* GetPluginRef() override { return Wrapped()->GetPluginRef(); }
  void* GetWindowRef() override { return Wrapped()->GetWindowRef(); }

  void SetDrawProc(DrawProc proc) override { Wrapped()->SetDrawProc(proc); }
  DrawProc GetDrawProc() override { return Wrapped()->GetDrawProc(); }
  void SetTrackProc(TrackProc proc) override { Wrapped()->SetTrackProc(proc); }
  TrackProc GetTrackProc() override { return Wrapped()->GetTrackProc(); }
  void SetNotifyProc(NotifyProc proc) override { Wrapped()->SetNotifyProc(proc); }
  NotifyProc GetNotifyProc() override { return Wrapped()->GetNotifyProc(); }
  void SetDestroyProc(DestroyProc proc) override { Wrapped()->SetDestroyProc(proc); }
  DestroyProc GetDestroyProc() override { return Wrapped()->GetDestroyProc(); }
  void SetMask(uint32_t mask) override { Wrapped()->SetMask(mask); }
  uint32_t GetMask() override { return Wrapped()->GetMask(); }
  void SetUserData(void* data) override { Wrapped()->SetUserData(data); }
  void* GetUserData() override { return Wrapped()->GetUserData(); }
  void SetNotifierData(void* data) override { Wrapped()->SetNotifierData(data); }
  void* GetNotifierData() override { return Wrapped()->GetNotifierData(); }

  void Draw(KIVDrawer& drawer) override { Wrapped()->Draw(drawer); }
  bool Track(KIVTracker& tracker) override { return Wrapped()->Track(tracker); }
  void SendNotify(const char* type) override { Wrapped()->SendNotify(type); }

  KIVTimerID CreateTimer(uint32_t delay, uint32_t abort_mask, TimerProc timer_proc,
                         TimerAbortProc abort_proc) override {
    return Wrapped()->CreateTimer(delay, abort_mask, timer_proc, abort_proc);
  }
  void AbortTimer(KIVTimerID timer) override { Wrapped()->AbortTimer(timer); }

  void Show(bool show) override { Wrapped()->Show(show); }
  bool IsVisible() override { return Wrapped()->IsVisible(); }
  void Enable(bool enable) override { Wrapped()->Enable(enable); }
  bool IsEnabled() override { return Wrapped()->IsEnabled(); }
  bool IsActive() override { return Wrapped()->IsActive(); }

  void SetLocalRect(const NRect& rect) override { Wrapped()->SetLocalRect(rect); }
  void GetLocalRect(NRect& rect) override { Wrapped()->GetLocalRect(rect); }
  void SetBoundsRect(const NRect& rect) override { Wrapped()->SetBoundsRect(rect); }
  void GetBoundsRect(NRect& rect) override { Wrapped()->GetBoundsRect(rect); }
  void Move(int32_t h, int32_t v) override { Wrapped()->Move(h, v); }
  void Size(int32_t width, int32_t height) override { Wrapped()->Size(width, height); }
  void LocalToScreenPoint(NPoint& point) override { Wrapped()->LocalToScreenPoint(point); }
  void ScreenToLocalPoint(NPoint& point) override { Wrapped()->ScreenToLocalPoint(point); }
  void LocalToScreenRect(NRect& rect) override { Wrapped()->LocalToScreenRect(rect); }
  void ScreenToLocalRect(NRect& rect) override { Wrapped()->ScreenToLocalRect(rect); }

  void Invalidate() override { Wrapped()->Invalidate(); }
  void InvalidateRect(const NRect& rect) override { Wrapped()->InvalidateRect(rect); }
  void Update() override { Wrapped()->Update(); }

  bool SetCursorID(WRPlugin* plugin, int32_t id) override {
    return Wrapped()->SetCursorID(plugin, id);
  }
  void GetCursorID(WRPlugin** plugin, int32_t* id) override { Wrapped()->GetCursorID(plugin, id); }
  void SetFont(KIVFont font) override { Wrapped()->SetFont(font); }
  KIVFont GetFont() override { return Wrapped()->GetFont(); }

  void SetText(const char* text) override { Wrapped()->SetText(KIVUIString(text, TextScript())); }
  void SetText(const uint16_t* text) override { Wrapped()->SetText(KIVUIString(text)); }
  void GetText(char* buffer, int32_t size) const override {
    CopyToClient(Wrapped()->GetText(), buffer, size);
  }
  void GetText(uint16_t* buffer, int32_t size) const override {
    CopyToClient(Wrapped()->GetText(), buffer, size);
  }
  int32_t GetTextLength() const override { return LengthOf(Wrapped()->GetText()); }

 protected:
  explicit CoreWidgetAdapter(Classic& wrapped) : wrapped_(&wrapped) {}

  // Keeps the object's storage for the call that is made on it. Throws 'Parm' once it is gone.
  ZEL::Held<Classic> Wrapped() const { return &Trellis::Required(wrapped_); }
  void Detach() override { wrapped_ = nullptr; }

  // The script in which 8-bit text is taken.
  virtual KIVScript TextScript() = 0;

 private:
  Classic* wrapped_;
};

}  // namespace KIVSpace
