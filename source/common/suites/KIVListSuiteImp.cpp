/*
 * Supplies versions 1 to 4 of the list suite: the shared row list slots aimed at ListRefTarget,
 * plus finding and selecting entries by text, each written once as a template over the character
 * type.
 */
#include "kiv/legacy/KIVListSuite.h"
#include "source/common/suites/SharedProcedures.h"

namespace {

using namespace KIVSpace;

struct KIVListSuiteImp : SharedProcedures {
  template <class Char>
  static KIVEntryRef FindEntry(KIVListRef list, const Char* text) {
    // Null text fails in NonNull and so gives a null entry, whereas SelectByText passes null on as
    // the empty text.
    return ValueOr(nullptr,
                   [&] { return ToResult<KIVEntryRef>(Resolve(list).FindEntry(NonNull(text))); });
  }

  template <class Char>
  static void SelectByText(KIVListRef list, const Char* text) {
    Swallow([&] { Resolve(list).SelectByText(OrEmpty(text)); });
  }
};

template <class T>
consteval T Procs() {
  // clang-format off
  TRELLIS_BEGIN_TABLE(T, KIVListSuiteImp)
  FillRowListSlots<ListRefTarget>(filler);
  KIV_TWINS(FindEntry) KIV_TWINS(SelectByText)
  TRELLIS_END_TABLE
  // clang-format on
}

Trellis::SuiteProvider sKIVListSuite1Provider(kKIVListSuite, 1, Procs<KIVListSuite1>());
Trellis::SuiteProvider sKIVListSuite2Provider(kKIVListSuite, 2, Procs<KIVListSuite2>());
Trellis::SuiteProvider sKIVListSuite3Provider(kKIVListSuite, 3, Procs<KIVListSuite3>());
Trellis::SuiteProvider sKIVListSuite4Provider(kKIVListSuite, 4, Procs<KIVListSuite4>());

}  // namespace
