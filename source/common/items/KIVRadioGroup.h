#pragma once

#include <vector>

#include "source/common/interfaces/RadioGroupRefTarget.h"

// What a radio button offers to the groups that list it.
class KIVRadioButtonProtocol {
 public:
  virtual void SetSelected(bool selected) = 0;
  virtual bool GetSelected() = 0;

  // The manager is the group that took the button last.
  bool HasManager() const { return manager_ != nullptr; }
  KIVRadioGroup* GetManager() const { return manager_; }
  void SetManager(KIVRadioGroup* group) { manager_ = group; }

 protected:
  virtual ~KIVRadioButtonProtocol() { LeaveAllGroups(); }

  // For a button that is being destroyed.
  void LeaveAllGroups();

 private:
  friend class KIVRadioGroup;

  KIVRadioGroup* manager_ = nullptr;
  // One element for each time that a group lists the button.
  std::vector<KIVRadioGroup*> listed_in_;
};

// Makes radio buttons exclusive wherever they lie in their dialog. It does not own them.
class KIVRadioGroup : public ZEL::Destroyable {
 public:
  KIVRadioGroup();

  // Null once the group is destroyed.
  KIVSpace::RadioGroupRefTarget* GetAdapter() const { return adapter_; }

  // A button that is added twice is listed twice, and Remove takes out one listing.
  void Add(KIVRadioButtonProtocol* button);
  void Remove(KIVRadioButtonProtocol* button);
  size_t Size() const { return members_.size(); }

  void DeselectOthers(const KIVRadioButtonProtocol* button);
  // The first selected member, or null.
  KIVRadioButtonProtocol* GetSelected() const;

 private:
  void Teardown() override;

  std::vector<KIVRadioButtonProtocol*> members_;
  KIVSpace::RadioGroupRefTarget* adapter_;
};
