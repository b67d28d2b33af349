/*
 * Looks up the library's exported functions by name with dlsym and calls them as an outside
 * program would, taking their types from the exports header. The resource functions are checked
 * down to the bytes of the property list; the script functions by sample values; and the list
 * functions on nodes that the test links together itself. The tests use the plug-in without
 * starting it, so these exports have to work when there is no runtime.
 */
#include <dlfcn.h>
#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "kiv/KIVExports.h"
#include "tests/support/HostedTest.h"

// An exported function of the loaded library.
#define EXPORTED(name) reinterpret_cast<decltype(name)*>(dlsym(kiv_->module, #name))

namespace {

using namespace std::string_literals;
using ExportsTest = UnstartedTest;

TEST_F(ExportsTest, ThePropertyListNamesTheEntry) {
  const auto find = EXPORTED(_localFindResource);
  // Looks for an ID that does not exist, then a type that does not, then a name. Each gives null.
  // The lower-case "kvrt" below does find the record, so the type's case is ignored here, unlike
  // in _enumResourcesInType.
  EXPECT_EQ(find(nullptr, 2, "KVRT", nullptr), nullptr);
  EXPECT_EQ(find(nullptr, 1, "PNGI", nullptr), nullptr);
  EXPECT_EQ(find(nullptr, 1, nullptr, "named"), nullptr);
  const WRResourceRecord* record = find(nullptr, 1, "kvrt", nullptr);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(find(nullptr, 1, nullptr, nullptr), record);  // no type asked: any type
  static_assert(sizeof *record == 528 && offsetof(WRResourceRecord, size) == 516);

  // Loading gives the name of an exported symbol, not the data; the bytes are found by a second
  // dlsym on that name.
  const auto* name = static_cast<const char*>(EXPORTED(_localLoadResource)(nullptr, record));
  ASSERT_EQ(EXPORTED(_localSizeOfResource)(nullptr, record), 206);
  const std::string list(static_cast<const char*>(dlsym(kiv_->module, name)), 206);
  EXPECT_TRUE(list.starts_with("\1\0\0\0\0\0\11\0\0\0VNTRkind\0\0\0\0\4\0\0\0WREA"s));
  EXPECT_NE(list.find("VNTRlx86\0\0\0\0\10\0\0\0un_main\0"s), std::string::npos);
  EXPECT_TRUE(list.ends_with("\3KIVVNTRbvrs\0\0\0\0\4\0\0\0\4\0\0\0"s));

  // Every property in order, each with its vendor, ID 0 and length, the data padded to 4 bytes.
  const std::pair<const char*, std::string> properties[] = {
      {"kind", "WREA"},      {"ivrs", "\2\0\0\0"s},       {"lx86", "un_main\0"s},
      {"StsP", "clEn"},      {"pinm", "KIV Plugin\0\0"s}, {"catg", "\7Library"},
      {"vers", "\0\0\0\0"s}, {"name", "\3KIV"},           {"bvrs", "\4\0\0\0"s}};
  // The header takes 10 bytes, with the count of 9 properties (octal 11) at the seventh. Nine
  // properties with 16 bytes of vendor, key, ID and length make 144, and their data 52, which
  // gives the 206 above. The s suffix keeps the zeros inside the literals.
  std::string expected = "\1\0\0\0\0\0\11\0\0\0"s;
  for (const auto& [key, data] : properties)
    expected += "VNTR"s + key + "\0\0\0\0"s + static_cast<char>(data.size()) + "\0\0\0"s + data;
  EXPECT_EQ(list, expected);
}

TEST_F(ExportsTest, EnumerationIsCaseSensitiveAndNeverReportsZeroForAVisit) {
  // The visit is told the host's context and the record's type and ID.
  static int context;
  // Captures nothing, since it is passed as a plain function pointer; the answer to give comes
  // through `data`. If it is told anything wrong it returns -1, which fails the comparison.
  const auto answer = [](void* given, const char* type, int32_t id, void* data) {
    const bool told = given == &context && std::strcmp(type, "KVRT") == 0 && id == 1;
    return told ? *static_cast<int*>(data) : -1;
  };
  const auto enumerate = [&](const char* type, int result) {
    return EXPORTED(_enumResourcesInType)(&context, type, answer, &result);
  };
  EXPECT_EQ(enumerate("kvrt", 5), 0);
  EXPECT_EQ(enumerate("KVRT", 5), 5);
  // A result of 0 is what the caller gets when no record was visited, so a visit that answers 0 is
  // reported as 1.
  EXPECT_EQ(enumerate("KVRT", 0), 1);
}

TEST_F(ExportsTest, ScriptTable) {
  EXPECT_EQ(EXPORTED(ScriptToScriptIndex)(25), 4);
  // A script without an index and an index outside the table both give 0.
  EXPECT_EQ(EXPORTED(ScriptToScriptIndex)(4), 0);
  EXPECT_EQ(EXPORTED(ScriptIndexToScript)(6), 29);
  EXPECT_EQ(EXPORTED(ScriptIndexToScript)(7), 0);
  EXPECT_EQ(EXPORTED(ScriptIndexToScript)(-1), 0);
  EXPECT_EQ(EXPORTED(GetSystemScript)(), 0);
  EXPORTED(GetDefaultLanguageCode)(nullptr);  // harmless without a runtime
}

TEST_F(ExportsTest, LinkedListsKeepBothLinks) {
  struct Node {
    Node* next;
    Node* prev;
    char name;
  } a{nullptr, nullptr, 'a'}, b{nullptr, nullptr, 'b'}, c{nullptr, nullptr, 'c'}, d{&d, &d, 'd'};
  // Forward, then backward from the tail.
  const auto names = [&](void* head) {
    // Walks both ways, so that a break in either link shows: a sound list of a and b reads "abba".
    std::string text;
    for (auto* n = static_cast<Node*>(head); n; n = n->next) text += n->name;
    for (auto* n = static_cast<Node*>(EXPORTED(GenListTail)(head)); n; n = n->prev) text += n->name;
    return text;
  };
  const auto insert = EXPORTED(GenDListInsert);
  // With a null `before` the node goes to the end. Node d began linked to itself, so if its old
  // links were kept, the walk would not end.
  void* head = insert(insert(nullptr, &b, nullptr), &d, nullptr);
  EXPECT_EQ(names(insert(head, &c, &a)), "bddb") << "`before` is not listed";
  head = insert(insert(head, &c, &d), &a, kGenListFront);
  EXPECT_EQ(names(head), "abcddcba");

  const auto isB = [](void* node, void*) -> KIVBoolean {
    return static_cast<Node*>(node)->name == 'b';
  };
  // The search begins at the node given, not at the head: from c it misses b, while from b it
  // finds b itself.
  EXPECT_EQ(EXPORTED(GenListFindFirst)(&c, isB, nullptr), nullptr);
  EXPECT_EQ(EXPORTED(GenListFindFirst)(&b, isB, nullptr), &b);
  EXPECT_EQ(EXPORTED(GenDListFindFirstRev)(&d, isB, nullptr), &b);
  // Counted from 0, so 2 is the third node; 4 is past the end of the four.
  EXPECT_EQ(EXPORTED(GenListNth)(head, 2), &c);
  EXPECT_EQ(EXPORTED(GenListNth)(head, 4), nullptr);

  // Deleting returns the head, which changes when the first node goes: after a is removed it is b.
  head = EXPORTED(GenDListDelete)(EXPORTED(GenDListDelete)(head, &c), &a);
  EXPECT_EQ(names(head), "bddb");
  for (const Node* deleted : {&a, &c}) {
    EXPECT_EQ(deleted->next, nullptr) << deleted->name;
    EXPECT_EQ(deleted->prev, nullptr) << deleted->name;
  }
  EXPECT_EQ(EXPORTED(GenListIndex)(head, &c), -1);
  EXPECT_EQ(EXPORTED(GenListIndex)(head, &d), 1);
  Node stranger{&c, &d, 's'};  // still linked into another list
  EXPECT_EQ(EXPORTED(GenListInsert)(head, &c, &stranger), head) << "before a node not in the list";
  EXPECT_EQ(EXPORTED(GenListDelete)(head, &stranger), head) << "a node not in the list";
  EXPECT_EQ(EXPORTED(GenDListDelete)(head, &stranger), head) << "a node not in the list";
  EXPECT_EQ(names(head), "bddb");
  EXPECT_EQ(stranger.next, &c);
  EXPECT_EQ(EXPORTED(GenListCount)(head), 2);
  EXPECT_EQ(EXPORTED(GenListCount)(nullptr), 0) << "an empty list";
  EXPECT_EQ(EXPORTED(GenListTail)(nullptr), nullptr) << "an empty list";
  a.prev = &c;  // a node put at the front loses what it linked to before
  // If a had kept its link to c, the backward walk would have gone on to it and read "abddbac".
  EXPECT_EQ(names(insert(head, &a, head)), "abddba") << "before the head is at the front";

  // The accessors answer the link that they read or write.
  Node e{};
  EXPECT_EQ(EXPORTED(GenListSetNext)(&e, &a), &a);
  EXPECT_EQ(EXPORTED(GenDListSetPrev)(&e, &b), &b);
  EXPECT_EQ(EXPORTED(GenListNext)(&e), &a);
  EXPECT_EQ(EXPORTED(GenDListPrev)(&e), &b);
}

TEST_F(ExportsTest, ANewNodeHasTheSizeAskedForAndIsZeroedEvenWhereMemoryIsReused) {
  // 25 bytes: one byte more than the smallest heap chunk holds, so a shorter block shows.
  constexpr uint32_t kSize = 25;
  auto* used = static_cast<unsigned char*>(EXPORTED(GenListNew)(kSize));
  ASSERT_NE(used, nullptr);
  // Checked before the memset, which writes the full 25 bytes.
  ASSERT_GE(malloc_usable_size(used), kSize);
  std::memset(used, 0xAB, kSize);
  EXPORTED(GenListDispose)(used);
  // The heap hands the same block out again, still holding most of what was written.
  auto* node = static_cast<unsigned char*>(EXPORTED(GenListNew)(kSize));
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(std::count(node, node + kSize, 0), kSize);
  EXPORTED(GenListDispose)(node);
  // Disposing of null is accepted and does nothing.
  EXPORTED(GenListDispose)(nullptr);
}

}  // namespace
