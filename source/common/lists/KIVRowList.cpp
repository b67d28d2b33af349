#include "source/common/lists/KIVRowList.h"

#include <cstring>

#include "framework/Shell.h"
#include "kiv/KIVExports.h"
#include "source/common/dialogs/KIVTracker.h"
#include "source/common/interfaces/NotifierRefTarget.h"
#include "source/common/items/ClassicItemOf.h"
#include "source/common/items/KIVPopupDisplay.h"
#include "source/common/lists/KIVHierarchyList.h"
#include "source/common/lists/KIVList.h"
#include "source/common/lists/ListArithmetic.h"
#include "source/kivresource/KIVCustomResourceList.h"
#include "util/ScopedValue.h"

using KIVSpace::CallbackTarget;
using Trellis::ReferenceFromAPIRef;
using Trellis::Required;

namespace {

// Null once the list has gone, or when a client has replaced the scroll bar's user data.
KIVRowList* ListScrolledBy(KIVItem& scrollbar) {
  return Trellis::FindLive<KIVRowList>(scrollbar.GetUserData());
}

bool NamesPicture(const KIVRow& entry) {
  int32_t id = 0;
  const char* name = nullptr;
  entry.GetCachedPicture(KIVRow::kPicture_Normal).GetPictureID(&id, &name);
  return id != 0 || (name && *name);
}

}  // namespace

KIVRowList::KIVRowList(KIVItem* item) : item_(item) {}

KIVRowList::~KIVRowList() = default;

void KIVRowList::Teardown() {
  DisconnectScrollbar();
  image_ = nullptr;
  FreeListAndItems();
  popup_display_.reset();
  RevokeReferences();
}

KIVItem* KIVRowList::GetChildItem() { return Root().item_.get(); }

KIVItem* KIVRowList::GetItem() {
  KIVItem* const item = GetChildItem();
  return item && item->PartOf() ? item->PartOf() : item;
}

bool KIVRowList::HasStyle(int32_t style) {
  KIVItem* const box = GetItem();
  return box && (box->GetItemStyle() & style) != 0;
}

WRPlugin* KIVRowList::GetPluginRef() {
  KIVItem* const box = GetItem();
  return box ? box->GetPluginRef() : nullptr;
}

KIVScript KIVRowList::GetEntryScript() {
  KIVItem* const box = GetItem();
  if (box ? box->ForceRomanFont() : KIVBase::GlobalForceRomanFont()) return kKIVScript_Roman;
  return GetSystemScript();
}

// Filling and emptying

void KIVRowList::SetMenuID(WRPlugin* plugin, int32_t id, const char* name) {
  const ZEL::InUse keep(this);
  menu_id_ = id;
  menu_name_ = name;
  if (!FindListResource(plugin, id, name) && !IsDestroyed()) BuildListFromMenu(plugin, id, name);
}

bool KIVRowList::FindListResource(WRPlugin* plugin, int32_t id, const char* name) {
  const auto registry = KIVCustomResourceList::Current();
  if (!registry) return false;
  const ZEL::InUse keep(this);
  KIVCustomResource* const format =
      registry->FindForResource(plugin, kKIVResourceType_List, id, name, nullptr);
  if (!format) return false;
  FreeListAndItems();
  // A destroy procedure may have ended the list, or withdrawn the handler.
  if (IsDestroyed() || !registry->Verify(format)) return false;
  return registry->CallCustomResource(format, plugin, kKIVResourceType_List, id, name, adapter_,
                                      nullptr, kKIVSelector_ReadResource) == kWRErr_None;
}

void KIVRowList::FreeListAndItems() {
  const ZEL::InUse keep(this);
  while (!rows_.empty()) {
    KIVRow* const first = rows_.front();
    rows_.pop_front();
    RowRemoved(*first);
    const Util::ScopedValue freeing(being_freed_, first);
    first->Destroy();
  }
  cursor_ = 0;
  active_ = {};
}

bool KIVRowList::Adopt(KIVRow& entry, int32_t index) {
  try {
    PutIn(entry, index);
  } catch (const std::bad_alloc&) {
    entry.Destroy();
    return false;
  }
  RowAdded(entry);
  EntriesChanged();
  return !entry.IsDestroyed();
}

