#pragma once

#include <optional>

#include "source/common/items/KIVTextStatic.h"

// Creation options of a text edit.
constexpr uint32_t kTextEditOption_Numeric = 0x2;
constexpr uint32_t kTextEditOption_ReadOnly = 0x80000000;

// What every editable field shares: validation of typed numbers, stepping with the arrow keys, and
// the clipboard commands. A platform derives the field that takes keys and has a clipboard.
class KIVTextEdit : public KIVTextStatic {
 public:
  // Cuts the text to the maximum length.
  void SetText(const KIVUIString& text) override;
  // These three make the field numeric. The value is clamped to the limits.
  void SetFloatValue(float value) override;
  void SetSmallIncrement(float step) override;
  void SetLargeIncrement(float step) override;
  bool IsEditable() override { return true; }

  // Takes the typed text as the field's value and notifies the client. True when it was rejected.
  bool TextChanged(bool validate);
  void NotifyClientThatTextChanged();
  // Whether the text has changed since the platform last cleared this.
  bool HasTextChanged() const { return text_changed_; }
  void SetTextChanged(bool changed) { text_changed_ = changed; }

  // Shows the value one step up or down; it is validated when the keys rest. True when it stepped.
  bool IncrementNumericText(KIVTracker& tracker);
  void StartArrowKeyTimer();
  static KIVBoolean ArrowKeyUp(KIVSpace::CallbackTarget* target, KIVTimerID timer);

  // Each sends a notifier before and after. From the first, the client may skip the action.
  void CutText();
  void CopyText();
  void PasteText();
  void ClearText();
  void SetSkipClipboardAction(bool skip) override { skip_clipboard_action_ = skip; }

  // The context menu is the list that the platform's field gives. Its entries have these IDs.
  enum Command { kCommand_Cut = 1, kCommand_Copy, kCommand_Paste, kCommand_Clear };
  // Names the commands, and enables those that have something to work on.
  virtual void UpdateContextMenu();
  // Runs the command that was chosen from the context menu; other notifiers go to the dialog.
  void Notify(KIVNotifier* notifier) override;

  // The host's select-all key, or else `fallback`. The first one that is not 0 is kept.
  static char GetSelectAllKey(char fallback);
  // The host's messages about rejected numbers.
  static void GetIllegalNumberMsg(KIVUIString& message);
  static void CreateNumberRangeMsg(const KIVUIString& minimum, const KIVUIString& maximum,
                                   KIVUIString& message);

 protected:
  explicit KIVTextEdit(const KIVItemRequest& request);

  // The platform's field supplies these.
  virtual void PlatformCutText() = 0;
  virtual void PlatformCopyText() = 0;
  virtual void PlatformPasteText() = 0;
  virtual void PlatformClearText() = 0;
  virtual bool ClipboardHasText() = 0;
  virtual void GetClipboardText(KIVUIString& text) = 0;

 private:
  // The value before the text was typed.
  struct Before {
    bool known;
    float value;
  };

  bool IsNumeric() const { return GetItemStyle() == kTextStyle_Numeric; }
  bool IsPassword() const { return (GetItemStyle() & kTextStyle_Password) != 0; }
  bool IsClosingByForce() { return GetDialog()->WasEndedByForce(); }

  std::optional<float> TypedNumber();
  // True when the number was rejected.
  bool ValidateNumber();
  float WithinOneTurn(float degrees);
  void RejectOutOfRange(float typed, Before before);
  void RejectIllegalNumber(Before before);
  void PutBack(Before before);
  void SetRangeAlertText();
  void SendOutOfBounds();
  void NotifyUserChanged();
  void ShowPendingAlert();
  void Reselect();
  void ShowWithoutStoring(KIVItem& target, float value);
  void RunClipboardCommand(const char* before, void (KIVTextEdit::*action)(), const char* after);

  const bool read_only_;
  bool text_changed_ = false;
  bool validating_ = false;
  bool skip_clipboard_action_ = false;
  KIVTimerID arrow_key_timer_ = 0;
};
