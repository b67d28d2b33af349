#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zel/source/common/Pane.h"

namespace ZEL {

class TabGroup;

// One page of a tab group. It is "visible" while it has a label in the strip, which a new tab does
// not; its contents show only while it is selected too. Its title is the label.
class Tab : public Pane {
 public:
  explicit Tab(TabGroup* group);

  // Null once the tab is destroyed.
  TabGroup* ParentGroup() const;
  // Only into a tab group.
  void ChangeParent(Item* parent) override;

  Status SetItemVisibility(bool visible) override;
  bool IsVisible() const override { return in_strip_; }
  bool IsUnselectedPage() const override;

  void SetText(const ID& id, const std::wstring& text) override;
  void GetText(const ID& id, std::wstring& text) const override;
  bool HasText(const ID& id) const override { return id == kText_Title; }

  // Show and hide the contents.
  Status Show() { return PaneImplementor().SetItemVisibility(true); }
  Status Hide() { return PaneImplementor().SetItemVisibility(false); }

 protected:
  void Teardown() override;

 private:
  void AdjustStrip();

  bool in_strip_ = false;
  std::wstring title_;
};

// The strip of labels.
class TabGroupImp : public virtual ItemImp {
 public:
  // Acts as a click on that label does.
  virtual void SelectTab(int index) = 0;
  virtual void SetTabCount(int count) = 0;
  virtual int GetTabCount() const = 0;
  virtual void SetTabText(int index, const std::wstring& text) = 0;
  virtual void GetTabContent(NRect& content) const = 0;
};

struct TabGroupImpFactory {
  static std::unique_ptr<TabGroupImp> Create(Pane& parent, const NRect& bounds);
};

// A strip of tabs over the contents of the selected one. Indexes count visible tabs only, from 0.
// A change of the strip's selection, whoever makes it, sends kEvent_TabSwitched.
class TabGroup : public TextlessItem {
 public:
  TabGroup(Pane* parent, const NRect& bounds);

  // The font of the labels made from now on.
  void SetFont(FontRef font) override { imp_.SetFont(font); }
  bool CanFocus() const override { return !IsEmpty(); }

  // Where a new page goes.
  NRect GetTabContent() const;

  // Null when there is no such tab.
  Tab* TabAt(int index) const;
  // How many visible tabs come before it. Throws for a tab of another group.
  int VisibleIndexOf(const Tab* tab) const;
  int VisibleCount() const { return static_cast<int>(VisibleTabs().size()); }
  bool IsEmpty() const { return VisibleCount() == 0; }

  // Null while no tab is visible.
  Tab* GetSelectedTab() const { return selected_.get(); }
  // These throw unless the tab is a visible one.
  void SetSelectedTab(Tab* tab);
  void SetSelectedTab(int index);

  // Change the page but not the strip. A focus that was on the old page moves to the new one.
  Status SwitchTo(int index);
  Status SwitchTo(Tab* tab);

  // Brings the strip and the selection in line with the tabs.
  void AdjustTabs();
  void DecrementTabCount();

 private:
  friend class Tab;

  std::vector<Tab*> VisibleTabs() const;
  void LabelStrip();
  void RepairSelection();
  void ShowSelectionInStrip();
  bool IsFocusOnAPage() const;
  void TabLeft(const Tab* tab);

  TabGroupImp& imp_;
  Weak<Tab> selected_;
};

}  // namespace ZEL
