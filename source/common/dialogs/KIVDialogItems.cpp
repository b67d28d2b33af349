// A dialog's items and radio groups.

#include "source/common/dialogs/ClassicGeometry.h"
#include "source/common/dialogs/ClassicText.h"
#include "source/common/dialogs/KIVCustomItemList.h"
#include "source/common/dialogs/KIVDialog.h"
#include "source/common/items/KIVItem.h"
#include "source/common/items/KIVRadioGroup.h"

// Null until the first RegisterItemType and again after UnregisterAllItemTypes, so users check it
// first.
std::unique_ptr<KIVCustomItemList> KIVDialog::sCustomItemList;

namespace {

bool IsContainer(const KIVItem& item) {
  return item.IsOfType(kKIVItemType_Frame) || item.IsOfType(kKIVItemType_ItemGroup);
}

// The other buttons of the item's implicit group: those after it, then those before it, nearest
// first.
std::vector<KIVItem*> NeighbouringRadioButtons(const KIVItemList& items, KIVItem& button) {
  const int32_t start = items.GetIndex(&button);
  const bool is_radio = button.IsOfType(kKIVItemType_TextRadioButton) ||
                        button.IsOfType(kKIVItemType_PictureRadioButton);
  // An item that is not in the list, or is no radio button, has no neighbours.
  if (start < 0 || !is_radio) return {};

  // The first item that fails this ends the run on its side: another type, the end of the list, or
  // a button managed by a radio group. With radio buttons at 1 to 3 and the call made for 2, the
  // result is 3, then 1.
  const auto belongs = [&](KIVItem* item) {
    if (!item || !item->IsOfType(button.GetItemType())) return false;
    const KIVRadioButtonProtocol* protocol = item->GetRadioButtonProtocol();
    return !protocol || !protocol->HasManager();
  };
  std::vector<KIVItem*> neighbours;
  for (const int32_t step : {1, -1}) {
    for (int32_t index = start + step; belongs(items.GetNthItem(index)); index += step) {
      neighbours.push_back(items.GetNthItem(index));
    }
  }
  return neighbours;
}

}  // namespace

KIVItem* KIVDialog::CreateItem(int32_t id, const char* type, const NRect& bounds,
                               KIVItemInitProc init_proc, void* user_data, uint32_t options) {
  if (!type || !adapter_) return nullptr;
  const ZEL::InUse keep(this);
  if (id == kKIVItemID_Unique || id == kKIVItemID_UniqueNegative) {
    id = items_.UniqueItemID(id == kKIVItemID_UniqueNegative);
  }
  const KIVItemRequest request = {*this, id, bounds, init_proc, user_data, options};
  const ZEL::Held<KIVItem> item = NewItem(type, request);
  // A type that NewItem does not make is left to the registered custom types, if there are any.
  if (!item) return sCustomItemList ? sCustomItemList->CreateCustomItem(type, request) : nullptr;

  // Listed before DoInit, so the init code can already find the item by its ID.
  items_.Append(item.get());
  if (item->DoInit() != kWRErr_None) item->Destroy();
  // Covers both a failed init and an init procedure that destroyed the item itself. The Held
  // reference keeps the object readable until here.
  if (item->IsDestroyed()) return nullptr;
  // It follows the items that it has created meanwhile.
  items_.MoveItem(item.get(), items_.Count());
  item->Invalidate();
  return item.get();
}

void KIVDialog::DestroyItem(KIVItem& item) { item.SafeDestroy(); }

KIVItem* KIVDialog::GetItem(int32_t id) {
  switch (id) {
    // This value asks CreateItem for a fresh ID, so it names no existing item.
    case kKIVItemID_Unique: return nullptr;
    case kKIVItemID_First: return items_.FirstItem();
    case kKIVItemID_Last: return items_.LastItem();
    case kKIVItemID_CurrentDefault: return items_.GetItem(default_item_id_);
    case kKIVItemID_CurrentCancel: return items_.GetItem(cancel_item_id_);
    default: return items_.GetItem(id);
  }
}

