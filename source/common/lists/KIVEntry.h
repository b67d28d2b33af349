#pragma once

#include "source/common/interfaces/EntryRefTarget.h"
#include "source/common/lists/KIVRow.h"

class KIVList;

// One row of a flat list. The list makes it.
class KIVEntry : public KIVRow {
 public:
  explicit KIVEntry(KIVList& list);

  KIVList* GetList() const;
  KIVSpace::EntryRefTarget* GetAdapter() const {
    return static_cast<KIVSpace::EntryRefTarget*>(adapter_);
  }
  KIVEntryRef GetAPIRef() const { return reinterpret_cast<KIVEntryRef>(GetAdapter()); }

  void Draw(KIVDrawer& drawer) override;
  // The default click: selects, toggles or extends. True when the click was taken.
  bool Track(KIVTracker& tracker) override;

  // An entry that has been activated owes the client a notification; see KIVList.
  void Activate(bool activate) override;
  // A separator is disabled, and enabled again when it stops being one.
  void MakeSeparator(bool separator) override;
  void SetCheckGlyph(KIVStandardCheckGlyphID glyph) { Change(check_glyph_, glyph); }
  KIVStandardCheckGlyphID GetCheckGlyph() const { return check_glyph_; }

  // In the inner item's coordinates.
  void GetBoundsRect(NRect& rect) override;
  bool IsTextEqual(const char* text) override;

  // Shows the whole text over the row. A display that the user clicks selects the entry.
  void ShowEntryPopupDisplay(bool show);
  // The entry whose display is showing.
  static inline ZEL::Weak<KIVEntry> sToolTipEntry;

  // The platform defines these. Here both do nothing, so the text stays empty.
  void SetText(const KIVUIString& text) override;
  void EntryEditBoxDoModal();

 private:
  ~KIVEntry() override = default;
  void Teardown() override;
  void NamePicture(PictureKind kind, int32_t id, const char* name) override;

  // Gives what is left of the row inside its dividing lines.
  NRect DrawDividingLines(KIVDrawer& drawer);
  void DrawBackground(KIVDrawer& drawer, const NRect& row);
  void DrawContents(KIVDrawer& drawer, const NRect& row);

  void TrackPopupDisplay(KIVTracker& tracker) override;
  bool ExtendSelection();
  void SelectAlone() override;
  KIVRow* AdjacentLine(Direction direction) override;
  KIVRow* OutermostLine(Direction direction) override;
  KIVRow* TypedLine(uint16_t character) override;
  bool EndByKey() override;

  KIVStandardCheckGlyphID check_glyph_ = kKIVCheckGlyph_Default;
};
