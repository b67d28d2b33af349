/*
 * Sends the plug-in the messages of its life (startup, unload, reload, shutdown, and some at the
 * wrong time) from a test host, and checks the returned code, the globals pointer, the kept_loaded
 * flag and the suites that the host lists. Failures are staged by refusing a suite or by swapping
 * a function in the host's own tables, which the plug-in then calls. The EntryTest cases choose
 * when to start the plug-in; HostSuiteTest prepares its host and starts in its constructor, then
 * exercises the procedures of one suite.
 */
#include <algorithm>
#include <map>
#include <span>
#include <string>

#include "kiv/KIVUnixHostSuite.h"
#include "kiv/VantorGraphicsSuites.h"
#include "kiv/legacy/KIVHostSuite.h"
#include "tests/support/HostedTest.h"

namespace {

constexpr WRErr kHostError = 77;

class EntryTest : public UnstartedTest {
 protected:
  WRErr Access(const char* selector) { return host_.Send(*kiv_, kWRCaller_Access, selector); }

  // Reads the table as an array of function pointers and asks whether each is the host's Undefined
  // procedure. This holds only while the suite consists of nothing but procedures, all of one
  // pointer size.
  bool IsBlank(const KIVHostSuite* table) const {
    using Slot = decltype(WRBasicSuite::Undefined);
    const std::span slots(reinterpret_cast<const Slot*>(table), sizeof *table / sizeof(Slot));
    return std::ranges::count(slots, host_.basic_suite.Undefined) == std::ssize(slots);
  }
};

TEST_F(EntryTest, UnloadBlanksTheTablesAndReloadWritesThemBack) {
  Start();
  void* const runtime = kiv_->globals;
  ASSERT_NE(runtime, nullptr);
  EXPECT_EQ(kiv_->kept_loaded, 1);
  const auto* table = Suite<KIVHostSuite>(kKIVHostSuite, kKIVHostSuiteVersion);
  EXPECT_EQ(host_.Send(*kiv_, kKIVCaller_Host, kWRSelector_Unload), kWRErr_None);
  EXPECT_FALSE(IsBlank(table)) << "only \"WR Access\" unloads";

  ASSERT_EQ(Access(kWRSelector_Unload), kWRErr_None);
  EXPECT_TRUE(IsBlank(table));
  // While unloaded, globals holds this fixed value instead of the runtime's address. The runtime
  // itself survives, as the check after the reload shows: the same pointer comes back.
  EXPECT_EQ(reinterpret_cast<uintptr_t>(kiv_->globals), 0x7E4B4956u);

  ASSERT_EQ(Access(kWRSelector_Reload), kWRErr_None);
  // Called through the pointer obtained before the unload, so the procedures must be written back
  // into the same table and not into a new one.
  EXPECT_EQ(table->GetKIVVersion(), 0x00031020);
  EXPECT_EQ(kiv_->globals, runtime);

  Stop();
  EXPECT_EQ(kiv_->globals, nullptr);
}

TEST_F(EntryTest, ReloadLeavesASuiteThatTheHostHasForgotten) {
  Start();
  const auto* table = Suite<KIVHostSuite>(kKIVHostSuite, kKIVHostSuiteVersion);
  Access(kWRSelector_Unload);
  host_.suites.Refuse(kKIVHostSuite);
  // A suite that can no longer be found is no error for the reload: it answers success and leaves
  // that table blank.
  EXPECT_EQ(Access(kWRSelector_Reload), kWRErr_None);
  EXPECT_TRUE(IsBlank(table));

  // One that writes nothing when it answers that it has none.
  const auto find = host_.suites_suite.FindSuite;
  host_.suites_suite.FindSuite = [](auto...) -> WRErr { return kWRErr_SuiteNotFound; };
  EXPECT_EQ(Access(kWRSelector_Reload), kWRErr_None);

  // Any other answer of the host's is its error, passed on.
  host_.suites_suite.FindSuite = [](auto...) -> WRErr { return kHostError; };
  EXPECT_EQ(Access(kWRSelector_Reload), kHostError);
  // FindSuite has to work again here, or the reload would fail before it got as far as
  // GetSuiteProcs.
  host_.suites_suite.FindSuite = find;
  host_.suites_suite.GetSuiteProcs = [](auto...) -> WRErr { return kHostError; };
  EXPECT_EQ(Access(kWRSelector_Reload), kHostError);
}

TEST_F(EntryTest, ReloadAfterShutdownDoesNotWriteIntoFreedTables) {
  Start();
  host_.Send(*kiv_, kWRCaller_Interface, kWRSelector_Shutdown);  // the suites stay listed
  // The host can still find the suites by name, so the reload has to notice for itself that there
  // is no runtime and leave the tables alone.
  EXPECT_EQ(Access(kWRSelector_Reload), kWRErr_None);
  EXPECT_EQ(kiv_->globals, nullptr);
}

TEST_F(EntryTest, AHostsErrorFailsStartupAndANewAttemptWorks) {
  const auto add = host_.suites_suite.AddSuite;
  host_.suites_suite.AddSuite = [](auto...) { return kHostError; };
  EXPECT_EQ(host_.Startup(*kiv_), kHostError);
  // A failed startup leaves no runtime behind, which is what lets the second attempt begin afresh.
  EXPECT_EQ(kiv_->globals, nullptr);

  host_.suites_suite.AddSuite = add;
  Start();
  EXPECT_EQ(Suite<KIVHostSuite1>(kKIVHostSuite, 1)->PointerInUse(), 0);
}

// The host's list takes each table once, however often "Startup" comes, and none after
// "Shutdown", which is final.
TEST_F(EntryTest, EachTableIsPublishedOnceAndNoneAfterShutdown) {
  // These are static because the replacement for AddSuite must convert to a plain function
  // pointer, and so can capture nothing.
  static std::map<std::pair<std::string, int32_t>, int> added;
  static int calls = 0;
  static decltype(host_.suites_suite.AddSuite) add = host_.suites_suite.AddSuite;
  constexpr int kFailingCall = 10;
  host_.suites_suite.AddSuite = [](void* list, WRPlugin* provider, const char* name,
                                   int32_t version, int32_t internal, const void* table,
                                   WRSuite** suite) {
    // The first startup fails at its tenth table, with nine already listed. The count runs on, so
    // later calls succeed, and the next startup has to add the remaining tables without repeating
    // those nine.
    if (++calls == kFailingCall) return kHostError;
    ++added[{name, version}];
    return add(list, provider, name, version, internal, table, suite);
  };
  const auto expectEachOnce = [&] {
    const auto& listed = host_.suites.All();
    // Compares the tables that the host lists for this plug-in with the distinct name and version
    // pairs counted above, so one added by another route would show.
    EXPECT_EQ(
        std::ranges::count_if(listed, [&](auto& suite) { return suite.second.provider == kiv_; }),
        std::ssize(added));
    for (const auto& [key, count] : added) EXPECT_EQ(count, 1) << key.first << " " << key.second;
  };

  EXPECT_EQ(host_.Startup(*kiv_), kHostError);
  Start();
  expectEachOnce();
  void* const runtime = kiv_->globals;
  // A startup while already running succeeds, keeps the same runtime and adds nothing.
  EXPECT_EQ(host_.Startup(*kiv_), kWRErr_None);
  EXPECT_EQ(kiv_->globals, runtime);
  expectEachOnce();

  Stop();
  // Emptied so that any table added by the startup after the shutdown would be seen.
  added.clear();
  EXPECT_EQ(host_.Startup(*kiv_), kWRErr_Unimplemented);
  EXPECT_EQ(kiv_->globals, nullptr);
  EXPECT_TRUE(added.empty());
  EXPECT_TRUE(host_.blocks.empty());
  EXPECT_EQ(host_.suites.CountAcquisitions(), 0);
}

TEST_F(EntryTest, StartupCanBeRepeatedWithoutAShutdownBetween) {
  host_.suites.Refuse(kWRStringsSuite);
  EXPECT_EQ(host_.Startup(*kiv_), kWRErr_SuiteNotFound);
  EXPECT_EQ(kiv_->kept_loaded, 0) << "a half-made runtime was left";
  // Passing kWRErr_None lifts the refusal.
  host_.suites.Refuse(kWRStringsSuite, kWRErr_None);
  Start();
  Start();
  EXPECT_EQ(kiv_->kept_loaded, 1);
  // One shutdown is enough after two startups: the second acquires nothing that would need
  // releasing again.
  Stop();
  EXPECT_EQ(host_.suites.CountAcquisitions(), 0);
}

TEST_F(EntryTest, MapsWhatIsThrownToACode) {
  const auto allocate = host_.basic_suite.AllocateBlock;
  const std::pair<decltype(allocate), WRErr> cases[] = {
      {[](uint32_t, void**) -> WRErr { throw std::bad_alloc(); }, -148},
      {[](uint32_t, void**) -> WRErr { throw std::logic_error(""); }, kWRErr_Unimplemented},
      {[](uint32_t, void**) -> WRErr { return kWRErr_None; }, kWRErr_BadParameter},  // no block
      {[](uint32_t, void**) -> WRErr { return kHostError; }, kHostError},
  };
  // Startup is tried again after each failure, so a case also shows that the one before left
  // nothing that changes the answer.
  for (const auto& [failing, code] : cases) {
    host_.basic_suite.AllocateBlock = failing;
    EXPECT_EQ(host_.Startup(*kiv_), code);
  }

  WRMessageHeader withoutBasicSuite{0, kiv_, nullptr, nullptr};
  // Calls the entry directly instead of through Send, so that the test can supply its own message
  // header.
  EXPECT_EQ(kiv_->entry(kWRCaller_Interface, kWRSelector_Startup, &withoutBasicSuite),
            kWRErr_BadParameter);
}

TEST_F(EntryTest, CallsWithoutARuntimeDoNothing) {
  const std::pair<const char*, const char*> calls[] = {
      {kKIVCaller_Host, kKIVSelector_Started},  {kKIVCaller_Host, kKIVSelector_Ending},
      {kWRCaller_Interface, kWRSelector_About}, {kWRCaller_Interface, kWRSelector_Shutdown},
      {kKIVCaller_Host, kWRSelector_Startup},   {"WR Interface 2", kWRSelector_Startup},
      {kWRCaller_Access, kWRSelector_Startup},
  };
  // Run both before the first startup and after the shutdown. The last three calls carry the
  // startup selector under other callers, and must not create a runtime.
  const auto expectNothing = [&] {
    for (const auto& [caller, selector] : calls) {
      EXPECT_EQ(host_.Send(*kiv_, caller, selector), kWRErr_None) << selector;
      EXPECT_EQ(kiv_->globals, nullptr);
    }
  };
  expectNothing();
  Start();
  // A copy of the table, so that its procedures can still be called after the shutdown, as by a
  // client that kept the pointers.
  const KIVHostSuite kept = *Suite<KIVHostSuite>(kKIVHostSuite, kKIVHostSuiteVersion);
  Stop();
  expectNothing();
  kept.SetKIVHostAppName("late");
  // The same call answers true while the plug-in runs; without a runtime it answers 0.
  EXPECT_EQ(kept.CommitActiveTextItem(), 0);
}

TEST_F(EntryTest, StartsInTheLeastHost) {
  host_.suites.Refuse(kWRAccessSuite);  // which also skips the other required suites
  host_.suites.Refuse(kKIVHostInitSuite);
  host_.suites.Refuse(kKIVHostInitUnicodeSuite);
  Start();
  // In the ordinary test host the flag is 1 after startup; without the access suite it stays 0,
  // and startup succeeds all the same.
  EXPECT_EQ(kiv_->kept_loaded, 0);
  EXPECT_EQ(host_.suites.Find(kWRPluginsSuite, kWRPluginsSuiteVersion)->acquisitions, 0);
  EXPECT_EQ(host_.Send(*kiv_, kWRCaller_Interface, kWRSelector_About), kWRErr_None);
}

// An absent suite is passed over; any other refusal stops the acquisition of those after it
// until the next "KIV Started".
TEST_F(EntryTest, OptionalSuitesAreAcquiredOnceHoweverOftenTheHostStarts) {
  const void* table[1] = {};
  const WRSuite& windows = host_.suites.Add(kKIVHostWindowSuite, kKIVHostWindowSuiteVersion, table);
  host_.suites.Add(kVEKPortSuite, kVEKPortSuiteVersion, table);
  // The port suite is asked for before the window suite, so this refusal keeps the window suite
  // from being acquired.
  host_.suites.Refuse(kVEKPortSuite, kHostError);
  Start();
  EXPECT_EQ(windows.acquisitions, 0);
  // One name is a character short and the other a character long, so a comparison by prefix in
  // either direction would fail here. The refusal is lifted first, so that nothing but the
  // caller's name can hold the acquisition back.
  for (const char* caller : {"KIV Hos", "KIV Hostx"}) {
    host_.suites.Refuse(kVEKPortSuite, kWRErr_None);
    EXPECT_EQ(host_.Send(*kiv_, caller, kKIVSelector_Started), kWRErr_None);
    EXPECT_EQ(windows.acquisitions, 0) << caller << " is not the host";
  }
  host_.suites.Refuse(kVEKPortSuite, kHostError);
  host_.Send(*kiv_, kKIVCaller_Host, kKIVSelector_Started);
  EXPECT_EQ(windows.acquisitions, 0) << "asked after a refusal";
  host_.suites.Refuse(kVEKPortSuite, kWRErr_None);
  // Sent twice: the first acquires the window suite, and the second must not raise the count above
  // 1.
  host_.Send(*kiv_, kKIVCaller_Host, kKIVSelector_Started);
  host_.Send(*kiv_, kKIVCaller_Host, kKIVSelector_Started);
  EXPECT_EQ(windows.acquisitions, 1);
  Stop();
}

class HostSuiteTest : public UnstartedTest {
 protected:
  // The host's data and procedures are set before Start, because the plug-in takes them during
  // startup.
  HostSuiteTest() {
    host_.app_name = "Demo";
    host_.options = 2;
    host_.init_suite.GetResourceAccessProcs = [](KIVResourceAccessProcs* procs) {
      procs->open = kOpen;
    };
    host_.init_suite.GetModifyPaletteLayoutBoundsProc = [](KIVModifyPaletteLayoutBoundsProc* proc) {
      *proc = kBound;
    };
    Start();
    suite_ = Suite<KIVHostSuite>(kKIVHostSuite, kKIVHostSuiteVersion);
  }

