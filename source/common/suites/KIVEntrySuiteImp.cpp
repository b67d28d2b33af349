/*
 * Publishes the procedures for list entries in six suite versions, mostly by forwarding to the
 * entry's target. Only selecting and the script calls are written out here.
 */
#include "kiv/legacy/KIVEntrySuite.h"
#include "source/common/suites/SharedProcedures.h"

namespace {

using namespace KIVSpace;

constexpr KIVScript kNoScript = -1;

struct KIVEntrySuiteImp : SharedProcedures {
  // A select value of 0 skips the scrolling step. If the entry is gone by the second lookup and
  // that lookup throws, Swallow ends the call quietly with the selection already made.
  static void Select(KIVEntryRef entry, KIVBoolean select) {
    Swallow([&] {
      Resolve(entry).Select(select);
      // Resolved again: a client procedure may have removed the entry meanwhile.
      if (select) Resolve(entry).MakeVisible();
    });
  }

  // Entries have no script of their own.
  static void SetScript(KIVEntryRef, KIVScript) {}
  // Gives -1 for whatever ref is passed, because the ref isn't resolved.
  static KIVScript GetScript(KIVEntryRef) { return kNoScript; }
};

template <class T>
consteval T Procs() {
  using Target = EntryRefTarget;
  // clang-format off
  TRELLIS_BEGIN_TABLE(T, KIVEntrySuiteImp)
  FillRowSlots(filler);
  KIV_FORWARD(GetList) TRELLIS_SLOT(Select) KIV_PROPERTY(CheckGlyph)
  KIV_FORWARD_RECT(GetLocalRect) KIV_FORWARD_RECT(GetBoundsRect)
  TRELLIS_SLOT(SetScript) TRELLIS_SLOT(GetScript)
  KIV_EARLY_SLOTS(V3)
  TRELLIS_END_TABLE
  // clang-format on
}

// One slot list serves versions 1 to 6.
Trellis::SuiteProvider sKIVEntrySuite1Provider(kKIVEntrySuite, 1, Procs<KIVEntrySuite1>());
Trellis::SuiteProvider sKIVEntrySuite2Provider(kKIVEntrySuite, 2, Procs<KIVEntrySuite2>());
Trellis::SuiteProvider sKIVEntrySuite3Provider(kKIVEntrySuite, 3, Procs<KIVEntrySuite3>());
Trellis::SuiteProvider sKIVEntrySuite4Provider(kKIVEntrySuite, 4, Procs<KIVEntrySuite4>());
Trellis::SuiteProvider sKIVEntrySuite5Provider(kKIVEntrySuite, 5, Procs<KIVEntrySuite5>());
Trellis::SuiteProvider sKIVEntrySuite6Provider(kKIVEntrySuite, 6, Procs<KIVEntrySuite6>());

}  // namespace
