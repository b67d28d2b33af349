/*
 * Links buttons to a group and passes selection, enabling and visibility on to them. A click
 * reaches the group through a kEvent_Commit listener on each member, which selects that member and
 * deselects the rest. The link runs both ways, through the group's list and the member's own group
 * pointer, so joining and leaving update both.
 */
#include "zel/source/common/RadioButtonGroup.h"

#include <algorithm>

#include "framework/Shell.h"
#include "zel/source/common/Window.h"

namespace ZEL {
namespace {

bool IsSelected(const RadioButtonProtocol* member) {
  bool selected = false;
  member->GetSelected(selected);
  return selected;
}

bool IsEffectivelyEnabled(const Item* item) { return item->GetEffectiveEnabled() == kEffective_On; }

}  // namespace

// The action may call a client, which may remove or destroy any member, or the group.
template <class Action>
void RadioButtonGroup::ForEachMember(Action action) {
  const InUse keep(this);
  // Iterates over a copy, since a client that removes a member would invalidate iterators into
  // members_.
  const std::vector<Held<RadioButtonProtocol>> members(members_.begin(), members_.end());
  for (const auto& member : members) {
    // A member in the copy may have left the group during an earlier call.
    if (member->GetRadioButtonGroup() == this) action(*member);
  }
}

void RadioButtonGroup::Teardown() {
  // Sent while the members are still in place, so that handlers can reach them.
  Trellis::CatchAndDrop([this] {
    EventInfo event(kEvent_Destroy, nullptr);
    DispatchEvent(event);
  });
  while (!members_.empty()) RemoveFromGroup(members_.back(), true);
}

void RadioButtonGroup::AddToGroup(RadioButtonProtocol* member) {
  if (member->GetRadioButtonGroup() || member->IsBeingDestroyed() || IsDestroyed()) return;
  // Listed before SetRadioButtonGroup, because RadioButton searches this list for a sibling to
  // link to.
  members_.push_back(member);
  member->SetRadioButtonGroup(this);
  // A listener, so that a handler that consumes the click cannot keep it from the group.
  hit_listeners_[member] = member->SetListener(kEvent_Commit, [member](EventInfo&) {
    CallClient([member] {
      // The group is looked up at the click, so a member that has left by then selects nothing.
      if (RadioButtonGroup* group = member->GetRadioButtonGroup()) group->SetSelected(member);
    });
  });
}

void RadioButtonGroup::RemoveFromGroup(RadioButtonProtocol* member, bool remove_listeners) {
  if (std::erase(members_, member) > 0) DisconnectRadioButton(*member, remove_listeners);
}

void RadioButtonGroup::DisconnectRadioButton(RadioButtonProtocol& member, bool remove_listeners) {
  const auto listener = hit_listeners_.extract(&member);
  if (listener && remove_listeners) member.RemoveListener(listener.mapped());
  member.SetRadioButtonGroup(nullptr);
}

void RadioButtonGroup::SetSelected(uint32_t number) {
  if (number >= 1 && number <= members_.size()) SetSelected(members_[number - 1]);
}

void RadioButtonGroup::SetSelected(RadioButtonProtocol* member) {
  // Null, or a button outside the group, deselects every member.
  ForEachMember([member](RadioButtonProtocol& each) { each.SetSelected(&each == member); });
}

void RadioButtonGroup::DeselectOthers(RadioButtonProtocol* member) {
  ForEachMember([member](RadioButtonProtocol& each) {
    if (&each != member) each.SetSelected(false);
  });
}

void RadioButtonGroup::GetSelected(uint32_t& number) const {
  const auto found = std::ranges::find_if(members_, IsSelected);
  // The third member has offset 2 and so number 3; 0 stays free for no selection.
  number = found == members_.end() ? 0 : found - members_.begin() + 1;
}

RadioButtonProtocol* RadioButtonGroup::GetSelected() const {
  const auto found = std::ranges::find_if(members_, IsSelected);
  return found == members_.end() ? nullptr : *found;
}

Status RadioButtonGroup::EnableItem(bool enabled) {
  ForEachMember([enabled](Item& each) { each.Enable(enabled); });
  return kStatus_Done;
}

Status RadioButtonGroup::SetItemVisibility(bool visible) {
  ForEachMember([visible](Item& each) { each.SetItemVisibility(visible); });
  return kStatus_Done;
}

// An empty group counts as enabled here, but not in GroupIsEnabled.
bool RadioButtonGroup::IsEnabled() const { return std::ranges::all_of(members_, &Item::IsEnabled); }

bool RadioButtonGroup::IsVisible() const { return std::ranges::all_of(members_, &Item::IsVisible); }

bool RadioButtonGroup::GroupIsEnabled() const {
  return std::ranges::any_of(members_, IsEffectivelyEnabled);
}

void RadioButtonGroup::GotoNextFocusItem(bool forward) {
  Window* window = members_.empty() ? nullptr : members_.front()->GetWindow();
  if (!window) return;
  CyclicFocusChainIterator iterator = window->GetFocusChain(true).GetCyclicIterator(false);
  while (!iterator.IsDone()) {
    window->GetNextFocusCandidate(iterator.Step(forward), forward);
    // Passes over candidates that are disabled or outside the group. If the iterator is done
    // without a match, the focus is not set.
    if (RadioGroupOf(*iterator) == this && IsEffectivelyEnabled(*iterator)) {
      window->SetCurrentFocus(*iterator);
      return;
    }
  }
}

}  // namespace ZEL
