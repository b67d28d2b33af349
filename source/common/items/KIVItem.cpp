// An item's life, notifications, geometry, focus, pictures and text.

#include "source/common/items/KIVItem.h"

#include "framework/Shell.h"
#include "source/common/dialogs/ClassicGeometry.h"
#include "source/common/dialogs/CoreAdapterHooks.h"
#include "source/common/dialogs/KIVNotifier.h"
#include "source/common/dialogs/KIVTracker.h"
#include "source/common/runtime/KIV.h"

namespace {

// How far inside its edges an item begins to count, for the dialog and for the pointer.
constexpr int32_t kBorder = 2;

// The types that decide for themselves whether they take the focus.
constexpr std::string_view kTypesWithFixedFocus[] = {
    kKIVItemType_ChasingArrows,
    kKIVItemType_Dial,
    kKIVItemType_Frame,
    kKIVItemType_HierarchyListBox,
    kKIVItemType_ItemGroup,
    kKIVItemType_ListBox,
    kKIVItemType_PasswordTextEdit,
    kKIVItemType_PictureCheckBox,
    kKIVItemType_PictureRadioButton,
    kKIVItemType_PictureStatic,
    kKIVItemType_PopupControl,
    kKIVItemType_PopupControlButton,
    kKIVItemType_PopupList,
    kKIVItemType_PopupMenu,
    kKIVItemType_PopupSpinEditControl,
    kKIVItemType_ProgressBar,
    kKIVItemType_Resize,
    kKIVItemType_Scrollbar,
    kKIVItemType_ScrollingPopupList,
    kKIVItemType_Slider,
    kKIVItemType_SpinEdit,
    kKIVItemType_SpinEditPopup,
    kKIVItemType_SpinEditScrollingPopup,
    kKIVItemType_TabbedMenu,
    kKIVItemType_TextCheckBox,
    kKIVItemType_TextEdit,
    kKIVItemType_TextEditMultiLine,
    kKIVItemType_TextEditMultiLineReadOnly,
    kKIVItemType_TextEditPopup,
    kKIVItemType_TextEditReadOnly,
    kKIVItemType_TextEditScrollingPopup,
    kKIVItemType_TextPushButton,
    kKIVItemType_TextRadioButton,
    kKIVItemType_TextStatic,
    kKIVItemType_TextStaticMultiLine,
    kKIVItemType_User,
};

// The nearest item that the client knows of, passing over the parts of compound items. The search
// starts at the front for null.
KIVItem* NearestPublicItem(const KIVItemList& items, const KIVItem* from, int32_t step) {
  int32_t index = items.GetIndex(from);
  KIVItem* item = nullptr;
  // The loop steps before it looks, so `from` itself is not considered. Parts of compound items
  // have negative IDs. Running off either end of the list gives null.
  do {
    item = items.GetNthItem(index += step);
  } while (item && item->GetID() < 0);
  return item;
}

bool SelectIfEditable(const ZEL::Held<KIVItem>& item) {
  if (!item || !item->IsEditable()) return false;
  item->Activate(true);
  // Activating may fail to make the item the active one, and the caller then goes on to its next
  // candidate.
  if (!item->IsActive()) return false;
  if (!item->IsOfType(kKIVItemType_ListBox) && !item->IsOfType(kKIVItemType_HierarchyListBox)) {
    item->SelectAll();
  }
  return true;
}

}  // namespace

KIVItem::KIVItem(const KIVItemRequest& request, const char* type)
    : KIVBase(request.id, reinterpret_cast<KIVSpace::InitProc>(request.init_proc),
              request.user_data, request.options),
      dialog_(&request.dialog),
      plugin_(request.dialog.GetPluginRef()),
      type_(type) {
  visible_ = (request.dialog.GetOptions() & kDialogOption_ItemsStartHidden) == 0;
  // The base version only is wanted here: this class's own erases the item and notifies clients,
  // which is too early during construction.
  KIVBase::SetBoundsRect(request.bounds);

  const KIVDefaultTextInfo& defaults = Runtime().default_text_info;
  max_text_length_ = defaults.maxTextLength;
  justify_ = defaults.justify;
  units_ = defaults.units;
  precision_ = defaults.precision;
  allow_units_ = defaults.allowUnits;
  // Time units rule out arithmetic, whatever the runtime's default says.
  allow_math_ = defaults.allowMath && units_ != kKIVUnits_Time;
  show_units_ = UsuallyShowsUnits(units_);

  // The adapter is made last, when the fields it may be asked for are filled in.
  adapter_ = KIVSpace::MakeCoreAdapter(*this);
}

// A derived constructor that throws ends the item without Teardown.
KIVItem::~KIVItem() { KIVSpace::RetireCoreAdapter(*this); }

