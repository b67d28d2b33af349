/*
 * Checks the published tables of procedure pointers against the list in PublishedTables.inc. The S
 * and TABLE macros turn that list into Table values, with offsets taken from the compiled structs
 * and a caller generated from each slot's type. The first test compares names, versions and
 * layout, the second compares older tables with the newest, and the third calls the procedures
 * with null and zero. The last two read a table as a plain array of pointers, which is the layout
 * that the first one checks.
 */
#include <cstddef>
#include <map>
#include <set>
#include <vector>

#include "kiv/KIVBasicSuite.h"
#include "kiv/KIVCustomResourceSuite.h"
#include "kiv/KIVDialogGroupSuite.h"
#include "kiv/KIVDialogSuite.h"
#include "kiv/KIVDrawerSuite.h"
#include "kiv/KIVEntrySuite.h"
#include "kiv/KIVHierarchyListSuite.h"
#include "kiv/KIVHostSuite.h"
#include "kiv/KIVIconSuite.h"
#include "kiv/KIVImageSuite.h"
#include "kiv/KIVItemSuite.h"
#include "kiv/KIVListEntrySuite.h"
#include "kiv/KIVListSuite.h"
#include "kiv/KIVNotifierSuite.h"
#include "kiv/KIVRadioGroupSuite.h"
#include "kiv/KIVTrackerSuite.h"
#include "kiv/KIVUnixHostSuite.h"
#include "kiv/KIVZELConversionSuite.h"
#include "kiv/ZELCheckBoxSuite.h"
#include "kiv/ZELEnvironSuite.h"
#include "kiv/ZELEventSuite.h"
#include "kiv/ZELGroupBoxSuite.h"
#include "kiv/ZELHierarchyListBoxSuite.h"
#include "kiv/ZELIDSuite.h"
#include "kiv/ZELImageSuite.h"
#include "kiv/ZELItemSuite.h"
#include "kiv/ZELMultiColumnListViewSuite.h"
#include "kiv/ZELPaneSuite.h"
#include "kiv/ZELPicturePushButtonSuite.h"
#include "kiv/ZELPictureStaticSuite.h"
#include "kiv/ZELPopupListSuite.h"
#include "kiv/ZELPushButtonSuite.h"
#include "kiv/ZELRadioButtonGroupSuite.h"
#include "kiv/ZELRadioButtonSuite.h"
#include "kiv/ZELScrollingViewSuite.h"
#include "kiv/ZELSliderSuite.h"
#include "kiv/ZELTabGroupSuite.h"
#include "kiv/ZELTabSuite.h"
#include "kiv/ZELTextControlSuite.h"
#include "kiv/ZELTextEditPopupSuite.h"
#include "kiv/ZELVersionSuite.h"
#include "kiv/ZELVisualObjectSuite.h"
#include "kiv/ZELWindowSuite.h"
#include "kiv/legacy/KIVBasicSuite.h"
#include "kiv/legacy/KIVCustomResourceSuite.h"
#include "kiv/legacy/KIVDialogGroupSuite.h"
#include "kiv/legacy/KIVDialogSuite.h"
#include "kiv/legacy/KIVDrawerSuite.h"
#include "kiv/legacy/KIVEntrySuite.h"
#include "kiv/legacy/KIVHierarchyListSuite.h"
#include "kiv/legacy/KIVHostSuite.h"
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
#include "tests/support/GuiTest.h"

