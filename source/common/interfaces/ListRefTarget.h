#pragma once

#include "source/common/interfaces/RowListRefTarget.h"

namespace KIVSpace {

// The interface behind a reference to a flat list. A look-up that finds no entry gives null.
class ListRefTarget : public RowListRefTarget {
 public:
  KIVListRef GetAPIRef() { return reinterpret_cast<KIVListRef>(this); }

  // kKIVEntryIndex_End appends.
  virtual EntryRefTarget* InsertEntry(int32_t index) = 0;
  virtual EntryRefTarget* GetEntry(int32_t id) = 0;
  virtual EntryRefTarget* IndexEntry(int32_t index) = 0;
  virtual EntryRefTarget* PickEntry(const NPoint&) { return nullptr; }
  // The first selected entry.
  virtual EntryRefTarget* GetActiveEntry() = 0;
  virtual EntryRefTarget* IndexSelectedEntry(int32_t n) = 0;

  // These match whole texts. The suite passes no null text.
  virtual EntryRefTarget* FindEntry(const char* text) = 0;
  virtual EntryRefTarget* FindEntry(const uint16_t* text) = 0;
  virtual void SelectByText(const char* text) = 0;
  virtual void SelectByText(const uint16_t* text) = 0;
  virtual int16_t GetEntryScript() { return 0; }

  // Null for a toolkit list.
  virtual KIVList* GetKIVList() { return nullptr; }
};

}  // namespace KIVSpace
