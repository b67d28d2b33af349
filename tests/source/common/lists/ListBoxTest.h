#pragma once

#include <functional>
#include <sstream>

#include "kiv/KIVCustomResourceSuite.h"
#include "source/common/interfaces/NotifierRefTarget.h"
#include "tests/support/windowless/ClassicTest.h"

// A dialog with a list box of either kind, and the user's hands. Points are the inner item's.
class ListBoxTest : public ClassicTest {
 public:  // for the client procedures, which are no members
  using Lines = std::vector<std::string>;
  using ClassicTest::Classic;
  using ClassicTest::items_;
  static constexpr int32_t kListResourceID = 5;

  // A tracker that is told each action, and aims at whatever the item has under the pointer.
  class Script : public KIVTracker {
   public:
    explicit Script(KIVItem& item, KIVModifiers modifiers = kKIVModifier_None) : item_(&item) {
      modifiers_ = modifiers;
      time_ = Now();
    }
    void Step(KIVAction action, NPoint point, KIVMouseState button) {
      SetAction(action);
      SetPoint(point);
      mouse_state_ = button;
      if (!GetTarget() && !IsAborted()) SetTarget(item_->TransferTrackerToChild(*this));
      CallTrack();
    }
    void HandOff(KIVVirtualBase* target, KIVAction action, NPoint, KIVModifiers,
                 uint32_t) override {
      SetTarget(target);
      SetAction(action);
    }
    void EndTracking() override { SetTarget(nullptr); }

   private:
    const ZEL::Held<KIVItem> item_;
  };

  // The host lets lists show truncated texts in full, unless told otherwise.
  explicit ListBoxTest(const char* type, bool row_popups = true)
      : ClassicTest(row_popups ? WithRowPopups : nullptr) {
    Reopen(type);
  }

  static void WithRowPopups(KIVHost::Host& host) { host.options |= kKIVHostOption_RowPopups; }
  void Reopen(const char* type) { box_ = NewBox(type); }
  KIVItemRef NewBox(const char* type) { return Add(NewDialog(), 10, type, {0, 0, 100, 100}); }
  KIVItemRef NewBoxWithoutPlatformParts(const char* type) {
    const Util::ScopedValue without(Windowless().makes_platform_items, false);
    return NewBox(type);
  }

  KIVItem& Scrollbar() { return *Classic(box_).GetChildItem(1); }
  KIVItem& Inner() { return *Classic(box_).GetChildItem(2); }
  // The frame and the scroll bar come on top.
  void SizeView(int32_t width, int32_t height) {
    Classic(box_).SetBoundsRect({0, 0, width + 19, height + 4});
  }

  void Click(NPoint point, KIVModifiers modifiers = kKIVModifier_None) {
    Script script(Inner(), modifiers);
    script.Step(kKIVAction_ButtonDown, point, kKIVMouseState_Down);
    script.Step(kKIVAction_ButtonUp, point, kKIVMouseState_Up);
  }
  // Moves the pointer there, and clicks the popup display if one comes up.
  void HoverAndClickDisplay(NPoint point, KIVModifiers modifiers = kKIVModifier_None) {
    const Util::ScopedValue clicked(Windowless().modal_loop_result, 1);
    Script(Inner(), modifiers).Step(kKIVAction_Move, point, kKIVMouseState_Up);
  }
  // True when the list has handled it.
  bool Key(uint16_t key, KIVModifiers modifiers = kKIVModifier_None) {
    Script script(Inner(), modifiers);
    script.HandleKeyStroke(key, key);
    return Inner().Track(script);
  }
  void Type(std::string_view text) {
    for (const char character : text) Key(character);
  }
  void ScrollTo(int32_t value) {
    Scrollbar().SetIntValue(value);
    Scrollbar().SendNotify(kKIVNotifier_IntermediateChanged);
  }

  // What the inner item draws, with texts reduced to their words. The details are in painted_.
  Lines Paint() {
    RecordingDrawer::Calls().clear();
    const ZEL::Held<KIVItem> item = &Inner();
    item->Draw(*KIVDrawer::Create(nullptr, item->LocalRect(), kKIVFont_Default));
    painted_ = RecordingDrawer::Calls();
    Lines lines = RecordingDrawer::TakeCalls();
    for (std::string& line : lines) {
      if (line.starts_with("text")) line = "text" + line.substr(line.rfind(' '));
    }
    return lines;
  }

  // Makes `fill` the handler of one list resource. It gets the list's reference.
  void HandleListResources(std::function<void(void*)> fill) {
    client_->entry = [fill](const char*, const char*, void* message) {
      fill(static_cast<KIVCustomResourceMessage*>(message)->target);
      return kWRErr_None;
    };
    const auto* resources =
        Suite<KIVCustomResourceSuite>(kKIVCustomResourceSuite, kKIVCustomResourceSuiteVersion);
    const KIVCustomResourceInfo format = {"Rows", 1, 0, nullptr, 0};
    resources->AddCustomResource(client_, kKIVResourceType_List, &format, nullptr);
    resources->RegisterResourceData("Rows", 1, client_, kListResourceID, "x", 1);
  }

  // A note is an entry's name and the second word of the notifier's type: "apple:User".
  void Note(const std::string& name, KIVNotifierRef notifier) {
    char type[64] = {};
    Trellis::ReferenceFromAPIRef<KIVSpace::NotifierRefTarget>(notifier).GetNotifierType(
        type, sizeof type);
    std::string word;
    std::istringstream(type) >> word >> word;
    notes_.push_back(name + ":" + word);
  }
  std::string TakeNotes() {
    Lines notes = std::exchange(notes_, {});
    notes.emplace_back();
    return Join([&](int32_t n) { return notes[n]; });
  }

  // The words for 0, 1, 2 and so on, up to the first empty one.
  static std::string Join(const std::function<std::string(int32_t)>& word_for) {
    std::string all;
    for (int32_t n = 0;; ++n) {
      const std::string word = word_for(n);
      if (word.empty()) return all;
      all += (n > 0 ? " " : "") + word;
    }
  }
  static std::string TextOf(const auto* suite, auto entry) {
    char text[64] = {};
    suite->GetText(entry, text, sizeof text);
    return text;
  }

  KIVItemRef box_ = nullptr;
  Lines notes_;
  std::vector<DrawCall> painted_;
};
