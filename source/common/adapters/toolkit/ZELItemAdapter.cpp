#include "source/common/adapters/toolkit/ZELItemAdapter.h"

#include "framework/Shell.h"
#include "source/common/adapters/toolkit/AdapterDestroyHandler.h"
#include "source/common/adapters/toolkit/AdapterText.h"
#include "source/common/adapters/toolkit/AssociatedData.h"
#include "source/common/adapters/toolkit/CompoundTextAdapters.h"
#include "source/common/adapters/toolkit/ContainerAdapters.h"
#include "source/common/adapters/toolkit/ItemEventHandlers.h"
#include "source/common/adapters/toolkit/ItemLooks.h"
#include "source/common/adapters/toolkit/RangeAdapters.h"
#include "source/common/adapters/toolkit/ZELHierarchyListAdapter.h"
#include "source/common/adapters/toolkit/ZELListAdapter.h"
#include "source/common/adapters/toolkit/ZELNotifierAdapter.h"
#include "source/common/adapters/toolkit/ZELRadioGroupAdapter.h"
#include "source/common/adapters/toolkit/ZELWindowAdapter.h"
#include "util/Saturate.h"
#include "zel/source/common/ItemHierarchy.h"
#include "zel/source/common/RadioButtonProtocol.h"
#include "zel/source/common/Slider.h"
#include "zel/source/common/Window.h"