namespace {

using AnyProc = void (*)();

struct Slot {
  const char* name;
  size_t offset;
  void (*call_with_zeros)(AnyProc);
};

struct Table {
  const char* name;
  int32_t version;
  size_t size;
  // The count stated in the list, kept apart from `slots` so that the two can be checked against
  // each other.
  size_t slot_count;
  std::vector<Slot> slots;
};

// Zeros are good arguments to a few procedures, whose result is then the caller's to destroy.
template <class Table, class Ref>
void Destroy(const char* suite, int32_t version, Ref object) {
  KIVHost::Host::Current().Peek<Table>(suite, version)->Destroy(object);
}
void Dispose(KIVIconRef icon) { Destroy<KIVIconSuite2>(kKIVIconSuite, 2, icon); }
void Dispose(KIVImageRef image) { Destroy<KIVImageSuite2>(kKIVImageSuite, 2, image); }
void Dispose(KIVDialogRef dialog) { Destroy<KIVDialogSuite9>(kKIVDialogSuite, 9, dialog); }
// Takes any result that the three overloads above do not match exactly, and does nothing with it.
void Dispose(auto) {}

template <class Proc>
struct Caller;

template <class Result, class... Arguments>
struct Caller<Result (*)(Arguments...)> {
  static void CallWithZeros(AnyProc proc) {
    // The slot's own type is restored before the call, since calling through a different function
    // type is undefined.
    const auto typed = reinterpret_cast<Result (*)(Arguments...)>(proc);
    if constexpr (std::is_void_v<Result>) {
      typed(Arguments{}...);
    } else {
      Dispose(typed(Arguments{}...));
    }
  }
};

// `Type` is the alias that the surrounding TABLE lambda defines, and the closing comma lets
// entries follow each other without separators.
#define S(slot) {#slot, offsetof(Type, slot), Caller<decltype(Type::slot)>::CallWithZeros},
#define TABLE(name, version, Struct, count, ...)                                  \
  [] {                                                                            \
    using Type = Struct;                                                          \
    static constexpr Slot kSlots[] = {__VA_ARGS__};                               \
    return Table{name, version, sizeof(Type), count, {kSlots, std::end(kSlots)}}; \
  }(),

const Table kTables[] = {
#include "tests/tables/PublishedTables.inc"
};

using PublishedTablesTest = GuiTest;

TEST_F(PublishedTablesTest, EachHasItsNameVersionAndSlotOrder) {
  std::set<KIVHost::SuiteList::Key> expected, published;
  std::set<std::string> suites;
  size_t slots = 0;
  for (const Table& table : kTables) {
    SCOPED_TRACE(testing::Message() << table.name << ' ' << table.version);
    expected.emplace(table.name, table.version);
    suites.insert(table.name);
    slots += table.slot_count;
    // A struct with n slots must be exactly n pointers long: with 8-byte pointers, three slots
    // take 24 bytes at offsets 0, 8 and 16.
    EXPECT_EQ(table.size, table.slot_count * sizeof(AnyProc));
    // Stops the test on a mismatch, so that the loop below cannot index past the listed slots.
    ASSERT_EQ(table.slots.size(), table.slot_count);
    for (size_t i = 0; i < table.slot_count; ++i) {
      EXPECT_EQ(table.slots[i].offset, i * sizeof(AnyProc)) << table.slots[i].name;
    }
  }
  for (const auto& [key, suite] : host_.suites.All()) {
    // The filter leaves out suites from other providers; comparing whole sets then finds both an
    // unlisted table and an unpublished one.
    if (suite.provider == kiv_) published.insert(key);
  }
  EXPECT_EQ(published, expected);
  // The totals guard the list itself: a table dropped from both the library and the list would
  // pass the comparison above but not these.
  EXPECT_EQ(suites.size(), 43u);
  EXPECT_EQ(published.size(), 103u);
  EXPECT_EQ(slots, 4315u);
}

// A client calls by position, so an older table whose slots were those of another version, or
// moved along by one, would reach the wrong procedures with the wrong arguments.
TEST_F(PublishedTablesTest, AnOlderVersionsSlotIsTheNewestsProcedureOfThatName) {
  const auto procedures = [&](const Table& table) {
    std::map<std::string_view, AnyProc> found;
    const auto* procs = static_cast<const AnyProc*>(host_.Peek<void>(table.name, table.version));
    for (const Slot& slot : table.slots) found[slot.name] = procs[slot.offset / sizeof(AnyProc)];
    return found;
  };
  std::map<std::string_view, const Table*> newest;
  for (const Table& table : kTables) {
    // `known` refers to the map's own entry, null at first, so the highest version wins in any
    // order: 2, 9, 4 ends with 9.
    const Table*& known = newest[table.name];
    if (!known || known->version < table.version) known = &table;
  }
  size_t shared = 0;
  for (const Table& table : kTables) {
    const auto newer = procedures(*newest[table.name]);
    for (const auto& [name, proc] : procedures(table)) {
      const auto same = newer.find(name);
      // A procedure that the newest version does not have under this name has nothing to be
      // compared with.
      if (same == newer.end()) continue;
      EXPECT_EQ(proc, same->second) << table.name << ' ' << table.version << ' ' << name;
      ++shared;
    }
  }
  // Keeps the test from passing because hardly any names matched; the newest tables, compared with
  // themselves, count too.
  EXPECT_GT(shared, 3000u);
}

TEST_F(PublishedTablesTest, EverySlotSurvivesArgumentsOfNullAndZero) {
  for (const Table& table : kTables) {
    const void* acquired = nullptr;
    ASSERT_EQ(host_.basic_suite.AcquireSuite(table.name, table.version, &acquired), kWRErr_None);
    for (const Slot& slot : table.slots) {
      const AnyProc proc = static_cast<const AnyProc*>(acquired)[slot.offset / sizeof(AnyProc)];
      // This holds both ways: a slot named "unused" must be null, and any other must not be.
      ASSERT_EQ(!proc, slot.name == std::string_view("unused")) << table.name << ' ' << slot.name;
      if (!proc) continue;
      // This one runs an empty modal dialog.
      if (std::string_view(slot.name).starts_with("ModalZELWindow")) {
        // Set up before the call, because the call does not return until its loop ends, here
        // through gtk_main_quit.
        WhileModal([] { gtk_main_quit(); });
      }
      // Returning is the whole test here; the result is not looked at, except to destroy an icon,
      // image or dialog.
      slot.call_with_zeros(proc);
    }
    host_.basic_suite.ReleaseSuite(table.name, table.version);
  }
}

}  // namespace
