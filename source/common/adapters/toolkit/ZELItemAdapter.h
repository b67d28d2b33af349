#pragma once

#include <string>
#include <vector>

#include "source/common/interfaces/AdapterRegistry.h"
#include "source/common/interfaces/ItemRefTarget.h"
#include "zel/source/common/Item.h"

namespace ZEL {
class Pane;
}

namespace KIVSpace {

// An item reference over a toolkit item, and the base of every kind of item. It is retired when its
// item is destroyed; from then on, whatever needs the item throws 'Parm'.
//
// A kind names its type, makes its control, and overrides what it does differently:
//
//   class SliderAdapter final : public ZELItemAdapter {
//    public:
//     using ZELItemAdapter::ZELItemAdapter;
//     static const char* GetKIVItemType() { return kKIVItemType_Slider; }
//     static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options) {
//       return Adapt<SliderAdapter>(new ZEL::Slider(&parent, bounds, ...));
//     }
//   };
class ZELItemAdapter : public ItemRefTarget {
 public:
  using Registry = AdapterRegistry<ZEL::Item, ZELItemAdapter>;

  // For Adapt() alone. `type` is not copied.
  ZELItemAdapter(ZEL::Item* item, const char* type);

  // Null for a null item and for one without an adapter.
  static ZELItemAdapter* Find(const ZEL::Item* item) {
    return Registry::Instance().FindAdapter(item);
  }
  // The same, but a part of a spin edit (its field, and the arrows and the pane that hold them)
  // gives the spin edit's adapter: the focus order holds the parts.
  static ZELItemAdapter* FindWhole(const ZEL::Item* item);
  // The adapter of the least deeply nested descendant with that ID, or null.
  static ZELItemAdapter* GetChildWithKIVItemID(ZEL::Item& root, int32_t id);
  // Gives a toolkit slider or pane a new adapter. Whatever adapter the item then has gets the ID
  // and the user data, and is returned.
  static ZELItemAdapter* CreateAdapterForUnadaptedItem(ZEL::Item& item, int32_t id, void* userData);
  static void DeleteAllMarkedAdapters();

  // What every item gets once it has an adapter: the default font, its user data and its ID.
  void SetAdditionalData(int32_t id, void* userData);

  void SafeDestroy() override;
  const char* GetItemType() override { return type_; }
  ZEL::Item* GetZELItemRef() override { return item_.get(); }
  void* GetWindowRef() override;
  int32_t GetID() override;
  DialogRefTarget* GetDialog() override;
  WRPlugin* GetPluginRef() override;

  // Client procedures and data
  void Notify(NotifierRefTarget& notifier) override;
  void SetNotifyProc(NotifyProc proc) override;
  NotifyProc GetNotifyProc() override { return notify_proc_; }
  void SetDestroyProc(DestroyProc proc) override { destroy_proc_ = proc; }
  DestroyProc GetDestroyProc() override { return destroy_proc_; }
  void SetNotifierData(void* data) override;
  void* GetNotifierData() override;
  void SetUserData(void* data) override;
  void* GetUserData() override;

  // State
  void Show(bool show) override;
  bool IsVisible() override;
  void Enable(bool enable) override;
  bool IsEnabled() override;
  void SetItemStyle(int32_t style) override;
  void Invalidate() override;
  void Update() override;

  // Geometry
  void SetBoundsRect(const NRect& rect) override;
  void GetBoundsRect(NRect& rect) override;
  void SetLocalRect(const NRect& rect) override;
  void GetLocalRect(NRect& rect) override;
  void Move(int32_t h, int32_t v) override;
  void LocalToScreenPoint(NPoint& point) override;
  void ScreenToLocalPoint(NPoint& point) override;
  void LocalToScreenRect(NRect& rect) override;
  void ScreenToLocalRect(NRect& rect) override;

  // Text and looks. An item without a title ignores a text, and reads as empty.
  void SetText(const char* text) override;
  void SetText(const uint16_t* text) override;
  void GetText(char* buffer, int32_t size) const override;
  void GetText(uint16_t* buffer, int32_t size) const override;
  int32_t GetTextLength() const override;
  void SetFont(KIVFont font) override;
  KIVFont GetFont() override { return font_; }
  void SetForeColor(KIVColor color) override;
  KIVColor GetForeColor() override;
  void SetBackColor(KIVColor color) override;
  KIVColor GetBackColor() override;

  // These go through the integer limits, so a kind that has those has all three forms.
  void SetMinFixedValue(NFixed value) override;
  NFixed GetMinFixedValue() override;
  void SetMinFloatValue(float value) override;
  float GetMinFloatValue() override;
  void SetMaxFixedValue(NFixed value) override;
  NFixed GetMaxFixedValue() override;
  void SetMaxFloatValue(float value) override;
  float GetMaxFloatValue() override;

  // Focus. Activate answers whether it FAILED.
  bool Activate(bool activate) override;
  void SetFirstFocus() override;
  void SetNextFocus(ItemRefTarget* next) override;
  void MoveFocusItem(ItemRefTarget* prior) override;
  using ItemRefTarget::SetAsNextFocusFor;
  void SetAsNextFocusFor(ZEL::Item* previous) override;
  using ItemRefTarget::SetAsPriorFocus;
  void SetAsPriorFocus(ZEL::Item* item) override;

  RadioGroupRefTarget* GetRadioGroup() override;

 protected:
  using Events = std::vector<uint32_t>;

  // Makes and registers the adapter of a new control, and returns the control.
  template <class Adapter, class Control>
  static Control* Adapt(Control* control) {
    Registry::Instance().RegisterAdapter(*control, new Adapter(control, Adapter::GetKIVItemType()));
    return control;
  }

  // The item, as the class that the kind made it of. Throws 'Parm' once the adapter is retired.
  template <class Control>
  Control& GetControl() const {
    return static_cast<Control&>(GetZELItem());
  }
  ZEL::Item& GetZELItem() const;

  // The events that reach the notify procedure: unless overridden, commits and changing values.
  virtual Events NotifiedEvents() const;
  // Those two and changes of the selection, for the kinds that show a list.
  static Events SelectionEvents();
  // The item that takes the keyboard focus for this one, and so the one that the focus order
  // places.
  virtual ZEL::Item& GetFocusItem() const { return GetZELItem(); }

  // An override calls this last: until then it can still reach the control.
  void Detach() override { item_ = nullptr; }

 private:
  static const ZEL::ID kItem_UserData;
  static const ZEL::ID kItem_NotifierData;
  static const ZEL::ID kItem_ItemID;

  static void SetItemDefaultFont(ZEL::Item& item);
  static void EndAdapters(ZEL::Item& item);
  void CallDestroyProcs();
  void SetTitle(const std::wstring& title);
  std::wstring GetTitle() const;

  ZEL::Weak<ZEL::Item> item_;
  const char* const type_;
  // The adapter that the item had before this one, whose reference is still good.
  const ZEL::Weak<ZELItemAdapter> displaced_;
  NotifyProc notify_proc_ = nullptr;
  DestroyProc destroy_proc_ = nullptr;
  KIVFont font_ = kKIVFont_Default;
  std::vector<uint32_t> notify_handlers_;
};

}  // namespace KIVSpace
