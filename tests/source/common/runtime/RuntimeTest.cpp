/*
 * Checks the global KIV object and the small runtime services around it against a host whose
 * suites the tests alter: the units table, indexed strings, frame rates, pooled strings and the
 * application and resource contexts. Most tests first set up the host's strings and suites and
 * then call Start, because what the host offers at the start decides what KIV uses. Procedures
 * exchanged after Start show what is asked of the host on each call. SetUnitWords and UnitsTable
 * are the two ends of the units tests: words go in as the host's strings and come out as
 * "name=code".
 */
#include <gmock/gmock.h>

#include "source/common/runtime/KIV.h"
#include "source/common/runtime/KIVPooledString.h"
#include "source/common/runtime/KIVUnitsObj.h"
#include "source/common/runtime/PluginContexts.h"
#include "tests/support/HostedTest.h"

namespace {

using testing::ElementsAre;

class RuntimeTest : public UnstartedTest {
 protected:
  void SetUnitWords(std::initializer_list<const char16_t*> words) {
    host_.strings.clear();
    int16_t index = 0;
    // String lists count from 1, hence the increment before use. A word is a units code and a
    // name, as in "2 In".
    for (const char16_t* word : words) host_.strings[{kKIVStringList_UnitWords, ++index}] = word;
  }

