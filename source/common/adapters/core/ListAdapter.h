/*
 * Presents classic flat lists and their entries as references, passing calls on to the wrapped
 * KIVList or KIVEntry. Both classes take their script from the list: the list reads its own, and
 * an entry asks the list that it belongs to.
 */
#pragma once

#include "source/common/adapters/core/CoreRowAdapter.h"
#include "source/common/adapters/core/CoreRowListAdapter.h"
#include "source/common/lists/KIVList.h"

namespace KIVSpace {

// The reference of a classic flat list.
class ListAdapter final : public CoreRowListAdapter<ListRefTarget, KIVList, EntryRefTarget> {
 public:
  explicit ListAdapter(KIVList& list) : CoreRowListAdapter(list) {}

  KIVList* GetKIVList() override { return Wrapped().get(); }
  int16_t GetEntryScript() override { return Wrapped()->GetEntryScript(); }
  void SelectByText(const char* text) override { Wrapped()->SelectByText(text); }
  void SelectByText(const uint16_t* text) override {
    // UTF-16 text is converted and sent through the 8-bit overload, so both searches end in the
    // same call. The temporary string lives until that call returns.
    SelectByText(KIVUIString(text).MultibyteEquivalent().c_str());
  }

 private:
  KIVScript SearchScript() override { return GetEntryScript(); }
};

// The reference of an entry of a classic flat list.
class EntryAdapter final : public CoreRowAdapter<EntryRefTarget, KIVEntry> {
 public:
  explicit EntryAdapter(KIVEntry& entry) : CoreRowAdapter(entry) {}

  KIVEntry* GetKIVEntry() override { return Wrapped().get(); }
  ListRefTarget* GetList() override { return AdapterOf(Wrapped()->GetList()); }
  void Notify(NotifierRefTarget& notifier) override { notifier.NotifyInEntry(*Wrapped()); }
  void SetCheckGlyph(KIVStandardCheckGlyphID glyph) override { Wrapped()->SetCheckGlyph(glyph); }
  KIVStandardCheckGlyphID GetCheckGlyph() override { return Wrapped()->GetCheckGlyph(); }

 private:
  // The entry must belong to a list when this is called, since the list is used directly.
  KIVScript TextScript() override { return Wrapped()->GetList()->GetEntryScript(); }
};

}  // namespace KIVSpace
