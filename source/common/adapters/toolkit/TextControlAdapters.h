/*
 * Declares the shared TextControlAdapter and the final classes that stand for the separate kinds
 * of text item. The shared class answers the text calls and chooses the notified events, on top of
 * what NumericTextAdapter gives it. A final class adds just a type name and a creator. A new kind
 * therefore needs those two and a place in the Init of the item factory, without which its type is
 * not found.
 */
#pragma once

// Static texts and text fields, which differ only in the styles of their control.

#include "source/common/adapters/toolkit/NumericTextAdapter.h"

namespace KIVSpace {

// Its notify procedure hears every change of the text, but no commit: that goes to the window.
class TextControlAdapter : public NumericTextAdapter {
 public:
  using NumericTextAdapter::NumericTextAdapter;

  void SetMaxTextLength(int32_t length) override;
  int32_t GetMaxTextLength() override;
  // Same as SetSelectionRange(0, -1).
  void SelectAll() override;
  // An end of -1 selects up to the end of the text. Both numbers go to the field unchanged.
  void SetSelectionRange(int32_t start, int32_t end) override;
  void GetSelectionRange(int32_t& start, int32_t& end) override;
  // Throws std::runtime_error for anything but left, centre and right.
  void SetJustify(KIVJustify justify) override;
  // Throws as SetJustify does if the control reports anything else.
  KIVJustify GetJustify() override;
  void ForceLTR(bool force) override;

 private:
  Events NotifiedEvents() const override;
};

// Read-only, on one line, and without the selectable style.
class TextStaticAdapter final : public TextControlAdapter {
 public:
  using TextControlAdapter::TextControlAdapter;
  static const char* GetKIVItemType() { return kKIVItemType_TextStatic; }
  // The options are ignored here and by the other text kinds: the class alone decides the styles.
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);
};

// Read-only and selectable, without a scrollbar.
class TextStaticMultiLineAdapter final : public TextControlAdapter {
 public:
  using TextControlAdapter::TextControlAdapter;
  static const char* GetKIVItemType() { return kKIVItemType_TextStaticMultiLine; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);
};

// The editable field of one line.
class TextEditAdapter final : public TextControlAdapter {
 public:
  using TextControlAdapter::TextControlAdapter;
  static const char* GetKIVItemType() { return kKIVItemType_TextEdit; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);
};

// Editable, with a vertical scrollbar.
class TextEditMultiLineAdapter final : public TextControlAdapter {
 public:
  using TextControlAdapter::TextControlAdapter;
  static const char* GetKIVItemType() { return kKIVItemType_TextEditMultiLine; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);
};

// An editable field of one line with the toolkit's password style.
class PasswordTextEditAdapter final : public TextControlAdapter {
 public:
  using TextControlAdapter::TextControlAdapter;
  static const char* GetKIVItemType() { return kKIVItemType_PasswordTextEdit; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);
};

// Has the read-only style of the static text, but its text can be selected.
class TextEditReadOnlyAdapter final : public TextControlAdapter {
 public:
  using TextControlAdapter::TextControlAdapter;
  static const char* GetKIVItemType() { return kKIVItemType_TextEditReadOnly; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);
};

// Read-only and selectable, with a vertical scrollbar.
class TextEditMultiLineReadOnlyAdapter final : public TextControlAdapter {
 public:
  using TextControlAdapter::TextControlAdapter;
  static const char* GetKIVItemType() { return kKIVItemType_TextEditMultiLineReadOnly; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);
};

}  // namespace KIVSpace
