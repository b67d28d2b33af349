/*
 * Answers a client's questions about the pointer, the modifier keys and the current action, and
 * registers them as version 1 of the tracker suite. Procedures that accept a null tracker go
 * through ResolveOptional and fall back on static KIVTracker calls; the others need a tracker.
 */
#include "kiv/KIVTrackerSuite.h"
#include "source/common/suites/Forward.h"

namespace {

using namespace KIVSpace;

// Where a null tracker is allowed, it asks about the pointer and the keys as they are now.
struct KIVTrackerSuiteImp {
  static void GetPoint(KIVTrackerRef tracker, KIVPoint* point) {
    Swallow([&] {
      if (const KIVTracker* target = ResolveOptional(tracker)) {
        Required(point) = target->GetPoint();
      } else {
        KIVTracker::GetGlobalPoint(Required(point));
      }
    });
  }

  static KIVModifiers GetModifiers(KIVTrackerRef tracker) {
    return ValueOr(kKIVModifier_None, [&] { return ModifiersOf(tracker); });
  }

  static KIVBoolean TestModifier(KIVTrackerRef tracker, KIVModifiers modifiers) {
    // Every requested bit must be set: for a mask of 6, held bits 7 match and held bits 2 do not.
    // A mask of 0 matches whatever is held.
    return ValueOr(false, [&] { return (ModifiersOf(tracker) & modifiers) == modifiers; });
  }

  static KIVBoolean TestAction(KIVTrackerRef tracker, KIVAction action) {
    // There is no fallback for a missing tracker here, and a failure to resolve answers false.
    return ValueOr(false, [&] { return Resolve(tracker).GetAction() == action; });
  }

 private:
  // Can throw while resolving, so GetModifiers and TestModifier call it inside ValueOr.
  static KIVModifiers ModifiersOf(KIVTrackerRef tracker) {
    const KIVTracker* target = ResolveOptional(tracker);
    return target ? target->GetModifiers() : KIVTracker::GetCurrentModifiers();
  }
};

template <class T>
consteval T Procs() {
  using Target = KIVTracker;
  // clang-format off
  TRELLIS_BEGIN_TABLE(T, KIVTrackerSuiteImp)
  TRELLIS_SLOT(GetPoint) TRELLIS_SLOT(GetModifiers) TRELLIS_SLOT(TestModifier)
  KIV_FORWARD(GetAction) TRELLIS_SLOT(TestAction) KIV_FORWARD(GetTime) KIV_FORWARD(GetMouseState)
  KIV_FORWARD(GetVirtualKey) KIV_FORWARD(GetCharacter)
  KIV_FORWARD(Abort) KIV_FORWARD(ReleaseMouseCapture)
  TRELLIS_END_TABLE
  // clang-format on
}

Trellis::SuiteProvider sKIVTrackerSuite1Provider(kKIVTrackerSuite, 1, Procs<KIVTrackerSuite1>());

}  // namespace
