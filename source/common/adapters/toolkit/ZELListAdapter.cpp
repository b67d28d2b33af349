#include "source/common/adapters/toolkit/ZELListAdapter.h"

#include "zel/source/common/HierarchyListBox.h"
#include "zel/source/common/PopupList.h"

namespace KIVSpace {
namespace {

constexpr size_t kComparedLength = 255;

void SelectIfFound(const ZEL::Held<EntryRefTarget>& entry) {
  if (entry) entry->Select(true);
}

}  // namespace

// --- The list ---

const ZEL::ID ZELListAdapter::kMenu_UserData("KIVList/UserData");
const ZEL::ID ZELListAdapter::kMenu_NotifierData("KIVList/NotifierData");

ZELListAdapter::ZELListAdapter(ZEL::Item& control)
    : RowListAdapter(control, {kMenu_UserData, kMenu_NotifierData, kComparedLength}) {}

ZEL::Owned<ZELEntryAdapter> ZELListAdapter::MakeEntry(void* row) {
  return ZEL::MakeOwned<ZELEntryAdapter>(*this, row);
}

// A popup deletes by index, a list box by row.
void ZELListAdapter::DeleteRow(void* row, int32_t index) {
  const bool is_list_box = dynamic_cast<ZEL::HierarchyListBox*>(&GetZELItem());
  Rows()->DeleteListItem(row, is_list_box ? 0 : index, false);
}

void ZELListAdapter::SetNotifyProc(NotifyProc proc) {
  notify_proc_.Set(proc, GetZELItem(), {ZEL::kEvent_CursorMoved});
}

RowRefTarget* ZELListAdapter::GetZELEntryAdapter(const ZEL::Item& control, const void* row) {
  return Trellis::Required(Registry::Instance().FindAdapter(control)).FindRow(row);
}

EntryRefTarget* ZELListAdapter::GetEntry(int32_t id) {
  int32_t index = 0;
  return Find([&](ZELEntryAdapter& entry) { return entry.IDAt(index++) == id; });
}

void ZELListAdapter::SelectByText(const char* text) { SelectIfFound(FindEntry(text)); }

void ZELListAdapter::SelectByText(const uint16_t* text) { SelectIfFound(FindEntry(text)); }

// --- An entry ---

void ZELEntryAdapter::Enable(bool enable) {
  if (auto* popup = ControlAs<ZEL::PopupList>()) popup->EnableListItem(GetZELMenuItemRef(), enable);
  if (auto* box = ControlAs<ZEL::HierarchyListBox>()) {
    box->EnableListItem(GetZELMenuItemRef(), enable);
  }
}

bool ZELEntryAdapter::IsEnabled() {
  void* row = GetZELMenuItemRef();
  if (auto* popup = ControlAs<ZEL::PopupList>()) return popup->IsListItemEnabled(row);
  if (auto* box = ControlAs<ZEL::HierarchyListBox>()) return box->IsListItemEnabled(row);
  return true;
}

void ZELEntryAdapter::MakeSeparator(bool separator) {
  auto* popup = ControlAs<ZEL::PopupList>();
  if (!popup || IsSeparator() == separator) return;
  if (separator) {
    popup->MakeListItemSeparator(GetZELMenuItemRef());
  } else {
    SetRowText(kBlankRowText);
  }
}

bool ZELEntryAdapter::IsSeparator() {
  const auto* popup = ControlAs<ZEL::PopupList>();
  return popup && popup->IsListItemSeparator(GetZELMenuItemRef());
}

}  // namespace KIVSpace
