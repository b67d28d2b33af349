#pragma once

#include <cstdint>

#include "kiv/KIVDialogTypes.h"

namespace KIVSpace {

class CallbackTarget;

// The client procedures as the library stores them. A client declares the first argument as a
// dialog, item, entry or list-entry reference, which is the address of the callback target.
using InitProc = WRErr (*)(CallbackTarget*);
using DrawProc = void (*)(CallbackTarget*, KIVDrawerRef);
using TrackProc = KIVBoolean (*)(CallbackTarget*, KIVTrackerRef);
using NotifyProc = void (*)(CallbackTarget*, KIVNotifierRef);
using DestroyProc = void (*)(CallbackTarget*);
using TimerProc = KIVBoolean (*)(CallbackTarget*, KIVTimerID);
using TimerAbortProc = void (*)(CallbackTarget*, KIVTimerID, KIVAction);

// Base of every object that is handed to a client procedure. It must be the first base, so that
// the procedure gets the address that the client knows as the object's reference.
class CallbackTarget {
 public:
  // Drops the object's timers.
  virtual ~CallbackTarget();

  virtual void* GetUserDataInCallback() = 0;
  // The plug-in that owns the object, in whose context its timer procedures run.
  virtual WRPlugin* GetPluginRefInCallback() = 0;
  // Gives 0 when the object keeps no timers.
  virtual KIVTimerID CreateTimerInCallback(uint32_t delay, uint32_t abortMask, TimerProc timerProc,
                                           TimerAbortProc abortProc) = 0;

 protected:
  // Takes the object's timers out of both tables without calling their abort procedures.
  void DropTimers() const;
};

}  // namespace KIVSpace
