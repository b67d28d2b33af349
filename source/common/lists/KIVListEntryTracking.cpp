// How a tree entry takes clicks and keys, shows a truncated text, and is renamed.

#include "framework/Shell.h"
#include "source/common/dialogs/ClassicGeometry.h"
#include "source/common/dialogs/KIVTracker.h"
#include "source/common/items/KIVItem.h"
#include "source/common/items/KIVPopupDisplay.h"
#include "source/common/lists/KIVHierarchyListBox.h"
#include "source/common/lists/ListArithmetic.h"

// The pointer

NRect KIVListEntry::HitRect() {
  if (!child_ || name_hidden_ || !child_selectable_ || !GetItem()) return LocalRect();
  return {0, 0, Width(GetItem()->LocalRect()), OwnRowHeight()};
}

bool KIVListEntry::TrackOwnAction(KIVTracker& tracker, NPoint point) {
  if (AsksForRenaming(tracker, point)) {
    constexpr uint32_t kDelay = 1;
    CreateTimer(kDelay, ~kKIVActionMask_Enter, EditBoxTimerProc, EditBoxAbortProc);
  }
  const bool wanted = Wants(tracker.GetAction());
  if (KIVRow::TrackOwnAction(tracker, point)) return true;
  if (wanted) TrackPopupDisplay(tracker);
  return false;
}

bool KIVListEntry::Track(KIVTracker& tracker) {
  const ZEL::InUse keep(this);
  const bool item_changed = TrackEntryItem(tracker);
  if (!IsListed() || tracker.GetAction() != kKIVAction_ButtonDown || tracker.GetTarget() != this) {
    return item_changed;
  }
  if (IsOnExpandArrow(tracker.GetPoint())) {
    ClickExpandArrow(tracker.HasModifier(kKIVModifier_Recursive));
    return item_changed;
  }
  return SelectByClick(tracker.GetModifiers()).taken || item_changed;
}

bool KIVListEntry::TrackEntryItem(KIVTracker& tracker) {
  const ZEL::Held<KIVItem> item = GetEntryItem();
  if (!item) return false;
  NPoint point = tracker.GetPoint();
  LocalToScreenPoint(point);
  item->GetDialog()->ScreenToLocalPoint(point);
  item->Activate(true);
  return ContainsWithEdges(item->BoundsRect(), point) && TrackAt(tracker, point, *item);
}

bool KIVListEntry::IsOnExpandArrow(NPoint point) {
  NRect arrow = {};
  GetExpandArrowLocalRect(arrow);
  return child_ && !name_hidden_ && ContainsWithEdges(arrow, point);
}

void KIVListEntry::ClickExpandArrow(bool recursive) {
  const ZEL::Held<KIVHierarchyList> level = GetList();
  const bool expand = !expanded_;
  if (recursive) {
    ExpandHierarchyRecursive(expand);
    ShowEntryItem(expand);
    if (expand && entry_item_) entry_item_->Activate(true);
    level->AdjustScrollbar();
  } else {
    ExpandHierarchy(expand);
    // Drawing shows those again that are in view.
    ShowItems(false);
  }
  level->InvalidateFromEntry(*this);
}

KIVListEntry::Click KIVListEntry::SelectByClick(KIVModifiers modifiers) {
  const ZEL::Held<KIVHierarchyList> root = GetRootList();
  if (root->IsMultiSelect()) {
    if (modifiers & kKIVModifier_Toggle) return ToggleSelection();
    KIVListEntry* const anchor = root->GetMultiSelectAnchor();
    const bool in_reach = anchor && (root->HasFlag(kKIVHierarchyFlag_SelectAcrossLevels) ||
                                     anchor->list_.get() == list_.get());
    if (in_reach && (modifiers & kKIVModifier_Extend)) return ExtendSelection(*anchor);
  }
  if (IsSelected()) return {true, {}};
  SelectAlone();
  root->SetMultiSelectAnchor(this);
  return {true, {this}};
}

KIVListEntry::Click KIVListEntry::ToggleSelection() {
  const ZEL::Held<KIVHierarchyList> root = GetRootList();
  if (!root->HasFlag(kKIVHierarchyFlag_SelectAcrossLevels)) {
    root->DeselectAllMinusImmediateChildrenInEntry(GetList()->GetParentEntry());
  }
  Select(!IsSelected());
  if (!IsSelected()) {
    root->AnchorAtSoleSelection();
    return {true, {}};
  }
  Activate(true);
  root->SetMultiSelectAnchor(this);
  return {true, {this}};
}