void KIVRowList::PutIn(KIVRow& entry, int32_t index) {
  if (!IndexEntry(index)) return rows_.push_back(&entry);
  rows_.insert(rows_.begin() + index, &entry);
  cursor_ = index;
}

void KIVRowList::TakeOut(int32_t index) {
  KIVRow& entry = *rows_[index];
  if (active_.get() == &entry) active_ = {};
  rows_.erase(rows_.begin() + index);
  RowRemoved(entry);
  cursor_ = std::clamp(NumberOfEntries() - 1, 0, cursor_);
}

void KIVRowList::EntriesChanged() {
  Invalidate();
  AdjustScrollbar();
}

// Look-ups

KIVRow* KIVRowList::IndexEntry(int32_t index) const { return ObjectAt(rows_, index); }

int32_t KIVRowList::NumberOfSelectedEntries() const {
  return static_cast<int32_t>(std::ranges::count_if(rows_, &KIVRow::IsSelected));
}

KIVRow* KIVRowList::IndexSelectedEntry(int32_t n) const {
  if (n < 0) return nullptr;
  for (KIVRow* entry : rows_) {
    if (entry->IsSelected() && n-- == 0) return entry;
  }
  return nullptr;
}

// IDs usually count from 1, so the search starts where that would put the entry and goes round.
KIVRow* KIVRowList::GetEntry(int32_t id) const {
  const int32_t count = NumberOfEntries();
  if (count == 0) return nullptr;
  int32_t index = std::clamp(id, 1, count) - 1;
  const int32_t step = id > rows_[index]->GetID() ? 1 : count - 1;
  for (int32_t seen = 0; seen < count; ++seen, index = (index + step) % count) {
    KIVRow* const entry = rows_[index];
    if (entry->GetID() == id) return entry;
    const KIVRowList* const below = entry->GetRowsBelow(false);
    if (KIVRow* found = below ? below->GetEntry(id) : nullptr) return found;
  }
  return nullptr;
}

KIVRow* KIVRowList::FindEntry(const KIVUIString& text) const {
  for (KIVRow* entry : rows_) {
    if (entry->GetText().IsEqualTo(text, kSkipLeadingSpace)) return entry;
    const KIVRowList* const below = entry->GetRowsBelow(true);
    if (KIVRow* found = below ? below->FindEntry(text) : nullptr) return found;
  }
  return nullptr;
}

KIVRow* KIVRowList::GetActiveLeafEntry() const {
  const KIVRowList* const below = active_ ? active_->GetRowsBelow(true) : nullptr;
  KIVRow* const leaf = below ? below->GetActiveLeafEntry() : nullptr;
  return leaf ? leaf : active_.get();
}

bool KIVRowList::Track(KIVTracker& tracker) {
  const KIVAction action = tracker.GetAction();
  if (action == kKIVAction_Move || action == kKIVAction_Enter || action == kKIVAction_Leave) {
    return false;
  }
  const ZEL::InUse keep(this);
  const ZEL::Held<KIVRow> was_active = GetActiveEntry();
  if (was_active) was_active->Activate(false);
  if (KIVRow* to_notify = ClickBesideEntries(tracker, was_active.get())) {
    InvalidateItem();
    to_notify->DoNotify(nullptr);
  }
  return false;
}

void KIVRowList::PassTrackerOn(KIVTracker& tracker) {
  const ZEL::Held<KIVItem> item = GetChildItem();
  if (!item) return;
  const KIVAction action = tracker.GetAction();
  tracker.HandOff(item.get(), kKIVAction_Enter, tracker.GetPoint(), tracker.GetModifiers(),
                  tracker.GetTime());
  // Left with the item, the action would be passed on for ever.
  if (tracker.GetTarget() == item.get()) tracker.SetTarget(item->TransferTrackerToChild(tracker));
  tracker.SetInsideEntry(true);
  tracker.CallTrack();
  if (tracker.IsAborted()) return tracker.EndTracking();
  tracker.SetAction(action);
  tracker.CallTrack();
}

