// The parts of a spin edit: the two buttons one above the other at the left, then the field, and
// the popup at the right. Nothing is drawn.

#include "source/common/items/KIVSpinEditPopup.h"
#include "tests/support/windowless/WindowlessPlatform.h"

namespace {

constexpr int32_t kButtonWidth = 10;
constexpr int32_t kPopupWidth = 16;

KIVItem* AddPart(KIVItem& owner, const char* type, KIVSpace::NotifyProc notify,
                 KIVSpace::TrackProc track = nullptr, uint32_t options = 0) {
  KIVItem* const part =
      owner.GetDialog()->CreateItem(kKIVItemID_UniqueNegative, type, {}, nullptr, nullptr, options);
  part->SetPartOf(&owner);
  part->SetNotifyProc(notify);
  part->SetTrackProc(track);
  // Only the spin buttons are given a track procedure, so only they get the enter action added to
  // their mask.
  if (track) part->SetMask(part->GetMask() | kKIVActionMask_Enter);
  return part;
}

// The two buttons meet here. With a top of 10 and a height of 21 the division drops the half: 10 +
// 10 = 20, so the upper button gets 10 rows and the lower 11.
int32_t Middle(const NRect& rect) { return rect.top + Height(rect) / 2; }

}  // namespace

WRErr KIVSpinEditPopup::Init() {
  // Having no parts is not an error; Activate and SelectAll therefore test `edit_` first.
  if (!Windowless().makes_platform_items) return kWRErr_None;
  if (NeedSpin()) {
    up_button_ = AddPart(*this, kKIVItemType_PicturePushButton, NotifySpin, TrackButtonUp);
    down_button_ = AddPart(*this, kKIVItemType_PicturePushButton, NotifySpin, TrackButtonDown);
  }
  if (NeedEdit()) {
    // The field takes free text in one case: no spin buttons, a popup menu, and a style other than
    // numeric.
    const bool numeric = NeedSpin() || !NeedPopupMenu() || GetItemStyle() == kTextStyle_Numeric;
    edit_ = static_cast<KIVTextEdit*>(AddPart(*this, kKIVItemType_TextEdit, NotifyEdit, nullptr,
                                              numeric ? kTextEditOption_Numeric : 0));
  }
  if (NeedPopup()) {
    popup_ =
        AddPart(*this, NeedPopupMenu() ? kKIVItemType_PopupMenu : kKIVItemType_PopupControlButton,
                NotifyPopup);
  }
  // The parts were made with empty bounds; sizing the item to the size it already has gets them
  // laid out.
  Size(Width(BoundsRect()), Height(BoundsRect()));
  return kWRErr_None;
}

void KIVSpinEditPopup::Enable(bool enable) { KIVItem::Enable(enable); }
// Without a field the answer is 0, which means no refusal.
int32_t KIVSpinEditPopup::Activate(bool activate) { return edit_ ? edit_->Activate(activate) : 0; }

void KIVSpinEditPopup::SelectAll() {
  if (edit_) edit_->SelectAll();
}

void KIVSpinEditPopup::CalculateUpButtonBounds(const NRect& whole, NRect& part) {
  part = {whole.left, whole.top, whole.left + kButtonWidth, Middle(whole)};
}

void KIVSpinEditPopup::CalculateDownButtonBounds(const NRect& whole, NRect& part) {
  part = {whole.left, Middle(whole), whole.left + kButtonWidth, whole.bottom};
}

void KIVSpinEditPopup::CalculateEditBounds(const NRect& whole, NRect& part) {
  // Both margins are left free even if there are no buttons or no popup: a whole from 0 to 100
  // gives a field from 10 to 84.
  part = {whole.left + kButtonWidth, whole.top, whole.right - kPopupWidth, whole.bottom};
}

void KIVSpinEditPopup::CalculatePopupBounds(const NRect& whole, NRect& part) {
  part = {whole.right - kPopupWidth, whole.top, whole.right, whole.bottom};
}

void KIVSpinEditPopup::Draw(KIVDrawer&) {}
void KIVSpinEditPopup::DrawEdit(KIVSpace::CallbackTarget*, KIVDrawerRef) {}
void KIVSpinEditPopup::DrawUpPopup(KIVSpace::CallbackTarget*, KIVDrawerRef) {}
void KIVSpinEditPopup::DrawDownPopup(KIVSpace::CallbackTarget*, KIVDrawerRef) {}
