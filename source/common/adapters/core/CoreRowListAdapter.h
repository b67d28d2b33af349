#pragma once

#include "source/common/adapters/core/CoreAdapter.h"
#include "source/common/items/KIVItem.h"

namespace KIVSpace {

// What the adapters of flat lists and of tree levels forward alike. `Row` is the interface of their
// entries.
template <class Interface, class Classic, class Row>
class CoreRowListAdapter : public CoreClientProcsAdapter<CoreAdapter<Interface, Classic>> {
 public:
  void* GetUserDataInCallback() override { return GetUserData(); }

  void SetMenuID(WRPlugin* plugin, int32_t id, const char* name) override {
    Wrapped()->SetMenuID(plugin, id, name);
  }
  void SetMenuID(int32_t id) override { Wrapped()->SetMenuID(nullptr, id, nullptr); }
  int32_t GetMenuID() override { return Wrapped()->GetMenuID(); }
  ItemRefTarget* GetItem() override { return AdapterOf(Wrapped()->GetItem()); }

  void SetUserData(void* data) override { Wrapped()->SetUserData(data); }
  void* GetUserData() override { return Wrapped()->GetUserData(); }
  void SetInitProc(InitProc proc) override { Wrapped()->SetInitProc(proc); }
  InitProc GetInitProc() override { return Wrapped()->GetInitProc(); }

  void SetEntryWidth(int32_t width) override { Wrapped()->SetEntryWidth(width); }
  int32_t GetEntryWidth() override { return Wrapped()->GetEntryWidth(); }
  void SetEntryHeight(int32_t height) override { Wrapped()->SetEntryHeight(height); }
  int32_t GetEntryHeight() override { return Wrapped()->GetEntryHeight(); }
  void SetEntryTextRect(const NRect& rect) override { Wrapped()->SetEntryTextRect(rect); }
  void GetEntryTextRect(NRect& rect) override { Wrapped()->GetEntryTextRect(rect); }
  void SetBackgroundColor(KIVColor color) override { Wrapped()->SetBackgroundColor(color); }

  Row* InsertEntry(int32_t index) override { return AdapterOf(Wrapped()->InsertEntry(index)); }
  void RemoveEntry(int32_t index) override { Wrapped()->RemoveEntry(index); }
  int32_t NumberOfEntries() override { return Wrapped()->NumberOfEntries(); }
  int32_t NumberOfSelectedEntries() override { return Wrapped()->NumberOfSelectedEntries(); }
  Row* GetEntry(int32_t id) override { return AdapterOf(Wrapped()->GetEntry(id)); }
  Row* IndexEntry(int32_t index) override { return AdapterOf(Wrapped()->IndexEntry(index)); }
  Row* PickEntry(const NPoint& point) override { return AdapterOf(Wrapped()->PickEntry(point)); }
  Row* GetActiveEntry() override { return AdapterOf(Wrapped()->GetActiveEntry()); }
  Row* IndexSelectedEntry(int32_t n) override {
    return AdapterOf(Wrapped()->IndexSelectedEntry(n));
  }
  Row* FindEntry(const char* text) override {
    return AdapterOf(Wrapped()->FindEntry(KIVUIString(text, SearchScript())));
  }
  Row* FindEntry(const uint16_t* text) override {
    return AdapterOf(Wrapped()->FindEntry(KIVUIString(text)));
  }

 protected:
  using CoreClientProcsAdapter<CoreAdapter<Interface, Classic>>::CoreClientProcsAdapter;
  using CoreClientProcsAdapter<CoreAdapter<Interface, Classic>>::Wrapped;

  // The script in which FindEntry takes 8-bit text.
  virtual KIVScript SearchScript() = 0;
};

}  // namespace KIVSpace
