#pragma once

#include "framework/NoCopy.h"
#include "kiv/KIVTypes.h"

// Keeps the host's application context for a plug-in entered while it lives. Made around each call
// from a classic object into a client. Does nothing when the host gave no procedures for it.
class AppContext : Trellis::NoCopy {
 public:
  explicit AppContext(WRPlugin* plugin);
  ~AppContext();

  // One context that outlasts a call. A second push, or a pop without a push, does nothing.
  static void PushGlobalAppContext(WRPlugin* plugin);
  static void PopGlobalAppContext();

 private:
  static constinit inline void* fGlobalAppContext = nullptr;

  void* token_ = nullptr;
};

// Finds a plug-in's resource file.
class ResContext : Trellis::NoCopy {
 public:
  explicit ResContext(WRPlugin* plugin);

  // The host's reference to the file; null when it has none.
  void* GetResourceFile() const { return file_; }

 private:
  void* file_ = nullptr;
};
