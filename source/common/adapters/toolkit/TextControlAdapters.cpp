/*
 * Implements the text items, from static texts to password fields, on one toolkit control,
 * ZEL::TextControl. The creators at the end choose an adapter class and a list of styles, and
 * ignore the options. TextControlAdapter does the rest for all of them: it passes length,
 * selection, justification and direction on to GetTextField(), and names the events that reach the
 * notify procedure.
 */
#include "source/common/adapters/toolkit/TextControlAdapters.h"

#include <stdexcept>
#include "zel/source/common/TextControl.h"

namespace KIVSpace {
namespace {

using ZEL::TextControl;

// As the end of a selection this means the end of the text, whatever its length, so SelectAll need
// not ask for the length first.
constexpr int32_t kEndOfText = -1;

// The toolkit numbers its justifications as clients do.
int32_t Checked(int32_t justification) {
  // Two comparisons are enough only while left is the lowest of the three numbers, right the
  // highest and centre the one between.
  if (justification < kKIVJustify_Left || justification > kKIVJustify_Right) {
    throw std::runtime_error("invalid justification");
  }
  return justification;
}

}  // namespace

void TextControlAdapter::SetMaxTextLength(int32_t length) {
  GetTextField()->SetMaxTextLength(length);
}

int32_t TextControlAdapter::GetMaxTextLength() {
  // The field fills this in by reference. A client reads 0 if the field writes nothing.
  int32_t length = 0;
  GetTextField()->GetMaxTextLength(length);
  return length;
}

void TextControlAdapter::SelectAll() { SetSelectionRange(0, kEndOfText); }

void TextControlAdapter::SetSelectionRange(int32_t start, int32_t end) {
  GetTextField()->SetSelectionRange(start, end);
}

void TextControlAdapter::GetSelectionRange(int32_t& start, int32_t& end) {
  GetTextField()->GetSelectionRange(start, end);
}

void TextControlAdapter::SetJustify(KIVJustify justify) {
  // The check comes before the cast, so a bad number throws and the field keeps its justification.
  GetTextField()->SetJustification(static_cast<ZEL::TextJustification>(Checked(justify)));
}

KIVJustify TextControlAdapter::GetJustify() {
  ZEL::TextJustification justification = ZEL::kJustify_Left;
  GetTextField()->GetJustification(justification);
  // Checked on the way out too: a toolkit justification that clients have no number for throws
  // here and is not handed to them.
  return Checked(justification);
}

void TextControlAdapter::ForceLTR(bool force) { GetTextField()->ForceLTR(force); }

ZELItemAdapter::Events TextControlAdapter::NotifiedEvents() const {
  // No text kind in this family overrides this, so an event added here is reported by all of them.
  return {ZEL::kEvent_Validate, ZEL::kEvent_TextChanged};
}

ZEL::Item* TextStaticAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t) {
  // Lacks kStyle_Selectable, which is what sets it apart from TextEditReadOnlyAdapter.
  return Adapt<TextStaticAdapter>(
      new TextControl(&parent, bounds, L"", {TextControl::kStyle_ReadOnly}));
}

ZEL::Item* TextStaticMultiLineAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds,
                                                     int32_t) {
  // Selectable, unlike the static text of one line. It differs from
  // TextEditMultiLineReadOnlyAdapter in having no vertical scrollbar.
  return Adapt<TextStaticMultiLineAdapter>(
      new TextControl(&parent, bounds, L"",
                      {TextControl::kStyle_ReadOnly, TextControl::kStyle_MultiLine,
                       TextControl::kStyle_Selectable}));
}

ZEL::Item* TextEditAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t) {
  // No styles at all: the plain field has one line and can be edited.
  return Adapt<TextEditAdapter>(new TextControl(&parent, bounds, L"", {}));
}

ZEL::Item* TextEditMultiLineAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds,
                                                   int32_t) {
  // Without kStyle_ReadOnly, so the text can be edited.
  return Adapt<TextEditMultiLineAdapter>(
      new TextControl(&parent, bounds, L"",
                      {TextControl::kStyle_MultiLine, TextControl::kStyle_VerticalScrollbar}));
}

ZEL::Item* PasswordTextEditAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t) {
  return Adapt<PasswordTextEditAdapter>(
      new TextControl(&parent, bounds, L"", {TextControl::kStyle_Password}));
}

ZEL::Item* TextEditReadOnlyAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t) {
  return Adapt<TextEditReadOnlyAdapter>(new TextControl(
      &parent, bounds, L"", {TextControl::kStyle_ReadOnly, TextControl::kStyle_Selectable}));
}

ZEL::Item* TextEditMultiLineReadOnlyAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds,
                                                           int32_t) {
  // The styles of the static text of several lines, plus the scrollbar.
  return Adapt<TextEditMultiLineReadOnlyAdapter>(
      new TextControl(&parent, bounds, L"",
                      {TextControl::kStyle_ReadOnly, TextControl::kStyle_Selectable,
                       TextControl::kStyle_MultiLine, TextControl::kStyle_VerticalScrollbar}));
}

}  // namespace KIVSpace
