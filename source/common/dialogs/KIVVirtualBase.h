#pragma once

#include "framework/Verifiable.h"
#include "source/common/interfaces/CallbackTarget.h"
#include "source/common/runtime/KIVUIString.h"
#include "util/Geometry.h"
#include "zel/source/common/Lifetime.h"

class KIVBase;
class KIVDialog;
class KIVDrawer;
class KIVItem;
class KIVNotifier;
class KIVTracker;

enum KIVBaseType { kBaseType_Dialog, kBaseType_Item, kBaseType_Entry, kBaseType_PopupDisplay };

// The protocol of every classic object: dialogs, items, entries and popup displays. An operation
// that a kind does not replace has no effect and answers zero or null.
//
// An object is ended with Destroy(), which a client procedure may call at any time. Code that goes
// on after calling a client holds a ZEL::InUse guard and tests IsDestroyed().
class KIVVirtualBase : public Trellis::Verifiable, public ZEL::Destroyable {
 public:
  virtual KIVBaseType GetBaseType() const = 0;
  virtual KIVItem* GetItem() { return nullptr; }
  virtual KIVDialog* GetDialog() { return nullptr; }
  // The object's item, or its dialog when it has no item.
  KIVBase* GetBase();

  virtual WRPlugin* GetPluginRef() { return nullptr; }
  virtual _GtkWidget* GetWindowRef() { return nullptr; }
  virtual void SetWindowRef(_GtkWidget*) {}

  // What the client has given the object.
  virtual void SetDrawProc(KIVSpace::DrawProc) {}
  virtual KIVSpace::DrawProc GetDrawProc() { return nullptr; }
  virtual void SetTrackProc(KIVSpace::TrackProc) {}
  virtual KIVSpace::TrackProc GetTrackProc() { return nullptr; }
  virtual void SetNotifyProc(KIVSpace::NotifyProc) {}
  virtual KIVSpace::NotifyProc GetNotifyProc() { return nullptr; }
  virtual void SetDestroyProc(KIVSpace::DestroyProc) {}
  virtual KIVSpace::DestroyProc GetDestroyProc() { return nullptr; }
  virtual void SetUserData(void*) {}
  virtual void* GetUserData() { return nullptr; }
  virtual void SetNotifierData(void*) {}
  virtual void* GetNotifierData() { return nullptr; }
  // The actions that reach DoTrack.
  virtual void SetMask(uint32_t) {}
  virtual uint32_t GetMask() { return 0; }

  // Each calls the client's procedure, or the operation without "Do" when there is none.
  virtual WRErr DoInit() { return Init(); }
  virtual void DoDraw(KIVDrawer& drawer) { Draw(drawer); }
  virtual bool DoTrack(KIVTracker& tracker) { return Track(tracker); }
  virtual void DoNotify(KIVNotifier* notifier) { Notify(notifier); }
  // Calls the client's destroy procedure, once, and makes the tracker let go of the object.
  virtual void DoDestroy() {}

  // The object's own behaviour. Track answers whether the action changed something.
  virtual WRErr Init() { return kWRErr_None; }
  virtual void Draw(KIVDrawer&) {}
  virtual bool Track(KIVTracker&) { return false; }
  virtual void Notify(KIVNotifier*) {}

  // Makes a notifier of the given type and passes it to DoNotify.
  virtual void SendNotify(const char*) {}
  // The part of the object that the tracker's action is meant for; null when it has no parts.
  virtual KIVVirtualBase* TransferTrackerToChild(KIVTracker&) { return nullptr; }

  virtual KIVTimerID CreateTimer(uint32_t /*delay*/, uint32_t /*abort_mask*/, KIVSpace::TimerProc,
                                 KIVSpace::TimerAbortProc) {
    return 0;
  }
  // An ID that names no timer is ignored.
  virtual void AbortTimer(KIVTimerID timer);

  // The bounds are in the container's coordinates, the local rectangle in the object's own.
  virtual void GetLocalRect(NRect&) {}
  virtual void GetBoundsRect(NRect&) {}
  NRect LocalRect();
  NRect BoundsRect();
  virtual void LocalToScreenPoint(NPoint&) {}
  virtual void ScreenToLocalPoint(NPoint&) {}
  virtual void LocalToScreenRect(NRect& rect);
  virtual void ScreenToLocalRect(NRect& rect);

  // Makes a drawer for the object and passes it to DoDraw.
  virtual void DoSetupAndDraw() {}
  virtual void Invalidate() {}
  virtual void InvalidateRect(const NRect&) {}
  virtual void Update() {}

  virtual void SetText(const KIVUIString&) {}
  virtual KIVUIString GetText() { return {}; }

  virtual void SwitchCursor() {}
  virtual void RestoreCursor() {}

  virtual void Enable(bool) {}
  void Disable() { Enable(false); }
  virtual bool IsEnabled() { return false; }

 protected:
  KIVVirtualBase() = default;
  ~KIVVirtualBase() override = default;

  // Runs DoDestroy. An override ends by calling this.
  void Teardown() override;
};
