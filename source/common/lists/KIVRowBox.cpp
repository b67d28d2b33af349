#include "source/common/lists/KIVRowBox.h"

#include "framework/Shell.h"
#include "source/common/dialogs/KIVTracker.h"
#include "source/common/lists/ListArithmetic.h"
#include "source/common/runtime/KIVPlatformUtils.h"

// The inner item

KIVRowItem::KIVRowItem(const KIVItemRequest& request, const char* type)
    : KIVEdgeItem(request, type) {
  KIVEdgeItem::SetMask(KIVEdgeItem::GetMask() | kKIVActionMask_KeyStroke | kKIVActionMask_Move);
}

WRErr KIVRowItem::Init() {
  const WRErr error = KIVEdgeItem::Init();
  list_ = NewList();
  KIVFontInfo font = {};
  GetKIVFontInfo(GetFont(), ForceRomanFont(), font);
  list_->SetEntryHeight(font.height + (font.leading != 0 ? font.leading : 1));
  list_->ResetEntryTextRect();
  return error;
}

void KIVRowItem::Teardown() {
  Trellis::CatchAndDrop([this] { DoDestroy(); });
  list_.reset();
  KIVEdgeItem::Teardown();
}

void KIVRowItem::SetBoundsRect(const NRect& rect) {
  const ZEL::InUse keep(this);
  KIVEdgeItem::SetBoundsRect(rect);
  if (list_) list_->AdjustVisibleEntries(rect);
}

void KIVRowItem::Draw(KIVDrawer& drawer) {
  if (IsVisible()) {
    if (const ZEL::Held<KIVRowList> list = GetRowList()) list->Draw(drawer);
    return;
  }
  NRect bounds = {};
  drawer.GetBoundsRect(bounds);
  drawer.SetKIVColor(kKIVColor_Background);
  drawer.FillRect(bounds);
}

bool KIVRowItem::Track(KIVTracker& tracker) {
  const ZEL::Held<KIVRowList> list = GetRowList();
  if (!list || !IsVisible() || !IsEnabled()) return false;
  const KIVAction action = tracker.GetAction();
  if (action == kKIVAction_KeyStroke) return TrackKeyStroke(tracker);

  const bool on_entry = list->PickLeafEntry(tracker.GetPoint()) != nullptr;
  if (on_entry && !KIVRow::KeepsItsTarget(tracker) && action != kKIVAction_Leave) {
    list->PassTrackerOn(tracker);
    return false;
  }
  if (!on_entry && action == kKIVAction_ButtonDown) MouseActivate(tracker, true);
  return !list->HasStyle(kKIVListStyle_IgnoreEmptyClicks) && list->Track(tracker);
}

bool KIVRowItem::TrackKeyStroke(KIVTracker& tracker) {
  KIVRow* entry = list_->GetActiveLeafEntry();
  if (!entry) entry = list_->IndexEntry(0);
  if (!entry) return false;
  tracker.SetTarget(entry);
  return entry->DoTrack(tracker);
}

KIVVirtualBase* KIVRowItem::TransferTrackerToChild(KIVTracker& tracker) {
  if (!list_) return this;
  const bool is_key = tracker.GetAction() == kKIVAction_KeyStroke;
  KIVRow* const entry =
      is_key ? list_->GetActiveLeafEntry() : list_->PickLeafEntry(tracker.GetPoint());
  if (!entry) return this;
  if (!is_key) tracker.SetInsideEntry(true);
  return entry;
}

// In a palette a plain press takes the focus from whatever has it, without giving it to the list.
int32_t KIVRowItem::MouseActivate(KIVTracker& tracker, bool activate) {
  const bool insists =
      tracker.HasModifier(kKIVModifier_Toggle) && tracker.HasModifier(kKIVModifier_Recursive);
  if (!activate || insists || GetDialog()->IsModal()) return Activate(activate);
  if (const ZEL::Held<KIVItem> active = KIVDialog::GetCurrentActiveItem()) active->Activate(false);
  return 0;
}

// The box

template <class Visit>
void KIVRowBox::ForEachPart(Visit visit) {
  if (const ZEL::Held<KIVItem> part = ListItem()) visit(*part);
  if (const ZEL::Held<KIVItem> part = Scrollbar()) visit(*part);
}

void KIVRowBox::CalculateRects(const NRect& bounds, NRect& list_rect, NRect& scroll_rect) const {
  constexpr int32_t kScrollbarWidth = 16;
  const NRect inside = HasStyle(kKIVListStyle_NoFrame) ? bounds : Inset(bounds, 1, 1);
  scroll_rect = {Minus(inside.right, kScrollbarWidth), inside.top, inside.right, inside.bottom};
  list_rect = MoveEdges(inside, {1, 1, -kScrollbarWidth, -1});
}

