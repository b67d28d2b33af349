#pragma once

#include "source/common/interfaces/RowRefTarget.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace KIVSpace {

// The interface behind a reference to an entry of a flat list.
class EntryRefTarget : public RowRefTarget {
 public:
  KIVEntryRef GetAPIRef() { return reinterpret_cast<KIVEntryRef>(this); }

  virtual ListRefTarget* GetList() = 0;
  virtual void SetCheckGlyph(KIVStandardCheckGlyphID glyph) {}
  virtual KIVStandardCheckGlyphID GetCheckGlyph() { return kKIVCheckGlyph_None; }

  // Null for a toolkit row.
  virtual KIVEntry* GetKIVEntry() { return nullptr; }
};

}  // namespace KIVSpace

#pragma GCC diagnostic pop
