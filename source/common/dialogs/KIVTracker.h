#pragma once

#include "framework/NoCopy.h"
#include "framework/Verifiable.h"
#include "source/common/interfaces/CallbackTarget.h"
#include "util/Geometry.h"
#include "util/ScopedValue.h"
#include "zel/source/common/Lifetime.h"

class KIVDialog;
class KIVItem;
class KIVVirtualBase;

// Carries the user's actions to the classic object that should react, and drives tool tips and
// roll-over on the way. A platform derives the tracker that it feeds with its events; this one has
// none. Trackers nest, and the innermost is the current one.
class KIVTracker : public Trellis::Verifiable, Trellis::NoCopy {
 public:
  // In milliseconds.
  static constexpr uint32_t fToolTipPopupDelay = 500;
  static constexpr uint32_t fToolTipPopdownDelay = 5000;

  // Null when there is none.
  static KIVTracker* GetTracker() { return sTracker; }
  KIVTrackerRef GetAPIRef() { return reinterpret_cast<KIVTrackerRef>(this); }

  // The action's bit in a tracking mask or a timer's abort mask.
  static uint32_t ActionToMask(KIVAction action);
  // The timers' clock, in milliseconds.
  static uint32_t Now();

  // The platform defines these.
  static uint32_t NormalizeTime(uint32_t event_time);
  static KIVModifiers GetCurrentModifiers();
  static void GetGlobalPoint(NPoint& point);
  void ReleaseMouseCapture();

  // The action under way.
  KIVVirtualBase* GetTarget() const { return target_.get(); }
  void SetTarget(KIVVirtualBase* target);
  KIVAction GetAction() const { return action_; }
  void SetAction(KIVAction action) { action_ = action; }
  KIVModifiers GetModifiers() const { return modifiers_; }
  bool HasModifier(KIVModifiers modifier) const { return (modifiers_ & modifier) != 0; }
  // In the coordinates of the object being served.
  NPoint GetPoint() const { return point_; }
  void SetPoint(NPoint point) { point_ = point; }
  NPoint GetScreenPoint() const { return global_point_; }
  uint32_t GetTime() const { return time_; }
  KIVMouseState GetMouseState() const { return mouse_state_; }
  uint16_t GetVirtualKey() const { return virtual_key_; }
  // A double-byte character has its lead byte in the high half.
  uint16_t GetCharacter() const { return character_; }
  bool IsAborted() const { return aborted_; }
  // Whether any step of this tracking has changed something.
  bool HasChanged() const { return changed_; }
  // Whether the last leave action goes without the button-held modifier.
  bool StripsButtonHeld() const { return strip_button_held_; }
  // For lists: whether the pointer was inside the tracked row at the last step.
  bool IsInsideEntry() const { return inside_entry_; }
  void SetInsideEntry(bool inside) { inside_entry_ = inside; }

  // One step: sweeps the timers, then offers the action to the target, or else to its dialog.
  virtual void CallTrack();
  // Ends tracking, with a last leave action when forced or when the point is outside the target.
  virtual void StopUsingTracker(NPoint point, KIVModifiers modifiers, uint32_t time, bool force);
  // Makes later steps stop after the timers. Does nothing without a target.
  void Abort();
  void Reset();
  // Sets the action and the key; the lead byte of a double-byte character gives no action.
  void HandleKeyStroke(uint16_t byte, uint16_t virtual_key);
  // Without a target, takes the active dialog when that is modal.
  void IfBaseIsNullUseCurrentModal();
  static void AddDoubleClickModifier(KIVModifiers& keys) { keys |= kKIVModifier_DoubleClick; }
  static void AddTripleClickModifier(KIVModifiers& keys) { keys |= kKIVModifier_TripleClick; }
  // For an object that is going away: the current tracker stops tracking it.
  static void LetGoOf(KIVVirtualBase& object);

  // The platform's tracker supplies these.
  // Makes the object the target, with the given action.
  virtual void HandOff(KIVVirtualBase* target, KIVAction action, NPoint point,
                       KIVModifiers modifiers, uint32_t time) = 0;
  virtual void EndTracking() = 0;

  // Highlights the item under the pointer, and switches the last one off.
  void DoRollOver();
  static inline ZEL::Weak<KIVItem> sRollOverItem;

  // Moves the tool tip's cycle on by the current action.
  void DoToolTip();
  // The dialog that showed the last tip; its other items show theirs without delay.
  static inline ZEL::Weak<KIVDialog> fCurrentToolTipDialog;
  virtual void SetCurrentToolTipDialog(KIVDialog* dialog);
  // For an object that is hidden or destroyed: when it is that dialog, its tip goes.
  static void ForgetToolTipDialog(KIVVirtualBase& object);
  // The tool tips' timer and abort procedures.
  static KIVBoolean PopupToolTip(KIVSpace::CallbackTarget* target, KIVTimerID timer);
  static KIVBoolean PopdownToolTip(KIVSpace::CallbackTarget* target, KIVTimerID timer);
  static void AbortToolTip(KIVSpace::CallbackTarget* target, KIVTimerID timer, KIVAction action);

  // How many DoTrack calls are under way.
  static inline int16_t fTrackerDepth = 0;

 protected:
  KIVTracker() = default;

  // The platform's tracker fills these from its events.
  ZEL::Weak<KIVVirtualBase> secondary_target_;
  KIVModifiers modifiers_ = kKIVModifier_None;
  NPoint global_point_ = {};
  uint32_t time_ = 0;
  KIVMouseState mouse_state_ = kKIVMouseState_Up;
  bool strip_button_held_ = false;

 private:
  KIVItem* TargetItem() const;
  void ReportCrossing();
  bool TargetAccepts(uint32_t mask) const;
  void TrackTarget();
  void TrackTargetDialog(uint32_t mask);
  bool CountedTrack(KIVVirtualBase& object);
  void ReportChange(KIVVirtualBase& object);
  void BeginToolTipCycle();
  void EndToolTipCycle();
  // Starts the timer that shows the tip or, when it is showing, the one that hides it.
  void StartToolTipTimer(KIVSpace::CallbackTarget& target);

  static inline KIVTracker* sTracker = nullptr;
  const Util::ScopedValue<KIVTracker*> on_stack_{sTracker, this};

  ZEL::Weak<KIVVirtualBase> target_;
  KIVAction action_ = kKIVAction_None;
  NPoint point_ = {};
  uint16_t virtual_key_ = 0;
  uint16_t character_ = 0;
  bool lead_byte_pending_ = false;
  bool aborted_ = false;
  bool changed_ = false;
  bool inside_ = true;
  bool inside_entry_ = false;
  bool tip_showing_ = false;
  KIVTimerID tool_tip_timer_ = 0;
};

// Gives the current tracker its point in another object's coordinates for a while.
class TrackerCoordinatesContext : Trellis::NoCopy {
 public:
  explicit TrackerCoordinatesContext(KIVVirtualBase& object);
  ~TrackerCoordinatesContext();

 private:
  KIVTracker* const tracker_ = KIVTracker::GetTracker();
  NPoint saved_point_ = {};
};
