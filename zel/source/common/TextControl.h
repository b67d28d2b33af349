#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zel/source/common/Pane.h"
#include "zel/source/common/Text.h"

namespace ZEL {

// The bits of a text control's SetItemStyle. Each acts once, on the text as it is at the call.
enum : int32_t {
  kItemStyle_TruncateEnd = 0x4,
  kItemStyle_TruncateMiddle = 0x8,
  kItemStyle_Underline = 0x10,  // Static text only.
};

class TextControlImp : public virtual ItemImp {
 public:
  // Sets the text and selects all of it.
  virtual void SetTextContents(const std::wstring& text) = 0;
  virtual void GetTextCommitted(std::wstring& text) const = 0;
  virtual bool Commit() = 0;

  virtual void SetSelectionRange(int32_t start, int32_t end) = 0;
  virtual void GetSelectionRange(int32_t& start, int32_t& end) const = 0;
  virtual void SetMaxTextLength(int32_t length) = 0;
  virtual void GetMaxTextLength(int32_t& length) const = 0;
  virtual void SetJustification(TextJustification justification) = 0;
  virtual void GetJustification(TextJustification& justification) const = 0;
  virtual void DisableAccelerators(bool disabled) = 0;

  virtual void SetForeColor(ZELRGBColor color) = 0;
  virtual ZELRGBColor GetForeColor() = 0;
  virtual void SetBackColor(ZELRGBColor color) = 0;
  virtual ZELRGBColor GetBackColor() = 0;

  void ForceLTR(bool forced) { ltr_forced_ = forced; }
  bool IsLTRForced() const { return ltr_forced_; }

 private:
  bool ltr_forced_ = false;
};

struct TextControlImpFactory {
  static std::unique_ptr<TextControlImp> Create(Pane& parent, const NRect& bounds,
                                                const std::wstring& text,
                                                const std::vector<ID>& styles);
};

// A single- or multi-line field, or, when read-only and not selectable, static text.
//
// It sends kEvent_MouseDown, kEvent_FocusIn and kEvent_TextChanged, and kEvent_Commit when a
// changed text is committed: by Return, by losing the focus, or by being set by a program.
class TextControl : public NumericText {
 public:
  static const ID kStyle_ReadOnly;
  static const ID kStyle_Selectable;
  static const ID kStyle_Password;
  static const ID kStyle_MultiLine;
  static const ID kStyle_HorizontalScrollbar;
  static const ID kStyle_VerticalScrollbar;
  static const ID kStyle_LeftJustify;
  static const ID kStyle_CenterJustify;
  static const ID kStyle_RightJustify;

  TextControl(Pane* parent, const NRect& bounds, const std::wstring& text,
              const std::vector<ID>& styles);

  // In numeric mode the title also becomes the value; std::runtime_error if it cannot.
  void SetText(const ID& id, const std::wstring& text) override;
  void SetTextContents(const std::wstring& text) override { imp_.SetTextContents(text); }
  void GetTextCommitted(std::wstring& text) const override { imp_.GetTextCommitted(text); }
  bool Commit() override { return imp_.Commit(); }

  void SetSelectionRange(int32_t start, int32_t end) override {
    imp_.SetSelectionRange(start, end);
  }
  void GetSelectionRange(int32_t& start, int32_t& end) const override {
    imp_.GetSelectionRange(start, end);
  }
  void SetMaxTextLength(int32_t length) override { imp_.SetMaxTextLength(length); }
  void GetMaxTextLength(int32_t& length) const override { imp_.GetMaxTextLength(length); }
  void SetJustification(TextJustification value) override { imp_.SetJustification(value); }
  void GetJustification(TextJustification& value) const override { imp_.GetJustification(value); }

  void SetForeColor(ZELRGBColor color) override { imp_.SetForeColor(color); }
  ZELRGBColor GetForeColor() override { return imp_.GetForeColor(); }
  void SetBackColor(ZELRGBColor color) override { imp_.SetBackColor(color); }
  ZELRGBColor GetBackColor() override { return imp_.GetBackColor(); }

  void SetEventTarget(Item* target) override { imp_.SetEventTarget(target); }
  void DisableAccelerators(bool disabled) override { imp_.DisableAccelerators(disabled); }
  // Goes to the platform half alone: IsLTRForced does not report it.
  void ForceLTR(bool forced) override { imp_.ForceLTR(forced); }

 private:
  TextControlImp& imp_;
};

}  // namespace ZEL
