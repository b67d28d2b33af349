// An entry's life, client procedures, state and geometry.

#include "source/common/lists/KIVRow.h"

#include "framework/Shell.h"
#include "source/common/dialogs/KIVNotifier.h"
#include "source/common/dialogs/KIVTracker.h"
#include "source/common/interfaces/Timers.h"
#include "source/common/items/KIVItem.h"
#include "source/common/lists/KIVRowList.h"
#include "source/common/runtime/PluginContexts.h"

KIVRow::KIVRow(KIVRowList& list) : list_(&list) {}

KIVRow::~KIVRow() = default;

void KIVRow::SafeDestroy() {
  KIVItem* const box = Box();
  const bool box_is_going = box && (box->IsGoingAway() || box->GetDialog()->IsGoingAway());
  if (!destroy_proc_called_ && !box_is_going) Destroy();
}

void KIVRow::Teardown() {
  Trellis::CatchAndDrop([this] { KIVVirtualBase::Teardown(); });
  if (list_) Trellis::CatchAndDrop([this] { list_->LetGoOf(*this); });
}

void KIVRow::DoDestroy() {
  if (std::exchange(destroy_proc_called_, true)) return;
  const ZEL::InUse keep(this);
  if (const KIVSpace::DestroyProc proc = GetDestroyProc()) {
    Trellis::CatchAndDrop([&] {
      const AppContext context(GetPluginRef());
      proc(adapter_);
    });
  }
  KIVTracker::LetGoOf(*this);
}

KIVRowList& KIVRow::Holder() const { return Trellis::Required(list_.get()); }
KIVItem* KIVRow::Box() const { return list_ ? list_->GetItem() : nullptr; }
KIVItem* KIVRow::GetItem() { return list_ ? list_->GetChildItem() : nullptr; }
WRPlugin* KIVRow::GetPluginRef() { return list_ ? list_->GetPluginRef() : nullptr; }
int32_t KIVRow::GetIndex() const { return list_ ? IndexIn(list_->Rows(), this) : -1; }

_GtkWidget* KIVRow::GetWindowRef() { return GetItem() ? GetItem()->GetWindowRef() : nullptr; }

void KIVRow::SetWindowRef(_GtkWidget* window) {
  if (KIVItem* item = GetItem()) item->SetWindowRef(window);
}

// The client's procedures

void KIVRow::SetDrawProc(KIVSpace::DrawProc proc) { Holder().SetDrawProc(proc); }
void KIVRow::SetTrackProc(KIVSpace::TrackProc proc) { Holder().SetTrackProc(proc); }
void KIVRow::SetNotifyProc(KIVSpace::NotifyProc proc) { Holder().SetNotifyProc(proc); }
void KIVRow::SetDestroyProc(KIVSpace::DestroyProc proc) { Holder().SetDestroyProc(proc); }
void KIVRow::SetMask(uint32_t mask) { Holder().SetMask(mask); }

KIVSpace::DrawProc KIVRow::GetDrawProc() { return list_ ? list_->GetDrawProc() : nullptr; }
KIVSpace::TrackProc KIVRow::GetTrackProc() { return list_ ? list_->GetTrackProc() : nullptr; }
KIVSpace::NotifyProc KIVRow::GetNotifyProc() { return list_ ? list_->GetNotifyProc() : nullptr; }
KIVSpace::DestroyProc KIVRow::GetDestroyProc() { return list_ ? list_->GetDestroyProc() : nullptr; }
uint32_t KIVRow::GetMask() { return list_ ? list_->GetMask() : 0; }

WRErr KIVRow::DoInit() {
  const ZEL::InUse keep(this);
  const WRErr error = Init();
  const KIVSpace::InitProc proc = Holder().GetInitProc();
  if (error != kWRErr_None || !proc || !adapter_) return error;
  const AppContext context(GetPluginRef());
  Trellis::ThrowIfError(proc(adapter_));
  return kWRErr_None;
}

void KIVRow::SendNotify(const char* type) {
  KIVNotifier notifier(Box(), nullptr, type);
  DoNotify(&notifier);
}

void KIVRow::DoNotify(KIVNotifier* notifier) {
  if (!notifier) return SendNotify(kKIVNotifier_UserChanged);
  if (!adapter_) return;
  const ZEL::InUse keep(this);
  const KIVSpace::NotifyProc proc = GetNotifyProc();
  if (!proc) return Notify(notifier);
  const AppContext context(GetPluginRef());
  proc(adapter_, notifier->GetAdapter()->GetAPIRef());
}

void KIVRow::Notify(KIVNotifier* notifier) {
  if (KIVItem* box = Box()) box->DoNotify(notifier);
}

KIVTimerID KIVRow::CreateTimer(uint32_t delay, uint32_t abort_mask, KIVSpace::TimerProc timer_proc,
                               KIVSpace::TimerAbortProc abort_proc) {
  return adapter_ ? KIVTimer::CreateTimer(adapter_, delay, abort_mask, timer_proc, abort_proc) : 0;
}

// State

void KIVRow::Select(bool select) {
  const ZEL::InUse keep(this);
  Change(selected_, select);
  if (list_) list_->SelectEntry(select ? this : nullptr);
}

void KIVRow::MakeCurrent(bool current) {
  const ZEL::InUse keep(this);
  Change(selected_, current);
  if (list_) list_->MakeCurrentEntry(current ? this : nullptr);
}

bool KIVRow::IsActive() const { return list_ && list_->GetActiveEntry() == this; }

void KIVRow::NamePicture(PictureKind kind, int32_t id, const char* name) {
  pictures_[kind].SetPictureID(id, name);
  if (list_) list_->ResetEntryTextRect();
  Invalidate();
}

void KIVRow::ReplacePicture(PictureKind kind, KIVIcon* icon) {
  pictures_[kind].SetPicture(icon);
  Invalidate();
}

KIVIcon* KIVRow::LoadPicture(PictureKind kind) {
  return pictures_[kind].GetPicture(GetPluginRef());
}

// Geometry

void KIVRow::GetLocalRect(NRect& rect) {
  rect = {0, 0, Holder().GetEntryWidth(), Holder().GetEntryHeight()};
}

void KIVRow::LocalToScreenPoint(NPoint& point) { Holder().EntryToScreenPoint(*this, point); }
void KIVRow::ScreenToLocalPoint(NPoint& point) { Holder().ScreenToEntryPoint(*this, point); }

void KIVRow::MakeVisible() {
  if (const int32_t index = GetIndex(); index >= 0) list_->MakeVisible(index);
}

bool KIVRow::IsVisible() {
  const int32_t index = GetIndex();
  return index >= 0 && list_->IsVisible(index);
}

void KIVRow::Invalidate() {
  if (list_) list_->InvalidateEntry(*this);
}

void KIVRow::InvalidateRect(const NRect& rect) {
  KIVItem* const item = list_ ? list_->GetShowingItem() : nullptr;
  if (!item) return;
  NRect area = rect;
  LocalToScreenRect(area);
  item->ScreenToLocalRect(area);
  item->ClearInvalid();
  item->InvalidateRect(area);
}

void KIVRow::Update() { Holder().UpdateEntry(*this); }

void KIVRow::SwitchCursor() {
  if (KIVItem* box = Box()) box->SwitchCursor();
}

void KIVRow::RestoreCursor() {
  if (KIVItem* box = Box()) box->RestoreCursor();
}
