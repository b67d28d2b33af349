#pragma once

#include "source/common/interfaces/ClientProcOperations.h"
#include "source/common/interfaces/RefTarget.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace KIVSpace {

// What flat lists and the levels of hierarchy lists have in common.
class RowListRefTarget : public RefTarget, public ClientProcOperations {
 public:
  // Fills the list from a list resource of the plug-in, or of the library itself.
  virtual void SetMenuID(WRPlugin* plugin, int32_t id, const char* name) {}
  virtual void SetMenuID(int32_t id) {}
  virtual int32_t GetMenuID() { return 0; }

  // The item that shows the list.
  virtual ItemRefTarget* GetItem() = 0;
  virtual void SetUserData(void* data) = 0;
  virtual void* GetUserData() = 0;
  // Called for each new entry.
  virtual void SetInitProc(InitProc proc) {}
  virtual InitProc GetInitProc() { return nullptr; }

  virtual void SetEntryWidth(int32_t width) = 0;
  virtual int32_t GetEntryWidth() = 0;
  virtual void SetEntryHeight(int32_t height) = 0;
  virtual int32_t GetEntryHeight() = 0;
  virtual void SetEntryTextRect(const NRect& rect) {}
  virtual void GetEntryTextRect(NRect& rect) {}
  virtual void SetBackgroundColor(KIVColor color) {}

  virtual void RemoveEntry(int32_t index) = 0;
  virtual int32_t NumberOfEntries() = 0;
  virtual int32_t NumberOfSelectedEntries() = 0;
};

}  // namespace KIVSpace

#pragma GCC diagnostic pop
