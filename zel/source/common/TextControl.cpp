/*
 * Creates the platform text control and defines its style IDs. Setting the title has logic of its
 * own here, because in numeric mode the new title must also become the value.
 */
#include "zel/source/common/TextControl.h"

#include <stdexcept>

namespace ZEL {

const ID TextControl::kStyle_ReadOnly("Style_TextControlReadOnly");
const ID TextControl::kStyle_Selectable("Style_TextControlSelectable");
const ID TextControl::kStyle_Password("Style_TextControlPassword");
const ID TextControl::kStyle_MultiLine("Style_TextControlMultiLine");
const ID TextControl::kStyle_HorizontalScrollbar("Style_TextControlHorizontalScrollbar");
const ID TextControl::kStyle_VerticalScrollbar("Style_TextControlVerticalScrollbar");
const ID TextControl::kStyle_LeftJustify("Style_TextControlLeftJustify");
const ID TextControl::kStyle_CenterJustify("Style_TextControlCenterJustify");
const ID TextControl::kStyle_RightJustify("Style_TextControlRightJustify");

TextControl::TextControl(Pane* parent, const NRect& bounds, const std::wstring& text,
                         const std::vector<ID>& styles)
    : NumericText(parent),
      imp_(Attach(TextControlImpFactory::Create(*parent, bounds, text, styles))) {}

void TextControl::SetText(const ID& id, const std::wstring& text) {
  // Other IDs, and any text outside numeric mode, concern the platform control alone.
  if (id != VisualObject::kText_Title || !IsNumeric()) {
    imp_.SetText(id, text);
    return;
  }
  const InUse keep(this);
  // Asked first, because showing the text commits it, and that may already change the value.
  const bool accepted = Accepts(text);
  ForgetAppliedText();
  imp_.SetText(id, text);
  // The refused text has already been handed to the control when this throws; only the step that
  // takes it over as the value is skipped.
  if (!accepted) {
    throw std::runtime_error("attempt to set the value of a numeric text file to an invalid value");
  }
  TakeOverText();
}

}  // namespace ZEL
