#pragma once

#include <gtk/gtk.h>

#include <optional>
#include <string>
#include <vector>

#include "zel/source/common/Window.h"
#include "zel/source/unix/GLibHolders.h"
#include "zel/source/unix/SignalConnection.h"

namespace ZEL {

// The GTK half of a window: one top-level GtkWindow, which only its owner destroys.
class UnixWindow : public WindowImp {
 public:
  // A parent that is not a GtkWindow leaves the window without any style.
  UnixWindow(const ID& style, bool resizable, GtkWidget* parent);
  ~UnixWindow() override;

  // The window that a new dialog without a parent belongs to: the one last made or clicked in.
  static GtkWindow* GetActiveWindow();
  static void SetActiveWindow(GtkWindow* window);
  static void ActivateWindowOf(GtkWidget* widget);

  GtkWidget* GetWindowRef() const override { return widget_.get(); }
  void SetModal() { gtk_window_set_modal(Toplevel(), true); }
  void SetAtkAlertRole();
  // Puts a window into this one's window group, which is made on first use.
  void DoAddToGroup(GtkWindow* window);
  // The same, for a walk over a list of windows.
  static void S_addToGroup(gpointer window, gpointer self);

  // The same as on the toolkit window.
  uint32_t SetEventHandler(uint32_t event, const EventHandler& handler) {
    return GetEventTarget()->SetEventHandler(event, handler);
  }

  void PreDeletion() override;
  void Teardown() override;

  // Content and frame are treated alike. The first placement may centre the window on the screen
  // instead, and a new size alone keeps it centred on its parent or the screen until it is placed
  // or shown. A place of KIV's own lies on the screen as far as the window's size lets it.
  void SetRect(const ID& id, const NRect& rect) override;
  void GetRect(const ID& id, NRect& rect) const override;
  bool HasRect(const ID& id) const override;
  void LocalToScreenPoint(NPoint& point) const override;
  void ScreenToLocalPoint(NPoint& point) const override;

  void SetText(const ID& id, const std::wstring& text) override;
  void GetText(const ID& id, std::wstring& text) const override;
  bool HasText(const ID& id) const override { return id == VisualObject::kText_Title; }
  void SetTitle(const std::wstring& title) override;
  void SetFont(FontRef) override {}

  void SetDefaultItem(Item* item) override;

  // Showing returns once the window is on the screen.
  Status SetVisibility(bool visible) override;
  bool IsVisible() const override { return gtk_widget_get_visible(GetWindowRef()); }

  void Invalidate() override {}
  void InvalidateRect(const NRect&) override {}
  void Update() override;

  // Moves the focus along the toolkit's chain. Tab and Shift+Tab do so once the chain is no longer
  // automatic, so that they follow the order that the client set; before, they follow GTK's order.
  void GotoNextFocusItem(bool forward);
  // Selects the next tab of the first tab group; without a group, moves the focus.
  void GotoNextTabItem(bool forward);
  // Keeps the focused item from committing when the focus leaves it, and gives the focus back.
  void SuspendResumeFocus(bool suspend);

 protected:
  GtkWindow* Toplevel() const { return GTK_WINDOW(GetWindowRef()); }
  void Show();
  void Hide() { gtk_widget_hide(GetWindowRef()); }

 private:
  static constexpr int32_t kInitialPosition = 50;
  static constexpr int32_t kInitialExtent = 400;

  void SetWindowStyle(const ID& style, bool resizable, GtkWindow* parent);
  void InstallGTKEventHandlers();

  NRect ChoosePlace(const NRect& asked);
  std::optional<NRect> ShownParentBounds() const;
  NRect ScreenBounds() const;
  void MoveTo(const NPoint& position, bool first_placement);
  void ReportSizeToHost();

  bool FollowsTheChain(GtkDirectionType direction) const;
  void StartFromGtkFocus();

  bool GenericEventHandler(const GdkEvent& event);
  void ActivateCancelOrDefault();

  const OwnedWidget widget_;
  std::vector<SignalConnection> connections_;
  ObjectRef<GtkWindowGroup> window_group_;
  NRect bounds_ = RectAt(kInitialPosition, kInitialPosition, kInitialExtent, kInitialExtent);
  NPoint frame_offset_{};  // What GTK takes off a position that we ask for.
  Weak<Item> suspended_focus_item_;
  bool first_placement_ = true;
  bool placed_ = false;  // by the client, or by being shown
  bool awaiting_map_ = false;
  bool being_deleted_ = false;
  bool in_traversal_ = false;
};

}  // namespace ZEL
