#include "tests/abuse/Slots.h"

#include "kiv/KIVRadioGroupSuite.h"
#include "kiv/KIVTrackerSuite.h"
#include "kiv/legacy/KIVBasicSuite.h"
#include "kiv/legacy/KIVDialogGroupSuite.h"
#include "kiv/legacy/KIVDialogSuite.h"
#include "kiv/legacy/KIVDrawerSuite.h"
#include "kiv/legacy/KIVEntrySuite.h"
#include "kiv/legacy/KIVHierarchyListSuite.h"
#include "kiv/legacy/KIVIconSuite.h"
#include "kiv/legacy/KIVImageSuite.h"
#include "kiv/legacy/KIVItemSuite.h"
#include "kiv/legacy/KIVListEntrySuite.h"
#include "kiv/legacy/KIVListSuite.h"
#include "kiv/legacy/KIVNotifierSuite.h"
#include "kiv/legacy/KIVZELConversionSuite.h"
#include "tests/abuse/Arguments.h"

namespace {

template <class Procedure>
void Add(std::vector<Slot>& slots, const char* name, Procedure procedure) {
  slots.push_back({name, [procedure](RandomClient& client, const std::string& slot) {
                     Arguments(client, slot).Call(procedure);
                   }});
}

}  // namespace

std::vector<Slot> DialogManagerSlots(KIVHost::Host& host) {
  std::vector<Slot> slots;
#define SLOT(suite, version, name) \
  Add(slots, #suite "." #name,     \
      host.Peek<KIV##suite##Suite##version>(kKIV##suite##Suite, version)->name);
#include "Slots.inc"
#undef SLOT
  return slots;
}
