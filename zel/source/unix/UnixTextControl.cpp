#include "zel/source/unix/UnixTextControl.h"

#include <algorithm>
#include <stdexcept>

#include "zel/source/unix/AutoUTF8String.h"
#include "zel/source/unix/UnixFontRegistry.h"
#include "zel/source/unix/UnixStaticText.h"
#include "zel/source/unix/UnixTextField.h"
#include "zel/source/unix/UnixTextFitting.h"

namespace ZEL {
namespace {

bool Has(const std::vector<ID>& ids, const ID& id) {
  return std::ranges::find(ids, id) != ids.end();
}

[[noreturn]] void ThrowOnlyForStaticText(const std::string& operation) {
  throw std::runtime_error("WinTextControl::" + operation +
                           " is only supported for static text controls");
}

}  // namespace

TextStyle::TextStyle(const std::vector<ID>& ids)
    : read_only(Has(ids, TextControl::kStyle_ReadOnly)),
      selectable(Has(ids, TextControl::kStyle_Selectable)),
      password(Has(ids, TextControl::kStyle_Password)),
      multi_line(Has(ids, TextControl::kStyle_MultiLine)),
      horizontal_scroll_bar(Has(ids, TextControl::kStyle_HorizontalScrollbar)),
      vertical_scroll_bar(Has(ids, TextControl::kStyle_VerticalScrollbar)) {
  for (const ID& id : ids) {
    if (id == TextControl::kStyle_LeftJustify) justification = kJustify_Left;
    if (id == TextControl::kStyle_CenterJustify) justification = kJustify_Center;
    if (id == TextControl::kStyle_RightJustify) justification = kJustify_Right;
  }
}

std::unique_ptr<TextControlImp> TextControlImpFactory::Create(Pane& parent, const NRect& bounds,
                                                              const std::wstring& text,
                                                              const std::vector<ID>& styles) {
  const TextStyle style(styles);
  UnixItem* container = parent.GetPlatformItem();
  if (style.IsStatic()) return std::make_unique<UnixStaticText>(container, bounds, text, style);
  if (style.multi_line) return std::make_unique<UnixMultiLineField>(container, bounds, text, style);
  return std::make_unique<UnixSingleLineField>(container, bounds, text, style);
}

void UnixTextControl::Initialize(const std::wstring& text, const TextStyle& style) {
  committed_ = text;
  Show(AutoUTF8String(text).c_str());
  ApplyFont(TextWidget(), font_);
  if (style.justification) SetJustification(*style.justification);
}

GtkWindow* UnixTextControl::Toplevel() const {
  GtkWidget* toplevel = gtk_widget_get_toplevel(Control());
  return GTK_IS_WINDOW(toplevel) ? GTK_WINDOW(toplevel) : nullptr;
}

void UnixTextControl::SetText(const ID&, const std::wstring& text) {
  if (IsDestroyed()) return;
  const InUse keep(GetItem());
  ApplyFont(TextWidget(), font_);
  Show(AutoUTF8String(text).c_str());
  CommitIfNew(text);
}

void UnixTextControl::SetTextContents(const std::wstring& text) {
  if (IsDestroyed()) return;
  const InUse keep(GetItem());
  Show(AutoUTF8String(text).c_str());
  if (IsDestroyed()) return;
  SetSelectionRange(0, -1);
  CommitIfNew(text);
}

void UnixTextControl::GetText(const ID& id, std::wstring& text) const {
  if (!HasText(id)) throw InvalidID(id);
  text = IsDestroyed() ? committed_ : ShownText();
}

void UnixTextControl::CommitIfNew(const std::wstring& text) {
  if (text != committed_) Commit();
}

bool UnixTextControl::Commit() {
  if (IsDestroyed()) return false;
  const std::wstring current = ShownText();
  if (current == committed_) return false;
  const InUse keep(GetItem());
  // Validation may rewrite the field, and that commits on its own.
  if (Field().AttemptItemUserValidation()) return true;
  committed_ = current;
  SendEvent(kEvent_Commit);
  return false;
}

void UnixTextControl::SetFont(FontRef font) {
  font_ = font;
  ApplyFont(TextWidget(), font);
  UnixItem::SetFont(font);
}

void UnixTextControl::SetJustification(TextJustification justification) {
  switch (justification) {
    case kJustify_Left: Justify(GTK_JUSTIFY_LEFT); break;
    case kJustify_Center: Justify(GTK_JUSTIFY_CENTER); break;
    case kJustify_Right: Justify(GTK_JUSTIFY_RIGHT); break;
    default: return;
  }
  justification_ = justification;
}

void UnixTextControl::SetItemStyle(int32_t style) {
  const bool at_end = style & kItemStyle_TruncateEnd;
  const bool in_middle = style & kItemStyle_TruncateMiddle;
  if (at_end && in_middle) {
    throw std::runtime_error(
        "Error: Attempt to set thruncation to both end and middle at the same time");
  }
  const InUse keep(GetItem());
  if (at_end || in_middle) Truncate(at_end);
  if ((style & kItemStyle_Underline) && !IsDestroyed()) Underline();
}

void UnixTextControl::Truncate(bool at_end) {
  std::wstring text;
  GetText(VisualObject::kText_Title, text);
  NRect bounds{};
  GetRect(Item::kRect_BoundsInParent, bounds);
  const auto* font = UnixFontRegistry::Instance()->GetPlatformFontFromFontRef(font_);
  SetText(VisualObject::kText_Title,
          UnixCharsFitInWidthWithEllipsis(text, Width(bounds), font, true, at_end));
}

void UnixTextControl::SetForeColor(ZELRGBColor) { ThrowOnlyForStaticText("SetForeColor"); }

ZELRGBColor UnixTextControl::GetForeColor() { ThrowOnlyForStaticText("GetForeColor"); }

void UnixTextControl::SetBackColor(ZELRGBColor) { ThrowOnlyForStaticText("SetBackColor"); }

ZELRGBColor UnixTextControl::GetBackColor() { ThrowOnlyForStaticText("GetBackColor"); }

}  // namespace ZEL
