#include "source/common/adapters/toolkit/ZELHierarchyListAdapter.h"

namespace KIVSpace {
namespace {

using Level = ZELHierarchyListAdapter;
using Node = ZELListEntryAdapter;

constexpr size_t kComparedLength = 1023;
constexpr uint32_t kImageBitDepth = 32;
constexpr int32_t kNotReached = -1;

bool Always(Node&) { return true; }

}  // namespace

// --- A level ---

const ZEL::ID Level::kMenu_UserData("KIVHierarchyList/UserData");
const ZEL::ID Level::kMenu_NotifierData("KIVHierarchyList/NotifierData");

Level::ZELHierarchyListAdapter(ZEL::HierarchyListBox& box)
    : RowListAdapter(box, {kMenu_UserData, kMenu_NotifierData, kComparedLength}) {}

Level::ZELHierarchyListAdapter(Level& above, Node& parent)
    : ZELHierarchyListAdapter(above.GetBox()) {
  parent_ = &parent;
}

void Level::Detach() {
  RowListAdapter::Detach();
  DeleteIcons();
  parent_ = nullptr;
}

ZEL::HierarchyListBox& Level::GetBox() const {
  return static_cast<ZEL::HierarchyListBox&>(GetZELItem());
}

ListEntryRefTarget* Level::GetParentEntry() { return parent_; }

void* Level::GetParentRow() const { return parent_ ? parent_->GetZELMenuItemRef() : nullptr; }

ZEL::Owned<Node> Level::MakeEntry(void* row) { return ZEL::MakeOwned<Node>(*this, row); }

void Level::DeleteRow(void* row, int32_t) { Rows()->DeleteListItem(row, 0, true); }

void Level::SetNotifyProc(NotifyProc proc) {
  notify_proc_.Set(proc, GetBox(),
                   {ZEL::kEvent_CursorMoved, ZEL::kEvent_EntryExpanded, ZEL::kEvent_EntryCollapsed,
                    ZEL::kEvent_EntryDeleted});
}

void Level::SetNotifyProcRecursive(NotifyProc proc) {
  recursive_notify_proc_.Set(proc, GetBox(), {ZEL::kEvent_CursorMoved});
}

RowRefTarget* Level::GetZELListEntryAdapter(const ZEL::Item& box, const void* row) {
  Level* top = Registry::Instance().FindAdapter(dynamic_cast<const ZEL::HierarchyListBox*>(&box));
  return Trellis::Required(top).FindRow(row);
}

void Level::DeselectAll() {
  const ZELNotifierAdapter::Suppression quiet;
  Rows()->DeSelectAll();
}

ListEntryRefTarget* Level::GetActiveLeafEntry() {
  ListEntryRefTarget* active = GetActiveEntry();
  if (!active || !active->GetChildList() || !active->IsHierarchyExpanded()) return active;
  ListEntryRefTarget* below = active->GetChildList()->GetActiveLeafEntry();
  return below ? below : active;
}

// --- Walks over the subtree ---

Node* Level::Walk(const Test& test, const Test& enters) const {
  Node* found = nullptr;
  FindHere([&](Node& node) {
    if (test(node)) {
      found = &node;
    } else if (node.GetChildList() && enters(node)) {
      found = node.GetChildList()->Walk(test, enters);
    }
    return found != nullptr;
  });
  return found;
}

Node* Level::Find(const Test& test) const { return Walk(test, Always); }

Level::Numbering Level::AllSelected() const { return {Selected(), Always}; }

Level::Numbering Level::UnNestedSelected() const {
  const Test selected = Selected();
  return {selected, std::not_fn(selected)};
}

Level::Numbering Level::Leaves() {
  return {[](Node& node) { return !node.GetChildList(); }, Always};
}

Level::Numbering Level::Visible() { return {Always, &Node::IsHierarchyExpanded}; }

ListEntryRefTarget* Level::NodeAt(int32_t n, const Numbering& numbering) const {
  return Walk(Nth(n, numbering.counts), numbering.enters);
}

int32_t Level::NumberOf(const ListEntryRefTarget* wanted, const Numbering& numbering) const {
  int32_t passed = 0;
  const auto is_wanted = [&](Node& node) {
    if (&node == wanted) return true;
    passed += numbering.counts(node);
    return false;
  };
  return Walk(is_wanted, numbering.enters) ? passed : kNotReached;
}

int32_t Level::Count(const Numbering& numbering) const {
  int32_t count = 0;
  const auto tally = [&](Node& node) {
    count += numbering.counts(node);
    return false;
  };
  Walk(tally, numbering.enters);
  return count;
}

ListEntryRefTarget* Level::IndexAllSelectedEntriesInHierarchy(int32_t n) {
  return NodeAt(n, AllSelected());
}

int32_t Level::NumberOfAllSelectedEntriesInHierarchy() { return Count(AllSelected()); }

ListEntryRefTarget* Level::IndexUnNestedSelectedEntriesInHierarchy(int32_t n) {
  return NodeAt(n, UnNestedSelected());
}

int32_t Level::NumberOfUnNestedSelectedEntriesInHierarchy() { return Count(UnNestedSelected()); }

ListEntryRefTarget* Level::IndexLeafEntry(int32_t n) { return NodeAt(n, Leaves()); }

int32_t Level::GetLeafIndex(ListEntryRefTarget* entry) { return NumberOf(entry, Leaves()); }

int32_t Level::NumberOfLeafEntries() { return Count(Leaves()); }

ListEntryRefTarget* Level::IndexExpandedEntry(int32_t n) { return NodeAt(n, Visible()); }

int32_t Level::GetExpandedIndex(ListEntryRefTarget* entry) { return NumberOf(entry, Visible()); }

int32_t Level::NumberOfExpandedEntries() { return Count(Visible()); }

// --- Pictures ---

uint32_t Level::FindImageState(int32_t id, const char* name) {
  if (const IconEntry* known = FindIconEntry(id, name)) return known->key;

  // Loading can call a client's resource handler.
  const ZEL::InUse keep(this);
  const uint32_t state = GetBox().next_image_state++;
  WRPlugin* plugin = Trellis::Required(GetItem()).GetPluginRef();
  const KIVIcon& icon = *AddPictureID(plugin, state, id, name)->icon;
  try {
    AddToImageList(state, icon);
  } catch (...) {
    DeleteIcon(state);
    throw;
  }
  return state;
}

// The first picture decides the format and the size for the whole tree.
void Level::AddToImageList(uint32_t state, const KIVIcon& icon) {
  ZEL::HierarchyListBox& box = GetBox();
  const uint32_t format = ConvertEntryFormat(icon.GetType());
  void* pixels = Trellis::Required(icon.GetImage()).GetPixelBuffer();
  if (!box.HasImageList()) {
    box.CreateImageList(format, icon.GetWidth(), icon.GetHeight(), kImageBitDepth);
  }
  box.AddImageState(state, pixels);
}

// --- A node ---

void Node::Detach() {
  children_.reset();
  RowAdapter::Detach();
}

void Node::Enable(bool enable) { Owner().GetBox().EnableListItem(GetZELMenuItemRef(), enable); }

bool Node::IsEnabled() { return Owner().GetBox().IsListItemEnabled(GetZELMenuItemRef()); }

void Node::SetPictureID(int32_t id, const char* name) {
  const uint32_t state = Owner().FindImageState(id, name);
  Owner().GetBox().SetImage(GetZELMenuItemRef(), state);
}

HierarchyListRefTarget* Node::CreateChildList() {
  DeleteChildList();
  children_ = ZEL::MakeOwned<Level>(Owner(), *this);
  return children_.get();
}

void Node::DeleteChildList() {
  if (!children_) return;
  // Otherwise the selection would pass from each deleted row to the next.
  ExpandHierarchy(false);
  while (children_ && children_->NumberOfEntries() > 0) {
    ZEL::Held<Level>(children_.get())->RemoveEntry(0);
  }
  children_.reset();
}

void Node::ExpandHierarchy(bool expand) {
  Owner().Rows()->ExpandHierarchy(GetZELMenuItemRef(), expand);
}

bool Node::IsHierarchyExpanded() {
  return Owner().Rows()->IsHierarchyExpanded(GetZELMenuItemRef());
}

}  // namespace KIVSpace
