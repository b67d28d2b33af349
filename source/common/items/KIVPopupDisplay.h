#pragma once

#include "source/common/dialogs/KIVVirtualBase.h"

// A borderless window that shows one line of text over a screen rectangle. It owns a private dialog
// with one item; where the platform makes no dialog, it keeps its settings and shows nothing.
class KIVPopupDisplay : public KIVSpace::CallbackTarget, public KIVVirtualBase {
 public:
  KIVPopupDisplay(const KIVUIString& text, NRect bounds, uint32_t options);

  KIVBaseType GetBaseType() const override { return kBaseType_PopupDisplay; }
  _GtkWidget* GetWindowRef() override;
  // Builds the hidden dialog and its text item.
  WRErr Init() override;

  // Showing sizes and places the window, and answers whether the platform's run of it gave a
  // result. Hiding answers false.
  bool Show(bool show);
  void Hide();
  bool IsVisible() const { return true; }

  void SetText(const KIVUIString& text) override;
  KIVUIString GetText() override { return text_; }
  bool IsTextEqual(const KIVUIString&) const { return true; }

  // These take effect when the display is shown next. The bounds are in screen coordinates.
  void SetBoundsRect(const NRect& rect) { bounds_ = rect; }
  void GetBoundsRect(NRect& rect) override { rect = bounds_; }
  void SetFont(KIVFont font) { font_ = font; }
  KIVFont GetFont() const { return font_; }
  virtual void MakeToolTipSelected(bool) {}
  virtual bool IsToolTipSelected() const { return false; }

  void Enable(bool enable) override { enabled_ = enable; }
  bool IsEnabled() override { return enabled_; }

  void SetPopupDisplayDialog(KIVDialog* dialog);
  KIVDialog* GetPopupDisplayDialog() const { return dialog_.get(); }

  // The display is itself the target of its timers.
  KIVTimerID CreateTimer(uint32_t delay, uint32_t abort_mask, KIVSpace::TimerProc timer_proc,
                         KIVSpace::TimerAbortProc abort_proc) override;
  KIVTimerID CreateTimerInCallback(uint32_t delay, uint32_t abort_mask,
                                   KIVSpace::TimerProc timer_proc,
                                   KIVSpace::TimerAbortProc abort_proc) override {
    return CreateTimer(delay, abort_mask, timer_proc, abort_proc);
  }
  void* GetUserDataInCallback() override { return GetUserData(); }
  WRPlugin* GetPluginRefInCallback() override { return GetPluginRef(); }

  // Hides the new dialog.
  static WRErr PopupInitProc(KIVDialogRef dialog);
  // Frames the dialog, for a platform whose popups have no border.
  static void PopupDisplayDrawProc(KIVSpace::CallbackTarget* dialog, KIVDrawerRef drawer);

 protected:
  void Teardown() override;

 private:
  KIVItem* TextItem() const;

  KIVUIString text_;
  NRect bounds_;
  KIVFont font_ = kKIVFont_None;
  bool enabled_ = true;
  ZEL::Weak<KIVDialog> dialog_;
};

// The display in which a list shows the whole text of an entry, highlighted as the entry is.
class KIVEntryPopupDisplay : public KIVPopupDisplay {
 public:
  using KIVPopupDisplay::KIVPopupDisplay;

  void MakeToolTipSelected(bool selected) override { tool_tip_selected_ = selected; }
  bool IsToolTipSelected() const override { return tool_tip_selected_; }

 private:
  bool tool_tip_selected_ = false;
};
