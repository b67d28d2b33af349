/*
 * Builds a spin edit around an existing text field. The constructor puts a pane where the field
 * was, moves the field into it, adds the arrows and then redirects the events of both. Operations
 * that concern the whole control are repeated over Parts().
 */
#include "zel/source/common/IncrementTextDecorator.h"

namespace ZEL {
namespace {

constexpr int32_t kArrowsLeft = 3;
constexpr int32_t kArrowsRight = 18;
constexpr int32_t kTextIndent = 21;
constexpr int32_t kTextMargin = 2;

}  // namespace

IncrementTextDecorator::IncrementTextDecorator(Text* text) : Text(text->GetParent()), text_(text) {
  SetPlatformItem(text->GetPlatformItem());
  pane_ = new Pane(this, text->GetRect(kRect_BoundsInParent));
  // The pane remains the owner of the platform half, so Item::Teardown does not tear it down for
  // the spin edit.
  BorrowImplementation(*pane_);

  // Taken before the move and set again after it, because the field's parent coordinates change
  // with its parent.
  const NRect place = text->GetRect(kRect_BoundsInWindow);
  text->ChangeParent(pane_.get());
  text->SetRect(kRect_BoundsInWindow, place);
  incrementer_ = AddIncrementer(pane_.get(), text);
  SetEventTarget(this);
}

Incrementer* IncrementTextDecorator::AddIncrementer(Pane* pane, Text* text) {
  NRect bounds = text->GetRect(kRect_BoundsInParent);
  // In a field of 100 by 24 at the pane's origin, the arrows span 3 to 18 at the full height of
  // 24. The field then runs from 21 to 100 across and from 2 to 22 down.
  auto* incrementer = new Incrementer(pane, {kArrowsLeft, 0, kArrowsRight, Height(bounds)}, text);
  bounds.left = WrappingAdd(bounds.left, kTextIndent);
  text->SetRect(kRect_BoundsInParent, Inset(bounds, 0, kTextMargin));
  return incrementer;
}

UnixItem* IncrementTextDecorator::GetChildContainer() const {
  return GetParent() ? GetParent()->GetChildContainer() : GetPlatformItem();
}

void IncrementTextDecorator::SetEventTarget(Item* target) {
  incrementer_->SetEventTarget(target);
  text_->SetEventTarget(target);
}

void IncrementTextDecorator::Invalidate() {
  for (Item* part : Parts()) part->Invalidate();
}

void IncrementTextDecorator::Update() {
  for (Item* part : Parts()) part->Update();
}

void IncrementTextDecorator::AddQTAGAttribute(const std::wstring& name, const std::wstring& value) {
  for (Item* part : Parts()) part->AddQTAGAttribute(name, value);
}

void IncrementTextDecorator::SetAccessibilityInformation(AccessibilityKind kind,
                                                         const std::wstring& text) {
  for (Item* part : Parts()) part->SetAccessibilityInformation(kind, text);
}

void IncrementTextDecorator::ClearAccessibilityInformation(AccessibilityKind kind) {
  for (Item* part : Parts()) part->ClearAccessibilityInformation(kind);
}

}  // namespace ZEL
