#pragma once

#include <array>
#include <string>

#include "zel/source/common/Incrementer.h"
#include "zel/source/common/Text.h"

namespace ZEL {

// A spin edit: takes the place of a text field, and holds it in a pane with arrows on its left.
// Place, size, visibility and enabling are the pane's; text, value and focus are the field's. The
// events of the field and the arrows name the spin edit as their target, except that each part
// names itself when it goes.
class IncrementTextDecorator : public Text {
 public:
  // The field must be in a window.
  explicit IncrementTextDecorator(Text* text);

  // The wrapped field, which is what takes the focus and is validated.
  Text* GetWrappedText() const { return text_.get(); }

  void SetText(const ID& id, const std::wstring& text) override { text_->SetText(id, text); }
  void GetText(const ID& id, std::wstring& text) const override { text_->GetText(id, text); }
  bool HasText(const ID& id) const override { return text_->HasText(id); }
  void SetFont(FontRef font) override { text_->SetFont(font); }

  void SetSelectionRange(int32_t start, int32_t end) override {
    text_->SetSelectionRange(start, end);
  }
  void GetSelectionRange(int32_t& start, int32_t& end) const override {
    text_->GetSelectionRange(start, end);
  }
  void SetMaxTextLength(int32_t length) override { text_->SetMaxTextLength(length); }
  void GetMaxTextLength(int32_t& length) const override { text_->GetMaxTextLength(length); }
  bool Commit() override { return text_->Commit(); }

  using Text::Numeric;
  NumericTextHandler& Numeric() override { return text_->Numeric(); }
  void IncrementSmall() override { text_->IncrementSmall(); }
  void IncrementLarge() override { text_->IncrementLarge(); }
  void DecrementSmall() override { text_->DecrementSmall(); }
  void DecrementLarge() override { text_->DecrementLarge(); }

  bool CanFocus() const override { return false; }
  Status SetItemFocus(bool focus) override { return text_->SetItemFocus(focus); }
  Status SetItemVisibility(bool visible) override { return pane_->SetVisibility(visible); }
  void CallDefaultHandler(const EventInfo& info) override { text_->CallDefaultHandler(info); }
  void SetEventTarget(Item* target) override;

  // These go to the pane, the field and the arrows.
  void Invalidate() override;
  void Update() override;
  void AddQTAGAttribute(const std::wstring& name, const std::wstring& value) override;
  void SetAccessibilityInformation(AccessibilityKind kind, const std::wstring& text) override;
  void ClearAccessibilityInformation(AccessibilityKind kind) override;

  // The platform item is the field's, whose widget can hold nothing, so the parent's is used.
  UnixItem* GetChildContainer() const override;

 private:
  Incrementer* AddIncrementer(Pane* pane, Text* text);
  std::array<Item*, 3> Parts() const { return {pane_.get(), text_.get(), incrementer_.get()}; }

  // Owned through the item tree, where a client can reach and destroy them one by one.
  Held<Pane> pane_;
  Held<Text> text_;
  Held<Incrementer> incrementer_;
};

}  // namespace ZEL
