#include <ranges>

#include "source/common/adapters/toolkit/AdapterText.h"
#include "source/common/adapters/toolkit/AssociatedData.h"
#include "source/common/adapters/toolkit/FocusListConstructor.h"
#include "source/common/adapters/toolkit/ZELAdaptedItemFactory.h"
#include "source/common/adapters/toolkit/ZELItemAdapter.h"
#include "source/common/adapters/toolkit/ZELRadioGroupAdapter.h"
#include "source/common/adapters/toolkit/ZELWindowAdapter.h"
#include "zel/source/common/ItemHierarchy.h"

namespace KIVSpace {
namespace {

const ZEL::ID kDialog_UserData("KIVDialog/UserData");
const ZEL::ID kDialog_NotifierData("KIVDialog/NotifierData");
const ZEL::ID kDialog_PluginRef("KIVDialog/PluginRef");

// The first of the items that stands for an item of the dialog. The focus chain also holds items
// that stand for none, such as the main pane at its start.
template <class Items>
ItemRefTarget* FirstDialogItemIn(Items&& items) {
  for (const ZEL::Item* item : items) {
    if (ItemRefTarget* adapter = ZELItemAdapter::FindWhole(item)) return adapter;
  }
  return nullptr;
}

ItemRefTarget* AdapterWithID(const ZEL::Item* item, int32_t id) {
  ZELItemAdapter* adapter = ZELItemAdapter::Find(item);
  return adapter && adapter->GetID() == id ? adapter : nullptr;
}

}  // namespace

// --- Client data ---

void ZELWindowAdapter::SetUserData(void* data) {
  GetZELWindow().SetAssociatedData(kDialog_UserData, data);
}

void* ZELWindowAdapter::GetUserData() { return AssociatedDataOf(GetZELWindow(), kDialog_UserData); }

void ZELWindowAdapter::SetNotifierData(void* data) {
  GetZELWindow().SetAssociatedData(kDialog_NotifierData, data);
}

void* ZELWindowAdapter::GetNotifierData() {
  return AssociatedDataOf(GetZELWindow(), kDialog_NotifierData);
}

void ZELWindowAdapter::SetPluginRef(WRPlugin* plugin) {
  GetZELWindow().SetAssociatedData(kDialog_PluginRef, plugin);
}

WRPlugin* ZELWindowAdapter::GetPluginRef() {
  return static_cast<WRPlugin*>(AssociatedDataOf(GetZELWindow(), kDialog_PluginRef));
}

void* ZELWindowAdapter::GetWindowRef() { return GetZELWindow().GetWindowRef(); }

// --- Visibility and geometry ---

void ZELWindowAdapter::Show(bool show) { GetZELWindow().SetVisibility(show); }

bool ZELWindowAdapter::IsVisible() { return GetZELWindow().IsVisible(); }

void ZELWindowAdapter::SetBoundsRect(const NRect& rect) {
  GetZELWindow().SetRect(ZEL::Window::kRect_ContentBounds, rect);
}

void ZELWindowAdapter::GetBoundsRect(NRect& rect) {
  rect = GetZELWindow().GetRect(ZEL::Window::kRect_ContentBounds);
}

void ZELWindowAdapter::SetLocalRect(const NRect& rect) {
  NRect bounds{};
  GetBoundsRect(bounds);
  SetBoundsRect(Offset(rect, bounds.left, bounds.top));
}

void ZELWindowAdapter::GetLocalRect(NRect& rect) {
  GetBoundsRect(rect);
  rect = ZEL::AtOrigin(rect);
}

void ZELWindowAdapter::Size(int32_t width, int32_t height) { SetLocalRect({0, 0, width, height}); }

void ZELWindowAdapter::LocalToScreenPoint(NPoint& point) {
  GetZELWindow().LocalToScreenPoint(point);
}

void ZELWindowAdapter::ScreenToLocalPoint(NPoint& point) {
  GetZELWindow().ScreenToLocalPoint(point);
}

void ZELWindowAdapter::SetMinWidth(int32_t width) { GetZELWindow().SetMinWidth(width); }

int32_t ZELWindowAdapter::GetMinWidth() { return GetZELWindow().GetMinWidth(); }

void ZELWindowAdapter::SetMinHeight(int32_t height) { GetZELWindow().SetMinHeight(height); }

int32_t ZELWindowAdapter::GetMinHeight() { return GetZELWindow().GetMinHeight(); }

void ZELWindowAdapter::Invalidate() { GetZELWindow().Invalidate(); }

void ZELWindowAdapter::InvalidateRect(const NRect& rect) { GetZELWindow().InvalidateRect(rect); }

void ZELWindowAdapter::Update() { GetZELWindow().Update(); }

// --- Title ---

std::wstring ZELWindowAdapter::GetTitle() const {
  std::wstring title;
  GetZELWindow().GetText(ZEL::Window::kText_Title, title);
  return title;
}

void ZELWindowAdapter::SetText(const char* text) {
  GetZELWindow().SetTitle(ToToolkitText(text, GetPluginRef()));
}

void ZELWindowAdapter::SetText(const uint16_t* text) {
  GetZELWindow().SetTitle(ToToolkitText(text));
}

void ZELWindowAdapter::GetText(char* buffer, int32_t size) const {
  CopyToClient(GetTitle(), buffer, size);
}

void ZELWindowAdapter::GetText(uint16_t* buffer, int32_t size) const {
  CopyToClient(GetTitle(), buffer, size);
}

int32_t ZELWindowAdapter::GetTextLength() const { return static_cast<int32_t>(GetTitle().size()); }

// --- Items ---

ItemRefTarget* ZELWindowAdapter::CreateItem(int32_t id, const char* itemType, const NRect& bounds,
                                            KIVItemInitProc, void* userData, uint32_t options) {
  return ZELAdaptedItemFactory::CreateAdaptedZELItem(*this, nullptr, itemType, bounds, id, userData,
                                                     options);
}

ItemRefTarget* ZELWindowAdapter::CreateNestedItem(ItemRefTarget& parent, int32_t id,
                                                  const char* itemType, const NRect& bounds,
                                                  KIVItemInitProc, void* userData,
                                                  int32_t options) {
  return ZELAdaptedItemFactory::CreateAdaptedZELItem(*this, &parent, itemType, bounds, id, userData,
                                                     options);
}

void ZELWindowAdapter::DestroyItem(ItemRefTarget& item) { item.SafeDestroy(); }

ItemRefTarget* ZELWindowAdapter::GetItem(int32_t id) {
  ZEL::Pane* root = GetZELWindow().MainPane();
  if (!root) return nullptr;
  if (ItemRefTarget* found = AdapterWithID(root, id)) return found;
  for (const ZEL::Item* item : ZEL::ItemHierarchy(root)) {
    if (ItemRefTarget* found = AdapterWithID(item, id)) return found;
  }
  return nullptr;
}

RadioGroupRefTarget* ZELWindowAdapter::CreateRadioGroup() {
  return ZELRadioGroupAdapter::CreateRadioGroup();
}

void ZELWindowAdapter::DestroyRadioGroup(RadioGroupRefTarget& group) {
  ZELRadioGroupAdapter::DestroyRadioGroup(group);
}

// --- Focus order ---

void ZELWindowAdapter::SetFirstFocusItem(ZEL::Item* item) {
  FocusListConstructor::Instance().SetFirst(item);
}

void ZELWindowAdapter::SetNextFocusItem(ZEL::Item* item, ZEL::Item* next) {
  FocusListConstructor::Instance().SetNext(item, next);
}

void ZELWindowAdapter::BeginAdjustingFocusOrder() { FocusListConstructor::Instance().Clear(); }

void ZELWindowAdapter::DoneAdjustingFocusOrder() {
  const FocusListConstructor order = std::exchange(FocusListConstructor::Instance(), {});
  ZEL::Window& window = GetZELWindow();
  const ZEL::StFreezeFocusChainUpdates freeze(&window, false);
  try {
    order.BuildChain(window);
  } catch (...) {
    window.SetUseAutomaticFocusChain(true);
    window.InvalidateFocusChain();
    throw;
  }
}

ItemRefTarget* ZELWindowAdapter::FirstItem() {
  return FirstDialogItemIn(GetZELWindow().GetFocusChain(true));
}

ItemRefTarget* ZELWindowAdapter::LastItem() {
  return FirstDialogItemIn(std::views::reverse(GetZELWindow().GetFocusChain(true)));
}

}  // namespace KIVSpace