namespace KIVSpace {
namespace {

constexpr int32_t kFixedOne = 0x10000;
// What the colour getters give for every item that has colours: black, packed.
constexpr KIVColor kReportedColor = kKIVColor_PackedTag;

NFixed ToFixed(int32_t value) { return Util::Saturate<NFixed>(int64_t{value} * kFixedOne); }

NRect MovedTo(const NRect& rect, const NPoint& corner) {
  return RectAt(corner.h, corner.v, Width(rect), Height(rect));
}

// A chain that is edited by hand stays as edited: an automatic one would be built afresh with the
// next item made. Its edits start from the automatic order.
ZEL::FocusChain& ManualChainOf(ZEL::Window& window) {
  window.SetUseAutomaticFocusChain(false);
  return window.GetFocusChain(true);
}

}  // namespace

const ZEL::ID ZELItemAdapter::kItem_UserData("KIVItem/UserData");
const ZEL::ID ZELItemAdapter::kItem_NotifierData("KIVItem/NotifierData");
const ZEL::ID ZELItemAdapter::kItem_ItemID("KIVItem/ItemID");

// --- Lifetime ---

ZELItemAdapter::ZELItemAdapter(ZEL::Item* item, const char* type)
    : item_(item), type_(type), displaced_(Find(item)) {
  InstallDestroyHandler(
      *item, [item] { EndAdapters(*item); },
      "ItemAdapterDestroyHandler::Execute callback caught some kind of exception");
}

void ZELItemAdapter::EndAdapters(ZEL::Item& item) {
  const ZEL::Held<ZELItemAdapter> adapter(Find(&item));
  if (!adapter) return;
  try {
    adapter->CallDestroyProcs();
  } catch (...) {
    Registry::Instance().DestroyAssociatedAdapter(item);
    throw;
  }
  Registry::Instance().DestroyAssociatedAdapter(item);
}

void ZELItemAdapter::CallDestroyProcs() {
  if (destroy_proc_) ZEL::CallClient([this] { destroy_proc_(this); });
  if (displaced_) displaced_->CallDestroyProcs();
}

void ZELItemAdapter::SafeDestroy() {
  if (item_) item_->Destroy();
}

void ZELItemAdapter::DeleteAllMarkedAdapters() {
  Registry::Instance().DeleteMarkedAdapters();
  ZELListAdapter::Registry::Instance().DeleteMarkedAdapters();
  ZELHierarchyListAdapter::Registry::Instance().DeleteMarkedAdapters();
}

ZEL::Item& ZELItemAdapter::GetZELItem() const { return Trellis::Required(item_.get()); }

ZELItemAdapter* ZELItemAdapter::CreateAdapterForUnadaptedItem(ZEL::Item& item, int32_t id,
                                                              void* userData) {
  // Its destroy event may be past, and then nothing would end a new adapter.
  if (item.IsBeingDestroyed()) return nullptr;
  if (dynamic_cast<ZEL::Slider*>(&item)) {
    Adapt<SliderAdapter>(&item);
  } else if (dynamic_cast<ZEL::Pane*>(&item)) {
    Adapt<ItemGroupAdapter>(&item);
  }
  ZELItemAdapter* adapter = Find(&item);
  if (adapter) adapter->SetAdditionalData(id, userData);
  return adapter;
}

void ZELItemAdapter::SetAdditionalData(int32_t id, void* userData) {
  SetItemDefaultFont(GetZELItem());
  SetUserData(userData);
  if (id == kKIVItemID_Unique || id == kKIVItemID_UniqueNegative) return;
  GetZELItem().SetAssociatedData(kItem_ItemID, reinterpret_cast<void*>(intptr_t{id}));
}

// --- Identity and relations ---

int32_t ZELItemAdapter::GetID() {
  return static_cast<int32_t>(
      reinterpret_cast<intptr_t>(AssociatedDataOf(GetZELItem(), kItem_ItemID)));
}

ZELItemAdapter* ZELItemAdapter::FindWhole(const ZEL::Item* item) {
  if (!item) return nullptr;
  if (ZELItemAdapter* own = Find(item)) return own;
  return SpinEditAdapter::FindForPart(*item);
}

ZELItemAdapter* ZELItemAdapter::GetChildWithKIVItemID(ZEL::Item& root, int32_t id) {
  for (ZEL::Item* item : ZEL::ItemHierarchy(&root)) {
    void* stored = nullptr;
    if (item->GetAssociatedData(kItem_ItemID, stored) && reinterpret_cast<intptr_t>(stored) == id) {
      return Find(item);
    }
  }
  return nullptr;
}

void* ZELItemAdapter::GetWindowRef() { return GetZELItem().GetWindowRef(); }

DialogRefTarget* ZELItemAdapter::GetDialog() {
  return ZELWindowAdapter::Find(GetZELItem().GetWindow());
}

WRPlugin* ZELItemAdapter::GetPluginRef() {
  DialogRefTarget* dialog = GetDialog();
  return dialog ? dialog->GetPluginRef() : nullptr;
}

RadioGroupRefTarget* ZELItemAdapter::GetRadioGroup() {
  ZEL::RadioButtonProtocol* button = ZELRadioGroupAdapter::AsRadioButton(*this);
  return button ? ZELRadioGroupAdapter::Find(button->GetRadioButtonGroup()) : nullptr;
}

// --- Client procedures and data ---

void ZELItemAdapter::Notify(NotifierRefTarget& notifier) {
  const ZEL::Held<ZELWindowAdapter> dialog(ZELWindowAdapter::Find(GetZELItem().GetWindow()));
  if (!dialog) return;
  if (!dialog->GetNotifyProc()) {
    dialog->Notify(notifier);
  } else if (dynamic_cast<ZELNotifierAdapter*>(&notifier)) {
    dialog->CallNotifyProc(notifier);
  }
}

ZELItemAdapter::Events ZELItemAdapter::NotifiedEvents() const {
  return {ZEL::kEvent_Commit, ZEL::kEvent_ValueChanging};
}

ZELItemAdapter::Events ZELItemAdapter::SelectionEvents() {
  return {ZEL::kEvent_Commit, ZEL::kEvent_ValueChanging, ZEL::kEvent_SelectionChanged};
}

void ZELItemAdapter::SetNotifyProc(NotifyProc proc) {
  ZEL::Item& item = GetZELItem();
  notify_proc_ = proc;
  for (uint32_t id : std::exchange(notify_handlers_, {})) item.RemoveEventHandler(id);
  if (!proc) return;
  const ItemNotifyCallbackEventHandler handler(proc);
  for (uint32_t event : NotifiedEvents()) {
    notify_handlers_.push_back(item.SetEventHandler(event, handler));
  }
}

void ZELItemAdapter::SetNotifierData(void* data) {
  GetZELItem().SetAssociatedData(kItem_NotifierData, data);
}

void* ZELItemAdapter::GetNotifierData() {
  return AssociatedDataOf(GetZELItem(), kItem_NotifierData);
}

void ZELItemAdapter::SetUserData(void* data) {
  GetZELItem().SetAssociatedData(kItem_UserData, data);
}

void* ZELItemAdapter::GetUserData() { return AssociatedDataOf(GetZELItem(), kItem_UserData); }

// --- State ---

void ZELItemAdapter::Show(bool show) { GetZELItem().SetVisibility(show); }

bool ZELItemAdapter::IsVisible() { return GetZELItem().IsVisible(); }

void ZELItemAdapter::Enable(bool enable) { GetZELItem().Enable(enable); }

bool ZELItemAdapter::IsEnabled() { return GetZELItem().IsEnabled(); }

void ZELItemAdapter::SetItemStyle(int32_t style) { GetZELItem().SetItemStyle(style); }

void ZELItemAdapter::Invalidate() { GetZELItem().Invalidate(); }

void ZELItemAdapter::Update() { GetZELItem().Update(); }

// --- Geometry ---

void ZELItemAdapter::SetBoundsRect(const NRect& rect) {
  GetZELItem().SetRect(ZEL::Item::kRect_BoundsInWindow, rect);
}

void ZELItemAdapter::GetBoundsRect(NRect& rect) {
  rect = GetZELItem().GetRect(ZEL::Item::kRect_BoundsInWindow);
}

void ZELItemAdapter::SetLocalRect(const NRect& rect) {
  NRect bounds{};
  GetBoundsRect(bounds);
  SetBoundsRect(Offset(rect, bounds.left, bounds.top));
}

void ZELItemAdapter::GetLocalRect(NRect& rect) {
  GetBoundsRect(rect);
  rect = ZEL::AtOrigin(rect);
}

void ZELItemAdapter::Move(int32_t h, int32_t v) {
  NRect bounds{};
  GetBoundsRect(bounds);
  SetBoundsRect(MovedTo(bounds, {h, v}));
}

void ZELItemAdapter::LocalToScreenPoint(NPoint& point) { GetZELItem().LocalToScreenPoint(point); }

void ZELItemAdapter::ScreenToLocalPoint(NPoint& point) { GetZELItem().ScreenToLocalPoint(point); }

void ZELItemAdapter::LocalToScreenRect(NRect& rect) {
  NPoint corner{rect.left, rect.top};
  LocalToScreenPoint(corner);
  rect = MovedTo(rect, corner);
}

void ZELItemAdapter::ScreenToLocalRect(NRect& rect) {
  NPoint corner{rect.left, rect.top};
  ScreenToLocalPoint(corner);
  rect = MovedTo(rect, corner);
}

// --- Text and looks ---

void ZELItemAdapter::SetTitle(const std::wstring& title) {
  const ZEL::Held<ZEL::Item> item(&GetZELItem());
  if (item->HasText(ZEL::Item::kText_Title)) item->SetText(ZEL::Item::kText_Title, title);
}

std::wstring ZELItemAdapter::GetTitle() const {
  const ZEL::Item& item = GetZELItem();
  std::wstring title;
  if (item.HasText(ZEL::Item::kText_Title)) item.GetText(ZEL::Item::kText_Title, title);
  return title;
}

void ZELItemAdapter::SetText(const char* text) { SetTitle(ToToolkitText(text, GetPluginRef())); }

void ZELItemAdapter::SetText(const uint16_t* text) { SetTitle(ToToolkitText(text)); }

void ZELItemAdapter::GetText(char* buffer, int32_t size) const {
  CopyToClient(GetTitle(), buffer, size);
}

void ZELItemAdapter::GetText(uint16_t* buffer, int32_t size) const {
  CopyToClient(GetTitle(), buffer, size);
}

int32_t ZELItemAdapter::GetTextLength() const { return static_cast<int32_t>(GetTitle().size()); }

void ZELItemAdapter::SetItemDefaultFont(ZEL::Item& item) {
  item.SetFont(ToToolkitFont(kKIVFont_Large));
}

void ZELItemAdapter::SetFont(KIVFont font) {
  const ZEL::FontRef found = ToToolkitFont(font);
  GetZELItem().SetFont(found);
  font_ = font;
}

void ZELItemAdapter::SetForeColor(KIVColor color) {
  GetZELItem().SetForeColor(ToToolkitColor(color));
}

KIVColor ZELItemAdapter::GetForeColor() {
  GetZELItem().GetForeColor();  // Throws for an item without colours.
  return kReportedColor;
}

void ZELItemAdapter::SetBackColor(KIVColor color) {
  GetZELItem().SetBackColor(ToToolkitColor(color));
}

KIVColor ZELItemAdapter::GetBackColor() {
  GetZELItem().GetBackColor();
  return kReportedColor;
}

// --- Limits ---

void ZELItemAdapter::SetMinFixedValue(NFixed value) { SetMinIntValue(value / kFixedOne); }

NFixed ZELItemAdapter::GetMinFixedValue() { return ToFixed(GetMinIntValue()); }

void ZELItemAdapter::SetMinFloatValue(float value) {
  SetMinIntValue(Util::Saturate<int32_t>(value));
}

float ZELItemAdapter::GetMinFloatValue() { return static_cast<float>(GetMinIntValue()); }

void ZELItemAdapter::SetMaxFixedValue(NFixed value) { SetMaxIntValue(value / kFixedOne); }

NFixed ZELItemAdapter::GetMaxFixedValue() { return ToFixed(GetMaxIntValue()); }

void ZELItemAdapter::SetMaxFloatValue(float value) {
  SetMaxIntValue(Util::Saturate<int32_t>(value));
}

float ZELItemAdapter::GetMaxFloatValue() { return static_cast<float>(GetMaxIntValue()); }

// --- Focus ---

bool ZELItemAdapter::Activate(bool activate) {
  const auto set_focus = [&] {
    GetFocusItem().SetFocus(activate);
    return false;
  };
  return Trellis::CatchAsValue(set_focus, true);
}

void ZELItemAdapter::SetFirstFocus() { ZELWindowAdapter::SetFirstFocusItem(&GetFocusItem()); }

void ZELItemAdapter::SetNextFocus(ItemRefTarget* next) {
  if (next) next->SetAsNextFocusFor(&GetFocusItem());
}

void ZELItemAdapter::SetAsNextFocusFor(ZEL::Item* previous) {
  ZELWindowAdapter::SetNextFocusItem(previous, &GetFocusItem());
}

void ZELItemAdapter::MoveFocusItem(ItemRefTarget* prior) {
  ZEL::Item& item = GetFocusItem();
  if (prior) {
    prior->SetAsPriorFocus(&item);
  } else if (ZEL::Window* window = item.GetWindow()) {
    ZEL::FocusChain& chain = ManualChainOf(*window);
    chain.RemoveItem(&item);
    chain.PrependItem(&item);
  }
}

void ZELItemAdapter::SetAsPriorFocus(ZEL::Item* item) {
  ZEL::Item& prior = GetFocusItem();
  ZEL::Window* window = prior.GetWindow();
  if (!window || item == &prior) return;
  if (item->GetWindow() != window) throw Trellis::WRErrException(kWRErr_BadArgument);
  ZEL::FocusChain& chain = ManualChainOf(*window);
  chain.RemoveItem(item);
  chain.InsertItem(&prior, item);
}

}  // namespace KIVSpace
