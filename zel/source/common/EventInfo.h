#pragma once

#include <cstdint>
#include <optional>

#include "zel/source/common/Types.h"

namespace ZEL {

class VisualObject;

// Event numbers. Clients see them through the toolkit suites, so they never change.
enum : uint32_t {
  kEvent_None = 0,  // Never dispatched.
  kEvent_MouseDown = 1,
  kEvent_MouseEnter = 3,
  kEvent_MouseLeave = 4,
  kEvent_Commit = 5,  // A finished user action: a click, a released slider, a committed text.
  kEvent_AlternateCommit = 6,  // No control on this platform sends it.
  kEvent_Validate = 11,
  kEvent_TextChanged = 12,
  kEvent_SelectionChanged = 20,
  kEvent_CursorMoved = 21,
  kEvent_RowActivated = 22,
  kEvent_Scrolled = 30,
  kEvent_TabSwitched = 32,
  kEvent_TabSelected = 33,
  kEvent_ValueChanging = 34,
  kEvent_Destroy = 40,
  kEvent_ButtonDown = 50,
  kEvent_ButtonUp = 51,
  kEvent_DrawImageState = 60,
  kEvent_WindowClose = 100,
  kEvent_WindowBoundsChanged = 101,
  kEvent_WindowDragged = 102,
  kEvent_FocusIn = 200,
  kEvent_EntryExpanded = 300,
  kEvent_EntryCollapsed = 301,
  kEvent_EntryDeleted = 302,
};

// One event, normally on its sender's stack. It owns nothing. Reading a payload that the sender did
// not attach throws std::runtime_error.
class EventInfo {
 public:
  // `target` is the item or window the event concerns; null for groups and images.
  EventInfo(uint32_t event, VisualObject* target) : event_(event), target_(target) {}
  EventInfo(uint32_t event, VisualObject* target, GtkWidget* widget, GdkEvent* native_event)
      : event_(event), target_(target), native_(Native{widget, native_event}) {}

  uint32_t GetEvent() const { return event_; }
  VisualObject* GetTarget() const { return target_; }

  // A handler consumes the event unless it sets this.
  void SetPropagate(bool propagate) { propagate_ = propagate; }
  bool GetPropagate() const { return propagate_; }

  void SetUserData(void* data) { user_data_ = data; }
  void SetDrawContext(void* context) { draw_context_ = context; }
  void SetImage(uint32_t state, const NRect& bounds, void* image) {
    image_ = ImageState{state, bounds, image};
  }
  void SetMenuItem(void* item) { menu_item_ = item; }
  void SetClickCount(int32_t count) { click_count_ = count; }
  void SetListEventRowID(uint32_t row) { row_id_ = row; }
  void SetListEventColumnID(uint32_t column) { column_id_ = column; }

  void* GetUserData() const;
  void* GetDrawContext() const;
  uint32_t GetImageState() const;
  NRect GetImageBounds() const;
  void* GetImage() const;
  void* GetMenuItem() const;
  GtkWidget* GetGtkWidget() const;
  GdkEvent* GetGdkEvent() const;
  int32_t GetClickCount() const;
  uint32_t GetListEventRowID() const;
  uint32_t GetListEventColumnID() const;

  bool HasMenuItem() const { return menu_item_.has_value(); }
  bool HasListEventColumnID() const { return column_id_.has_value(); }

 private:
  struct ImageState {
    uint32_t state;
    NRect bounds;
    void* image;
  };
  struct Native {
    GtkWidget* widget;
    GdkEvent* event;
  };

  uint32_t event_;
  VisualObject* target_;
  bool propagate_ = false;
  std::optional<void*> user_data_;
  std::optional<void*> draw_context_;
  std::optional<ImageState> image_;
  std::optional<void*> menu_item_;
  std::optional<Native> native_;
  std::optional<int32_t> click_count_;
  std::optional<uint32_t> row_id_;
  std::optional<uint32_t> column_id_;
};

}  // namespace ZEL
