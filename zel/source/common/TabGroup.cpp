/*
 * Keeps three things in agreement: the tabs that have a label, the selected tab and what the
 * platform strip shows. A tab that gains, loses or retitles its label, or that leaves, has its
 * group run AdjustTabs. SwitchTo changes the page alone, while SetSelectedTab moves the strip as
 * well. Handlers may run in the middle of these steps and change the tabs, so objects are held and
 * the selection is read again afterwards.
 */
#include "zel/source/common/TabGroup.h"

#include <stdexcept>

#include "zel/source/common/Window.h"

namespace ZEL {
namespace {

[[noreturn]] void ThrowNotInGroup() {
  throw std::runtime_error(
      "TabGroup::VisibleIndexOf was passed a tab that is not part of the group");
}

// Null for anything else that a client has moved into a group.
Tab* AsVisibleTab(Item* item) {
  auto* tab = dynamic_cast<Tab*>(item);
  return tab && tab->IsVisible() ? tab : nullptr;
}

}  // namespace

Tab::Tab(TabGroup* group) : Pane(group, group->GetTabContent()) { Hide(); }

TabGroup* Tab::ParentGroup() const { return dynamic_cast<TabGroup*>(GetParent()); }

// The group is looked up first, because ParentGroup is null once the tab is destroyed.
void Tab::Teardown() {
  const Held<TabGroup> group(ParentGroup());
  if (group && in_strip_) group->DecrementTabCount();
  Pane::Teardown();
  if (group) group->TabLeft(this);
}

void Tab::ChangeParent(Item* parent) {
  const Held<TabGroup> from(ParentGroup());
  const Held<TabGroup> to(dynamic_cast<TabGroup*>(parent));
  if (!to) {
    throw std::runtime_error(
        "Tab::ChangeParent illegal attempt to reparent into a non-tabgroup parent");
  }
  if (to.get() == from.get()) return;
  const InUse keep(this);
  Pane::ChangeParent(parent);
  // The page arrives unselected, but keeps in_strip_: a visible tab gets a label in the new group,
  // and is selected there if that group had no visible tab.
  Hide();
  from->TabLeft(this);
  to->AdjustTabs();
}

Status Tab::SetItemVisibility(bool visible) {
  // The flag changes before the strip is adjusted, since VisibleTabs reads it. Setting the same
  // state again does no work.
  if (std::exchange(in_strip_, visible) != visible) AdjustStrip();
  return kStatus_Done;
}

bool Tab::IsUnselectedPage() const {
  const TabGroup* group = ParentGroup();
  return !group || group->GetSelectedTab() != this;
}

void Tab::SetText(const ID& id, const std::wstring& text) {
  if (!HasText(id)) throw InvalidID(id);
  title_ = text;
  AdjustStrip();
}

void Tab::GetText(const ID& id, std::wstring& text) const {
  if (!HasText(id)) throw InvalidID(id);
  text = title_;
}

void Tab::AdjustStrip() {
  if (TabGroup* group = ParentGroup()) group->AdjustTabs();
}

TabGroup::TabGroup(Pane* parent, const NRect& bounds)
    : TextlessItem(parent), imp_(Attach(TabGroupImpFactory::Create(*parent, bounds))) {}

NRect TabGroup::GetTabContent() const {
  NRect content{};
  imp_.GetTabContent(content);
  return content;
}

std::vector<Tab*> TabGroup::VisibleTabs() const {
  std::vector<Tab*> tabs;
  for (Item* child : *this) {
    if (Tab* tab = AsVisibleTab(child)) tabs.push_back(tab);
  }
  return tabs;
}

Tab* TabGroup::TabAt(int index) const {
  const std::vector<Tab*> tabs = VisibleTabs();
  return index >= 0 && index < std::ssize(tabs) ? tabs[index] : nullptr;
}

// With children A (visible), B (hidden) and C (visible), A gives 0 and both B and C give 1.
int TabGroup::VisibleIndexOf(const Tab* tab) const {
  int index = 0;
  for (Item* child : *this) {
    if (child == tab) return index;
    if (AsVisibleTab(child)) ++index;
  }
  ThrowNotInGroup();
}

void TabGroup::SetSelectedTab(Tab* tab) {
  // A hidden tab has the index of the next visible one.
  if (!AsVisibleTab(tab)) ThrowNotInGroup();
  SetSelectedTab(VisibleIndexOf(tab));
}

void TabGroup::SetSelectedTab(int index) {
  const InUse keep(this);
  if (SwitchTo(index) == kStatus_Done) ShowSelectionInStrip();
}

Status TabGroup::SwitchTo(int index) {
  Tab* tab = TabAt(index);
  if (!tab) throw std::runtime_error("TabGroup::SwitchTo was passed an invalid index");
  return SwitchTo(tab);
}

Status TabGroup::SwitchTo(Tab* tab) {
  if (tab == selected_.get()) return kStatus_Done;
  const InUse keep(this);
  const InUse keep_tab(tab);
  // Asked before the old page is hidden, as its focus may be gone afterwards.
  const bool focus_must_move = IsFocusOnAPage();

  // Hiding a page commits its focused field, whose handlers may change the tabs. The selection
  // therefore moves first, and whatever they make of it stands.
  const Held<Tab> previous(std::exchange(selected_, tab).get());
  if (const Status status = previous ? previous->Hide() : kStatus_Done; status != kStatus_Done) {
    // The old page refused to hide, so it stays the selected one.
    selected_ = previous.get();
    return status;
  }
  // A handler has selected another tab meanwhile; showing this one too would put two pages on top
  // of each other.
  if (selected_.get() != tab) return kStatus_Done;
  tab->Show();

  if (Window* window = GetWindow(); window && focus_must_move) {
    // An automatic chain lists a page just before its contents, so one step forward from the tab
    // looks for the first item in it that takes the focus.
    window->GetFocusChain(true).SetCurrentItem(tab);
    window->GotoNextFocusItem(true);
  }
  return kStatus_Done;
}

bool TabGroup::IsFocusOnAPage() const {
  const Item* focused = GetWindow() ? GetWindow()->GetFocusChain(false).GetCurrentItem() : nullptr;
  // Focus on the strip itself does not count, and stays there when the page changes.
  return focused != this && IsAncestorOf(focused);
}

void TabGroup::AdjustTabs() {
  if (IsBeingDestroyed()) return;
  const InUse keep(this);
  // The labels come first, because the index passed to SelectTab counts the current ones. The
  // selection is repaired before it is shown, so that the index belongs to a visible tab.
  LabelStrip();
  RepairSelection();
  ShowSelectionInStrip();
}

void TabGroup::LabelStrip() {
  const std::vector<Tab*> tabs = VisibleTabs();
  imp_.SetTabCount(static_cast<int>(tabs.size()));
  std::wstring title;
  for (int index = 0; index < std::ssize(tabs); ++index) {
    tabs[index]->GetText(kText_Title, title);
    imp_.SetTabText(index, title);
  }
}

void TabGroup::RepairSelection() {
  if (AsVisibleTab(selected_.get())) return;
  if (!IsEmpty()) {
    SwitchTo(0);
  } else if (const Held<Tab> last{std::exchange(selected_, nullptr).get()}) {
    last->Hide();
  }
}

void TabGroup::ShowSelectionInStrip() {
  if (selected_) imp_.SelectTab(VisibleIndexOf(selected_.get()));
}

void TabGroup::DecrementTabCount() {
  if (imp_.GetTabCount() > 0) imp_.SetTabCount(imp_.GetTabCount() - 1);
}

void TabGroup::TabLeft(const Tab* tab) {
  // A tab that moves to another group is still visible, so RepairSelection would keep it, and
  // VisibleIndexOf would then throw because it is no longer a child.
  if (selected_.get() == tab) selected_ = nullptr;
  AdjustTabs();
}

}  // namespace ZEL
