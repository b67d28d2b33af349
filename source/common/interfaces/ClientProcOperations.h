#pragma once

#include "source/common/interfaces/CallbackTarget.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace KIVSpace {

// Holds a client's procedures: a dialog's or item's for itself, a list's for each of its entries.
class ClientProcOperations {
 public:
  virtual void SetDrawProc(DrawProc proc) {}
  virtual DrawProc GetDrawProc() { return nullptr; }
  virtual void SetTrackProc(TrackProc proc) {}
  virtual TrackProc GetTrackProc() { return nullptr; }
  virtual void SetNotifyProc(NotifyProc proc) {}
  virtual NotifyProc GetNotifyProc() { return nullptr; }
  virtual void SetDestroyProc(DestroyProc proc) {}
  virtual DestroyProc GetDestroyProc() { return nullptr; }
  // The actions that reach the track procedure.
  virtual void SetMask(uint32_t mask) {}
  virtual uint32_t GetMask() { return 0; }
  virtual void SetNotifierData(void* data) = 0;
  virtual void* GetNotifierData() = 0;

 protected:
  ~ClientProcOperations() = default;
};

}  // namespace KIVSpace

#pragma GCC diagnostic pop
