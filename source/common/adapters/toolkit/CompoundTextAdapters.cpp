/*
 * Creates the text fields that come with a list or with arrows, and settles which of their events
 * are reported. The popup kinds share one toolkit control and differ in the adapter put on it. The
 * spin edit is built from two items, a text field inside a decorator, so values go to the
 * decorator, focus goes to the field, and a part without an adapter is traced back through its
 * parents.
 */
#include "source/common/adapters/toolkit/CompoundTextAdapters.h"

#include "zel/source/common/IncrementTextDecorator.h"
#include "zel/source/common/TextControl.h"
#include "zel/source/common/TextEditPopup.h"

namespace KIVSpace {
namespace {

constexpr float kDefaultIncrement = 0;  // Stands for the usual step of the field's units.
// Together with the maximum this is the range of a signed 16-bit integer; a float holds both ends
// exactly.
constexpr float kSpinMinimum = -32768;
constexpr float kSpinMaximum = 32767;

ZEL::TextEditPopup* NewPopup(ZEL::Pane& parent, const NRect& bounds) {
  return new ZEL::TextEditPopup(&parent, bounds, L"");
}

}  // namespace

// --- Popups ---

ZEL::Item* TextEditPopupAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t) {
  return Adapt<TextEditPopupAdapter>(NewPopup(parent, bounds));
}

void TextEditPopupAdapter::SetSelectionRange(int32_t start, int32_t end) {
  GetTextField()->SetSelectionRange(start, end);
}

void TextEditPopupAdapter::GetSelectionRange(int32_t& start, int32_t& end) {
  GetTextField()->GetSelectionRange(start, end);
}

ZELItemAdapter::Events TextEditPopupAdapter::NotifiedEvents() const {
  // Adds validation to the usual selection events. The two scrolling popups derive from this class
  // but go back to the ZELItemAdapter's events.
  Events events = SelectionEvents();
  events.push_back(ZEL::kEvent_Validate);
  return events;
}

ZEL::Item* TextEditScrollingPopupAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds,
                                                        int32_t) {
  return Adapt<TextEditScrollingPopupAdapter>(NewPopup(parent, bounds));
}

ZEL::Item* SpinEditScrollingPopupAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds,
                                                        int32_t) {
  return Adapt<SpinEditScrollingPopupAdapter>(NewPopup(parent, bounds));
}

ZEL::Item* SpinEditPopupAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t) {
  return Adapt<SpinEditPopupAdapter>(NewPopup(parent, bounds));
}

// --- The spin edit ---

ZEL::Item* SpinEditAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t) {
  // Created first, because the decorator is built around an existing field.
  auto* field = new ZEL::TextControl(&parent, bounds, L"", {ZEL::TextControl::kStyle_Selectable});
  // Held during the setup, so that the decorator can still be asked at the end whether it was
  // destroyed.
  const ZEL::Held<ZEL::Text> decorator(
      Adapt<SpinEditAdapter>(new ZEL::IncrementTextDecorator(field)));

  // The dialog must not hear of an item that its creator has not been given yet.
  const ZELNotifierAdapter::Suppression quiet;
  ZEL::NumericTextHandler& number = decorator->Numeric();
  number.SetSmallIncrement(kDefaultIncrement);
  number.SetLargeIncrement(kDefaultIncrement);
  number.SetMinFloatValue(kSpinMinimum);
  number.SetMaxFloatValue(kSpinMaximum);
  // Set after the limits, and within them.
  number.SetFloatValue(0);
  // The hold keeps the object, not its place in the dialog, so a decorator destroyed during the
  // setup is reported as null.
  return decorator->IsDestroyed() ? nullptr : decorator.get();
}

ZELItemAdapter::Events SpinEditAdapter::NotifiedEvents() const {
  return {ZEL::kEvent_Commit, ZEL::kEvent_ValueChanging, ZEL::kEvent_Validate,
          ZEL::kEvent_TextChanged};
}

ZELItemAdapter* SpinEditAdapter::FindForPart(const ZEL::Item& part) {
  // Starts at the parent and climbs to the nearest item that has an adapter, or runs out of
  // parents.
  const ZEL::Item* holder = part.GetParent();
  while (holder && !Find(holder)) holder = holder->GetParent();
  // Only a decorator counts: if the nearest adapted ancestor is of another kind, the result is
  // null, even with a spin edit further up. A null holder gives null too.
  return dynamic_cast<const ZEL::IncrementTextDecorator*>(holder) ? Find(holder) : nullptr;
}

ZEL::Item& SpinEditAdapter::GetFocusItem() const {
  // The keyboard focus belongs to the inner field, not to the decorator that the adapter stands
  // for.
  return *GetControl<ZEL::IncrementTextDecorator>().GetWrappedText();
}

}  // namespace KIVSpace