KIVItemRequest KIVRowBox::ListItemRequest(uint32_t options) {
  NRect list_rect = {};
  NRect scroll_rect = {};
  CalculateRects(BoundsRect(), list_rect, scroll_rect);
  KIVDialog& dialog = *GetDialog();
  return {dialog, dialog.GetItemList().UniqueItemID(true), list_rect, nullptr, nullptr, options};
}

WRErr KIVRowBox::AddListItem(KIVRowItem* item) {
  ZEL::Owned<KIVRowItem> owned(item);
  item->SetPartOf(this);
  const WRErr error = item->DoInit();
  if (error != kWRErr_None) return error;
  GetDialog()->GetItemList().Append(item);
  list_item_ = owned.release();
  return kWRErr_None;
}

KIVItem* KIVRowBox::CreatePart(const char* type, const NRect& bounds) {
  KIVItem* const part =
      GetDialog()->CreateItem(kKIVItemID_UniqueNegative, type, bounds, nullptr, nullptr, 0);
  if (part) part->SetPartOf(this);
  return part;
}

void KIVRowBox::AddScrollbar() {
  NRect list_rect = {};
  NRect scroll_rect = {};
  CalculateRects(BoundsRect(), list_rect, scroll_rect);
  scrollbar_ = CreatePart(kKIVItemType_Scrollbar, scroll_rect);
  if (scrollbar_ && GetRowList()) GetRowList()->SetScrollbar(*scrollbar_);
}

void KIVRowBox::TrimToWholeRows() {
  if (HasStyle(kKIVListStyle_NoFrame) || !GetRowList()) return;
  const int32_t rest = Remainder(Height(list_item_->BoundsRect()), GetRowList()->GetEntryHeight());
  if (rest < 0) return;
  const int32_t trim = Plus(rest, HasStyle(kKIVListStyle_Divided) ? 1 : 0);
  SetBoundsRect(MoveEdges(BoundsRect(), {0, 0, 0, -trim}));
}

KIVItem* KIVRowBox::GetChildItem(int32_t id) {
  if (id == kChild_Scrollbar) return Scrollbar();
  return id == kChild_ListItem ? ListItem() : nullptr;
}

void KIVRowBox::SetMask(uint32_t mask) {
  if (list_item_) list_item_->SetMask(mask);
}

uint32_t KIVRowBox::GetMask() { return list_item_ ? list_item_->GetMask() : 0; }

// A hidden box wipes its frame out.
void KIVRowBox::Draw(KIVDrawer& drawer) {
  const bool framed = !HasStyle(kKIVListStyle_NoFrame);
  if (IsVisible() && !framed) return;
  NRect bounds = {};
  drawer.GetBoundsRect(bounds);
  drawer.SetKIVColor(IsVisible() ? kKIVColor_Frame : kKIVColor_Background);
  drawer.DrawRect(bounds);
  if (!IsVisible() && framed) drawer.DrawRect(Inset(bounds, 1, 1));
}

void KIVRowBox::Update() {
  const ZEL::InUse keep(this);
  ForEachPart([](KIVItem& part) { part.Update(); });
  KIVEdgeItem::Update();
}

void KIVRowBox::Show(bool show) {
  const ZEL::InUse keep(this);
  KIVEdgeItem::Show(show);
  ForEachPart([show](KIVItem& part) { part.Show(show); });
}

void KIVRowBox::Enable(bool enable) {
  if (enable == IsEnabled()) return;
  const ZEL::InUse keep(this);
  KIVEdgeItem::Enable(enable);
  if (list_item_) list_item_->Enable(enable);
}

int32_t KIVRowBox::Activate(bool activate) {
  return list_item_ ? list_item_->Activate(activate) : 0;
}

int32_t KIVRowBox::MouseActivate(KIVTracker& tracker, bool activate) {
  return list_item_ ? list_item_->MouseActivate(tracker, activate) : 0;
}

bool KIVRowBox::IsActive() { return list_item_ && list_item_->IsActive(); }

void KIVRowBox::SetBoundsRect(const NRect& rect) {
  const ZEL::InUse keep(this);
  KIVEdgeItem::SetBoundsRect(rect);
  NRect list_rect = {};
  NRect scroll_rect = {};
  CalculateRects(BoundsRect(), list_rect, scroll_rect);
  if (list_item_) list_item_->SetBoundsRect(list_rect);
  if (scrollbar_) scrollbar_->SetBoundsRect(scroll_rect);
}

void KIVRowBox::SetItemStyle(int32_t style) {
  const ZEL::InUse keep(this);
  const bool frame_changed = ((style ^ GetItemStyle()) & kKIVListStyle_NoFrame) != 0;
  KIVEdgeItem::SetItemStyle(style);
  if (GetRowList()) ApplyStyleToList();
  if (frame_changed) SetBoundsRect(BoundsRect());
}
