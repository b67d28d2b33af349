/*
 * Connects a field's text with its number: in numeric mode NumericTextHandler validates and
 * reverts, and the title is where the number's text is read and written.
 */
#include "zel/source/common/Text.h"

#include <stdexcept>

namespace ZEL {

void Text::SetJustification(TextJustification) { throw std::runtime_error("Not implemented"); }

void Text::GetJustification(TextJustification&) const {
  throw std::runtime_error("Not implemented");
}

NumericText::NumericText(Item* parent) : Text(parent) { AddValidationHandler(this); }

bool NumericText::AttemptItemUserValidation() {
  // True means refused, so a field outside numeric mode returns false and passes.
  return IsNumeric() && NumericTextHandler::AttemptItemUserValidation();
}

void NumericText::RevertItemData() {
  if (IsNumeric()) {
    NumericTextHandler::RevertItemData();
    return;
  }
  std::wstring committed;
  GetTextCommitted(committed);
  SetTextContents(committed);
}

void NumericText::GetTextContents(std::wstring& text) const {
  GetText(VisualObject::kText_Title, text);
}

void NumericText::SyncWithNumericValue() { SetText(VisualObject::kText_Title, GetValueText()); }

}  // namespace ZEL
