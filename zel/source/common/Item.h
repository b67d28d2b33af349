#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "zel/source/common/ItemImp.h"
#include "zel/source/common/VisualObject.h"

namespace ZEL {

// Whether an item is really visible, or really enabled, once its ancestors are counted.
enum EffectiveState {
  kEffective_OffItself = 1,
  kEffective_OffByAncestor = 2,
  kEffective_On = 3,
};

// A node of a window's tree, and the base of every control. An item is made with `new`, belongs to
// its parent from then on, and ends with Destroy() or with its parent.
//
// The operations go to the platform half, which the control's constructor hands to Attach().
class Item : public VisualObject {
 public:
  using Children = std::vector<Item*>;

  static const ID kRect_BoundsInParent;
  static const ID kRect_BoundsInWindow;

  // --- The tree ---

  Item* GetParent() const { return parent_.get(); }
  Window* GetWindow() const override;
  EventDispatcher* GetEventParent() override;

  // The children, oldest first. Walk a copy if a callback may run meanwhile.
  const Children& GetChildren() const { return children_; }
  size_t size() const { return children_.size(); }
  Children::const_iterator begin() const { return children_.begin(); }
  Children::const_iterator end() const { return children_.end(); }
  Children::const_reverse_iterator rbegin() const { return children_.rbegin(); }
  Children::const_reverse_iterator rend() const { return children_.rend(); }

  // True for this item and everything below it.
  bool IsAncestorOf(const Item* item) const;

  // Moves the subtree, its widgets and its focus-chain entries. Both ends must be in a window.
  // Nothing has changed when it throws.
  virtual void ChangeParent(Item* parent);

  // --- Geometry, text and looks ---

  void SetRect(const ID& id, const NRect& rect) override { imp_->SetRect(id, rect); }
  NRect GetRect(const ID& id) const override;
  bool HasRect(const ID& id) const override { return imp_->HasRect(id); }
  virtual void LocalToScreenPoint(NPoint& point) const { imp_->LocalToScreenPoint(point); }
  virtual void ScreenToLocalPoint(NPoint& point) const { imp_->ScreenToLocalPoint(point); }

  void SetText(const ID& id, const std::wstring& text) override { imp_->SetText(id, text); }
  void GetText(const ID& id, std::wstring& text) const override { imp_->GetText(id, text); }
  bool HasText(const ID& id) const override { return imp_->HasText(id); }
  void SetFont(FontRef font) override { imp_->SetFont(font); }
  virtual void SetItemStyle(int32_t style) { imp_->SetItemStyle(style); }

  virtual void ForceLTR(bool forced) { ltr_forced_ = forced; }
  virtual bool IsLTRForced() { return ltr_forced_; }
  virtual void DisableAccelerators(bool /*disabled*/) {}

  // These throw std::runtime_error for an item without colours.
  virtual void SetForeColor(ZELRGBColor color);
  virtual ZELRGBColor GetForeColor();
  virtual void SetBackColor(ZELRGBColor color);
  virtual ZELRGBColor GetBackColor();

  virtual void Invalidate() { imp_->Invalidate(); }
  virtual void Update() { imp_->Update(); }

  // --- Showing, enabling and the focus ---

  // These validate the focused item first, and move the focus out of what they hide or disable.
  Status SetVisibility(bool visible) override;
  Status Enable(bool enabled);
  Status SetFocus(bool focus);

  // The same without validation.
  virtual Status SetItemVisibility(bool visible) { return imp_->SetItemVisibility(visible); }
  virtual Status EnableItem(bool enabled) { return imp_->EnableItem(enabled); }
  virtual Status SetItemFocus(bool focus) { return imp_->SetItemFocus(focus); }

  bool IsVisible() const override { return imp_->IsVisible(); }
  virtual bool IsEnabled() const { return imp_->IsEnabled(); }
  virtual bool CanFocus() const { return imp_->CanFocus(); }

  EffectiveState GetEffectiveVisibility() const;
  EffectiveState GetEffectiveEnabled() const;
  bool EffectiveCanFocus() const;

  // A member of an enabled radio group takes the focus even while it is disabled.
  virtual bool PartOfEnabledGroup() const { return false; }
  // True for a tab page that is not the selected one: what is on it counts as hidden.
  virtual bool IsUnselectedPage() const { return false; }
  bool IsOnUnselectedPage() const;

  // --- Validation ---

  bool AttemptUserValidation() override;
  void RevertData() override;
  // This item's own share of the two above. True when validation FAILED.
  virtual bool AttemptItemUserValidation() { return false; }
  virtual void RevertItemData() {}

  // --- The platform ---

  virtual void CallDefaultHandler(const EventInfo& info) { imp_->CallDefaultHandler(info); }
  virtual void AddQTAGAttribute(const std::wstring& name, const std::wstring& value);
  virtual void SetAccessibilityInformation(AccessibilityKind kind, const std::wstring& text);
  virtual void ClearAccessibilityInformation(AccessibilityKind kind);

  virtual GtkWidget* GetWindowRef() { return imp_->GetWindowRef(); }
  UnixItem* GetPlatformItem() const { return platform_item_; }
  // The platform item whose widget holds the children's widgets.
  virtual UnixItem* GetChildContainer() const { return platform_item_; }

 protected:
  // Throws when the parent is being destroyed.
  explicit Item(Item* parent);
  ~Item() override;

  // Takes over the platform half, and returns it for the control to keep under its own type.
  template <class Imp>
  Imp& Attach(std::unique_ptr<Imp> imp) {
    Imp& attached = *imp;
    Adopt(std::move(imp));
    return attached;
  }
  // For an item without a platform half of its own: the operations go to that of `other`.
  void BorrowImplementation(const Item& other);
  void SetPlatformItem(UnixItem* item) { platform_item_ = item; }
  ItemImp& Implementor() const { return *imp_; }

  // Destroys the children, then the platform half (which sends the destroy event), then leaves the
  // parent and the window. An override calls this too.
  void Teardown() override;
  void DeleteAllChildren();

 private:
  friend class Window;

  void Adopt(std::unique_ptr<ItemImp> imp);
  void AddChild(Item* child);
  void RemoveChild(Item* child);
  void LeaveTree();
  void SetWindow(Window* window);

  void CheckNewParent(Item* parent) const;
  void ReleaseFocusBeforeLeaving(Window& source);
  void ReparentFocusChain(Window* source, Window* target, Item* parent);

  // The window's focused item when it lies in this subtree, else null.
  Item* FocusedDescendant() const;
  Status SwitchWithValidation(Status (Item::*change)(bool), bool on);

  Weak<Item> parent_;
  Weak<Window> window_;
  Children children_;
  std::shared_ptr<ItemImp> imp_;
  UnixItem* platform_item_ = nullptr;
  bool ltr_forced_ = false;
};

// An item without a text or a font: every text ID is invalid.
class TextlessItem : public Item {
 public:
  void SetText(const ID& id, const std::wstring&) override { throw InvalidID(id); }
  void GetText(const ID& id, std::wstring&) const override { throw InvalidID(id); }
  bool HasText(const ID&) const override { return false; }
  void SetFont(FontRef) override {}

 protected:
  using Item::Item;
};

}  // namespace ZEL
