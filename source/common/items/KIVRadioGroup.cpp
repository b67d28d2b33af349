#include "source/common/items/KIVRadioGroup.h"

#include <algorithm>

#include "source/common/dialogs/CoreAdapterHooks.h"

namespace {

template <class T>
bool EraseFirst(std::vector<T*>& list, T* element) {
  const auto found = std::ranges::find(list, element);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

}  // namespace

void KIVRadioButtonProtocol::LeaveAllGroups() {
  while (!listed_in_.empty()) listed_in_.back()->Remove(this);
}

KIVRadioGroup::KIVRadioGroup() : adapter_(KIVSpace::MakeCoreAdapter(*this)) {}

void KIVRadioGroup::Teardown() {
  while (!members_.empty()) Remove(members_.front());
  KIVSpace::RetireCoreAdapter(*this);
  adapter_ = nullptr;
}

void KIVRadioGroup::Add(KIVRadioButtonProtocol* button) {
  if (!button) return;
  members_.push_back(button);
  button->listed_in_.push_back(this);
  button->SetManager(this);
}

void KIVRadioGroup::Remove(KIVRadioButtonProtocol* button) {
  if (!EraseFirst(members_, button)) return;
  EraseFirst(button->listed_in_, this);
  button->SetManager(nullptr);
}

void KIVRadioGroup::DeselectOthers(const KIVRadioButtonProtocol* button) {
  const ZEL::InUse keep(this);
  // By index, since a button that is deselected may call a client who changes the list.
  for (size_t index = 0; index < members_.size(); ++index) {
    if (members_[index] != button) members_[index]->SetSelected(false);
  }
}

KIVRadioButtonProtocol* KIVRadioGroup::GetSelected() const {
  const auto found = std::ranges::find_if(members_, &KIVRadioButtonProtocol::GetSelected);
  return found == members_.end() ? nullptr : *found;
}
