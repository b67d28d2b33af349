#pragma once

#include <cstdint>

#include "zel/source/common/Item.h"
#include "zel/source/common/NumericTextHandler.h"

namespace ZEL {

enum TextJustification : int32_t { kJustify_Left, kJustify_Center, kJustify_Right };

// An editable text field: a text control, a spin edit or a text edit popup.
class Text : public Item, public IncrementableProtocol {
 public:
  // Positions count characters; an end of -1 is the end of the text.
  virtual void SetSelectionRange(int32_t start, int32_t end) = 0;
  virtual void GetSelectionRange(int32_t& start, int32_t& end) const = 0;
  virtual void SetMaxTextLength(int32_t length) = 0;
  virtual void GetMaxTextLength(int32_t& length) const = 0;

  // Only a text control has a justification: the others throw std::runtime_error.
  virtual void SetJustification(TextJustification justification);
  virtual void GetJustification(TextJustification& justification) const;

  // Validates a changed text and sends kEvent_Commit. True when validation REFUSED it.
  virtual bool Commit() = 0;

  // Names `target` in the events that the field sends.
  virtual void SetEventTarget(Item* target) = 0;

  // The field's value, limits, steps, precision and units.
  virtual NumericTextHandler& Numeric() = 0;
  const NumericTextHandler& Numeric() const { return const_cast<Text*>(this)->Numeric(); }

 protected:
  using Item::Item;
};

// A field that holds its own text and number, as opposed to one that wraps another.
class NumericText : public Text, public NumericTextHandler {
 public:
  using Text::Numeric;
  NumericTextHandler& Numeric() override { return *this; }

  void IncrementSmall() override { NumericTextHandler::IncrementSmall(); }
  void IncrementLarge() override { NumericTextHandler::IncrementLarge(); }
  void DecrementSmall() override { NumericTextHandler::DecrementSmall(); }
  void DecrementLarge() override { NumericTextHandler::DecrementLarge(); }

  // Any text passes outside numeric mode.
  bool AttemptItemUserValidation() override;
  // Puts back the value's text, or outside numeric mode the committed one.
  void RevertItemData() override;

  virtual void GetTextCommitted(std::wstring& text) const = 0;
  void GetTextContents(std::wstring& text) const override;

 protected:
  explicit NumericText(Item* parent);

  Text* GetTextInterface() override { return this; }
  void SyncWithNumericValue() override;
};

}  // namespace ZEL
