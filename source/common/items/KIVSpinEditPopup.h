#pragma once

#include "source/common/items/KIVTextEdit.h"

// A compound item: a field, two buttons that step its value, and a popup that offers values. It
// keeps itself and its parts in step. The platform makes the parts, which belong to the dialog like
// any item; whatever is addressed to a part that is missing is skipped.
class KIVSpinEditPopup : public KIVEdgeItem {
 public:
  // The IDs that GetChildItem takes.
  enum { kPart_UpButton = 1, kPart_DownButton = 2, kPart_Edit = 3, kPart_Popup = 4 };

  explicit KIVSpinEditPopup(const KIVItemRequest& request)
      : KIVSpinEditPopup(request, kKIVItemType_SpinEditPopup) {}

  // The parts that the kind wants. A popup that is no menu is a popup control.
  virtual bool NeedSpin() const { return true; }
  virtual bool NeedEdit() const { return true; }
  virtual bool NeedPopup() const { return true; }
  bool NeedPopupMenu() const;

  KIVItem* GetChildItem(int32_t id) override;
  KIVList* GetList() override { return popup_ ? popup_->GetList() : nullptr; }
  bool IsEditable() override { return true; }
  bool IsActive() override { return edit_ ? edit_->IsActive() : KIVItem::IsActive(); }

  // Text and value. Limits that are both 0 do not clamp.
  void SetText(const KIVUIString& text) override;
  KIVUIString GetText() override { return edit_ ? edit_->GetText() : KIVItem::GetText(); }
  void SetFloatValue(float value) override;
  void Known(bool known) override;
  void PartKnownChanged(KIVItem* part, bool known) override;
  // These follow the field's settings.
  bool DefaultFloatToText(float value, KIVUIString& text, bool show_units) override;
  bool DefaultTextToFloat(const KIVUIString& text, float* value) override;

  // Settings that the field and the popup get too.
  void SetUnits(KIVUnits units) override;
  void SetJustify(KIVJustify justify) override;
  void SetPrecision(int32_t digits) override;
  void SetMinFloatValue(float value) override;
  void SetMaxFloatValue(float value) override;
  void IgnoreForceRoman(bool ignore) override;
  void SetFont(KIVFont font) override;
  void SetAllowUnits(bool allow) override;
  void SetAllowMath(bool allow) override;
  void ShowUnits(bool show) override;
  void SetFloatToTextProc(KIVItemFloatToTextProc proc) override;
  void SetTextToFloatProc(KIVItemTextToFloatProc proc) override;
  void SetDisableNotify(bool disable) override;
  // A popup control without buttons gives its increments to the popup alone.
  void SetSmallIncrement(float step) override;
  void SetLargeIncrement(float step) override;

  // These reach all four parts.
  void SetTipString(const KIVUIString& text) override;
  void Show(bool show) override;
  void SetBoundsRect(const NRect& rect) override;
  void Move(int32_t h, int32_t v) override;
  void Size(int32_t width, int32_t height) override;

  // One signed step. In a time code it counts in the field that the caret is in.
  void Increment(float step);
  // Takes the step of the button that has just been pressed.
  bool Track(KIVTracker& tracker) override;

  // The procedures that the platform gives the parts, and those of the repeat timers.
  static KIVBoolean TrackButtonUp(KIVSpace::CallbackTarget* button, KIVTrackerRef tracker);
  static KIVBoolean TrackButtonDown(KIVSpace::CallbackTarget* button, KIVTrackerRef tracker);
  static KIVBoolean TimerButtonUp(KIVSpace::CallbackTarget* owner, KIVTimerID timer);
  static KIVBoolean TimerButtonDown(KIVSpace::CallbackTarget* owner, KIVTimerID timer);
  static void NotifySpin(KIVSpace::CallbackTarget* button, KIVNotifierRef notifier);
  static void NotifyEdit(KIVSpace::CallbackTarget* edit, KIVNotifierRef notifier);
  static void NotifyPopup(KIVSpace::CallbackTarget* popup, KIVNotifierRef notifier);

