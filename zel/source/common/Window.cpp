/*
 * Ties a window's platform half to its main pane and moves the keyboard focus between the items
 * inside. GotoNextFocusItem validates the focused item, takes the focus from it and lets
 * FocusNextWillingItem offer it to one candidate after another until one accepts. With the
 * automatic chain on, the focus chain is a cache of the item tree: InvalidateFocusChain marks it
 * stale, and the next GetFocusChain(true) rebuilds it. Event handlers can run during most of this,
 * hence the InUse and Held guards.
 */
#include "zel/source/common/Window.h"

#include "framework/Shell.h"
#include "zel/source/common/RadioButtonGroup.h"
#include "zel/source/common/ScopedFlag.h"

namespace ZEL {

const ID Window::kRect_ContentBounds("Rect_WindowContentBounds");
const ID Window::kRect_FrameBounds("Rect_WindowFrameBounds");
const ID Window::kStyle_DocumentWindow("Style_DocumentWindow");
const ID Window::kStyle_FloatingWindow("Style_FloatingWindow");
const ID Window::kStyle_ModalWindow("Style_ModalWindow");

Window::Window(const ID& style, bool resizable, bool, GtkWidget* parent)
    : imp_(WindowImpFactory::Create(style, resizable, parent)) {
  imp_->SetAbstraction(this);
  // Comes last, because the pane takes its size from the platform half.
  CreateMainPane();
}

Window::~Window() = default;

void Window::Teardown() {
  // Done first, while the pane and its focused item still exist.
  Trellis::CatchAndDrop([this] { RevertData(); });
  Trellis::CatchAndDrop([this] { imp_->PreDeletion(); });
  RunDestroyHooks();
  focus_chain_.Clear();
  // Keeps later calls from refilling the chain out of a tree that is being taken apart.
  automatic_chain_ = false;
  if (main_pane_) main_pane_->Destroy();
  // The pane is still there if the destroy handler of one of its items brought us here.
  main_pane_ = nullptr;
  focus_chain_.Clear();
  imp_->Teardown();
}

void Window::CreateMainPane() {
  main_pane_ = new Pane(GetWindowRef(), AtOrigin(GetRect(kRect_ContentBounds)));
  main_pane_->SetWindow(this);
}

// The window has a new, empty pane before the old one is handed back.
Pane* Window::DetachMainPane() {
  Pane* detached = main_pane_;
  CreateMainPane();
  return detached;
}

void Window::ItemLeft(Item* item) {
  focus_chain_.RemoveItem(item);
  InvalidateFocusChain();
}

void Window::ForgetItem(Item* item) {
  focus_chain_.RemoveItem(item);
  if (item != main_pane_) return;
  main_pane_ = nullptr;
  // A client may destroy the main pane like any other, but a live window always has one.
  if (!IsBeingDestroyed()) CreateMainPane();
}

void Window::AdjustMainPaneSize() {
  if (main_pane_) main_pane_->SetMainPaneSize(GetRect(kRect_ContentBounds));
}

void Window::SetRect(const ID& id, const NRect& rect) {
  const InUse keep(this);
  imp_->SetRect(id, rect);
  AdjustMainPaneSize();
}

NRect Window::GetRect(const ID& id) const {
  NRect rect{};
  imp_->GetRect(id, rect);
  return rect;
}

// Null is ignored, so a default item can be replaced here but not cleared.
void Window::SetDefaultItem(Item* item) {
  if (!item) return;
  default_item_ = item;
  imp_->SetDefaultItem(item);
}

void Window::SetCancelItem(Item* item) {
  if (item) cancel_item_ = item;
}

Status Window::SetVisibility(bool visible) {
  const InUse keep(this);
  if (visible) {
    // With no current item, StartTraversal does not step first, so the item it starts on can
    // itself get the focus.
    focus_chain_.SetCurrentItem(nullptr);
    GotoNextFocusItem(true);
  } else {
    // The window stays visible when the focused item does not accept what was typed.
    if (AttemptUserValidation()) return kStatus_ValidationFailed;
    if (Item* focused = focus_chain_.GetCurrentItem()) focused->SetFocus(false);
    focus_chain_.SetCurrentItem(nullptr);
  }
  return imp_->SetVisibility(visible);
}

bool Window::AttemptUserValidation() { return main_pane_ && main_pane_->AttemptUserValidation(); }

void Window::RevertData() {
  if (main_pane_) main_pane_->RevertData();
}

void Window::Update() {
  const InUse keep(this);
  imp_->Update();
}

FocusChain& Window::GetFocusChain(bool populate) {
  if (populate) PopulateFocusChain();
  return focus_chain_;
}

const FocusChain& Window::GetFocusChain(bool populate) const {
  // GetWindow returns a non-const pointer, which selects the other overload; a direct call would
  // recurse into this one.
  return GetWindow()->GetFocusChain(populate);
}

void Window::SetUseAutomaticFocusChain(bool automatic) {
  if (automatic == automatic_chain_) return;
  // On switching off, this brings the chain up to date, and it stays as the starting point for
  // manual changes. On switching on it does nothing, and the invalidation below, which needs the
  // new flag, forces a rebuild.
  PopulateFocusChain();
  automatic_chain_ = automatic;
  InvalidateFocusChain();
}

void Window::InvalidateFocusChain() {
  if (automatic_chain_) chain_valid_ = false;
}

void Window::PopulateFocusChain() const {
  if (!automatic_chain_ || chain_valid_) return;
  Item* focused = focus_chain_.GetCurrentItem();
  chain_valid_ = true;
  focus_chain_.Clear();
  if (main_pane_) AppendSubtree(main_pane_);
  focus_chain_.SetCurrentItem(focused);
}

// An item comes before its children: a pane with A, which holds B, and then C gives pane, A, B, C.
void Window::AppendSubtree(Item* item) const {
  focus_chain_.AppendItem(item);
  for (Item* child : *item) AppendSubtree(child);
}

Status Window::SetCurrentFocus(Item* item) {
  const InUse keep(this);
  const InUse keep_item(item);
  PopulateFocusChain();
  const Status status = item->SetFocus(true);
  if (status == kStatus_Done) focus_chain_.SetCurrentItem(item);
  return status;
}

Status Window::GotoNextFocusItem(bool forward) {
  // A handler that asks for the next item during a traversal gets kStatus_Done and nothing moves.
  if (traversing_) return kStatus_Done;
  const InUse keep(this);
  const ScopedFlag traversing(traversing_);
  const Held<Item> previous(GetFocusChain(true).GetCurrentItem());

  if (AttemptUserValidation()) {
    // Validation failed, so the focus goes back to the item that has to be corrected.
    if (previous) previous->SetItemFocus(true);
    return kStatus_Done;
  }
  if (previous) previous->SetItemFocus(false);
  return FocusNextWillingItem(forward, previous.get());
}

CyclicFocusChainIterator Window::StartTraversal(bool forward) {
  CyclicFocusChainIterator iterator = GetFocusChain(true).GetCyclicIterator(true);
  if (focus_chain_.GetCurrentItem()) iterator.Step(forward);
  return iterator;
}

Status Window::FocusNextWillingItem(bool forward, Item* previous) {
  Status refusal = kStatus_Done;
  CyclicFocusChainIterator iterator = StartTraversal(forward);
  for (FindFocusCandidate(forward, iterator); !iterator.IsDone();
       FindFocusCandidate(forward, iterator)) {
    const Held<Item> candidate(*iterator);
    refusal = candidate->SetItemFocus(true);
    if (refusal == kStatus_Done) {
      focus_chain_.SetCurrentItem(candidate.get());
      return kStatus_Done;
    }
    // Continuing from the first member passes the whole group. Take R1, R2, R3 with R2 selected
    // and refusing: a step back from R2 would reach R1, which stands for the group, and R2 would
    // be offered again without end. From R1 the step back leaves the group, and a step forward
    // skips R2 and R3 as they are not first.
    if (const RadioButtonGroup* group = RadioGroupOf(candidate.get())) {
      Item* first = focus_chain_.GetFirstRadioButtonItemForGroup(*group);
      iterator = focus_chain_.GetFocusIterator(iterator, *first);
    }
    iterator.Step(forward);
  }

  // Still kStatus_Done here means that no candidate was found to ask. After a refusal the previous
  // item gets the focus back, and the chain's current item has not moved.
  if (refusal == kStatus_Done) {
    focus_chain_.SetCurrentItem(*iterator);
  } else if (previous) {
    previous->SetItemFocus(true);
  }
  return refusal;
}

void Window::FindFocusCandidate(bool forward, CyclicFocusChainIterator& iterator) {
  // Checked on each round, since a handler of the last attempt may have removed the items.
  if (GetFocusChain(true).empty()) {
    iterator.Clear();
    return;
  }
  if (!*iterator) iterator = StartTraversal(forward);
  GetNextFocusCandidate(iterator, forward);
  HandleTabGroupFocus(iterator, forward);
  HandleRadioGroupFocus(iterator, forward);
}

void Window::GetNextFocusCandidate(CyclicFocusChainIterator& iterator, bool forward) {
  while (!iterator.IsDone() && !(*iterator)->EffectiveCanFocus()) iterator.Step(forward);
}

void Window::HandleTabGroupFocus(CyclicFocusChainIterator& iterator, bool forward) {
  while (!iterator.IsDone() && (*iterator)->IsOnUnselectedPage()) {
    GetNextFocusCandidate(iterator.Step(forward), forward);
  }
}

// A radio group is a single stop. Its first member stands for it in both directions and passes the
// focus on to the selected one; other members are skipped, as is the whole group that the
// traversal started in.
void Window::HandleRadioGroupFocus(CyclicFocusChainIterator& iterator, bool forward) {
  const RadioButtonGroup* leaving = RadioGroupOf(iterator.GetStartItem());
  for (; !iterator.IsDone(); GetNextFocusCandidate(iterator.Step(forward), forward)) {
    const RadioButtonGroup* group = RadioGroupOf(*iterator);
    if (!group) return;
    if (group == leaving || *iterator != focus_chain_.GetFirstRadioButtonItemForGroup(*group)) {
      continue;
    }
    // The selected member may live in another window.
    if (const Item* selected = group->GetSelected(); focus_chain_.Contains(selected)) {
      iterator = focus_chain_.GetFocusIterator(iterator, *selected);
    }
    return;
  }
}

}  // namespace ZEL
