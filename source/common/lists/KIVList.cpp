#include "source/common/lists/KIVList.h"

#include <cmath>
#include <cstring>

#include "framework/Shell.h"
#include "source/common/dialogs/KIVTracker.h"
#include "source/common/items/KIVItem.h"
#include "source/common/lists/ListAdapterHooks.h"
#include "source/common/lists/ListArithmetic.h"
#include "source/common/runtime/LanguageCodes.h"

KIVList::KIVList(KIVItem* item) : KIVRowListOf(item) {
  adapter_ = KIVSpace::MakeCoreAdapter(*this);
}

void KIVList::Teardown() {
  Trellis::CatchAndDrop([this] { KIVRowList::Teardown(); });
  KIVSpace::RetireCoreAdapter(*this);
  adapter_ = nullptr;
}

WRPlugin* KIVList::GetPluginRef() { return GetItem() ? KIVRowList::GetPluginRef() : plugin_; }

void KIVList::SetMenuID(WRPlugin* plugin, int32_t id, const char* name) {
  const ZEL::InUse keep(this);
  if (id == kLanguageMenuID) {
    menu_id_ = id;
    LanguageCodes::BuildList(this);
  } else {
    KIVRowList::SetMenuID(plugin, id, name);
  }
  plugin_ = plugin;
}

KIVEntry* KIVList::InsertEntry(int32_t index) {
  if (IsBeingDestroyed()) return nullptr;
  const ZEL::Held<KIVEntry> entry = new KIVEntry(*this);
  return Adopt(*entry, index) ? entry.get() : nullptr;
}

void KIVList::LetGoOf(KIVRow& entry) {
  RemoveEntry(Typed(&entry));
  // The platform need not be able to remove entries.
  const int32_t index = IsBeingFreed(entry) ? -1 : entry.GetIndex();
  if (index < 0) return;
  TakeOut(index);
  EntriesChanged();
}

KIVEntry* KIVList::SelectByText(const char* text) {
  for (KIVRow* entry : rows_) {
    if (entry->IsSelected()) entry->Select(false);
  }
  KIVEntry* const found = SetTypeinPrefix(text, Util::Saturate<int32_t>(std::strlen(text)));
  if (!found) return nullptr;
  found->Select(true);
  found->MakeVisible();
  return found;
}

KIVRow* KIVList::ClickBesideEntries(KIVTracker& tracker, KIVRow* was_active) {
  if (HasStyle(kKIVListStyle_IgnoreEmptyClicks) && !PickEntry(tracker.GetPoint())) {
    return was_active;
  }
  KIVRow* const to_notify = was_active ? was_active : IndexSelectedEntry(0);
  if (tracker.HasModifier(kKIVModifier_ButtonHeld)) {
    for (KIVRow* entry : rows_) {
      if (entry->IsSelected()) entry->Select(false);
    }
  }
  return to_notify;
}

// Layout and scrolling

int32_t KIVList::GetEntryWidth() {
  if (entry_width_ == 0 && (tile_ || !GetChildItem())) return kDefaultEntrySize;
  return KIVRowList::GetEntryWidth();
}

int32_t KIVList::PageSize() const { return Times(visible_rows_, entries_per_row_); }

void KIVList::AdjustVisibleEntries(const NRect& item_bounds) {
  const ZEL::InUse keep(this);
  entries_per_row_ = EntriesAcross(item_bounds);
  const int32_t height = Height(item_bounds);
  // An undivided row counts when half of it shows.
  visible_rows_ = IsDivided() ? Quotient(Plus(height, 1), GetEntryHeight())
                              : Util::Saturate<int32_t>(std::floor(
                                    static_cast<double>(height) / GetEntryHeight() + 0.5));
  AdjustScrollbar();

  const int32_t selected = NumberOfSelectedEntries();
  if (selected == 0) return;
  // The first one wins when not all of them fit.
  MakeVisible(IndexSelectedEntry(selected - 1)->GetIndex());
  MakeVisible(IndexSelectedEntry(0)->GetIndex());
}

void KIVList::AdjustScrollbar() {
  const ZEL::InUse keep(this);
  const int32_t across = entries_per_row_;
  const int32_t places = RoundDown(Plus(NumberOfEntries(), across - 1), across);
  if (!SetScrollRange(Minus(places, PageSize()))) return;
  UpdateScrollbarIncrements(across, std::max(Minus(PageSize(), across), 1));
}

int32_t KIVList::GetStartIndex() { return RoundDown(ScrollValue(), entries_per_row_); }

void KIVList::FollowScrollbar() {
  const int32_t start = GetStartIndex();
  if (start != last_drawn_start_) {
    InvalidateItem();
    if (const ZEL::Held<KIVItem> item = GetChildItem()) item->Update();
  } else if (ScrollValue() != start) {
    GetScrollbar()->SetIntValue(start);
  }
}

void KIVList::MakeVisible(int32_t index) {
  KIVItem* const scrollbar = GetScrollbar();
  const int32_t position = Minus(index, GetStartIndex());
  if (!scrollbar || (position >= 0 && position < PageSize())) return;
  scrollbar->SetIntValue(AlignedStart(StartThatShows(index), index));
  InvalidateItem();
}

// A new start falls where the old one does within its row (at its beginning, as the start index is
// rounded down to a row), and never passes the entry: with no row showing, scrolling in the row
// below would otherwise leave the entry behind the start.
int32_t KIVList::AlignedStart(int32_t start, int32_t index) {
  const int32_t across = entries_per_row_;
  if (across <= 1) return start;
  const int32_t phase = Remainder(GetStartIndex(), across);
  return std::min(Plus(RoundDown(start, across), phase), index);
}

// For an entry outside the view. The row just below comes in at the bottom, any other at the top.
int32_t KIVList::StartThatShows(int32_t index) {
  const int32_t start = GetStartIndex();
  const int32_t across = entries_per_row_;
  if (index < start) return index;
  if (index - start < Plus(PageSize(), across)) return Plus(start, across);
  const int32_t last_start =
      RoundDown(Plus(Minus(NumberOfEntries(), PageSize()), across - 1), across);
  return std::min(index, last_start);
}

bool KIVList::IsVisible(int32_t index) {
  const int32_t position = Minus(index, ScrollValue());
  return !GetScrollbar() || (position >= 0 && position < PageSize());
}

void KIVList::GetVisibleEntryRect(int32_t position, NRect& rect) {
  const NPoint corner = GridOffset(position);
  rect = RectAt(corner.h, corner.v, GetEntryWidth(), GetEntryHeight());
}

NPoint KIVList::EntryOffset(int32_t index) { return GridOffset(Minus(index, GetStartIndex())); }

KIVEntry* KIVList::PickEntry(NPoint point) {
  const int32_t start = GetStartIndex();
  const int32_t end = std::min(Plus(start, PageSize()), NumberOfEntries());
  for (int32_t index = start; index < end; ++index) {
    KIVEntry* const entry = IndexEntry(index);
    if (entry->IsEnabled() && ContainsWithEdges(entry->BoundsRect(), point)) return entry;
  }
  return nullptr;
}

void KIVList::InvalidateEntry(KIVRow& entry) { entry.InvalidateRect(entry.LocalRect()); }