  // The platform defines these. Here they do nothing, and Init makes no parts.
  WRErr Init() override;
  void Draw(KIVDrawer& drawer) override;
  void Enable(bool enable) override;
  int32_t Activate(bool activate) override;
  void SelectAll() override;
  void CalculateUpButtonBounds(const NRect& whole, NRect& part);
  void CalculateDownButtonBounds(const NRect& whole, NRect& part);
  void CalculatePopupBounds(const NRect& whole, NRect& part);
  void CalculateEditBounds(const NRect& whole, NRect& part);
  static void DrawEdit(KIVSpace::CallbackTarget* edit, KIVDrawerRef drawer);
  static void DrawUpPopup(KIVSpace::CallbackTarget* button, KIVDrawerRef drawer);
  static void DrawDownPopup(KIVSpace::CallbackTarget* button, KIVDrawerRef drawer);

 protected:
  KIVSpinEditPopup(const KIVItemRequest& request, const char* type, bool platform_flag = false);

  // How much of the field's text is looked at, in bytes.
  static constexpr int32_t kMaxFieldText = 255;

  ZEL::Weak<KIVItem> up_button_;
  ZEL::Weak<KIVItem> down_button_;
  ZEL::Weak<KIVTextEdit> edit_;
  ZEL::Weak<KIVItem> popup_;
  // For the platform; only the text edit with a scrolling popup sets it.
  const bool platform_flag_;

 private:
  enum class Direction { kUp, kDown };

  // Calls an operation on each of the parts that is still there when its turn comes.
  template <class Operation, class... Arguments>
  void TellParts(std::initializer_list<int32_t> parts, Operation operation,
                 const Arguments&... arguments);
  // Calls `place(part, rect)` with each part's rectangle for the present bounds.
  template <class Place>
  void LayOutParts(Place place);
  bool PopupAloneSteps() const;
  KIVItem& FieldOrSelf();

  static KIVBoolean TrackButton(KIVSpace::CallbackTarget* button, KIVTrackerRef tracker,
                                Direction direction);
  static KIVBoolean Repeat(KIVSpace::CallbackTarget* owner, Direction direction);
  bool FollowButton(KIVItem& button, KIVTracker& tracker, Direction direction);
  void RepeatStep(Direction direction);
  void StartRepeatTimer(uint32_t delay, Direction direction);
  float StepToUse(bool large, Direction direction) const;
  void ShowInField();
  void FollowPopup(const char* notifier);

  // The signed step of the present press.
  static inline float fDelta = 0;
  // In milliseconds.
  static constexpr uint32_t fRepeatRate = 200;

  // A repeat step has run since the buttons last reported.
  bool stepped_ = false;
  int32_t repeat_count_ = 0;
  int32_t first_large_repeat_ = 0;
};

class KIVSpinEdit : public KIVSpinEditPopup {
 public:
  explicit KIVSpinEdit(const KIVItemRequest& request)
      : KIVSpinEditPopup(request, kKIVItemType_SpinEdit) {}

  bool NeedPopup() const override { return false; }
};

// Has options of its own, whatever the client asks for.
class KIVSpinEditScrollingPopup : public KIVSpinEditPopup {
 public:
  explicit KIVSpinEditScrollingPopup(const KIVItemRequest& request)
      : KIVSpinEditPopup({request.dialog, request.id, request.bounds, request.init_proc,
                          request.user_data, kOptions},
                         kKIVItemType_SpinEditScrollingPopup) {}

 private:
  static constexpr uint32_t kOptions = 0x1;
};

// A field with a popup control.
class KIVPopupEditControl : public KIVSpinEditPopup {
 public:
  explicit KIVPopupEditControl(const KIVItemRequest& request)
      : KIVSpinEditPopup(request, kKIVItemType_PopupControl) {}

  bool NeedSpin() const override { return false; }
};

// A field with both buttons and a popup control.
class KIVPopupSpinEditControl : public KIVSpinEditPopup {
 public:
  explicit KIVPopupSpinEditControl(const KIVItemRequest& request)
      : KIVSpinEditPopup(request, kKIVItemType_PopupSpinEditControl) {}
};