KIVListEntry::Click KIVListEntry::ExtendSelection(KIVListEntry& anchor) {
  const ZEL::InUse keep(anchor);
  const ZEL::Held<KIVHierarchyList> root = GetRootList();
  const Click click = {&anchor != this, RangeTo(anchor)};
  root->DeselectAll();
  root->SetMultiSelectAnchor(&anchor);
  if (click.taken) Activate(true);
  for (const auto& entry : click.selected) entry->Select(true);
  return click;
}

std::vector<ZEL::Held<KIVListEntry>> KIVListEntry::RangeTo(KIVListEntry& anchor) {
  if (&anchor == this) return {this};
  const KIVHierarchyList& root = *GetRootList();
  const bool by_leaves = root.HasFlag(kKIVHierarchyFlag_SelectAcrossLevels);
  const auto position = [&](const KIVListEntry& entry) {
    return by_leaves ? root.GetLeafIndex(&entry) : entry.GetIndex();
  };
  const std::vector<KIVListEntry*> entries = by_leaves ? root.LeafEntries() : GetList()->Entries();
  const auto [first, last] = std::minmax({position(*this), position(anchor)});
  std::vector<ZEL::Held<KIVListEntry>> range;
  for (int32_t index = first; index <= last; ++index) {
    if (KIVListEntry* entry = ObjectAt(entries, index)) range.emplace_back(entry);
  }
  return range;
}

void KIVListEntry::SelectAlone() {
  const ZEL::Held<KIVHierarchyList> root = GetRootList();
  root->DeselectAll();
  Select(true);
  if (root->IsMultiSelect()) root->SetMultiSelectAnchor(this);
  Activate(true);
}

// The keys

bool KIVListEntry::TrackKeyStroke(KIVTracker& tracker) {
  return (GetTrackProc() && CallTrackProc(tracker)) || HandleKeyAction(tracker);
}

KIVRow* KIVListEntry::AdjacentLine(Direction direction) {
  return direction == kBack ? GetPreviousLineEntry() : GetNextLineEntry();
}

KIVRow* KIVListEntry::OutermostLine(Direction direction) {
  const KIVHierarchyList& root = *GetRootList();
  KIVListEntry* entry = root.IndexEntry(direction == kBack ? 0 : root.NumberOfEntries() - 1);
  if (!entry) return nullptr;
  if (direction == kForward) return entry->LastLineWithin();
  while (entry->name_hidden_ && entry->child_ && entry->child_->NumberOfEntries() > 0) {
    entry = entry->child_->IndexEntry(0);
  }
  return entry;
}

KIVRow* KIVListEntry::TypedLine(uint16_t character) {
  return GetRootList()->FindEntryChar(character, nullptr);
}

KIVListEntry* KIVListEntry::EntryAbove() const {
  return GetList()->GetParentList() ? GetList()->GetParentEntry() : nullptr;
}

KIVListEntry* KIVListEntry::LastLineWithin() {
  const KIVHierarchyList* const below = GetSelectableChildList();
  KIVListEntry* const last = below ? below->IndexEntry(below->NumberOfEntries() - 1) : nullptr;
  return last ? last->LastLineWithin() : this;
}

KIVListEntry* KIVListEntry::GetPreviousLineEntry() {
  KIVListEntry* entry = this;
  do {
    const KIVHierarchyList& level = *entry->GetList();
    if (KIVListEntry* before = level.IndexEntry(Minus(entry->GetIndex(), level.EntriesPerRow()))) {
      entry = before->LastLineWithin();
    } else if (KIVListEntry* parent = entry->EntryAbove()) {
      entry = parent;
    } else {
      KIVListEntry* const first = level.IndexEntry(0);
      return first && first->name_hidden_ ? first->GetNextLineEntry() : first;
    }
  } while (entry->name_hidden_);
  return entry;
}

KIVListEntry* KIVListEntry::GetNextLineEntry() {
  KIVListEntry* entry = this;
  do {
    entry = entry->FollowingLine();
  } while (entry && entry->name_hidden_);
  return entry ? entry : this;
}