bool KIVDialog::IsItemInDialog(const KIVItem* item) { return items_.GetIndex(item) >= 0; }

// On a hit the point is rewritten relative to the item: (15, 26) over an item at left 10, top 20
// becomes (5, 6). On a miss it stays unchanged. Where several plain items overlap, the first in
// list order wins.
KIVItem* KIVDialog::FindChildItem(NPoint& point) {
  KIVItem* found = nullptr;
  for (KIVItem* item : items_) {
    if (!item->IsVisible() || !ContainsWithEdges(item->BoundsRect(), point)) continue;
    // A container counts only where nothing else lies.
    if (!found || (IsContainer(*found) && !IsContainer(*item))) found = item;
  }
  if (!found) return nullptr;
  const NRect bounds = found->BoundsRect();
  point = {WrappingSub(point.h, bounds.left), WrappingSub(point.v, bounds.top)};
  return found;
}

WRErr KIVDialog::DEPRECATED_AdjustItemTabOrder(KIVItem* item, int32_t position) {
  return items_.MoveItem(item, position);
}

void KIVDialog::LoadToolTips(int32_t list_id) {
  WRPlugin* const plugin = plugin_;
  items_.ForEach(
      [&](KIVItem& item) { item.SetTipString(IndexString(plugin, list_id, item.GetID())); });
}

void KIVDialog::SetDefaultItemID(int32_t id) {
  // The old default is reached through the stored ID, so it must be cleared before that ID is
  // overwritten.
  if (KIVItem* previous = GetItem(default_item_id_)) previous->SetDefault(false);
  default_item_id_ = id;
  if (KIVItem* item = GetItem(id)) item->SetDefault(true);
}

void KIVDialog::RegisterItemType(WRPlugin* plugin, const char* type) {
  if (!sCustomItemList) sCustomItemList = std::make_unique<KIVCustomItemList>();
  Trellis::ThrowIfError(sCustomItemList->RegisterItemType(plugin, type));
}

void KIVDialog::UnregisterItemType(WRPlugin* plugin, const char* type) {
  if (sCustomItemList) Trellis::ThrowIfError(sCustomItemList->UnregisterItemType(plugin, type));
}

void KIVDialog::UnregisterAllItemTypes() { sCustomItemList.reset(); }

KIVRadioGroup* KIVDialog::CreateRadioGroup() {
  auto group = ZEL::MakeOwned<KIVRadioGroup>();
  // Entries whose group has been destroyed turn null, and are dropped here so that the list does
  // not keep growing.
  std::erase_if(radio_groups_, [](const auto& each) { return !each; });
  radio_groups_.emplace_back(group.get());
  // The local owner lets go only after the group is listed; if the insertion throws, the group
  // still has its owner.
  return group.release();
}

void KIVDialog::DestroyRadioGroup(KIVRadioGroup* group) {
  // The pointer is merely compared until it is found among the living groups, so a group already
  // destroyed or made by another dialog is ignored.
  if (IndexIn(Survivors(radio_groups_), group) >= 0) group->Destroy();
}

void KIVDialog::DeselectOtherRadioButtons(KIVItem& item) {
  // Clearing a button can run client code, so the walk goes over a collected list and skips
  // buttons destroyed on the way. The item itself keeps its value.
  ForEachSurvivor(NeighbouringRadioButtons(items_, item),
                  [](KIVItem& other) { other.SetBooleanValue(false); });
}

KIVItem* KIVDialog::GetSelectedRadioButton(KIVItem& item) {
  if (item.GetBooleanValue()) return &item;
  for (KIVItem* other : NeighbouringRadioButtons(items_, item)) {
    if (other->GetBooleanValue()) return other;
  }
  // Gives the item itself when none is selected, so a caller must read its value to know whether
  // it is.
  return &item;
}