void KIVItem::SafeDestroy() {
  if (!IsGoingAway() && !dialog_->IsGoingAway()) Destroy();
}

// Undoes the item's ties in a fixed order. The client's destroy procedure runs while the item is
// still in the dialog's list and its adapter still exists, so the client can use its reference
// until then. Exceptions from the tool tip and from the client are dropped, because the remaining
// steps must run in any case.
void KIVItem::Teardown() {
  if (group_) group_->RemoveItem(*this);
  Trellis::CatchAndDrop([this] { HideToolTip(); });
  // This pointer is shared by all trackers and would otherwise go on naming an item that is gone.
  if (KIVTracker::sRollOverItem.get() == this) KIVTracker::sRollOverItem = {};
  Trellis::CatchAndDrop([this] { DoDestroy(); });
  dialog_->GetItemList().RemoveItem(this);
  KIVSpace::RetireCoreAdapter(*this);
  // The destructor retires the adapter once more, and by then the pointer is already cleared.
  adapter_ = nullptr;
  KIVBase::Teardown();
}

void KIVItem::SetPopupDialog(int32_t id, KIVDialog* dialog) {
  popup_dialog_id_ = id;
  popup_dialog_ = dialog;
}

// Offers the event to the item first and passes it on to the dialog if the item did not handle it.
bool KIVItem::DoTrack(KIVTracker& tracker) {
  // Client code called from here may destroy the item. The guard keeps the object usable until the
  // method returns, so that IsDestroyed can still be asked.
  const ZEL::InUse keep(this);
  if (KIVBase::DoTrack(tracker)) return true;
  // An item that its own tracking destroyed must not touch the dialog any more.
  if (IsDestroyed()) return false;
  // This lives until the end of the method, so it is in force while the dialog tracks.
  const TrackerCoordinatesContext coordinates(*dialog_);
  return dialog_->DoTrack(tracker);
}

void KIVItem::DoNotify(KIVNotifier* notifier) {
  const ZEL::InUse keep(this);
  if (notifier) {
    KIVBase::DoNotify(notifier);
  } else {
    // Null stands for a change without a notifier of its own: one is made here that names the item
    // but neither a dialog nor a type.
    KIVNotifier user_changed(this, nullptr, nullptr);
    KIVBase::DoNotify(&user_changed);
  }
  // The mark holds for a single notification and is cleared once the clients have seen it.
  percentage_change_ = false;
}

void KIVItem::SendNotify(const char* type) {
  const ZEL::InUse keep(this);
  KIVNotifier notifier(this, dialog_.get(), type);
  DoNotify(&notifier);
}

void KIVItem::Notify(KIVNotifier* notifier) { dialog_->DoNotify(notifier); }

void KIVItem::SetBoundsRect(const NRect& rect) {
  const ZEL::InUse keep(this);
  // Erasing both before and after the change marks the old place as well as the new one for
  // redrawing. The notification in between may destroy the item, hence the check before the second
  // call.
  Erase();
  KIVBase::SetBoundsRect(rect);
  SendNotify(kKIVNotifier_BoundsChanged);
  if (!IsDestroyed()) Erase();
}

void KIVItem::LocalToScreenPoint(NPoint& point) {
  const NRect bounds = BoundsRect();
  const NRect local = LocalRect();
  dialog_->LocalToScreenPoint(point);
  // The item's place in the dialog is added to the dialog's own conversion. If that adds 100 and
  // the item starts at 30 with a local origin of 0, a point at 5 becomes 135. Wrapping subtraction
  // keeps extreme rectangles from overflowing.
  point = Offset(point, WrappingSub(bounds.left, local.left), WrappingSub(bounds.top, local.top));
}

void KIVItem::ScreenToLocalPoint(NPoint& point) {
  const NRect bounds = BoundsRect();
  const NRect local = LocalRect();
  dialog_->ScreenToLocalPoint(point);
  // The same shift with its sign reversed: in that example 135 becomes 35 in the dialog and 5 in
  // the item.
  point = Offset(point, WrappingSub(local.left, bounds.left), WrappingSub(local.top, bounds.top));
}

void KIVItem::GetBestSize(NPoint* size) { Trellis::Required(size) = SizeOf(BoundsRect()); }

bool KIVItem::IsOnDialog() {
  // An item whose right edge lies one pixel inside the dialog ends at -1 after the inset, and so
  // counts as being off it.
  return Meet(Inset(BoundsRect(), kBorder, kBorder), dialog_->LocalRect());
}

bool KIVItem::IsInRollOverRect(NPoint point) {
  return ContainsWithEdges(Inset(LocalRect(), kBorder, kBorder), point);
}