  // Static, so that the captureless lambdas in the constructor can name them.
  static constexpr auto kOpen = [](WRPlugin*, WRAccessInfo*) {};
  static constexpr auto kBound = [](KIVRect*) {};

  const KIVHostSuite* suite_;
};

TEST_F(HostSuiteTest, TakesTheStartupDataAndKeepsTheNameInTheFormItWasGiven) {
  EXPECT_EQ(kiv_->kept_loaded, 0);
  char name[8] = "xxxxxxx";
  // A size of zero or less leaves the buffer untouched. A size of 3 holds two letters and the
  // terminator, hence "De".
  suite_->GetKIVHostAppName(name, 0);
  suite_->GetKIVHostAppName(name, -1);
  EXPECT_STREQ(name, "xxxxxxx");
  suite_->GetKIVHostAppName(name, 3);
  EXPECT_STREQ(name, "De");
  Suite<KIVHostSuite2>(kKIVHostSuite, 2)->GetKIVHostAppName(name, sizeof name);
  EXPECT_STREQ(name, "Demo");

  uint16_t wide[4] = {1, 1, 1, 0};
  suite_->GetKIVHostAppNameW(wide, 1);
  // The name was given in narrow form, so the wide getter has none to give. A converted "Demo"
  // would have put a D here.
  EXPECT_EQ(wide[0], 0);
  suite_->SetKIVHostAppNameW(W(u"Wide"));
  suite_->SetKIVHostAppName(nullptr);
  suite_->GetKIVHostAppNameW(wide, 2);
  // Two units are written, W and i; the third still holds the 1 it began with. Setting the narrow
  // name to null has not disturbed the wide one.
  EXPECT_EQ(FromW(wide), u"Wi\1") << "a full buffer gets no terminator";
  suite_->GetKIVHostAppName(name, sizeof name);
  EXPECT_STREQ(name, "");

  KIVResourceAccessProcs access{};
  suite_->GetKIVResourceAccessProcs(&access);
  EXPECT_EQ(access.open, +kOpen) << "the host's procedures are taken at start-up";
  EXPECT_EQ(suite_->GetModifyPaletteLayoutBoundsProc(), +kBound);
}

TEST_F(HostSuiteTest, StoresSettings) {
  KIVDefaultTextInfo info{};
  suite_->GetKIVDefaultTextInfo(&info);
  EXPECT_EQ(info.maxTextLength, 255);
  EXPECT_EQ(info.precision, 2);

  KIVHostAppContextProcs procs{[](WRPlugin*, void**) {}, nullptr}, read{};
  suite_->SetKIVHostAppContextProcs(&procs);
  // A null argument is ignored, so the procedures set just before are still the ones read back.
  suite_->SetKIVHostAppContextProcs(nullptr);
  suite_->GetKIVHostAppContextProcs(&read);
  EXPECT_EQ(read.enter, procs.enter);

  const KIVVEKCalibrationProc calibrate = [](KIVVEKPort*) {};
  const KIVModifyPaletteLayoutBoundsProc bound = [](KIVRect*) {};
  suite_->SetVEKCalibrationProc(calibrate);
  suite_->SetModifyPaletteLayoutBoundsProc(bound);
  EXPECT_EQ(suite_->GetVEKCalibrationProc(), calibrate);
  EXPECT_EQ(suite_->GetModifyPaletteLayoutBoundsProc(), bound);

  char code[kKIVLanguageCodeBufferSize] = "x";
  suite_->GetKIVLanguageCode(code);
  EXPECT_STREQ(code, "");
  suite_->SetKIVLanguageCode(std::string(100, 'a').c_str());
  suite_->GetKIVLanguageCode(code);
  // Of the 100 letters set, the first 33 are kept.
  EXPECT_EQ(code, std::string(33, 'a'));

  EXPECT_TRUE(suite_->IsKIVHandledKey(0));
  EXPECT_FALSE(suite_->IsKIVHandledKey('a'));
  EXPECT_TRUE(suite_->CommitActiveTextItem());
  suite_->SetKIVModalMode(1);
  EXPECT_EQ(suite_->GetKIVModalMode(), 0) << "the mode is not kept";
}

}  // namespace
