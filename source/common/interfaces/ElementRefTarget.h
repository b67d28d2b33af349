#pragma once

#include "source/common/interfaces/RefTarget.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace KIVSpace {

// What dialogs, items, entries and list entries have in common.
class ElementRefTarget : public RefTarget {
 public:
  virtual int32_t GetID() { return 0; }
  virtual void SetUserData(void* data) = 0;
  virtual void* GetUserData() = 0;

  // What happens to a notification when the client has no notify procedure.
  virtual void Notify(NotifierRefTarget& notifier) {}
  virtual void SendNotify(const char* notifierType) {}

  // The delay is in milliseconds. Unless overridden, these use the toolkit's timer table.
  virtual KIVTimerID CreateTimer(uint32_t delay, uint32_t abortMask, TimerProc timerProc,
                                 TimerAbortProc abortProc);
  virtual void AbortTimer(KIVTimerID timer);

  // For an entry, visible means scrolled into view.
  virtual bool IsVisible() { return false; }
  virtual void Enable(bool enable) {}
  virtual bool IsEnabled() { return false; }
  virtual bool IsActive() { return false; }

  // In the object's own coordinates.
  virtual void GetLocalRect(NRect& rect) {}
  // In the window's coordinates; a dialog's are the screen's.
  virtual void GetBoundsRect(NRect& rect) {}
  virtual void LocalToScreenPoint(NPoint& point) {}
  virtual void ScreenToLocalPoint(NPoint& point) {}
  virtual void LocalToScreenRect(NRect& rect) {}
  virtual void ScreenToLocalRect(NRect& rect) {}

  virtual void Invalidate() {}
  virtual void InvalidateRect(const NRect& rect) {}
  virtual void Update() {}

  virtual void SetText(const char* text) {}
  virtual void SetText(const uint16_t* text) {}
  // The suites ask only with a positive size.
  virtual void GetText(char* buffer, int32_t size) const {}
  virtual void GetText(uint16_t* buffer, int32_t size) const {}
  virtual int32_t GetTextLength() const { return 0; }
};

}  // namespace KIVSpace

#pragma GCC diagnostic pop
