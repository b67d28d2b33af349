// How an entry of either kind takes the pointer and the keys.

#include "source/common/dialogs/ClassicGeometry.h"
#include "source/common/dialogs/KIVTracker.h"
#include "source/common/items/KIVItem.h"
#include "source/common/items/KIVPopupDisplay.h"
#include "source/common/lists/KIVRowList.h"
#include "source/common/runtime/KIV.h"
#include "source/common/runtime/PluginContexts.h"

namespace {

// Gives the tracker another point for as long as the guard lives.
class TrackerPoint : Trellis::NoCopy {
 public:
  TrackerPoint(KIVTracker& tracker, NPoint point) : tracker_(tracker), saved_(tracker.GetPoint()) {
    tracker.SetPoint(point);
  }
  ~TrackerPoint() { tracker_.SetPoint(saved_); }

 private:
  KIVTracker& tracker_;
  const NPoint saved_;
};

bool EndKeysBelongTo(const KIVDialog& dialog) {
  constexpr uint32_t kModal = kKIVDialogOption_HasModality | kKIVDialogOption_Modal;
  return (dialog.GetOptions() & kModal) == kModal;
}

}  // namespace

// The pointer

bool KIVRow::KeepsItsTarget(const KIVTracker& tracker) {
  return tracker.GetMouseState() != kKIVMouseState_Up && !tracker.StripsButtonHeld();
}

NPoint KIVRow::ItemToLocalPoint(NPoint point) {
  if (KIVItem* item = GetItem()) item->LocalToScreenPoint(point);
  ScreenToLocalPoint(point);
  return point;
}

bool KIVRow::TrackAt(KIVTracker& tracker, NPoint point, KIVVirtualBase& part) {
  const TrackerPoint moved(tracker, point);
  return part.DoTrack(tracker);
}

bool KIVRow::DoTrack(KIVTracker& tracker) {
  const ZEL::InUse keep(this);
  if (!IsListed()) return false;
  if (tracker.GetAction() == kKIVAction_KeyStroke) return TrackKeyStroke(tracker);

  const NPoint point = ItemToLocalPoint(tracker.GetPoint());
  const bool inside = ContainsWithEdges(HitRect(), point);
  if (KeepsItsTarget(tracker)) {
    ReportCrossing(tracker, inside);
    if (tracker.IsAborted()) {
      tracker.EndTracking();
      return false;
    }
  } else if (!inside && tracker.GetAction() != kKIVAction_Leave && !handing_back_) {
    HandBackToItem(tracker);
    return false;
  }
  return IsListed() && TrackOwnAction(tracker, point);
}

void KIVRow::ReportCrossing(KIVTracker& tracker, bool inside) {
  if (inside == tracker.IsInsideEntry()) return;
  const KIVAction action = tracker.GetAction();
  tracker.SetInsideEntry(inside);
  tracker.SetAction(inside ? kKIVAction_Enter : kKIVAction_Leave);
  tracker.CallTrack();
  tracker.SetAction(action);
}

void KIVRow::HandBackToItem(KIVTracker& tracker) {
  // On an edge, picking can choose this entry again.
  const Util::ScopedValue once(handing_back_, true);
  const ZEL::Held<KIVRowList> list = list_;
  const ZEL::Held<KIVItem> box = Box();
  if (box && tracker.GetAction() == kKIVAction_ButtonDown) box->Activate(true);
  list->PassTrackerOn(tracker);
  TrackPopupDisplay(tracker);
}

bool KIVRow::Wants(KIVAction action) { return (KIVTracker::ActionToMask(action) & GetMask()) != 0; }

bool KIVRow::TrackOwnAction(KIVTracker& tracker, NPoint point) {
  if (!Wants(tracker.GetAction())) {
    TrackPopupDisplay(tracker);
    return false;
  }
  const TrackerPoint moved(tracker, point);
  const ZEL::Held<KIVItem> box = Box();
  if (box && tracker.GetAction() == kKIVAction_ButtonDown) box->MouseActivate(tracker, true);
  if (!IsListed()) return false;
  return GetTrackProc() ? CallTrackProc(tracker) : Track(tracker);
}

