#pragma once

#include "source/common/interfaces/ClientProcOperations.h"
#include "source/common/interfaces/ElementRefTarget.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace KIVSpace {

// What dialogs and items have in common.
class WidgetRefTarget : public ElementRefTarget, public ClientProcOperations {
 public:
  void* GetUserDataInCallback() override { return GetUserData(); }
  WRPlugin* GetPluginRefInCallback() override { return GetPluginRef(); }
  KIVTimerID CreateTimerInCallback(uint32_t delay, uint32_t abortMask, TimerProc timerProc,
                                   TimerAbortProc abortProc) override {
    return CreateTimer(delay, abortMask, timerProc, abortProc);
  }

  // Destroys the adapted object. Calling it again from a destroy procedure does nothing.
  virtual void SafeDestroy() = 0;

  // What happens when the client has no draw or track procedure.
  virtual void Draw(KIVDrawer& drawer) {}
  virtual bool Track(KIVTracker& tracker) { return false; }

  virtual WRPlugin* GetPluginRef() { return nullptr; }
  // The GTK widget of the dialog or item.
  virtual void* GetWindowRef() { return nullptr; }

  virtual void Show(bool show) = 0;
  virtual void SetLocalRect(const NRect& rect) {}
  virtual void SetBoundsRect(const NRect& rect) = 0;
  virtual void Move(int32_t h, int32_t v) {}
  virtual void Size(int32_t width, int32_t height) {}

  // Answers whether the cursor was accepted.
  virtual bool SetCursorID(WRPlugin* plugin, int32_t id) { return false; }
  virtual void GetCursorID(WRPlugin** plugin, int32_t* id) {}
  virtual void SetFont(KIVFont font) {}
  virtual KIVFont GetFont() { return kKIVFont_None; }
};

}  // namespace KIVSpace

#pragma GCC diagnostic pop
