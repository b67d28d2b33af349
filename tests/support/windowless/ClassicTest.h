#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "kiv/KIVDialogSuite.h"
#include "kiv/KIVItemSuite.h"
#include "kiv/KIVNotifierSuite.h"
#include "source/common/adapters/core/DialogAdapter.h"
#include "source/common/interfaces/Timers.h"
#include "source/common/items/KIVItem.h"
#include "source/common/items/KIVTextEdit.h"
#include "tests/support/ClientProc.h"
#include "tests/support/HostedTest.h"
#include "tests/support/windowless/WindowlessDrawing.h"
#include "tests/support/windowless/WindowlessPlatform.h"
#include "tests/support/windowless/WindowlessTracker.h"

inline void PrintTo(const NPoint& point, std::ostream* out) { *out << point.h << ',' << point.v; }
inline void PrintTo(const NRect& rect, std::ostream* out) {
  *out << rect.left << ',' << rect.top << ',' << rect.right << ',' << rect.bottom;
}

// A client of the classic dialogs on the windowless platform. Shut-down destroys what is left.
class ClassicTest : public UnstartedTest {
 protected:
  using Log = std::vector<std::string>;

  // `prepare` may change the host before KIV starts.
  explicit ClassicTest(void (*prepare)(KIVHost::Host&) = nullptr) {
    if (prepare) prepare(host_);
    Start();
    dialogs_ = Suite<KIVDialogSuite9>(kKIVDialogSuite, kKIVDialogSuiteVersion);
    items_ = Suite<KIVItemSuite10>(kKIVItemSuite, kKIVItemSuiteVersion);
    notifiers_ = Suite<KIVNotifierSuite2>(kKIVNotifierSuite, kKIVNotifierSuiteVersion);
  }

  // Shown and empty, 200 by 100 at the screen's origin.
  KIVDialogRef NewDialog(KIVDialogStyle style = kKIVDialogStyle_Floating,
                         const char* name = "Dialog") {
    KIVDialogRef dialog = dialogs_->Create(client_, name, 1, style, nullptr, nullptr, 0);
    dialogs_->Size(dialog, 200, 100);
    return dialog;
  }
  KIVItemRef Add(KIVDialogRef dialog, int32_t id, const char* type = kKIVItemType_User,
                 KIVRect bounds = {0, 0, 20, 20}, int32_t options = 0) {
    return dialogs_->CreateItem(dialog, id, type, &bounds, nullptr, nullptr, options);
  }

  // The objects behind references, for what only a platform would ask of them.
  static KIVItem& Classic(KIVItemRef item) {
    return *Trellis::ReferenceFromAPIRef<KIVSpace::ItemRefTarget>(item).GetKIVItem();
  }
  static KIVDialog& Classic(KIVDialogRef dialog) {
    auto& target = Trellis::ReferenceFromAPIRef<KIVSpace::DialogRefTarget>(dialog);
    return *dynamic_cast<KIVSpace::DialogAdapter&>(target).GetKIVDialog();
  }
  static bool IsLive(KIVItemRef item) { return Trellis::FindLive<KIVSpace::ItemRefTarget>(item); }
  static bool IsLive(KIVDialogRef dialog) {
    return Trellis::FindLive<KIVSpace::DialogRefTarget>(dialog);
  }

  // What the user types into a text edit, which the field takes only when it lets the focus go.
  void TypeInto(KIVItemRef field, const char* text) {
    items_->SetText(field, text);
    dynamic_cast<KIVTextEdit&>(Classic(field)).SetTextChanged(true);
  }

  std::string TextOf(KIVItemRef item) const {
    char text[512] = {};
    items_->GetText(item, text, sizeof text - 1);
    return text;
  }

  KIVRect BoundsOf(KIVDialogRef dialog) const {
    KIVRect bounds = {};
    dialogs_->GetBoundsRect(dialog, &bounds);
    return bounds;
  }

  // The host's two announcements.
  void HostStarts() { host_.Send(*kiv_, kKIVCaller_Host, kKIVSelector_Started); }
  void HostEnds() { host_.Send(*kiv_, kKIVCaller_Host, kKIVSelector_Ending); }

  // Lets time pass, and fires the timers that are due.
  static void Wait(uint32_t milliseconds) {
    Windowless().milliseconds += milliseconds;
    KIVTimer::CheckTimers(std::nullopt, KIVTracker::Now());
  }

  // Install a procedure that logs "7: User Changed" or "dialog: User Changed", then does the
  // default.
  void LogNotifications(KIVItemRef item) {
    items_->SetNotifyProc(
        item, ClientProc([this](KIVItemRef self, KIVNotifierRef notifier) {
          log_.push_back(std::to_string(items_->GetID(self)) + ": " + Describe(notifier));
          items_->DefaultNotify(self, notifier);
        }));
  }
  void LogNotifications(KIVDialogRef dialog) {
    dialogs_->SetNotifyProc(dialog, ClientProc([this](KIVDialogRef self, KIVNotifierRef notifier) {
                              log_.push_back("dialog: " + Describe(notifier));
                              dialogs_->DefaultNotify(self, notifier);
                            }));
  }
  // The notifier's type without its first and last word.
  std::string Describe(KIVNotifierRef notifier) const {
    char buffer[256] = {};
    notifiers_->GetNotifierType(notifier, buffer, sizeof buffer);
    const std::string type = buffer;
    const size_t start = type.find(' ') + 1;
    return type.substr(start, type.rfind(' ') - start);
  }
  // What has been logged since the last call.
  Log TakeLog() { return std::exchange(log_, {}); }

  const KIVDialogSuite9* dialogs_;
  const KIVItemSuite10* items_;
  const KIVNotifierSuite2* notifiers_;
  Log log_;
};
