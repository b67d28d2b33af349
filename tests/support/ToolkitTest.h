#pragma once

#include <cstring>
#include <functional>
#include <list>
#include <vector>

#include "kiv/ZELEventSuite.h"
#include "kiv/ZELItemSuite.h"
#include "kiv/ZELPaneSuite.h"
#include "kiv/ZELPushButtonSuite.h"
#include "kiv/ZELVisualObjectSuite.h"
#include "kiv/ZELWindowSuite.h"
#include "tests/support/GuiTest.h"
#include "util/Geometry.h"

// The newest version of a toolkit suite, inside a fixture: NEWEST(ZELCheckBoxSuite).
#define NEWEST(suite) Suite<suite>(k##suite, k##suite##Version)

#define EXPECT_OK(call) EXPECT_EQ(call, kZELErr_None)

// Any control's reference is also an item's and a visual object's.
inline ZELItemRef AsItem(void* control) { return static_cast<ZELItemRef>(control); }
inline ZELVisualObjectRef AsObject(void* object) { return static_cast<ZELVisualObjectRef>(object); }

// What a procedure writes to its last argument: Read(items_->IsEnabled, item). It must succeed,
// and it must write: the out value starts as a pattern that no procedure answers.
template <class... Parameters, class... Arguments>
auto Read(ZELErr (*procedure)(Parameters...), Arguments... arguments) {
  using Out =
      std::remove_pointer_t<std::tuple_element_t<sizeof...(Arguments), std::tuple<Parameters...>>>;
  static_assert(std::is_trivially_copyable_v<Out>);
  constexpr int kUnwritten = 0xA5;
  Out out;
  std::memset(static_cast<void*>(&out), kUnwritten, sizeof out);
  EXPECT_OK(procedure(arguments..., &out));
  Out unwritten;
  std::memset(static_cast<void*>(&unwritten), kUnwritten, sizeof unwritten);
  EXPECT_NE(std::memcmp(&out, &unwritten, sizeof out), 0) << "the procedure wrote nothing";
  return out;
}

// A client of the toolkit suites, with one hidden window to put controls in.
class ToolkitTest : public GuiTest {
 protected:
  using Handler = std::function<void(ZELEventInfoRef)>;
  using Events = std::vector<uint32_t>;

  ToolkitTest() {
    sEvents = events_;
    EXPECT_OK(windows_->GetIDConstants(&window_ids_, 1, sizeof window_ids_));
    EXPECT_OK(items_->GetIDConstants(&item_ids_, 1, sizeof item_ids_));
    EXPECT_OK(objects_->GetIDConstants(&object_ids_, 1, sizeof object_ids_));
    window_ = NewWindow(window_ids_.kStyle_DocumentWindow, u"Test");
    pane_ = MainPane(window_);
  }

  void TearDown() override {
    for (Handler& handler : handlers_) handler = nullptr;
    while (!IsStopped() && !open_windows_.empty()) DestroyWindow(open_windows_.back());
    GuiTest::TearDown();
  }

  // The window lasts until DestroyWindow or the end of the test.
  ZELWindowRef NewWindow(ZELIDRef style, const char16_t* title, GtkWidget* parent = nullptr) {
    ZELWindowRef window = nullptr;
    EXPECT_OK(windows_->Create(&window, style, false, parent));
    EXPECT_OK(windows_->SetTitle(window, W(title)));
    return open_windows_.emplace_back(window);
  }
  ZELWindowRef NewModalWindow(const char16_t* title) {
    return NewWindow(window_ids_.kStyle_ModalWindow, title);
  }
  void DestroyWindow(ZELWindowRef window) {
    std::erase(open_windows_, window);
    EXPECT_OK(windows_->Destroy(window));
  }

  ZELPaneRef MainPane(ZELWindowRef window) { return Read(windows_->MainPane, window); }
  ZELPaneRef NewPane(ZELPaneRef parent, WRZELRect bounds = {0, 0, 300, 300}) {
    return Read(panes_->CreateInPane, parent, &bounds);
  }
  ZELPushButtonRef NewButton(ZELPaneRef parent, const char16_t* label) {
    const WRZELRect bounds = NextRow();
    return Read(buttons_->Create, parent, &bounds, W(label));
  }
  // Bounds that overlap none given before.
  WRZELRect NextRow() { return RectAt(10, 10 + 30 * rows_++, 150, 26); }

  ZELErr Show(void* object) { return objects_->SetVisibility(AsObject(object), true); }
  ZELErr Hide(void* object) { return objects_->SetVisibility(AsObject(object), false); }
  bool IsVisible(void* object) { return Read(objects_->IsVisible, AsObject(object)); }
  bool IsEnabled(void* item) { return Read(items_->IsEnabled, AsItem(item)); }

  // Shows window_, gives it the keyboard and returns its GtkWindow.
  GtkWidget* ShowWindow() {
    EXPECT_OK(Show(window_));
    GtkWidget* widget = FindWindow("Test");
    Activate(widget);
    return widget;
  }

  ZELErr SetText(void* object, const char16_t* text) {
    return objects_->SetText(AsObject(object), object_ids_.kText_Title, W(text));
  }
  std::u16string TextOf(void* object) {
    const ZELIDRef id = object_ids_.kText_Title;
    std::vector<uint16_t> buffer(Read(objects_->GetTextBufferLength, AsObject(object), id) + 1);
    EXPECT_OK(objects_->GetText(AsObject(object), id, buffer.size() - 1, buffer.data()));
    return FromW(buffer.data());
  }

  // Installs a handler, which is not called once the test's body has ended. Returns its ID.
  uint32_t On(void* item, uint32_t event, Handler handler) {
    Handler* kept = &handlers_.emplace_back(std::move(handler));
    return Read(items_->SetEventHandler, AsItem(item), event, CallHandler, kept);
  }
  // Appends these events of the item to seen_, and lets them go on.
  void Watch(void* item, const Events& events) {
    for (uint32_t number : events) {
      On(item, number, [this](ZELEventInfoRef event) {
        seen_.push_back(Read(events_->GetZELEvent, event));
        events_->SetPropagate(event, true);
      });
    }
  }
  // What has been seen since the last call.
  Events TakeSeen() { return std::exchange(seen_, {}); }
  void* TargetOf(ZELEventInfoRef event) { return Read(events_->GetEventTarget, event); }

  const ZELWindowSuite* const windows_ = NEWEST(ZELWindowSuite);
  const ZELPaneSuite* const panes_ = NEWEST(ZELPaneSuite);
  const ZELItemSuite* const items_ = NEWEST(ZELItemSuite);
  const ZELVisualObjectSuite* const objects_ = NEWEST(ZELVisualObjectSuite);
  const ZELEventSuite* const events_ = NEWEST(ZELEventSuite);
  const ZELPushButtonSuite* const buttons_ = NEWEST(ZELPushButtonSuite);
  ZELWindowIDConstants1 window_ids_{};
  ZELItemIDConstants1 item_ids_{};
  ZELVisualObjectIDConstants1 object_ids_{};
  ZELWindowRef window_ = nullptr;
  ZELPaneRef pane_ = nullptr;

 private:
  static void CallHandler(ZELEventInfoRef event) {
    const Handler& handler = *static_cast<Handler*>(Read(sEvents->GetUserData, event));
    if (handler) handler(event);
  }

  static inline const ZELEventSuite* sEvents = nullptr;
  std::list<Handler> handlers_;
  std::vector<ZELWindowRef> open_windows_;
  Events seen_;
  int rows_ = 0;
};
