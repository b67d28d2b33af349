/*
 * Serves both versions of the notifier suite from one slot list, forwarding plain queries to
 * NotifierRefTarget and checking arguments here where a call needs it.
 */
#include "kiv/legacy/KIVNotifierSuite.h"
#include "source/common/suites/Forward.h"

namespace {

using namespace KIVSpace;

struct KIVNotifierSuiteImp {
  static void GetNotifierType(KIVNotifierRef notifier, char* buffer, uint32_t size) {
    // A size out of range returns before anything is resolved and leaves the buffer untouched. The
    // maximum itself is still accepted.
    if (size == 0 || size > kKIVNotifierTypeMaxBufferSize) return;
    Swallow([&] { Resolve(notifier).GetNotifierType(NonNull(buffer), size); });
  }

  static void SkipNextClipboardOperation(KIVNotifierRef notifier, KIVBoolean skip) {
    Swallow([&] {
      // A notifier without an item is not a failure; the request is then ignored.
      if (ItemRefTarget* item = Resolve(notifier).GetItem()) item->SetSkipClipboardAction(skip);
    });
  }
};

template <class T>
consteval T Procs() {
  using Target = NotifierRefTarget;
  // clang-format off
  TRELLIS_BEGIN_TABLE(T, KIVNotifierSuiteImp)
  KIV_FORWARD(GetItem) KIV_FORWARD(GetDialog) KIV_FORWARD(IsNotifierType)
  TRELLIS_SLOT(GetNotifierType) TRELLIS_SLOT(SkipNextClipboardOperation)
  TRELLIS_END_TABLE
  // clang-format on
}

Trellis::SuiteProvider sKIVNotifierSuite1Provider(kKIVNotifierSuite, 1, Procs<KIVNotifierSuite1>());
Trellis::SuiteProvider sKIVNotifierSuite2Provider(kKIVNotifierSuite, 2, Procs<KIVNotifierSuite2>());

}  // namespace
