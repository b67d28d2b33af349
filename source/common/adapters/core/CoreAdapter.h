#pragma once

#include "source/common/adapters/core/CoreText.h"
#include "source/common/interfaces/ElementRefTarget.h"

namespace KIVSpace {

// Null for null, and for a classic object that has been destroyed.
template <class Classic>
auto* AdapterOf(Classic* object) {
  return object ? object->GetAdapter() : nullptr;
}

// The reference of a classic object, which it does not own.
template <class Interface, class Classic>
class CoreAdapter : public Interface {
 protected:
  explicit CoreAdapter(Classic& wrapped) : wrapped_(&wrapped) {}

  // Keeps the object's storage for the call that is made on it. Throws 'Parm' once it is gone.
  ZEL::Held<Classic> Wrapped() const { return &Trellis::Required(wrapped_); }
  void Detach() override { wrapped_ = nullptr; }

 private:
  Classic* wrapped_;
};

// What the adapters of classic dialogs, items and entries forward alike.
template <class Interface, class Classic>
class CoreElementAdapter : public CoreAdapter<Interface, Classic> {
 public:
  int32_t GetID() override { return Wrapped()->GetID(); }

  void SetUserData(void* data) override { Wrapped()->SetUserData(data); }
  void* GetUserData() override { return Wrapped()->GetUserData(); }

  void SendNotify(const char* type) override { Wrapped()->SendNotify(type); }

  KIVTimerID CreateTimer(uint32_t delay, uint32_t abort_mask, TimerProc timer_proc,
                         TimerAbortProc abort_proc) override {
    return Wrapped()->CreateTimer(delay, abort_mask, timer_proc, abort_proc);
  }
  void AbortTimer(KIVTimerID timer) override { Wrapped()->AbortTimer(timer); }

  bool IsVisible() override { return Wrapped()->IsVisible(); }
  void Enable(bool enable) override { Wrapped()->Enable(enable); }
  bool IsEnabled() override { return Wrapped()->IsEnabled(); }
  bool IsActive() override { return Wrapped()->IsActive(); }

  void GetLocalRect(NRect& rect) override { Wrapped()->GetLocalRect(rect); }
  void GetBoundsRect(NRect& rect) override { Wrapped()->GetBoundsRect(rect); }
  void LocalToScreenPoint(NPoint& point) override { Wrapped()->LocalToScreenPoint(point); }
  void ScreenToLocalPoint(NPoint& point) override { Wrapped()->ScreenToLocalPoint(point); }
  void LocalToScreenRect(NRect& rect) override { Wrapped()->LocalToScreenRect(rect); }
  void ScreenToLocalRect(NRect& rect) override { Wrapped()->ScreenToLocalRect(rect); }

  void Invalidate() override { Wrapped()->Invalidate(); }
  void InvalidateRect(const NRect& rect) override { Wrapped()->InvalidateRect(rect); }
  void Update() override { Wrapped()->Update(); }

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
  using CoreAdapter<Interface, Classic>::CoreAdapter;
  using CoreAdapter<Interface, Classic>::Wrapped;

  // The script in which 8-bit text is taken.
  virtual KIVScript TextScript() = 0;
};

// The client's procedures, mask and notifier data, which the adapters of widgets and of lists
// forward alike. `Base` is one of the adapters above.
template <class Base>
class CoreClientProcsAdapter : public Base {
 public:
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
  void SetNotifierData(void* data) override { Wrapped()->SetNotifierData(data); }
  void* GetNotifierData() override { return Wrapped()->GetNotifierData(); }

 protected:
  using Base::Base;
  using Base::Wrapped;
};

}  // namespace KIVSpace
