#pragma once

#include <string>

#include "zel/source/unix/UnixTextControl.h"
#include "zel/source/unix/WidgetShelter.h"

namespace ZEL {

// What the single-line and the multi-line field share: their keys, and committing when the focus
// leaves.
class UnixTextField : public UnixTextControl {
 public:
  void SuspendFocus() override { focus_suspended_ = true; }
  void ResumeFocus() override { focus_suspended_ = false; }

 protected:
  UnixTextField(UnixItem* parent, const TextStyle& style)
      : UnixTextControl(parent), read_only_(style.read_only) {}

  void ConnectInput(SignalConnection::Order focus_out_order);
  void ReportChange();
  // Changes between these two are reported at the end.
  void BeginEdit() { gtk_is_editing_ = true; }
  void EndEdit();

  // Like every handler of a GDK event here, these return true to keep the event from GTK, which
  // must not go on with a widget that a client has just destroyed.
  virtual bool Do_focus_in_event();
  virtual bool Do_focus_out_event();
  virtual bool Do_key_press_event(GdkEventKey* key);

  virtual bool FocusByClick();
  // Return was pressed, and the text has passed validation or been refused.
  virtual void OnReturn(bool valid) = 0;
  void ActivateDefault();

  static bool IsUpOrDown(const GdkEventKey& key);

  const bool read_only_;

 private:
  void Do_hierarchy_changed();
  bool Do_button_press_event();
  void Do_event_after(GdkEvent* event);
  void Step(const GdkEventKey& key);

  bool focus_suspended_ = false;
  bool gtk_is_editing_ = false;
  bool watching_edit_end_ = false;
  int unreported_changes_ = 0;
};

// A GtkEntry. Return commits and activates the window's default item.
class UnixSingleLineField : public UnixTextField {
 public:
  UnixSingleLineField(UnixItem* parent, const NRect& bounds, const std::wstring& text,
                      const TextStyle& style);

  void SetSelectionRange(int32_t start, int32_t end) override;
  void GetSelectionRange(int32_t& start, int32_t& end) const override;
  void SetMaxTextLength(int32_t length) override;
  void GetMaxTextLength(int32_t& length) const override;

 private:
  GtkEntry* Entry() const { return GTK_ENTRY(Control()); }

  void Show(const char* utf8) override { gtk_entry_set_text(Entry(), utf8); }
  std::wstring ShownText() const override;

  bool FocusByClick() override;
  void Do_entry_changed();
  void KeepDropPlaceInText();
  bool Do_focus_out_event() override;
  bool Do_key_press_event(GdkEventKey* key) override;
  void OnReturn(bool valid) override;

  bool committed_by_return_ = false;
};

// A framed GtkTextView that wraps at words. A text set by a program sends no kEvent_TextChanged.
class UnixMultiLineField : public UnixTextField {
 public:
  UnixMultiLineField(UnixItem* parent, const NRect& bounds, const std::wstring& text,
                     const TextStyle& style);

  void SetSelectionRange(int32_t start, int32_t end) override;
  void GetSelectionRange(int32_t& start, int32_t& end) const override;
  void GrabFocus() override;

 private:
  GtkTextView* View() const { return GTK_TEXT_VIEW(view_.get()); }

  GtkWidget* TextWidget() const override { return view_.get(); }
  void Show(const char* utf8) override;
  std::wstring ShownText() const override;
  void Justify(GtkJustification justification) override;

  bool Do_focus_in_event() override;
  void OnReturn(bool valid) override;
  void Release() override { shelter_.DestroyWidget(view_.get()); }

  WidgetShelter shelter_;
  const ObjectRef<GtkWidget> view_;
  const ObjectRef<GtkTextBuffer> buffer_;
  const SignalConnection& changed_;
};

}  // namespace ZEL
