/*
 * Builds two tables of suite procedures, one for the dialog manager and one for the toolkit. Each
 * slot pairs a name with a function that takes a client, lets Arguments fit the arguments to the
 * procedure's own signature, and calls it. The .inc lists supply the entries through a macro that
 * has to be defined just before each #include.
 */
#include "tests/abuse/Slots.h"

#include "kiv/KIVRadioGroupSuite.h"
#include "kiv/KIVTrackerSuite.h"
#include "kiv/ZELEnvironSuite.h"
#include "kiv/ZELGroupBoxSuite.h"
#include "kiv/ZELIDSuite.h"
#include "kiv/ZELImageSuite.h"
#include "kiv/ZELPaneSuite.h"
#include "kiv/ZELPopupListSuite.h"
#include "kiv/ZELPushButtonSuite.h"
#include "kiv/ZELRadioButtonGroupSuite.h"
#include "kiv/ZELRadioButtonSuite.h"
#include "kiv/ZELScrollingViewSuite.h"
#include "kiv/ZELSliderSuite.h"
#include "kiv/ZELTabGroupSuite.h"
#include "kiv/ZELTabSuite.h"
#include "kiv/ZELTextEditPopupSuite.h"
#include "kiv/ZELVersionSuite.h"
#include "kiv/ZELVisualObjectSuite.h"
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
#include "kiv/legacy/ZELCheckBoxSuite.h"
#include "kiv/legacy/ZELEventSuite.h"
#include "kiv/legacy/ZELHierarchyListBoxSuite.h"
#include "kiv/legacy/ZELItemSuite.h"
#include "kiv/legacy/ZELMultiColumnListViewSuite.h"
#include "kiv/legacy/ZELPicturePushButtonSuite.h"
#include "kiv/legacy/ZELPictureStaticSuite.h"
#include "kiv/legacy/ZELTextControlSuite.h"
#include "kiv/legacy/ZELWindowSuite.h"
#include "tests/abuse/Arguments.h"

namespace {

template <class Procedure>
void Add(std::vector<Slot>& slots, const char* name, Procedure procedure) {
  // The procedure's type is known only here. The lambda hides it, which lets procedures of
  // different signatures share one vector.
  slots.push_back({name, [procedure](RandomClient& client, const std::string& slot) {
                     Arguments(client, slot).Call(procedure);
                   }});
}

template <class Procedure>
void AddToolkit(std::vector<Slot>& slots, const char* name, Procedure procedure) {
  // Differs from Add in two flags, one for Arguments and one in the slot itself, which mark the
  // toolkit's procedures.
  slots.push_back({name,
                   [procedure](RandomClient& client, const std::string& slot) {
                     Arguments(client, slot, true).Call(procedure);
                   },
                   true});
}

}  // namespace

std::vector<Slot> DialogManagerSlots(KIVHost::Host& host) {
  std::vector<Slot> slots;
// What Peek returns is read at once, so each suite and version in the list must be one that the
// host has.
#define SLOT(suite, table, version, name) \
  Add(slots, #suite "." #name,            \
      host.Peek<KIV##table##Suite##version>(kKIV##suite##Suite, version)->name);
#include "Slots.inc"
#undef SLOT
  return slots;
}

std::vector<Slot> ToolkitSlots(KIVHost::Host& host) {
  std::vector<Slot> slots;
// The name matters beyond the log: LearnToolkit searches a slot's name for ".Create" to tell new
// objects from known ones.
#define TOOLKIT_SLOT(suite, table, version, name) \
  AddToolkit(slots, "ZEL" #suite "." #name,       \
             host.Peek<ZEL##table##Suite##version>(kZEL##suite##Suite, version)->name);
#include "ToolkitSlots.inc"
#undef TOOLKIT_SLOT
  return slots;
}