  static std::vector<std::string> UnitsTable() {
    std::vector<std::string> records;
    // The table ends with a record whose name is null, and a null table must not get here.
    for (const UnitStruct* unit = gKIV->GetUnitsTable(); unit->name; ++unit) {
      records.push_back(std::string(unit->name, unit->length) + "=" + std::to_string(unit->units));
    }
    return records;
  }
};

// Each case has a process of its own, as KIV starts only once in one.
class UnitsTableEndTest : public RuntimeTest,
                          public testing::WithParamInterface<const char16_t*> {};

TEST_P(UnitsTableEndTest, TheUnitsTableEndsWhereTheHostsListEnds) {
  const char16_t* end = GetParam();
  // The third word is the one that ends the list; "3 mm" behind it must not show up in the table.
  SetUnitWords({u"1 Pt", u"2 In", end, u"3 mm"});
  // Here the host has no string at index 3 at all, though it still has one at 4.
  if (!*end) host_.strings.erase({kKIVStringList_UnitWords, 3});
  Start();
  // Names are in lower case and in descending order of their unsigned bytes: B0, then p, then i.
  // The degree mark is added without being among the host's words.
  EXPECT_THAT(UnitsTable(), ElementsAre("\xB0=7", "pt=1", "in=2"));
}

// A negative code, a name without a code and a code without a name each end the list too.
INSTANTIATE_TEST_SUITE_P(Ends, UnitsTableEndTest, testing::Values(u"", u"-1 x", u"cm", u"4"));

TEST_F(RuntimeTest, WithoutConversionTheDegreeMarkIsEmptyAndAFailedReadingIsTriedAgain) {
  SetUnitWords({u"2 in", u"2 inch"});
  host_.init_suite.GetIndexStringW = nullptr;
  host_.suites.Refuse(kKIVHostInitUnicodeSuite);
  Start();
  const auto allocate = host_.basic_suite.AllocateBlock;
  // Memory is refused only after Start, when the table is first asked for. The failure is not
  // kept, so the next request reads the words again.
  host_.basic_suite.AllocateBlock = [](auto...) -> WRErr { return kWRErr_NoMemory; };
  EXPECT_EQ(gKIV->GetUnitsTable(), nullptr);
  host_.basic_suite.AllocateBlock = allocate;
  // Descending order puts a longer name before its own beginning, inch before in, and the empty
  // degree mark last.
  EXPECT_THAT(UnitsTable(), ElementsAre("inch=2", "in=2", "=7"));
}

TEST_F(RuntimeTest, TheUnitsTableTakesABlockForAHundredRecordsAndCutsItToSize) {
  // What the host's allocator is asked: 'a' allocate or 'r' resize, and the size in bytes.
  static std::vector<std::pair<char, size_t>> calls;
  // The replacement procedures are plain function pointers and cannot capture, so all they use is
  // static.
  static WRBasicSuite original;
  static bool refuse_resize;
  // The copy has to be taken before the replacement, or the wrappers would call themselves without
  // end.
  original = host_.basic_suite;
  host_.basic_suite.AllocateBlock = [](uint32_t size, void** block) {
    calls.emplace_back('a', size);
    return original.AllocateBlock(size, block);
  };
  host_.basic_suite.ReallocateBlock = [](void* block, uint32_t size, void** resized) {
    calls.emplace_back('r', size);
    return refuse_resize ? kWRErr_NoMemory : original.ReallocateBlock(block, size, resized);
  };
  SetUnitWords({u"1 Pt", u"2 In"});
  Start();
  // Drops whatever Start itself allocated, so that only the readings of the table are counted.
  calls.clear();

  refuse_resize = true;
  // The first block would be large enough, but a failed resize still fails the whole reading.
  EXPECT_EQ(gKIV->GetUnitsTable(), nullptr);
  refuse_resize = false;
  EXPECT_THAT(UnitsTable(), ElementsAre("\xB0=7", "pt=1", "in=2"));
  constexpr size_t kRecord = sizeof(UnitStruct);
  // Four records are two words, the degree mark and the closing record.
  const std::pair<char, size_t> reading[] = {{'a', 100 * kRecord}, {'r', 4 * kRecord}};
  // One pair of calls for the reading that failed and one for the reading that succeeded.
  EXPECT_THAT(calls, ElementsAre(reading[0], reading[1], reading[0], reading[1]));
}

// One version of the host's suite, with what a string that held "before" must contain in each form
// after an indexed string is asked for.
struct HostVersionCase {
  int32_t version;
  std::string multibyte;
  std::u16string unicode;
  bool without_slots = false;  // the table of that version has no indexed-string procedures
};

class IndexedStringTest : public RuntimeTest,
                          public testing::WithParamInterface<HostVersionCase> {};

TEST_P(IndexedStringTest, TheNameComesFromAnyVersionAndIndexedStringsOnlyFromTheirs) {
  const auto& [version, multibyte, unicode, without_slots] = GetParam();
  host_.strings = {{{5, 1}, u"text"}};
  if (without_slots) {
    host_.init_suite.GetIndexString = nullptr;
    host_.init_suite.GetIndexStringW = nullptr;
  }
  // The suite is refused and then added again, so that the host offers it under the version of the
  // case.
  host_.suites.Refuse(kKIVHostInitSuite);
  host_.suites.Add(kKIVHostInitSuite, version, &host_.init_suite);
  host_.app_name = "Demo";
  Start();
  KIVUIString name;
  gKIV->GetKIVHostAppName(name);
  EXPECT_EQ(name.Multibyte(), "Demo") << "every version gives the name";
  // The earlier text shows whether the string was left alone or replaced.
  KIVUIString text("before");
  KIV::GetIndexString(nullptr, 5, 1, text);
  EXPECT_EQ(text.Multibyte(), multibyte);
  EXPECT_EQ(text.Utf16(), unicode);
}

// Version 1 leaves the string alone, version 2 fills the 8-bit form and version 3 the UTF-16 form.
// A version 3 table with null procedures behaves like version 1.
INSTANTIATE_TEST_SUITE_P(Versions, IndexedStringTest,
                         testing::Values(HostVersionCase{1, "before", u""},
                                         HostVersionCase{2, "text", u""},
                                         HostVersionCase{3, "", u"text"},
                                         HostVersionCase{3, "before", u"", true}));

TEST_F(RuntimeTest, AHostsIndexedStringIsTakenUpToItsMaximumInEitherForm) {
  host_.strings = {{{5, 1}, std::u16string(600, u'x')}};
  Start();
  KIVUIString text;
  KIV::GetIndexString(nullptr, 5, 1, text);
  EXPECT_EQ(text.Utf16().size(), 511u);
  // The procedure is looked for on each call, so taking it away after Start is enough to fall back
  // on the 8-bit one, with its shorter maximum.
  host_.init_suite.GetIndexStringW = nullptr;
  KIV::GetIndexString(nullptr, 5, 1, text);
  EXPECT_EQ(text.Multibyte().size(), 255u);
}

TEST_F(RuntimeTest, FrameRatesAndApplicationUnits) {
  Start();
  // 29.97 is kept as it is; other rates lose their fraction towards zero, so -1.5 becomes -1.
  for (const auto& [given, kept] : {std::pair{29.97f, 29.97f}, {24.5f, 24.0f}, {-1.5f, -1.0f}}) {
    gKIV->SetFPS(given);
    EXPECT_EQ(gKIV->GetFPS(), kept);
  }
  gKIV->SetAppUnits(110, kKIVUnits_Inch);
  // An application code that was never set, 101, becomes 0, and 110 becomes the inch set above.
  // The codes just outside, 100 and 111, stay as they are.
  for (const auto& [code, actual] : {std::pair{100, 100}, {101, 0}, {110, 2}, {111, 111}}) {
    KIVUnitsObj units(code);
    units.ChangeAppUnitsToActualUnits();
    EXPECT_EQ(units.GetValue(), actual);
  }
}

TEST_F(RuntimeTest, PooledStringsShareAnAddressOrFailWithTheHostsCode) {
  Start();
  // This compares addresses, not texts: the first name comes from a temporary string, so only
  // pooling can make the two equal.
  EXPECT_EQ(KIVPooledString(std::string("name").c_str()).c_str(), KIVPooledString("name").c_str());
  EXPECT_TRUE(KIVPooledString(nullptr) == "" && KIVPooledString("") == nullptr);
  const auto intern = std::exchange(host_.strings_suite.Intern, [](auto...) { return 77; });
  EXPECT_THROW(KIVPooledString("name"), Trellis::WRErrException);
  host_.strings_suite.Intern = intern;
}

TEST_F(RuntimeTest, ContextsGoThroughTheHostsProcedures) {
  static std::string log;
  static int file;
  // The log gets a bracket for each entering, and for each leaving a closing bracket or, if the
  // token is null, a question mark.
  host_.init_suite.GetAppContextProcs = [](KIVHostAppContextProcs* procs) {
    procs->enter = [](WRPlugin* plugin, void** token) { log += '(', *token = plugin; };
    procs->leave = [](void* token) { log += token ? ')' : '?'; };
  };
  Start();
  // A pop with nothing pushed does not reach the host, and neither does the second push in a row,
  // so the log opens with a single bracket and one pop closes it.
  AppContext::PopGlobalAppContext();
  AppContext::PushGlobalAppContext(client_);
  AppContext::PushGlobalAppContext(client_);
  { const AppContext context(client_); }
  { const AppContext tokenless(nullptr); }  // is left all the same
  AppContext::PopGlobalAppContext();
  EXPECT_EQ(log, "(()(?)");

  // As long as no open procedure is set, the resource file is the plugin's module, and null
  // without a plugin.
  client_->module = &log;
  EXPECT_EQ(ResContext(client_).GetResourceFile(), &log);
  EXPECT_EQ(ResContext(nullptr).GetResourceFile(), nullptr);
  // The second word is taken when it is set.
  gKIV->resource_access_procs.open = [](WRPlugin* plugin, WRAccessInfo* info) {
    *info = {&file, plugin ? &log : nullptr};
  };
  EXPECT_EQ(ResContext(client_).GetResourceFile(), &log);
  EXPECT_EQ(ResContext(nullptr).GetResourceFile(), &file);
}

}  // namespace
