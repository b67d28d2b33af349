/*
 * Carries out the item calls that need more than one plain forward: text conversion, focus order
 * and the place in a dialog's item list. When two references are involved, the one called hands
 * its own KIVItem to the other, which adds its item and does the work. Focus requests are queued
 * with FocusOrder, while moves and neighbour lookups go straight to an item list.
 */
#include "source/common/adapters/core/ItemAdapter.h"

#include "kiv/KIVExports.h"
#include "source/common/adapters/core/DialogAdapter.h"
#include "source/common/dialogs/KIVFocusOrder.h"
#include "source/common/interfaces/NotifierRefTarget.h"
#include "source/common/items/KIVRadioGroup.h"

namespace KIVSpace {
namespace {

// Builds the text as a KIVUIString first and then copies it out, so one body serves both character
// widths. The copy is made even when formatting reports failure, so the return value must be
// checked before the buffer is used.
template <class Char>
bool FormatForClient(KIVItem& item, float value, Char* buffer, int32_t size, bool show_units) {
  KIVUIString text;
  const bool formatted = item.DefaultFloatToText(value, text, show_units);
  CopyToClient(text, buffer, size);
  return formatted;
}

}  // namespace

KIVScript ItemAdapter::TextScript() {
  return ForceRomanFont() ? KIVScript{kKIVScript_Roman} : GetSystemScript();
}

void ItemAdapter::Notify(NotifierRefTarget& notifier) { notifier.NotifyInItem(*Wrapped()); }

RadioGroupRefTarget* ItemAdapter::GetRadioGroup() {
  const KIVRadioButtonProtocol* const button = Wrapped()->GetRadioButtonProtocol();
  return button ? AdapterOf(button->GetManager()) : nullptr;
}

void ItemAdapter::SetPopupDialog(int32_t id, DialogRefTarget* dialog) {
  // The cast gives null for a null dialog as well as for another kind of reference, so passing
  // null does not clear a popup dialog set earlier.
  if (auto* classic = dynamic_cast<DialogAdapter*>(dialog)) {
    Wrapped()->SetPopupDialog(id, classic->GetKIVDialog());
  }
}

void ItemAdapter::SetSkipClipboardAction(bool skip) {
  // Fetched once and held, so that both type checks and the change act on the same item.
  const ZEL::Held<KIVItem> item = Wrapped();
  if (item->IsOfType(kKIVItemType_TextEdit) || item->IsOfType(kKIVItemType_TextEditMultiLine)) {
    item->SetSkipClipboardAction(skip);
  }
}

bool ItemAdapter::DefaultFloatToText(float value, char* buffer, int32_t size, bool show_units) {
  return FormatForClient(*Wrapped(), value, buffer, size, show_units);
}

bool ItemAdapter::DefaultFloatToText(float value, uint16_t* buffer, int32_t size, bool show_units) {
  return FormatForClient(*Wrapped(), value, buffer, size, show_units);
}

bool ItemAdapter::DefaultTextToFloat(const char* text, float* value) {
  return Wrapped()->DefaultTextToFloat(KIVUIString(text), value);
}

bool ItemAdapter::DefaultTextToFloat(const uint16_t* text, float* value) {
  return Wrapped()->DefaultTextToFloat(KIVUIString(text), value);
}

void ItemAdapter::GetTipString(char* buffer, int32_t size) const {
  CopyToClient(Wrapped()->GetTipString(), buffer, size);
}

void ItemAdapter::GetTipString(uint16_t* buffer, int32_t size) const {
  CopyToClient(Wrapped()->GetTipString(), buffer, size);
}

void ItemAdapter::SetFirstFocus() { FocusOrder::SetFirstFocus(GetKIVItem()); }

void ItemAdapter::SetNextFocus(ItemRefTarget* next) {
  // Only the other reference knows its KIVItem, so it queues the pair, with this item as the
  // previous one.
  if (next) return next->SetAsNextFocusFor(GetKIVItem());
  FocusOrder::QueueRequest(GetKIVItem(), nullptr);
}

void ItemAdapter::SetAsNextFocusFor(KIVItem* previous) {
  FocusOrder::QueueRequest(previous, GetKIVItem());
}

void ItemAdapter::MoveFocusItem(ItemRefTarget* prior) {
  // The prior reference looks up its own index and places this item behind it. Without a prior
  // item this one goes to index 0, the front.
  if (prior) return prior->SetAsPriorFocus(GetKIVItem());
  Wrapped()->GetDialog()->GetItemList().MoveItem(GetKIVItem(), 0);
}

void ItemAdapter::SetAsPriorFocus(KIVItem* item) {
  KIVItemList& items = Wrapped()->GetDialog()->GetItemList();
  const int32_t index = items.GetIndex(GetKIVItem());
  // An index of -1 would otherwise become 0 below and silently move the item to the front.
  if (index < 0) throw Trellis::WRErrException(kWRErr_BadArgument);
  // With this item at index 2, the other is moved to index 3.
  items.MoveItem(item, index + 1);
}

KIVItem* ItemAdapter::GetNextItemInDialog(KIVDialog& dialog) {
  return dialog.GetItemList().GetNextItem(GetKIVItem());
}

KIVItem* ItemAdapter::GetPreviousItemInDialog(KIVDialog& dialog) {
  return dialog.GetItemList().GetPreviousItem(GetKIVItem());
}

WRErr ItemAdapter::AdjustTabOrderInDialog(KIVDialog& dialog, int32_t position) {
  return dialog.DEPRECATED_AdjustItemTabOrder(GetKIVItem(), position);
}

}  // namespace KIVSpace