KIVListEntry* KIVListEntry::FollowingLine() {
  const KIVHierarchyList* const below = GetSelectableChildList();
  if (below && below->NumberOfEntries() > 0) return below->IndexEntry(0);
  for (KIVListEntry* entry = this; entry; entry = entry->EntryAbove()) {
    const KIVHierarchyList& level = *entry->GetList();
    const int32_t index = entry->GetIndex();
    const int32_t last = level.NumberOfEntries() - 1;
    if (index < last) return level.IndexEntry(std::min(Plus(index, level.EntriesPerRow()), last));
  }
  return nullptr;
}

// A truncated text

void KIVListEntry::TrackPopupDisplay(KIVTracker& tracker) {
  if (!ShowsPopupDisplays()) return;
  KIVListEntry* const entry = EntryUnderPointer(tracker);
  if (!entry || entry == sToolTipListEntry.get() || !entry->IsOverTruncatedText(tracker)) return;
  ShowEntryPopupDisplay(*entry, true, tracker);
  sToolTipListEntry = {};
}

// An entry whose children are not selectable tracks their rows too.
KIVListEntry* KIVListEntry::EntryUnderPointer(KIVTracker& tracker) {
  if (!expanded_ || child_selectable_) return this;
  const Util::ScopedValue selectable(child_selectable_, true);
  return GetList()->PickLeafEntry(tracker.GetPoint());
}

void KIVListEntry::ShowEntryPopupDisplay(KIVListEntry& entry, bool show, KIVTracker& tracker) {
  if (!show) return HidePopupDisplay();
  const ZEL::InUse keep(entry);
  const ZEL::Held<KIVEntryPopupDisplay> display = entry.PreparePopupDisplay();
  if (entry.font_ != kKIVFont_None) display->SetFont(entry.font_);
  sToolTipListEntry = &entry;
  if (!display->Show(true) || !entry.IsListed()) return;
  const KIVListEntry* const parent = entry.EntryAbove();
  if (parent && !parent->child_selectable_) return;

  // The anchor as it was before the click, which already was the selection's end.
  const ZEL::Weak<KIVListEntry> anchor = entry.GetList()->GetMultiSelectAnchor();
  const Click click = entry.SelectByClick(tracker.GetModifiers());
  for (const auto& selected : click.selected) {
    if (selected.get() != anchor.get()) selected->SendNotify(kKIVNotifier_IntermediateChanged);
    selected->SendNotify(kKIVNotifier_UserChanged);
  }
  sToolTipListEntry = {};
}

// Renaming

bool KIVListEntry::AsksForRenaming(KIVTracker& tracker, NPoint point) {
  NRect text_area = {};
  Holder().GetEntryTextRect(text_area);
  return !gEntryTextEditBox && Holder().HasStyle(kKIVListStyle_EditableText) &&
         tracker.GetAction() == kKIVAction_ButtonUp &&
         tracker.GetModifiers() == kKIVModifier_None && ContainsWithEdges(text_area, point);
}

KIVBoolean KIVListEntry::EditBoxTimerProc(KIVSpace::CallbackTarget* target, KIVTimerID) {
  Trellis::CatchAndDrop([&] {
    auto& adapter = Trellis::ReferenceFromAPIRef<KIVSpace::ListEntryRefTarget>(target);
    Trellis::Required(adapter.GetKIVListEntry()).Rename();
  });
  return false;
}

void KIVListEntry::Rename() {
  const ZEL::InUse keep(this);
  const ZEL::Held<KIVItem> edit_box =
      Box() ? Box()->GetChildItem(KIVHierarchyListBox::kChild_EditBox) : nullptr;
  if (!edit_box) return;
  NRect bounds = {};
  GetTextRect(bounds);
  LocalToScreenRect(bounds);
  edit_box->GetDialog()->ScreenToLocalRect(bounds);

  edit_box->SetBoundsRect(bounds);
  edit_box->SetText(text_);
  edit_box->Enable(true);
  edit_box->Activate(true);
  edit_box->Show(true);
  edit_box->SelectAll();
  if (IsDestroyed() || edit_box->IsDestroyed()) return;
  edit_box->SetUserData(GetAPIRef());
  edit_box->SetEntry(this);
  gEntryTextEditBox = edit_box.get();

  EntryEditBoxDoModal();
  if (!IsDestroyed() && !edit_box->IsDestroyed()) SetText(edit_box->GetText());
}