void KIVItem::Erase() {
  Invalidate();
  dialog_->SetErased(true);
}

bool KIVItem::IsActive() {
  // The active item counts only while some dialog is active.
  return KIVDialog::GetCurrentActiveDialog() && KIVDialog::GetCurrentActiveItem() == this;
}

// Tries up to three neighbours in turn: the next public item, the previous one, and the one after
// the next. A neighbour that is not editable is not skipped over but simply fails its try. Without
// a next item, the third search starts from the front of the list. The result is false if none
// took the focus.
bool KIVItem::AutoSelectEditableItem() {
  const ZEL::InUse keep(this);
  const KIVItemList& items = dialog_->GetItemList();
  const ZEL::Held<KIVItem> next = NearestPublicItem(items, this, 1);
  return SelectIfEditable(next) || SelectIfEditable(NearestPublicItem(items, this, -1)) ||
         SelectIfEditable(NearestPublicItem(items, next.get(), 1));
}

void KIVItem::SetWantsFocus(bool wants) {
  const auto is_own_type = [this](std::string_view type) { return IsOfType(type); };
  // For the listed types the call is ignored without an error.
  if (std::ranges::none_of(kTypesWithFixedFocus, is_own_type)) wants_focus_ = wants;
}

void KIVItem::SetPictureID(int32_t id, const char* name) { ReplacePicture(picture_, id, name); }

void KIVItem::SetSelectedPictureID(int32_t id, const char* name) {
  ReplacePicture(selected_, id, name);
}

void KIVItem::SetDisabledPictureID(int32_t id, const char* name) {
  ReplacePicture(disabled_, id, name);
}

void KIVItem::SetRolloverPictureID(int32_t id, const char* name) {
  ReplacePicture(rollover_, id, name);
}

void KIVItem::SetPicture(KIVIcon* icon) { ReplacePicture(picture_, icon); }
void KIVItem::SetSelectedPicture(KIVIcon* icon) { ReplacePicture(selected_, icon); }
void KIVItem::SetDisabledPicture(KIVIcon* icon) { ReplacePicture(disabled_, icon); }
void KIVItem::SetRolloverPicture(KIVIcon* icon) { ReplacePicture(rollover_, icon); }

void KIVItem::ReplacePicture(KIVCachedPicture& picture, int32_t id, const char* name) {
  picture.SetPictureID(id, name);
  RedrawIfInUse(picture);
}

void KIVItem::ReplacePicture(KIVCachedPicture& picture, KIVIcon* icon) {
  picture.SetPicture(icon);
  RedrawIfInUse(picture);
}

// Pictures are told apart by address, so the argument must be one of this item's own members and
// not a copy. For an enabled item the boolean value decides between the selected and the normal
// picture.
void KIVItem::RedrawIfInUse(const KIVCachedPicture& picture) {
  const bool in_use = IsEnabled() ? &picture == (GetBooleanValue() ? &selected_ : &picture_)
                                  : &picture == &disabled_ || &picture == &rollover_;
  if (!in_use) return;
  // The mark is set before invalidating, so that the redrawing this leads to can already see it.
  picture_changed_ = true;
  Invalidate();
}

void KIVItem::SetText(const KIVUIString& text) {
  const ZEL::InUse keep(this);
  KIVBase::SetText(text);
  // A part of a compound item reports to its owner, after its own text has been stored.
  if (owner_) owner_->PartTextChanged(this, text);
}

KIVFont KIVItem::GetFont() {
  const KIVFont own = KIVBase::GetFont();
  // An item without a font of its own follows the dialog's, including later changes to it.
  return own != kKIVFont_Default ? own : dialog_->GetFont();
}

bool KIVItem::ForceRomanFont() {
  // Password items force the Roman font even if the item overrides the dialog's setting, which is
  // why they are checked first.
  if (style_ == kTextStyle_Password || IsOfType(kKIVItemType_PasswordTextEdit)) return true;
  return !OverrideRomanFontForcing() && dialog_->ForceRomanFont();
}

void KIVItem::IgnoreForceRoman(bool ignore) {
  constexpr uint32_t kOption = kKIVDialogOption_IgnoreForceRoman;
  // Only this one bit changes; the item's other options are kept.
  SetOptions(ignore ? GetOptions() | kOption : GetOptions() & ~kOption);
}

void KIVItem::GetSelectionRange(int32_t& start, int32_t& end) {
  start = selection_start_;
  end = selection_end_;
}

void KIVItem::SetSelectionRange(int32_t start, int32_t end) {
  // Both ends are kept as given, neither ordered nor limited here, and GetSelectionRange answers
  // the same pair.
  selection_start_ = start;
  selection_end_ = end;
}
