#include "source/common/lists/KIVEntry.h"

#include "framework/Shell.h"
#include "source/common/dialogs/KIVTracker.h"
#include "source/common/items/KIVItem.h"
#include "source/common/items/KIVPopupDisplay.h"
#include "source/common/lists/KIVList.h"
#include "source/common/lists/ListAdapterHooks.h"
#include "source/common/lists/ListArithmetic.h"

KIVEntry::KIVEntry(KIVList& list) : KIVRow(list) { adapter_ = KIVSpace::MakeCoreAdapter(*this); }

void KIVEntry::Teardown() {
  Trellis::CatchAndDrop([this] { ShowEntryPopupDisplay(false); });
  KIVRow::Teardown();
  KIVSpace::RetireCoreAdapter(*this);
  adapter_ = nullptr;
}

KIVList* KIVEntry::GetList() const { return static_cast<KIVList*>(list_.get()); }

void KIVEntry::Activate(bool activate) {
  if (activate) GetList()->SetNotifyPending(true);
  list_->ActivateEntry(activate ? this : nullptr);
}

void KIVEntry::MakeSeparator(bool separator) {
  if (std::exchange(separator_, separator) == separator) return;
  Enable(!separator);
  Invalidate();
}

void KIVEntry::NamePicture(PictureKind kind, int32_t id, const char* name) {
  MakeSeparator(false);
  KIVRow::NamePicture(kind, id, name);
}

void KIVEntry::GetBoundsRect(NRect& rect) {
  NPoint corner = {};
  list_->EntryToLocalPoint(*this, corner);
  rect = Plus(LocalRect(), corner);
}

bool KIVEntry::IsTextEqual(const char* text) {
  return text_.IsEqualTo(text, list_->GetEntryScript(), kSkipLeadingSpace);
}

// Drawing

void KIVEntry::Draw(KIVDrawer& drawer) {
  const NRect row = DrawDividingLines(drawer);
  DrawBackground(drawer, row);
  if (separator_) return DrawSeparator(drawer, row);
  DrawContents(drawer, row);
}

NRect KIVEntry::DrawDividingLines(KIVDrawer& drawer) {
  const NRect bounds = BoundsOf(drawer);
  if (!list_->IsDivided()) return MoveEdges(bounds, {0, 0, 0, 1});
  const KIVColor color = IsItemEnabled() ? kKIVColor_Text : kKIVColor_Disabled;
  const NRect row = MoveEdges(bounds, {0, 0, -1, -1});
  Frame(drawer, color, MoveEdges(bounds, {-1, -1, 0, 0}));
  Frame(drawer, color, row);
  return row;
}

void KIVEntry::DrawBackground(KIVDrawer& drawer, const NRect& row) {
  if (!IsItemEnabled()) return Fill(drawer, kKIVColor_Background, row);
  if (!IsUsable() || !IsSelected()) return Fill(drawer, kKIVColor_Gray, row);
  Frame(drawer, kKIVColor_Gray, row);
  Fill(drawer, kKIVColor_Highlight, row);
}

void KIVEntry::DrawContents(KIVDrawer& drawer, const NRect& row) {
  NRect text_area = {};
  list_->GetEntryTextRect(text_area);
  const bool has_picture = DrawPicture(drawer, Plus(row.left, 1), row, text_area);
  // The texts of all later rows line up with this one.
  list_->SetEntryTextRect(text_area);

  const KIVColor color = DefaultTextColor();
  drawer.SetKIVColor(color);
  if (color == kKIVColor_HighlightText) {
    if (list_->IsDivided()) UseBoldFont(drawer);
    if (has_picture && drawer.GetFont() == kKIVFont_Large) text_area = Offset(text_area, 1, 0);
  }
  DrawText(drawer, text_area);
  SetEntryTextRect(text_area);
}

// The pointer

bool KIVEntry::Track(KIVTracker& tracker) {
  if (tracker.GetAction() == kKIVAction_KeyStroke) return HandleKeyAction(tracker);
  if (tracker.GetAction() != kKIVAction_ButtonDown || tracker.GetTarget() != this) return false;
  if (list_->IsMultiSelect() && tracker.HasModifier(kKIVModifier_Toggle)) {
    Select(!IsSelected());
    Activate(IsSelected());
    return true;
  }
  if (list_->IsMultiSelect() && tracker.HasModifier(kKIVModifier_Extend)) return ExtendSelection();
  if (!IsSelected()) SelectAlone();
  return true;
}

bool KIVEntry::ExtendSelection() {
  const KIVRow* const active = list_->GetActiveEntry();
  if (active == this) return false;
  const auto [first, last] = std::minmax({GetIndex(), active ? active->GetIndex() : 0});
  Activate(true);
  for (int32_t index = first; index <= last; ++index) {
    if (KIVRow* entry = list_->IndexEntry(index)) entry->Select(true);
  }
  return true;
}

void KIVEntry::SelectAlone() {
  for (KIVRow* entry : list_->Rows()) entry->Select(entry == this);
  Activate(true);
}

void KIVEntry::TrackPopupDisplay(KIVTracker& tracker) {
  if (!ShowsPopupDisplays()) return;
  if (!IsOverTruncatedText(tracker)) return ShowEntryPopupDisplay(false);
  if (sToolTipEntry.get() == this) return;
  ShowEntryPopupDisplay(true);
  if (KIVItem* item = GetItem()) KIVDialog::SetCurrentActiveItem(item);
}

void KIVEntry::ShowEntryPopupDisplay(bool show) {
  const ZEL::InUse keep(this);
  if (!show) {
    HidePopupDisplay();
    sToolTipEntry = {};
    return;
  }
  const ZEL::Held<KIVEntryPopupDisplay> display = PreparePopupDisplay();
  sToolTipEntry = this;
  if (!display->Show(true) || !IsListed() || IsSelected()) return;
  SelectAlone();
  SendNotify(kKIVNotifier_IntermediateChanged);
  SendNotify(kKIVNotifier_UserChanged);
}

// The keys

KIVRow* KIVEntry::AdjacentLine(Direction direction) {
  const int32_t from = list_->IndexSelectedEntry(0)->GetIndex();
  const int32_t to =
      std::clamp(Plus(from, direction * list_->EntriesPerRow()), 0, list_->NumberOfEntries() - 1);
  return to == from ? nullptr : list_->IndexEntry(to);
}

KIVRow* KIVEntry::OutermostLine(Direction direction) {
  return list_->IndexEntry(direction == kBack ? 0 : list_->NumberOfEntries() - 1);
}

// Repeating a letter steps through the entries that begin with it.
KIVRow* KIVEntry::TypedLine(uint16_t character) {
  if (character == 0) return nullptr;
  const KIVRow* const active = list_->GetActiveEntry();
  KIVRow* const next = active ? list_->IndexEntry(active->GetIndex() + 1) : nullptr;
  if (next && character <= UINT8_MAX &&
      LowerCase(SearchText(*next)[0]) == LowerCase(static_cast<char>(character))) {
    return next;
  }
  return list_->FindEntryChar(character, nullptr);
}

bool KIVEntry::EndByKey() {
  GetList()->SetNotifyPending(false);
  return KIVRow::EndByKey();
}
