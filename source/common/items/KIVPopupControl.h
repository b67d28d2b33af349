#pragma once

#include "source/common/items/KIVPopupMenu.h"

// A button that, once pressed, passes the user's actions on to the popup dialog which the client
// has attached to it, and reports the values chosen there as its own. Showing that dialog, and
// naming the item in it that takes the actions, is left to the platform.
class KIVPopupControl : public KIVPopupMenu {
 public:
  explicit KIVPopupControl(const KIVItemRequest& request);

  void Draw(KIVDrawer&) override {}
  bool Track(KIVTracker& tracker) override;

  // The platform also makes that item a part of this one, and gives it PopupItemTrackProc.
  void SetPopupItem(KIVItem* item) { popup_item_ = item; }
  // Reports a value that differs from the popup item's and, unless `notify_only`, gives it to both.
  // Does nothing without a popup item, or while a popup dialog is attached.
  void UpdateValues(float value, bool notify_only);

  // The value when the present press began.
  float GetFirstValue() const { return first_value_; }
  void SetFirstValue(float value) { first_value_ = value; }

  // Kept for the platform.
  bool IsPopupDlgShown() const { return popup_dialog_shown_; }
  void SetPopupDialogVisible(bool visible) { popup_dialog_shown_ = visible; }
  static KIVTimerID GetPopupTimerRef() { return fPopupTimerRef; }
  static void SetPopupTimerRef(KIVTimerID timer) { fPopupTimerRef = timer; }

  // For the popup dialog: closing it ends its run, and a timer then destroys it.
  static void PopupDlgNotifyProc(KIVSpace::CallbackTarget* dialog, KIVNotifierRef notifier);
  static KIVBoolean DestroyDialog(KIVSpace::CallbackTarget* dialog, KIVTimerID timer);
  // For the popup item: tracks it, and passes its value to the control.
  static KIVBoolean PopupItemTrackProc(KIVSpace::CallbackTarget* item, KIVTrackerRef tracker);

 protected:
  void Teardown() override;

 private:
  bool BeginPress(KIVTracker& tracker);
  void TrackSecondPress(KIVTracker& tracker);
  bool TrackDrag(KIVTracker& tracker);
  bool TrackRelease(KIVTracker& tracker);
  bool TrackKey(KIVTracker& tracker);

  bool IsOverControl(const KIVTracker& tracker);
  bool IsOverPopup(const KIVTracker& tracker) const;
  void SetPushedIn(bool pushed_in);
  void ClosePopup();

  static inline KIVTimerID fPopupTimerRef = 0;

  float first_value_ = 0;
  ZEL::Weak<KIVItem> popup_item_;
  // The attached dialog, as it was when the press began.
  ZEL::Weak<KIVDialog> held_dialog_;
  bool popup_dialog_shown_ = false;
  bool tracking_in_dialog_ = false;
  bool mouse_has_entered_dialog_ = false;
};
