/*
 * Keeps a record of each entry beside the platform's own list and changes the two together, at the
 * same index. Texts and enabled states are answered from the records, while the selection and the
 * heights come from the platform half. The platform makes the handle at insertion, and the record
 * keeps it so that later calls can be matched to their entry.
 */
#include "zel/source/common/PopupList.h"

#include "util/Saturate.h"

namespace ZEL {
namespace {

constexpr intptr_t kNoEntry = -1;

void* NumberAsPointer(intptr_t number) { return reinterpret_cast<void*>(number); }

}  // namespace

PopupList::PopupList(Pane* parent, const NRect& bounds, const std::wstring& text)
    : Item(parent), imp_(Attach(PopupListImpFactory::Create(*parent, bounds, text))) {}

void PopupList::SetText(const ID& id, const std::wstring& text) {
  if (!HasText(id)) throw InvalidID(id);
  if (id != VisualObject::kText_Title) return;
  const auto found =
      std::ranges::find_if(entries_, [&](const auto& record) { return record->HasText(text); });
  if (found != entries_.end()) SetSelectedListItem((*found)->Handle());
}

void PopupList::GetText(const ID& id, std::wstring& text) const {
  if (!HasText(id)) throw InvalidID(id);
  if (id == VisualObject::kText_Title) GetListItemText(GetSelectedListItem(), text);
}

void* PopupList::InsertListItem(void*, const std::wstring& text, int32_t index) {
  // The platform goes first because the record needs the handle it returns.
  void* handle = imp_.InsertListItem(nullptr, text, index);
  entries_.Insert(index,
                  std::make_unique<MenuData>(handle, text, /*separator=*/false, /*enabled=*/true));
  return handle;
}

void PopupList::DeleteListItem(void*, int32_t index, bool) {
  // An index without a record leaves the platform list untouched.
  if (entries_.Remove(index)) imp_.DeleteListItem(nullptr, index, false);
}

void* PopupList::GetListItem(void*, int32_t index) {
  return NumberAsPointer(entries_.At(index) ? index : kNoEntry);
}

void* PopupList::GetParentListItem(void*) { return NumberAsPointer(kNoEntry); }

void PopupList::SetListItemText(void* entry, const std::wstring& text) {
  MenuData* record = entries_.Find(entry);
  if (!record) return;
  record->SetText(text);
  imp_.SetListItemText(entry, text);
}

void PopupList::GetListItemText(void* entry, std::wstring& text) const {
  if (const MenuData* record = entries_.Find(entry)) record->GetText(text);
}

void PopupList::SelectListItem(void* entry, bool select) {
  if (select) {
    SetSelectedListItem(entry);
  } else {
    DeSelectAll();
  }
}

void PopupList::SetListItemHeight(int32_t height) {
  // The platform takes the height of the whole list: 20 for each of 5 entries is passed on as 100.
  // The product is formed in 64 bits so that it saturates instead of overflowing.
  imp_.SetListItemHeight(Util::Saturate<int32_t>(int64_t{height} * entries_.Size()));
}

int32_t PopupList::GetListItemHeight() const {
  const uint32_t count = entries_.Size();
  // The reverse: 100 over 5 entries gives 20, with any remainder dropped. An empty list would
  // divide by zero.
  return count == 0 ? 0 : static_cast<uint32_t>(imp_.GetListItemHeight()) / count;
}

void PopupList::EnableListItem(void* entry, bool enable) {
  MenuData* record = entries_.Find(entry);
  if (!record) return;
  record->Enable(enable);
  imp_.EnableListItem(entry, enable);
}

bool PopupList::IsListItemEnabled(void* entry) const {
  const MenuData* record = entries_.Find(entry);
  return record && record->IsEnabled();
}

}  // namespace ZEL
