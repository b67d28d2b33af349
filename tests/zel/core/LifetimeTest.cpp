/*
 * Checks how long a destroyed object keeps its storage, in what order a dispatcher calls listeners
 * and handlers, and what the text registry does with missing and repeated IDs. Probes write their
 * steps into a string owned by the test, so comparing that string checks the order of calls. They
 * hold the string by reference, so it has to outlive them.
 */
#include "zel/source/common/Lifetime.h"

#include <gtest/gtest.h>

#include <string>

#include "zel/source/common/EventDispatcher.h"
#include "zel/source/common/StringRegistry.h"

namespace ZEL {
namespace {

class Probe : public EventDispatcher {
 public:
  explicit Probe(std::string& log, Probe* parent = nullptr) : log_(log), parent_(parent) {}
  ~Probe() override { log_ += "free "; }
  EventDispatcher* GetEventParent() override { return parent_; }

  std::function<void()> during_teardown = [] {};

 private:
  void Teardown() override {
    log_ += "teardown ";
    during_teardown();
  }

  std::string& log_;
  Probe* parent_;
};

TEST(Lifetime, TeardownIsImmediateAndStorageWaitsForTheLastUser) {
  std::string log;
  auto* probe = new Probe(log);
  const Weak<Probe> weak(probe);
  // Runs inside Destroy(), while the weak reference still answers. The nested Destroy() must not
  // start a second teardown, and the exception must not get out of the outer call.
  probe->during_teardown = [&] {
    EXPECT_EQ(weak.get(), probe);
    probe->Destroy();
    throw std::runtime_error("dropped");
  };
  {
    const Held<Probe> outer(probe);
    {
      const InUse inner(probe);
      probe->Destroy();
    }
    // The inner user has gone, but outer still holds the storage, so "free" is not logged yet.
    EXPECT_EQ(log, "teardown ");
    EXPECT_TRUE(outer->IsDestroyed());
    EXPECT_FALSE(weak);
    EXPECT_FALSE(Weak<Probe>(probe));
  }
  EXPECT_EQ(log, "teardown free ");
}

TEST(EventDispatcher, ListenersRunFirstAndNeitherHandleNorStop) {
  std::string log;
  const auto parent = MakeOwned<Probe>(log);
  const auto child = MakeOwned<Probe>(log, parent.get());
  const auto logs = [&](char name) { return [&log, name](EventInfo&) { log += name; }; };
  const auto dispatch = [&](uint32_t number) {
    log.clear();
    EventInfo event(number, nullptr);
    return child->DispatchEvent(event) ? log + " handled" : log;
  };

  const uint32_t listener = child->SetListener(kEvent_Commit, logs('a'));
  child->SetListener(kEvent_Commit, logs('b'));
  EXPECT_EQ(dispatch(kEvent_Commit), "ab");
  parent->SetEventHandler(kEvent_Commit, logs('H'));
  parent->SetListener(kEvent_Commit, logs('c'));
  // A listener's number means nothing to RemoveEventHandler(), so 'a' is still called below.
  child->RemoveEventHandler(listener);
  EXPECT_EQ(dispatch(kEvent_Commit), "abcH handled");
  child->RemoveListener(listener);
  EXPECT_EQ(dispatch(kEvent_Commit), "bcH handled");

  // The result tells only of the last level reached.
  child->SetEventHandler(kEvent_Scrolled, [](EventInfo& event) { event.SetPropagate(true); });
  // The child's handler passes the event on, and the parent has no handler for it, so it counts as
  // unhandled.
  EXPECT_EQ(dispatch(kEvent_Scrolled), "");
  child->SetEventHandler(kEvent_None, logs('0'));
  EXPECT_EQ(dispatch(kEvent_None), "");
}

TEST(StringRegistry, KeepsTheLastTextAndNamesAMissingID) {
  std::wstring text = L"untouched";
  try {
    StringRegistry::GetText(StringRegistry::kEdit_Cut, text);
    ADD_FAILURE();
  } catch (const InvalidID& error) {
    EXPECT_STREQ(error.what(), "Invalid ID: Edit_Cut");
  }
  StringRegistry::SetText(ID("Edit_Cut"), L"first");
  StringRegistry::SetText(ID("Edit_Cut"), L"second");
  StringRegistry::GetText(StringRegistry::kEdit_Cut, text);
  EXPECT_EQ(text, L"second");
}

}  // namespace
}  // namespace ZEL
