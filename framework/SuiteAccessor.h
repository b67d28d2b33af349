#pragma once

#include <cstdint>

#include "framework/NoCopy.h"
#include "framework/WRErrException.h"

namespace Trellis {

// Holds one host suite and counts its acquisitions. One of them may be temporary: that one is
// released when the outermost entry call ends. The host's errors are thrown as they are.
class SuiteAccessorCore : NoCopy {
 public:
  // `name` is not copied.
  constexpr SuiteAccessorCore(const char* name, int32_t version) : version_(version), name_(name) {}
  // Releases a temporary acquisition, but no counted one.
  virtual ~SuiteAccessorCore();

  void Acquire();
  // Does nothing when the suite is not held.
  void Release();

  void TempAcquire();
  void TempRelease(bool unlink);
  // Releases every temporary acquisition, newest first.
  static void ReleaseTemps();

  // Whether the host has the suite. A successful test acquires it temporarily.
  bool Exists();

 protected:
  const void* procs_ = nullptr;
  int32_t version_;

 private:
  void MarkTemporary();

  // The accessors that hold a temporary acquisition, newest first.
  static constinit inline SuiteAccessorCore* sSuiteList = nullptr;

  const char* name_;
  int32_t count_ = 0;
  bool temporary_ = false;
  SuiteAccessorCore* next_temporary_ = nullptr;
};

// The accessor of the host suite whose table is a T.
template <class T>
class Suite : public SuiteAccessorCore {
 public:
  using SuiteAccessorCore::SuiteAccessorCore;

  // Acquires the suite temporarily when it is not held.
  const T* operator->() {
    if (!procs_) TempAcquire();
    return &Required(static_cast<const T*>(procs_));
  }
};

}  // namespace Trellis
