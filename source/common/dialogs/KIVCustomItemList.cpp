#include "source/common/dialogs/KIVCustomItemList.h"

#include "kiv/KIVCustomItem.h"
#include "source/common/dialogs/KIVClassicState.h"
#include "source/common/items/KIVItem.h"
#include "source/common/runtime/HostSuites.h"

namespace {

constexpr std::string_view kBuiltInPrefix = "KIV";

void DestroyItemsOfType(const std::string& type) {
  DialogList().ForEach([&](KIVDialog& dialog) {
    dialog.GetItemList().ForEach([&](KIVItem& item) {
      if (item.IsOfType(type)) item.Destroy();
    });
  });
}

}  // namespace

WRErr KIVCustomItemList::RegisterItemType(WRPlugin* plugin, const char* type) {
  if (!plugin || !type) return kWRErr_BadArgument;
  if (std::string_view(type).starts_with(kBuiltInPrefix)) return kWRErr_NotUnique;
  return plugins_.emplace(type, plugin).second ? kWRErr_None : kWRErr_NotUnique;
}

WRErr KIVCustomItemList::UnregisterItemType(WRPlugin* plugin, const char* type) {
  if (!Find(type, plugin)) return kWRErr_NotFound;
  plugins_.erase(type);
  DestroyItemsOfType(type);
  return kWRErr_None;
}

WRPlugin* KIVCustomItemList::Find(const char* type, WRPlugin* plugin) const {
  const auto found = type ? plugins_.find(type) : plugins_.end();
  if (found == plugins_.end() || (plugin && plugin != found->second)) return nullptr;
  return found->second;
}

KIVItem* KIVCustomItemList::CreateCustomItem(const char* type,
                                             const KIVItemRequest& request) const {
  WRPlugin* const plugin = Find(type, nullptr);
  if (!plugin) return nullptr;

  KIVCreateCustomItemMessage message = {.header = {},
                                        .dialog = request.dialog.GetAPIRef(),
                                        .itemID = request.id,
                                        .itemType = type,
                                        .bounds = request.bounds,
                                        .initProc = request.init_proc,
                                        .userData = request.user_data,
                                        .item = nullptr};
  const WRInterfaceSuite& host = Trellis::Required(sWRInterface);
  if (host.SetupMessageData(plugin, &message.header) != kWRErr_None) return nullptr;
  WRErr ignored = kWRErr_None;
  host.SendMessage(plugin, kKIVCaller_DialogManager, kKIVSelector_CreateCustomItem, &message,
                   &ignored);
  host.EmptyMessageData(plugin, &message.header);

  auto* const item = Trellis::PointerFromAPIRef<KIVSpace::ItemRefTarget>(message.item);
  if (!item) return nullptr;
  item->SetItemType(type);
  return item->GetKIVItem();
}
