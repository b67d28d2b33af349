#pragma once

#include "source/common/interfaces/DialogRefTarget.h"
#include "source/common/interfaces/EntryRefTarget.h"
#include "source/common/interfaces/ItemRefTarget.h"
#include "source/common/interfaces/ListEntryRefTarget.h"

// The least that implements each interface. Tests override what they want to watch.
namespace KIVSpace {

template <class Interface>
struct FakeElement : Interface {
  ~FakeElement() override {
    if (freed) *freed = true;
  }
  void SetUserData(void* data) override { user_data = data; }
  void* GetUserData() override { return user_data; }

  void* user_data = nullptr;
  bool* freed = nullptr;
};

template <class Interface>
struct FakeWidget : FakeElement<Interface> {
  void SafeDestroy() override { this->Retire(); }
  void SetNotifierData(void*) override {}
  void* GetNotifierData() override { return nullptr; }
  void Show(bool) override {}
  void SetBoundsRect(const NRect&) override {}
};

using FakeDialog = FakeWidget<DialogRefTarget>;

struct FakeItem : FakeWidget<ItemRefTarget> {
  DialogRefTarget* GetDialog() override { return nullptr; }
  bool Activate(bool) override { return false; }
  void SetFirstFocus() override {}
  void SetNextFocus(ItemRefTarget*) override {}
  void MoveFocusItem(ItemRefTarget*) override {}
};

template <class Interface>
struct FakeRow : FakeElement<Interface> {
  int32_t GetIndex() override { return 0; }
  ItemRefTarget* GetItem() override { return nullptr; }
  void SetID(int32_t) override {}
  void Select(bool) override {}
  bool IsSelected() override { return false; }
  void Activate(bool) override {}
  void MakeVisible() override {}
};

struct FakeEntry : FakeRow<EntryRefTarget> {
  ListRefTarget* GetList() override { return nullptr; }
};

struct FakeListEntry : FakeRow<ListEntryRefTarget> {
  HierarchyListRefTarget* GetList() override { return nullptr; }
  HierarchyListRefTarget* GetUnvalidatedListPointer() override { return nullptr; }
  HierarchyListRefTarget* GetChildList() override { return nullptr; }
  HierarchyListRefTarget* CreateChildList() override { return nullptr; }
  void DeleteChildList() override {}
  void ExpandHierarchy(bool) override {}
  bool IsHierarchyExpanded() override { return false; }
};

}  // namespace KIVSpace
