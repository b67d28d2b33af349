#pragma once

#include <memory>
#include <string>

#include "zel/source/common/FocusChain.h"
#include "zel/source/common/Pane.h"
#include "zel/source/common/VisualObject.h"
#include "zel/source/common/WindowImp.h"

namespace ZEL {

// A top-level window. It is made hidden with `new` and ends, with all its items, by Destroy().
class Window : public VisualObject {
 public:
  static const ID kRect_ContentBounds;
  static const ID kRect_FrameBounds;
  static const ID kStyle_DocumentWindow;
  static const ID kStyle_FloatingWindow;
  static const ID kStyle_ModalWindow;

  // The second flag has no effect on this platform. `parent` may be null.
  Window(const ID& style, bool resizable, bool, GtkWidget* parent);

  Window* GetWindow() const override { return const_cast<Window*>(this); }
  WindowImp* GetImplementor() const { return imp_.get(); }
  GtkWidget* GetWindowRef() const { return imp_->GetWindowRef(); }
  void Terminate() {}

  // The root of the item tree; null only once the window is being destroyed.
  Pane* MainPane() const { return main_pane_; }
  // Hands the main pane over to the caller and makes a new, empty one.
  Pane* DetachMainPane();

  void SetRect(const ID& id, const NRect& rect) override;
  NRect GetRect(const ID& id) const override;
  bool HasRect(const ID& id) const override { return imp_->HasRect(id); }
  void WindowWasResizedByUser() { AdjustMainPaneSize(); }
  void LocalToScreenPoint(NPoint& point) const { imp_->LocalToScreenPoint(point); }
  void ScreenToLocalPoint(NPoint& point) const { imp_->ScreenToLocalPoint(point); }

  void SetMinHeight(int32_t height) { imp_->SetMinHeight(height); }
  void SetMinWidth(int32_t width) { imp_->SetMinWidth(width); }
  int32_t GetMinHeight() const { return imp_->GetMinHeight(); }
  int32_t GetMinWidth() const { return imp_->GetMinWidth(); }

  void SetText(const ID& id, const std::wstring& text) override { imp_->SetText(id, text); }
  void GetText(const ID& id, std::wstring& text) const override { imp_->GetText(id, text); }
  bool HasText(const ID& id) const override { return imp_->HasText(id); }
  void SetTitle(const std::wstring& title) { imp_->SetTitle(title); }
  void SetFont(FontRef font) override { imp_->SetFont(font); }

  // Return activates the default item; Escape and the close box the cancel item, or the default
  // item without one, and with neither they send kEvent_WindowClose to the window. Null is
  // ignored; a destroyed item is forgotten.
  void SetDefaultItem(Item* item);
  void SetCancelItem(Item* item);
  Item* GetDefaultItem() const { return default_item_.get(); }
  Item* GetCancelItem() const { return cancel_item_.get(); }

  // Showing a modal window returns once it has been hidden or destroyed.
  Status SetVisibility(bool visible) override;
  bool IsVisible() const override { return imp_->IsVisible(); }

  bool AttemptUserValidation() override;
  void RevertData() override;

  void Invalidate() { imp_->Invalidate(); }
  void InvalidateRect(const NRect& rect) { imp_->InvalidateRect(rect); }
  // Handles every pending event, so clients may be called.
  void Update();

  // --- The focus chain ---

  // With `populate`, an automatic chain is first brought up to date.
  FocusChain& GetFocusChain(bool populate);
  const FocusChain& GetFocusChain(bool populate) const;
  // An automatic chain holds every item, each before its children. A manual one starts from that.
  void SetUseAutomaticFocusChain(bool automatic);
  bool GetUseAutomaticFocusChain() const { return automatic_chain_; }
  void InvalidateFocusChain();
  bool IsFocusChainValid() const { return chain_valid_; }
  void PopulateFocusChain() const;

  // --- Moving the focus ---

  Status SetCurrentFocus(Item* item);
  // Gives the status with which the last item tried refused the focus, if none took it.
  Status GotoNextFocusItem(bool forward);

  // Moves the iterator on to the next stop, by the three steps below; it is done if there is none.
  void FindFocusCandidate(bool forward, CyclicFocusChainIterator& iterator);
  // Passes over items that cannot take the focus.
  void GetNextFocusCandidate(CyclicFocusChainIterator& iterator, bool forward);
  // Passes over the contents of unselected tabs.
  void HandleTabGroupFocus(CyclicFocusChainIterator& iterator, bool forward);
  // Makes a radio group one stop, at its selected member.
  void HandleRadioGroupFocus(CyclicFocusChainIterator& iterator, bool forward);

 protected:
  ~Window() override;
  void Teardown() override;

 private:
  friend class Item;

  void CreateMainPane();
  void AdjustMainPaneSize();
  void AppendSubtree(Item* item) const;
  // The item has moved to another window.
  void ItemLeft(Item* item);
  // The item is gone.
  void ForgetItem(Item* item);

  CyclicFocusChainIterator StartTraversal(bool forward);
  Status FocusNextWillingItem(bool forward, Item* previous);

  const std::unique_ptr<WindowImp> imp_;
  Pane* main_pane_ = nullptr;
  Weak<Item> default_item_;
  Weak<Item> cancel_item_;
  mutable FocusChain focus_chain_;
  bool automatic_chain_ = true;
  mutable bool chain_valid_ = false;
  bool traversing_ = false;
};

}  // namespace ZEL