// Type-in search

KIVRow* KIVRowList::SetTypeinPrefix(const char* text, int32_t length) {
  Root().typein_prefix_.Assign({text, strnlen(text, std::max(length, 0))});
  return FindTypeinEntry(nullptr);
}

KIVRow* KIVRowList::FindEntryChar(uint16_t character, const char* suffix) {
  Root().RestartTypeinTimer();
  Root().typein_prefix_.Append(static_cast<char>(character));
  return FindTypeinEntry(suffix);
}

KIVRow* KIVRowList::FindTypeinEntry(const char* suffix) {
  return Root().typein_prefix_.FindIn(*this, suffix ? suffix : "");
}

void KIVRowList::RestartTypeinTimer() {
  KIVItem* const box = GetItem();
  if (!box) return;
  box->AbortTimer(std::exchange(typein_timer_, 0));
  if (typein_timeout_ == kNoTypeinTimeout) return;
  typein_timer_ = box->CreateTimer(typein_timeout_, 0, TypeinTimer, nullptr);
}

KIVBoolean KIVRowList::TypeinTimer(CallbackTarget* target, KIVTimerID) {
  Trellis::CatchAndDrop([&] {
    KIVItem& item = ClassicItemOf(target);
    KIVRowList* const flat = item.GetList();
    KIVRowList& list = Required(flat ? flat : item.GetHierarchyList());
    list.typein_prefix_.Clear();
    list.typein_timer_ = 0;
  });
  return false;
}

// The size of a row

NRect KIVRowList::ItemBounds() {
  KIVItem* const item = GetChildItem();
  return item ? item->BoundsRect() : NRect{};
}

// Divided rows share their frame lines, so the last one lies outside the item.
int32_t KIVRowList::FullRowWidth() {
  KIVItem* const item = GetChildItem();
  return Plus(item ? Width(item->LocalRect()) : 0, divided_ ? 1 : 0);
}

int32_t KIVRowList::GetEntryWidth() { return entry_width_ != 0 ? entry_width_ : FullRowWidth(); }

void KIVRowList::SetEntryHeight(int32_t height) {
  entry_height_ = height;
  AdjustVisibleEntries(ItemBounds());
}

int32_t KIVRowList::EntriesAcross(const NRect& item_bounds) {
  const int32_t width = GetEntryWidth();
  if (!tile_ || width <= 0) return 1;
  return std::max(Plus(Width(item_bounds), divided_ ? 1 : 0) / width, 1);
}

NPoint KIVRowList::GridOffset(int32_t position) {
  const int32_t across = EntriesPerRow();
  return {Times(position % across, GetEntryWidth()), Times(position / across, GetEntryHeight())};
}

void KIVRowList::ResetEntryTextRect() {
  constexpr int32_t kMargin = 2;
  const KIVRow* const sample = EntryAtCursor();
  const int32_t left = sample && NamesPicture(*sample) ? GetEntryHeight() : kMargin;
  SetEntryTextRect({left, 0, Minus(GetEntryWidth(), kMargin), GetEntryHeight()});
}

KIVColor KIVRowList::GetBackgroundColor() const {
  if (background_color_ != kKIVColor_Default) return background_color_;
  return divided_ ? kKIVColor_Background : kKIVColor_Gray;
}

// The scroll bar

KIVItem* KIVRowList::GetScrollbar() { return Root().scrollbar_.get(); }

// The scroll bar reaches the list only once its range fits the list, so that what it reports while
// the range is set does not move the view.
void KIVRowList::SetScrollbar(KIVItem& scrollbar) {
  const ZEL::InUse keep(this);
  const ZEL::InUse keep_scrollbar(scrollbar);
  DisconnectScrollbar();
  scrollbar_ = &scrollbar;
  AdjustScrollbar();
  if (scrollbar_.get() != &scrollbar) return;
  scrollbar.SetUserData(this);
  scrollbar.SetNotifyProc(NotifyScrollbar);
  scrollbar.SetDestroyProc(DestroyScrollbar);
}

