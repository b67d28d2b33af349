#pragma once

#include <cstdint>

#include "framework/NoCopy.h"

namespace Trellis {

// One concern's share of start-up and shut-down. Instances are static objects, which link
// themselves into one chain by descending priority, equal priorities in order of construction.
class Initializer : NoCopy {
 public:
  explicit Initializer(int16_t priority);
  virtual ~Initializer();

  virtual void Startup() = 0;
  virtual void Shutdown() {}
  virtual void Unload() {}
  virtual void Reload() {}

  // Head to tail. In all four walks, an exception leaves the remaining initializers uncalled.
  static void StartupInitializers();
  static void ReloadInitializers();
  // Tail to head.
  static void ShutdownInitializers();
  static void UnloadInitializers();

 private:
  static constinit inline Initializer* sHead = nullptr;
  static constinit inline Initializer* sTail = nullptr;

  Initializer* next_ = nullptr;
  Initializer* prev_ = nullptr;
  const int16_t priority_;
};

}  // namespace Trellis
