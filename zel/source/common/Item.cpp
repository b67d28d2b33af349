/*
 * Maintains the tree of items: joining it, moving a subtree to another parent or window, and
 * tearing it down. Walks up the parent links give effective visibility and enabling, while the
 * child lists carry destruction and a change of window downwards. The window's focus chain tells
 * which item inside a subtree has the focus. Hiding, disabling and focus changes consult that item
 * first, and it can stop them by failing validation.
 */
#include "zel/source/common/Item.h"

#include <algorithm>
#include <stdexcept>

#include "framework/Shell.h"
#include "zel/source/common/FocusChain.h"
#include "zel/source/common/Window.h"

namespace ZEL {
namespace {

[[noreturn]] void ThrowUnsupported(const std::string& operation) {
  throw std::runtime_error(operation + " not supported on this item type");
}

void RequireAlive(const Item& item) {
  if (item.IsBeingDestroyed()) throw std::runtime_error("the item is being destroyed");
}

// Starts at the parent, so that callers can tell an item's own state from an inherited one.
template <class Test>
bool AnyAncestor(const Item& item, Test test) {
  for (const Item* ancestor = item.GetParent(); ancestor; ancestor = ancestor->GetParent()) {
    if (test(*ancestor)) return true;
  }
  return false;
}

// The entry after which items moved under `parent` belong.
Item* FindAnchor(const FocusChain& chain, Item* parent) {
  // Climbs from the new parent to the nearest item with an entry. Without one, the last entry
  // serves; null, for an empty chain, makes Splice use the front.
  for (Item* item = parent; item; item = item->GetParent()) {
    if (chain.Contains(item)) return item;
  }
  return chain.empty() ? nullptr : *std::prev(chain.end());
}

}  // namespace

const ID Item::kRect_BoundsInParent("Rect_ItemBoundsInParent");
const ID Item::kRect_BoundsInWindow("Rect_ItemBoundsInWindow");

Item::Item(Item* parent) {
  if (!parent) return;
  RequireAlive(*parent);
  SetWindow(parent->GetWindow());
  parent->AddChild(this);
}

Item::~Item() {
  // Only when a control's constructor has thrown is there anything left to do.
  DeleteAllChildren();
  Trellis::CatchAndDrop([this] { LeaveTree(); });
}

void Item::Adopt(std::unique_ptr<ItemImp> imp) {
  imp_ = std::move(imp);
  imp_->SetAbstraction(this);
  platform_item_ = imp_->GetPlatformItem();
}

// Both items now hold the same platform half, but its abstraction is still `other`. Teardown
// recognises a borrower by that.
void Item::BorrowImplementation(const Item& other) { imp_ = other.imp_; }

// The children go first and the links to parent and window last, so destroy handlers can still
// look those up from this item.
void Item::Teardown() {
  // A destroy handler may destroy the parent, whose platform half ours still refers to.
  const InUse keep_parent(GetParent());
  DeleteAllChildren();
  if (imp_ && imp_->GetAbstraction() == this) {
    // An exception here must not keep the hooks and LeaveTree from running.
    Trellis::CatchAndDrop([this] { imp_->Teardown(); });
  } else if (imp_) {
    // The platform half is borrowed, and names its owner when it goes: this item says so itself.
    Trellis::CatchAndDrop([this] {
      EventInfo event(kEvent_Destroy, this);
      DispatchEvent(event);
    });
  }
  RunDestroyHooks();
  LeaveTree();
}

void Item::DeleteAllChildren() {
  // Looks at the front afresh in each round, as a destroy handler may remove further children and
  // would invalidate an iterator.
  while (!children_.empty()) {
    const Held<Item> child(children_.front());
    child->Destroy();
    // A child whose own destroy handler brought us here has not left yet. Any other has, and
    // nothing comes in ahead of the children that are left.
    if (!children_.empty() && children_.front() == child.get()) children_.erase(children_.begin());
  }
}

// May run twice, from Teardown and from the destructor: the second time both links are null and
// nothing happens.
void Item::LeaveTree() {
  if (Item* parent = GetParent()) parent->RemoveChild(this);
  parent_ = nullptr;
  if (Window* window = std::exchange(window_, nullptr).get()) window->ForgetItem(this);
}

void Item::AddChild(Item* child) {
  children_.push_back(child);
  child->parent_ = this;
}

void Item::RemoveChild(Item* child) {
  const auto found = std::ranges::find(children_, child);
  if (found != children_.end()) children_.erase(found);
}

Window* Item::GetWindow() const { return window_.get(); }

void Item::SetWindow(Window* window) {
  // Relies on a subtree sharing one window: if the top already has the right one, the descendants
  // are not visited.
  if (window == GetWindow()) return;
  // The old window is told while `window_` still names it.
  if (window_) window_->ItemLeft(this);
  if (window) window->InvalidateFocusChain();
  window_ = window;
  for (Item* child : children_) child->SetWindow(window);
}

EventDispatcher* Item::GetEventParent() {
  if (parent_) return GetParent();
  return GetWindow();
}

// An item counts as its own ancestor. CheckNewParent thereby refuses a move to the item itself,
// and FocusedDescendant can return the item it is called on. Null gives false.
bool Item::IsAncestorOf(const Item* item) const {
  while (item && item != this) item = item->GetParent();
  return item != nullptr;
}

void Item::ChangeParent(Item* parent) {
  // Runs ahead of every change, so that a refused move leaves both trees and chains as they were.
  // `parent` must not be null.
  CheckNewParent(parent);
  const Held<Window> source(GetWindow());
  const Held<Window> target(parent->GetWindow());
  const InUse keep(this);
  const InUse keep_parent(parent);
  // Locals are destroyed in reverse order, so both freezes end while the windows are still held.
  const StFreezeFocusChainUpdates freeze_source(source.get(), false);
  const StFreezeFocusChainUpdates freeze_target(target.get(), false);

  if (source.get() != target.get()) {
    // Must precede SetWindow, since the focused item is looked up through `window_`, which has to
    // be the source still.
    ReleaseFocusBeforeLeaving(*source);
    target->PopulateFocusChain();
    ReparentFocusChain(source.get(), target.get(), parent);
  }
  if (parent_) {
    parent_->RemoveChild(this);
  } else {
    source->DetachMainPane();
  }
  parent->AddChild(this);
  SetWindow(target.get());
  imp_->ChangeParent(parent);
}

void Item::CheckNewParent(Item* parent) const {
  if (IsAncestorOf(parent)) throw std::runtime_error("attempt to reparent to self");
  if (!window_ || !parent->window_) {
    throw std::runtime_error(
        "cannot perform change-parent operation because either the source or the destination has "
        "no associated window");
  }
  RequireAlive(*this);
  RequireAlive(*parent);
  imp_->CheckNewParent(parent);
}

void Item::ReleaseFocusBeforeLeaving(Window& source) {
  FocusChain& chain = source.GetFocusChain(true);
  if (Item* focused = FocusedDescendant()) {
    // `focused` was fetched beforehand because FocusedDescendant() reads the very entry that is
    // cleared here.
    chain.SetCurrentItem(nullptr);
    focused->SetItemFocus(false);
  }
}

void Item::ReparentFocusChain(Window* source, Window* target, Item* parent) {
  if (!source || !target) {
    throw std::runtime_error(std::string("Item::ReparentFocusChain - ") +
                             (source ? "target" : "source") +
                             " item has no window - This scenario is not implemented");
  }
  // Two automatic chains need only be invalidated. If either is kept by hand, the entries
  // themselves are moved and the target stops being automatic, so that its new order lasts.
  if (source->GetUseAutomaticFocusChain() && target->GetUseAutomaticFocusChain()) {
    source->InvalidateFocusChain();
    target->InvalidateFocusChain();
    return;
  }
  FocusChain& from = source->GetFocusChain(true);
  FocusChain& to = target->GetFocusChain(true);
  target->SetUseAutomaticFocusChain(false);
  // With A, B, C in the target and B the nearest listed ancestor, moving X gives A, B, X, C.
  to.Splice(FindAnchor(to, parent), from, [this](Item* entry) { return IsAncestorOf(entry); });
}

NRect Item::GetRect(const ID& id) const {
  NRect rect{};
  imp_->GetRect(id, rect);
  return rect;
}

void Item::SetForeColor(ZELRGBColor) { ThrowUnsupported("SetForeColor"); }

ZELRGBColor Item::GetForeColor() { ThrowUnsupported("GetForeColor"); }

void Item::SetBackColor(ZELRGBColor) { ThrowUnsupported("SetBackColor"); }

ZELRGBColor Item::GetBackColor() { ThrowUnsupported("GetBackColor"); }

Status Item::SetVisibility(bool visible) {
  return SwitchWithValidation(&Item::SetItemVisibility, visible);
}

Status Item::Enable(bool enabled) { return SwitchWithValidation(&Item::EnableItem, enabled); }

Status Item::SwitchWithValidation(Status (Item::*change)(bool), bool on) {
  const InUse keep(this);
  // Switching on cannot take the focus from anything, so it needs no validation.
  if (!on && AttemptUserValidation()) return kStatus_ValidationFailed;
  // Validation can run handlers that destroy this item.
  if (IsDestroyed()) return kStatus_Done;
  // Noted before the change, so that a focus outside this item is left alone afterwards.
  const bool focus_was_inside = !on && FocusedDescendant();
  if (const Status status = (this->*change)(on); status != kStatus_Done) return status;
  // The change may have moved the focus on already: a spin edit hides its pane in the same way,
  // and a tab group gives the focus to the next page when its selected tab goes.
  if (focus_was_inside && FocusedDescendant()) window_->GotoNextFocusItem(true);
  return kStatus_Done;
}

Status Item::SetFocus(bool focus) {
  const InUse keep(this);
  // This may be an item anywhere in the window, and it is validated even when `focus` is false.
  Item* focused = window_ ? window_->GetFocusChain(false).GetCurrentItem() : nullptr;
  if (focused && focused->AttemptUserValidation()) return kStatus_ValidationFailed;
  // Checked after validation, whose handlers may have hidden, disabled or destroyed this item.
  if (focus && !EffectiveCanFocus()) return kStatus_Refused;
  SetItemFocus(focus);
  return kStatus_Done;
}

// The item's own state takes precedence: a hidden item in a hidden parent gives
// kEffective_OffItself.
EffectiveState Item::GetEffectiveVisibility() const {
  if (!IsVisible()) return kEffective_OffItself;
  const bool hidden = AnyAncestor(*this, [](const Item& item) { return !item.IsVisible(); });
  return hidden || IsOnUnselectedPage() ? kEffective_OffByAncestor : kEffective_On;
}

EffectiveState Item::GetEffectiveEnabled() const {
  if (!IsEnabled()) return kEffective_OffItself;
  const bool disabled = AnyAncestor(*this, [](const Item& item) { return !item.IsEnabled(); });
  return disabled ? kEffective_OffByAncestor : kEffective_On;
}

// Concerns what lies on a page; the page itself is not tested.
bool Item::IsOnUnselectedPage() const {
  return AnyAncestor(*this, [](const Item& item) { return item.IsUnselectedPage(); });
}

// PartOfEnabledGroup() can make up for being disabled, but nothing makes up for being hidden.
bool Item::EffectiveCanFocus() const {
  return !IsDestroyed() && CanFocus() && GetEffectiveVisibility() == kEffective_On &&
         (GetEffectiveEnabled() == kEffective_On || PartOfEnabledGroup());
}

Item* Item::FocusedDescendant() const {
  if (!window_) return nullptr;
  Item* focused = window_->GetFocusChain(false).GetCurrentItem();
  return IsAncestorOf(focused) ? focused : nullptr;
}

// True means that validation failed and the caller must stop. Without a focused item inside, the
// result is false.
bool Item::AttemptUserValidation() {
  const Held<Item> focused(FocusedDescendant());
  return focused && focused->AttemptItemUserValidation();
}

void Item::RevertData() {
  // Held because reverting may run handlers that destroy the item.
  if (const Held<Item> focused{FocusedDescendant()}) focused->RevertItemData();
}

void Item::AddQTAGAttribute(const std::wstring& name, const std::wstring& value) {
  imp_->AddQTAGAttribute(name, value);
}

void Item::SetAccessibilityInformation(AccessibilityKind kind, const std::wstring& text) {
  imp_->SetAccessibilityInformation(kind, text);
}

void Item::ClearAccessibilityInformation(AccessibilityKind kind) {
  imp_->ClearAccessibilityInformation(kind);
}

}  // namespace ZEL