void KIVRowList::DisconnectScrollbar() {
  if (KIVItem* scrollbar = std::exchange(scrollbar_, {}).get()) {
    scrollbar->SetUserData(nullptr);
    scrollbar->SetNotifyProc(nullptr);
  }
}

int32_t KIVRowList::ScrollValue() {
  KIVItem* const scrollbar = GetScrollbar();
  return scrollbar ? std::max(scrollbar->GetIntValue(), 0) : 0;
}

bool KIVRowList::SetScrollRange(int32_t maximum) {
  KIVItem* const scrollbar = GetScrollbar();
  if (!scrollbar) return false;
  const bool scrolls = maximum > 0;
  if (scrolls) scrollbar->SetMaxIntValue(maximum);
  scrollbar->SetIntValue(scrolls ? std::min(ScrollValue(), maximum) : 0);
  scrollbar->Enable(scrolls);
  return scrolls;
}

void KIVRowList::UpdateScrollbarIncrements(int32_t small, int32_t large) {
  KIVItem* const scrollbar = GetScrollbar();
  if (!scrollbar) return;
  if (small >= 0) scrollbar->SetSmallIncrement(static_cast<float>(std::max(small, 1)));
  if (large >= 0) scrollbar->SetLargeIncrement(static_cast<float>(std::max(large, 1)));
}

void KIVRowList::NotifyScrollbar(CallbackTarget* target, KIVNotifierRef notifier) {
  Trellis::CatchAndDrop([&] {
    auto& notice = ReferenceFromAPIRef<KIVSpace::NotifierRefTarget>(notifier);
    if (!notice.IsNotifierType(kKIVNotifier_IntermediateChanged)) return;
    if (const ZEL::Held<KIVRowList> list = ListScrolledBy(ClassicItemOf(target)))
      list->FollowScrollbar();
  });
}

void KIVRowList::DestroyScrollbar(CallbackTarget* target) {
  Trellis::CatchAndDrop([&] {
    KIVItem& scrollbar = ClassicItemOf(target);
    KIVRowList* const list = ListScrolledBy(scrollbar);
    if (list && list->scrollbar_.get() == &scrollbar) list->scrollbar_ = {};
  });
}

// Coordinates

void KIVRowList::LocalToScreenPoint(NPoint& point) {
  if (KIVItem* item = GetChildItem()) item->LocalToScreenPoint(point);
}

void KIVRowList::ScreenToLocalPoint(NPoint& point) {
  if (KIVItem* item = GetChildItem()) item->ScreenToLocalPoint(point);
}

void KIVRowList::EntryToLocalPoint(const KIVRow& entry, NPoint& point) {
  point = Plus(point, EntryOffset(entry.GetIndex()));
}

void KIVRowList::LocalToEntryPoint(const KIVRow& entry, NPoint& point) {
  point = Minus(point, EntryOffset(entry.GetIndex()));
}

void KIVRowList::EntryToScreenPoint(const KIVRow& entry, NPoint& point) {
  EntryToLocalPoint(entry, point);
  LocalToScreenPoint(point);
}

void KIVRowList::ScreenToEntryPoint(const KIVRow& entry, NPoint& point) {
  ScreenToLocalPoint(point);
  LocalToEntryPoint(entry, point);
}

// Drawing

KIVItem* KIVRowList::GetShowingItem() {
  KIVItem* const item = GetChildItem();
  const bool showing =
      item && item->GetWindowRef() && item->GetDialog()->IsVisible() && item->IsVisible();
  return showing ? item : nullptr;
}

void KIVRowList::InvalidateItem() {
  if (KIVItem* item = GetChildItem()) item->Invalidate();
}

void KIVRowList::UpdateEntry(KIVRow&) {
  if (const ZEL::Held<KIVItem> item = GetChildItem()) item->Update();
}

KIVEntryPopupDisplay* KIVRowList::GetPopupDisplay() { return Root().popup_display_.get(); }

void KIVRowList::SetPopupDisplay(ZEL::Owned<KIVEntryPopupDisplay> display) {
  Root().popup_display_ = std::move(display);
}
