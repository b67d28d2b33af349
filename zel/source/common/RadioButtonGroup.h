#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "zel/source/common/RadioButtonProtocol.h"

namespace ZEL {

// Ties buttons together so that selecting one deselects the others. It owns none of them: either
// side may be destroyed first. Members are numbered from 1, in the order they were added.
class RadioButtonGroup : public EventDispatcher {
 public:
  RadioButtonGroup() = default;

  // Ignores a button that already has a group.
  void AddToGroup(RadioButtonProtocol* member);
  // Ignores a button that is not a member. The button keeps its selection. `remove_listeners` may
  // be false only for a button that is about to go.
  void RemoveFromGroup(RadioButtonProtocol* member, bool remove_listeners);

  const std::vector<RadioButtonProtocol*>& GetMembers() const { return members_; }
  void GetGroupSize(uint32_t& size) const { size = members_.size(); }

  // Ignores a number that no member has.
  void SetSelected(uint32_t number);
  void SetSelected(RadioButtonProtocol* member);
  void DeselectOthers(RadioButtonProtocol* member);
  // The first selected member; 0 or null when there is none.
  void GetSelected(uint32_t& number) const;
  RadioButtonProtocol* GetSelected() const;

  Status EnableItem(bool enabled);
  Status SetItemVisibility(bool visible);
  // True when every member is.
  bool IsEnabled() const;
  bool IsVisible() const;
  // True when some member is effectively enabled.
  bool GroupIsEnabled() const;

  // Moves the window's focus to the next enabled member in the focus chain.
  void GotoNextFocusItem(bool forward);

 protected:
  void Teardown() override;

 private:
  template <class Action>
  void ForEachMember(Action action);
  void DisconnectRadioButton(RadioButtonProtocol& member, bool remove_listeners);

  std::vector<RadioButtonProtocol*> members_;
  std::map<const RadioButtonProtocol*, uint32_t> hit_listeners_;
};

}  // namespace ZEL
