#pragma once

#include "source/common/dialogs/KIVVirtualBase.h"

// The cursors that the model itself asks for.
enum {
  kCursor_Text = -1,
  kCursor_Arrow = -4,
  kCursor_DisabledHand = -5,
  kCursor_Hand = -6,
};

// What dialogs and items share: the client's procedures, bounds, text, state, font and colours.
// A procedure is called with the object's adapter, inside its plug-in's application context.
class KIVBase : public KIVVirtualBase {
 public:
  // The object as clients know it; null once it is destroyed.
  virtual KIVSpace::CallbackTarget* GetAdapter() = 0;

  int32_t GetID() const { return id_; }
  uint32_t GetOptions() const { return options_; }
  void SetOptions(uint32_t options) { options_ = options; }

  // True from the moment the object's destruction, or its DoDestroy alone, has begun.
  bool IsGoingAway() const { return destroy_proc_called_ || IsBeingDestroyed(); }

  void SetDrawProc(KIVSpace::DrawProc proc) override { draw_proc_ = proc; }
  KIVSpace::DrawProc GetDrawProc() override { return draw_proc_; }
  void SetTrackProc(KIVSpace::TrackProc proc) override { track_proc_ = proc; }
  KIVSpace::TrackProc GetTrackProc() override { return track_proc_; }
  void SetNotifyProc(KIVSpace::NotifyProc proc) override { notify_proc_ = proc; }
  KIVSpace::NotifyProc GetNotifyProc() override { return notify_proc_; }
  void SetDestroyProc(KIVSpace::DestroyProc proc) override { destroy_proc_ = proc; }
  KIVSpace::DestroyProc GetDestroyProc() override { return destroy_proc_; }
  void SetUserData(void* data) override { user_data_ = data; }
  void* GetUserData() override { return user_data_; }
  void SetNotifierData(void* data) override { notifier_data_ = data; }
  void* GetNotifierData() override { return notifier_data_; }
  void SetMask(uint32_t mask) override { mask_ = mask; }
  uint32_t GetMask() override { return mask_; }

  // Runs Init and, when that succeeds, the client's init procedure.
  WRErr DoInit() override;
  // These three do nothing once the object is destroyed.
  void DoDraw(KIVDrawer& drawer) override;
  bool DoTrack(KIVTracker& tracker) override;
  void DoNotify(KIVNotifier* notifier) override;
  void DoDestroy() override;

  KIVTimerID CreateTimer(uint32_t delay, uint32_t abort_mask, KIVSpace::TimerProc timer_proc,
                         KIVSpace::TimerAbortProc abort_proc) override;

  void GetBoundsRect(NRect& rect) override { rect = bounds_; }
  virtual void SetBoundsRect(const NRect& rect) { bounds_ = rect; }
  void GetLocalRect(NRect& rect) override;
  // Moves the bounds by as much as the local corner moves, and resizes them likewise.
  virtual void SetLocalRect(const NRect& rect);
  virtual void Move(int32_t h, int32_t v);
  virtual void Size(int32_t width, int32_t height);

  // A keyed literal is replaced by its localised text.
  void SetText(const KIVUIString& text) override;
  KIVUIString GetText() override { return text_; }

  // The platform's. SetCursorID answers whether it accepted the cursor.
  virtual bool SetCursorID(WRPlugin* plugin, int32_t id);
  void SwitchCursor() override;
  void RestoreCursor() override;
  // Either output may be null.
  virtual void GetCursorID(WRPlugin** plugin, int32_t* id);

  void Enable(bool enable) override;
  bool IsEnabled() override { return enabled_; }
  virtual void Show(bool show) { BasicShow(show); }
  virtual void BasicShow(bool show);
  virtual bool IsVisible() { return visible_; }

  // The answer is 0 when nothing stood in the way, such as a field that holds an illegal number.
  virtual int32_t Activate(bool) { return 0; }
  virtual int32_t BasicActivate(bool) { return 0; }
  virtual int32_t MouseActivate(KIVTracker&, bool activate) { return Activate(activate); }
  virtual bool IsActive() { return false; }
  virtual void Idle() {}

  // Invalidates the object and has its background redrawn too.
  virtual void Erase() = 0;

  virtual KIVFont GetFont() { return font_; }
  virtual void SetFont(KIVFont font);
  virtual KIVColor GetForeColor() { return fore_color_; }
  virtual void SetForeColor(KIVColor color) { fore_color_ = color; }
  virtual KIVColor GetBackColor() { return back_color_; }
  virtual void SetBackColor(KIVColor color) { back_color_ = color; }

  virtual bool ForceRomanFont();
  virtual bool OverrideRomanFontForcing();
  // Whether the host's options ask for the Roman font in the system's script.
  static bool GlobalForceRomanFont();

 protected:
  KIVBase(int32_t id, KIVSpace::InitProc init_proc, void* user_data, uint32_t options);

  // The object whose cursor the platform is showing.
  static inline ZEL::Weak<KIVBase> sCurrentCursorBase;

  bool visible_ = true;
  WRPlugin* cursor_plugin_ = nullptr;
  int32_t cursor_id_ = 0;

 private:
  const int32_t id_;
  uint32_t options_;
  const KIVSpace::InitProc init_proc_;
  KIVSpace::DrawProc draw_proc_ = nullptr;
  KIVSpace::TrackProc track_proc_ = nullptr;
  KIVSpace::NotifyProc notify_proc_ = nullptr;
  KIVSpace::DestroyProc destroy_proc_ = nullptr;
  bool destroy_proc_called_ = false;
  void* user_data_;
  void* notifier_data_ = nullptr;
  uint32_t mask_ = kKIVActionMask_Drag | kKIVActionMask_ButtonDown | kKIVActionMask_ButtonUp;
  bool enabled_ = true;
  NRect bounds_ = {};
  KIVUIString text_;
  KIVFont font_ = kKIVFont_Default;
  KIVColor fore_color_ = kKIVColor_Text;
  KIVColor back_color_ = kKIVColor_Background;
};
