/*
 * Carries one notification's item, dialog and type, and ties an adapter to its own lifetime, from
 * constructor to destructor.
 */
#include "source/common/dialogs/KIVNotifier.h"

#include "source/common/dialogs/CoreAdapterHooks.h"
#include "source/common/items/KIVItem.h"
#include "source/common/runtime/ByteStrings.h"
#include "util/Saturate.h"

namespace {
constexpr size_t kMaxTypeLength = 255;
}

// The adapter is the last member, so it is made from a notifier whose item, dialog and type are
// already set.
KIVNotifier::KIVNotifier(KIVItem* item, KIVDialog* dialog, const char* type)
    : item_(item),
      dialog_(dialog || !item ? dialog : item->GetDialog()),
      type_(std::string_view(type ? type : kKIVNotifier_UserChanged).substr(0, kMaxTypeLength)),
      adapter_(KIVSpace::MakeCoreAdapter(*this)) {}

KIVNotifier::~KIVNotifier() { KIVSpace::RetireCoreAdapter(*this); }

void KIVNotifier::GetNotifierType(char* buffer, uint32_t size) const {
  safestrcpy(buffer, type_.c_str(), Util::Saturate<int32_t>(size));
}