bool KIVRow::CallTrackProc(KIVTracker& tracker) {
  const AppContext context(GetPluginRef());
  return GetTrackProc()(adapter_, tracker.GetAPIRef()) != 0;
}

// A truncated text

bool KIVRow::ShowsPopupDisplays() {
  return IsListed() && Runtime().HasOption(kKIVHostOption_RowPopups);
}

bool KIVRow::IsOverTruncatedText(KIVTracker& tracker) {
  constexpr int32_t kBorder = 2;
  const NRect hot = Inset(text_rect_, kBorder, kBorder);
  return text_truncated_ && tracker.GetAction() != kKIVAction_ButtonDown &&
         ContainsWithEdges(hot, ItemToLocalPoint(tracker.GetPoint()));
}

ZEL::Held<KIVEntryPopupDisplay> KIVRow::PreparePopupDisplay() {
  KIVRowList& list = Holder();
  if (!list.GetPopupDisplay()) {
    list.SetPopupDisplay(ZEL::MakeOwned<KIVEntryPopupDisplay>(text_, text_rect_, 0));
  }
  const ZEL::Held<KIVEntryPopupDisplay> display = list.GetPopupDisplay();
  NRect bounds = text_rect_;
  LocalToScreenRect(bounds);
  display->SetText(text_);
  display->SetBoundsRect(bounds);
  display->MakeToolTipSelected(selected_);
  return display;
}

void KIVRow::HidePopupDisplay() {
  if (const ZEL::Held<KIVEntryPopupDisplay> display = Holder().GetPopupDisplay()) display->Hide();
}

// The keys

bool KIVRow::TrackKeyStroke(KIVTracker& tracker) {
  return GetTrackProc() ? CallTrackProc(tracker) : HandleKeyAction(tracker);
}

bool KIVRow::HandleKeyAction(KIVTracker& tracker) {
  if (!IsListed() || tracker.HasModifier(kKIVModifier_Toggle)) return false;
  const ZEL::InUse keep(this);
  const uint16_t key = tracker.GetVirtualKey();
  switch (key) {
    case kKIVKey_Left:
    case kKIVKey_Right: return MoveSelectionTo(EntryBeside(key == kKIVKey_Left ? kBack : kForward));
    case kKIVKey_Up:
    case kKIVKey_Down:
      if (list_->NumberOfSelectedEntries() != 1) return MoveSelectionTo(list_->IndexEntry(0));
      return MoveSelectionTo(AdjacentLine(key == kKIVKey_Up ? kBack : kForward));
    case kKIVKey_First:
    case kKIVKey_Last:
      return MoveSelectionTo(OutermostLine(key == kKIVKey_First ? kBack : kForward));
    case kKIVKey_Enter:
    case kKIVKey_Return:
    case kKIVKey_Escape: return EndByKey();
    default:
      if (key != kKIVKey_None && key < kKIVKey_Space) return false;
      MoveSelectionTo(TypedLine(tracker.GetCharacter()));
      return true;
  }
}

KIVRow* KIVRow::EntryBeside(Direction direction) {
  if (list_->EntriesPerRow() == 1 || list_->NumberOfSelectedEntries() != 1) return nullptr;
  return list_->IndexEntry(list_->IndexSelectedEntry(0)->GetIndex() + direction);
}

bool KIVRow::MoveSelectionTo(KIVRow* target) {
  if (!target) return false;
  const ZEL::InUse keep(target);
  target->SelectAlone();
  target->MakeVisible();
  target->SendNotify(kKIVNotifier_IntermediateChanged);
  return true;
}

bool KIVRow::EndByKey() {
  const ZEL::Held<KIVItem> box = Box();
  DoNotify(nullptr);
  if (!box || box->IsDestroyed()) return true;
  if (EndKeysBelongTo(*box->GetDialog())) return false;
  box->Activate(false);
  return true;
}
