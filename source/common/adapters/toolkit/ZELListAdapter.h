#pragma once

// The flat list of a popup or a list box, and its entries.

#include "source/common/adapters/toolkit/RowAdapter.h"
#include "source/common/adapters/toolkit/RowListAdapter.h"
#include "source/common/adapters/toolkit/RowNotifyProc.h"
#include "source/common/interfaces/EntryRefTarget.h"
#include "source/common/interfaces/ListRefTarget.h"

namespace KIVSpace {

class ZELEntryAdapter;

class ZELListAdapter final : public RowListAdapter<ListRefTarget, EntryRefTarget, ZELEntryAdapter> {
 public:
  using Registry = AdapterRegistry<ZEL::Item, ZELListAdapter>;

  explicit ZELListAdapter(ZEL::Item& control);

  // The procedure hears the moves of a list box's cursor. A popup never calls it.
  void SetNotifyProc(NotifyProc proc) override;
  NotifyProc GetNotifyProc() override { return notify_proc_.Get(); }

  EntryRefTarget* GetEntry(int32_t id) override;
  void SelectByText(const char* text) override;
  void SelectByText(const uint16_t* text) override;

 private:
  static const ZEL::ID kMenu_UserData;
  static const ZEL::ID kMenu_NotifierData;

  static RowRefTarget* GetZELEntryAdapter(const ZEL::Item& control, const void* row);

  ZEL::Owned<ZELEntryAdapter> MakeEntry(void* row) override;
  void DeleteRow(void* row, int32_t index) override;

  RowNotifyProc notify_proc_{GetZELEntryAdapter};
};

class ZELEntryAdapter final : public RowAdapter<EntryRefTarget, ZELListAdapter> {
 public:
  ZELEntryAdapter(ZELListAdapter& list, void* row) : RowAdapter(list, row) {}

  ListRefTarget* GetList() override { return &Owner(); }
  int32_t GetIndex() override { return Owner().FindIndex(*this); }

  // An entry without an ID goes by its index.
  void SetID(int32_t id) override { id_ = id; }
  int32_t GetID() override { return IDAt(GetIndex()); }
  int32_t IDAt(int32_t index) const { return id_ == kNoID ? index : id_; }

  // The entries of a text edit popup are always enabled.
  void Enable(bool enable) override;
  bool IsEnabled() override;
  // Only a popup list has separators, and only where its platform can show them.
  void MakeSeparator(bool separator) override;
  bool IsSeparator() override;

 private:
  static constexpr int32_t kNoID = -1;

  // Null for a control of another class.
  template <class Control>
  Control* ControlAs() const {
    return dynamic_cast<Control*>(&Owner().GetZELItem());
  }

  int32_t id_ = kNoID;
};

// Gives a kind of item a flat list over its control, which ends with the item.
template <class Base>
class WithFlatList : public Base {
 public:
  template <class Control>
  WithFlatList(Control* control, const char* type) : Base(control, type) {
    ZELListAdapter::Registry::Instance().RegisterAdapter(*control, new ZELListAdapter(*control));
  }

  ListRefTarget* GetList() const override {
    return ZELListAdapter::Registry::Instance().FindAdapter(this->GetZELItem());
  }

 protected:
  void Detach() override {
    ZELListAdapter::Registry::Instance().DestroyAssociatedAdapter(this->GetZELItem());
    Base::Detach();
  }
};

}  // namespace KIVSpace
