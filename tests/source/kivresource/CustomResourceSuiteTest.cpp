/*
 * Checks the custom resource suite through its public calls: registering formats, then finding and
 * streaming their resources. The fixture's Add registers a format, while Find and Stream turn the
 * suite's answers into short strings that the tests compare. A resource can come from registered
 * data, from a file in the host's list, from the plug-in itself or from a composite format's
 * handler. The composite tests install the client's entry point as such a handler, and its answers
 * name the selector that was sent, which shows whether a result was cached or freshly read.
 */
#include <cstring>

#include "kiv/KIVCustomResourceSuite.h"
#include "kiv/KIVHostSuite.h"
#include "tests/support/HostedTest.h"

namespace {

// Clients share these structures in binary form, so a changed field or padding has to stop the
// build.
static_assert(sizeof(KIVCustomResourceMessage) == 128 && sizeof(KIVResourceLocationInfo) == 328 &&
              sizeof(KIVCustomResourceInfo) == 32);

// Registers test formats under type "T" and reduces lookups and streams to text. The name "F" and
// version 1 are fixed in Add, so a test must remove the earlier format before it adds another.
class CustomResourceSuiteTest : public HostedTest {
 protected:
  KIVCustomResource* Add(const char* extension, uint32_t options = 0) {
    const KIVCustomResourceInfo info = {"F", 1, KIV_FOURCC('T', 'E', 'X', 'T'), extension, options};
    KIVCustomResource* format = nullptr;
    EXPECT_EQ(suite_->AddCustomResource(client_, "T", &info, &format), kWRErr_None);
    return format;
  }

  // Where a resource of type T lies, in words.
  std::string Find(WRPlugin* plugin, int32_t id, const char* name) {
    KIVResourceLocationInfo location;
    // The filler makes a field that the suite forgets to set visible: a plugin pointer left alone
    // would read as non-null, and an index left alone would not be -1.
    std::memset(&location, 0xAA, sizeof location);
    if (suite_->FindAResource(plugin, "T", id, name, &location)) return "nowhere";
    EXPECT_EQ(location.resourceIndex, -1);
    // The order matters: a plug-in is reported first, then data in memory, and the file path only
    // if both are null. The data has an explicit length and need not end in a zero.
    if (location.plugin) return "in the plug-in";
    if (!location.data) return location.file;
    return std::string(static_cast<const char*>(location.data), location.dataSize);
  }

  // The stream's first bytes, or the code as a number.
  std::string Stream(KIVCustomResource* format, WRPlugin* plugin, int32_t id, const char* name) {
    VTDataStream* stream = reinterpret_cast<VTDataStream*>(1);  // the client's stale value
    if (WRErr error = suite_->OpenResourceStream(format, plugin, id, name, &stream)) {
      EXPECT_EQ(stream, nullptr) << "a failed open leaves no stream";
      return std::to_string(error);
    }
    char bytes[100];
    // The count goes in as the room in the buffer and comes back as the number of bytes read, so a
    // resource longer than 100 bytes would be cut here.
    int32_t count = sizeof bytes;
    host_.data_filter_suite.Read(stream, bytes, &count);
    EXPECT_EQ(suite_->CloseResourceStream(stream), kWRErr_None);
    return std::string(bytes, count);
  }

  const KIVCustomResourceSuite* suite_ =
      Suite<KIVCustomResourceSuite>(kKIVCustomResourceSuite, kKIVCustomResourceSuiteVersion);
};

TEST_F(CustomResourceSuiteTest, FormatsAreUniqueByTypeNameAndVersion) {
  const std::string longName(80, 'n');
  KIVCustomResourceInfo info = {nullptr, 1, 0, nullptr, 0};
  KIVCustomResource *added = nullptr, *found = nullptr;
  const KIVCustomResourceInfo otherType = {"F", 1, 0, nullptr, 0};
  EXPECT_EQ(suite_->RemoveCustomResource("T", "F", 1), kWRErr_None) << "none was ever added";
  EXPECT_EQ(suite_->FindCustomResource("T", &otherType, &found), kKIVResourceErr_NotRegistered);
  EXPECT_EQ(suite_->FindAResource(client_, "T", 1, nullptr, nullptr), kKIVResourceErr_NotFound);
  ASSERT_EQ(suite_->AddCustomResource(client_, "U", &otherType, nullptr), kWRErr_None);
  EXPECT_EQ(Find(client_, 1, nullptr), "nowhere") << "a format of another type answered";

  // The same steps run for a short name, one of 80 characters and a null one. A format counts as
  // registered only under its own name, and adding it twice is refused. The null name is the same
  // as the empty one, as the removal of "" below shows.
  for (const char* name : {"F", longName.c_str(), static_cast<const char*>(nullptr)}) {
    info.name = name;
    EXPECT_EQ(suite_->FindCustomResource("T", &info, &found), kKIVResourceErr_NotRegistered);
    ASSERT_EQ(suite_->AddCustomResource(client_, "T", &info, &added), kWRErr_None);
    EXPECT_EQ(suite_->AddCustomResource(client_, "T", &info, nullptr), kKIVResourceErr_NotUnique);
    EXPECT_EQ(suite_->FindCustomResource("T", &info, &found), kWRErr_None);
    EXPECT_EQ(found, added);
  }
  // The version is part of the key, so version 2 is unknown even though the nameless version 1
  // exists.
  EXPECT_EQ(suite_->RemoveCustomResource("T", "", 2), kKIVResourceErr_NotRegistered);
  EXPECT_EQ(suite_->RemoveCustomResource("T", "", 1), kWRErr_None);
  // The variable still points to the nameless format that was just removed, and the suite must
  // refuse it as a bad parameter.
  EXPECT_EQ(Stream(added, client_, 1, nullptr), std::to_string(kWRErr_BadParameter));

  EXPECT_EQ(suite_->AddCustomResource(nullptr, "T", &info, nullptr), kWRErr_BadArgument);
  EXPECT_EQ(suite_->AddCustomResource(client_, nullptr, &info, nullptr), kWRErr_BadArgument);
  EXPECT_EQ(suite_->AddCustomResource(client_, "T", nullptr, nullptr), kWRErr_BadParameter);
  EXPECT_EQ(suite_->CountCustomResources(nullptr), kWRErr_Unimplemented);
}

TEST_F(CustomResourceSuiteTest, RegisteredDataIsCopiedFoundAndStreamed) {
  KIVCustomResource* format = Add(nullptr);
  // The temporary string dies at the end of this statement, so finding "hello" later proves that
  // the suite made its own copy.
  suite_->RegisterResourceData("F", 1, client_, 5, std::string("hello").c_str(), 5);
  // A second registration under the same ID reports success but does not replace the data: the
  // lookups below still give "hello".
  EXPECT_EQ(suite_->RegisterResourceData("F", 1, client_, 5, "other", 5), kWRErr_None);
  EXPECT_EQ(suite_->RegisterResourceData("F", 1, client_, 6, nullptr, 0), kWRErr_None);
  // A null pointer is accepted only with size 0. A negative size is reported as lack of memory.
  EXPECT_EQ(suite_->RegisterResourceData("F", 1, client_, 7, nullptr, 1), kWRErr_BadParameter);
  EXPECT_EQ(suite_->RegisterResourceData("F", 1, client_, 7, "x", -1), kWRErr_OutOfMemory);
  EXPECT_EQ(suite_->RegisterResourceData(nullptr, 1, client_, 7, "x", 1), kWRErr_BadParameter);
  EXPECT_EQ(suite_->UnregisterResourceData(nullptr, 1, client_, 5), kWRErr_BadParameter);

  EXPECT_EQ(Find(client_, 5, nullptr), "hello");
  EXPECT_EQ(Stream(format, client_, 5, nullptr), "hello");
  EXPECT_EQ(Find(client_, 6, nullptr), "in the plug-in") << "empty data counts as absent";
  suite_->RegisterResourceData("F", 2, client_, 8, "two", 3);
  EXPECT_EQ(Find(client_, 8, nullptr), "in the plug-in") << "data of another version";
  EXPECT_EQ(Stream(format, nullptr, 5, nullptr), std::to_string(kKIVResourceErr_NotFound));
  WRPlugin& echo = host_.Load(ECHO_PLUGIN);
  EXPECT_EQ(Stream(format, &echo, 5, nullptr), "hello") << "the plug-in's own resource 5";
  const auto prepare = host_.data_filter_suite.Prepare;
  // The host's error code must reach the client unchanged.
  host_.data_filter_suite.Prepare = [](auto...) -> WRErr { return 77; };
  EXPECT_EQ(Stream(format, client_, 5, nullptr), "77") << "a stream the host cannot prepare";
  host_.data_filter_suite.Prepare = prepare;

  suite_->UnregisterResourceData("F", 1, client_, 5);
  EXPECT_EQ(Find(client_, 5, nullptr), "in the plug-in");
  // The suite has to be released before it is refused, so that the next open must ask the host for
  // it again.
  host_.Send(*kiv_, "nobody", "nothing");  // lets go of the data-filter suite
  host_.suites.Refuse(kVTDataFilterSuite);
  EXPECT_EQ(Stream(format, client_, 5, nullptr), std::to_string(kKIVResourceErr_NoStreams));
  EXPECT_EQ(suite_->CloseResourceStream(nullptr), kKIVResourceErr_NoStreams);
}

// Files are pushed from the worst match to the best, and each new one must win at once. For the
// name "about", ID 7 and en_US, the name with the language comes first, then the name with ID and
// language, then the bare name, then the name with the ID. Letter case does not count.
TEST_F(CustomResourceSuiteTest, FilesAreTriedInOrderWhateverTheirCase) {
  Suite<KIVHostSuite>(kKIVHostSuite, kKIVHostSuiteVersion)->SetKIVLanguageCode("en_US");
  Add(".dlg", kKIVResourceOption_Localised);
  EXPECT_EQ(Find(nullptr, 7, "about"), "nowhere");
  for (const char* better :
       {"/x/about7.dlg", "/x/about.dlg", "/x/About7EN_us.dlg", "/y/abouten_US.DLG"}) {
    host_.files.push_back(better);
    EXPECT_EQ(Find(nullptr, 7, "about"), better);
  }
  host_.files.pop_back();
  EXPECT_EQ(Find(nullptr, 7, "about"), "/x/About7EN_us.dlg") << "a file left the host's list";

  host_.files.insert(host_.files.end(),
                     {"/x/client7en_US.dlg", "/x/clienten_US.dlg", "/x/a.b", "/x/plain.dlg",
                      "/" + std::string(290, 'd') + "/long.dlg"});
  // With a plug-in given, the file named after it and the ID wins over the files that match
  // "about".
  EXPECT_EQ(Find(client_, 7, "about"), "/x/client7en_US.dlg");
  EXPECT_EQ(Find(client_, 0, nullptr), "/x/clienten_US.dlg");
  // For ID 8 neither clienten_US.dlg nor plain.dlg answers, because the plug-in itself comes
  // before them.
  EXPECT_EQ(Find(client_, 8, "plain"), "in the plug-in")
      << "found before the plain names are tried";
  EXPECT_EQ(Find(nullptr, 0, "a.b"), "/x/a.b");
  EXPECT_EQ(Find(nullptr, 0, "long"), "nowhere") << "its path does not fit a location";
  // The path has 1 + (size - 11) + 9 = size - 1 characters, which leaves exactly one byte for the
  // closing zero.
  const std::string fits =
      "/" + std::string(sizeof(KIVResourceLocationInfo::file) - 11, 'd') + "/fits.dlg";
  host_.files.push_back(fits);
  EXPECT_EQ(Find(nullptr, 0, "fits"), fits) << "its path fills the location";
  EXPECT_EQ(Find(nullptr, 0, std::string(1000, 'n').c_str()), "nowhere");

  suite_->RemoveCustomResource("T", "F", 1);
  // Sets every option bit except the two named ones. Without the localised option the file
  // About7EN_us.dlg, still in the list, is passed over.
  Add(".dlg", ~uint32_t{kKIVResourceOption_Composite | kKIVResourceOption_Localised});
  EXPECT_EQ(Find(nullptr, 7, "about"), "/x/about.dlg") << "a format with only the other options";
  host_.files.push_back("/z/ABOUT.DLG");
  EXPECT_EQ(Find(nullptr, 7, "about"), "/z/ABOUT.DLG") << "the host's later file of that name";

  for (const std::string extension : {"ab", ".abcd"}) {
    suite_->RemoveCustomResource("T", "F", 1);
    Add(extension.c_str());
    // The leading dot is dropped if there is one, giving about.ab and about.abcd. A file that fits
    // the extension thus exists, and only the extension's length can make the lookup fail.
    host_.files.push_back("/x/about." + extension.substr(extension[0] == '.'));
    EXPECT_EQ(Find(nullptr, 7, "about"), "nowhere") << "an extension of 2 or 5 is no file's";
  }
}

// Makes the client a handler that answers each message with the selector and the ID as text, in a
// block from the host's allocator. A negative ID still gets a block but no answer, so the library
// has to deal with data that comes with a miss.
class CompositeHandlerTest : public CustomResourceSuiteTest {
 protected:
  CompositeHandlerTest() {
    client_->entry = [this](const char*, const char* selector, void* data) {
      auto& message = *static_cast<KIVCustomResourceMessage*>(data);
      const std::string text = selector + std::to_string(message.id);
      host_.basic_suite.AllocateBlock(text.size(), &message.answerData);
      message.answerDataSize = text.copy(static_cast<char*>(message.answerData), text.size());
      if (message.id >= 0) message.answer = reinterpret_cast<KIVCustomResource*>(1);
      // Removes the format while its own handler is running, so the caller must not depend on the
      // format afterwards.
      if (message.id == kRemovesItself) suite_->RemoveCustomResource("T", "F", 1);
      return kWRErr_None;
    };
  }

  static constexpr int32_t kRemovesItself = 99;
  // Initialised before the constructor's body runs, so the format is registered before the entry
  // point is set.
  KIVCustomResource* format_ = Add(nullptr, kKIVResourceOption_Composite);
};

// IDs 1 to 10 fill the cache. Reading 10 is a hit and protects it, so 11 pushes out 9 instead, and
// 9 is then answered by a fresh read. That read must not enter the cache, or 11, 8 or 10 could be
// lost. The name is part of the key, so "named" misses although 10 is cached.
TEST_F(CompositeHandlerTest, TenAnswersAreCachedAndAHitIsKeptFromMakingWay) {
  // A null location only asks whether the resource exists. This sends the find selector, whose
  // answer is what gets cached.
  const auto ask = [&](int32_t id) { suite_->FindAResource(client_, "T", id, nullptr, nullptr); };
  for (int32_t id = 1; id <= 10; ++id) ask(id);
  EXPECT_EQ(Find(client_, 10, nullptr), "KIV Find Resource10");
  ask(11);
  EXPECT_EQ(Find(client_, 9, nullptr), "KIV Read Subresource9");
  EXPECT_EQ(Find(client_, 11, nullptr), "KIV Find Resource11") << "a read took an entry's place";
  EXPECT_EQ(Find(client_, 8, nullptr), "KIV Find Resource8") << "the tenth entry made way";
  EXPECT_EQ(Find(client_, 10, nullptr), "KIV Find Resource10");
  EXPECT_EQ(Find(client_, 10, "named"), "KIV Read Subresource10");
}

TEST_F(CompositeHandlerTest, AnAnswerIsStreamedAndNoBlockIsLost) {
  // Composite handlers are asked about types other than the one they were registered for.
  EXPECT_EQ(suite_->FindAResource(client_, "Any type", 1, nullptr, nullptr), kWRErr_None);
  EXPECT_EQ(Find(client_, -1, nullptr), "nowhere");
  EXPECT_EQ(Find(nullptr, 1, nullptr), "nowhere") << "asked though the resource lies nowhere";
  EXPECT_EQ(Stream(format_, client_, kRemovesItself, nullptr), "KIV Read Subresource99");
}

// Both handlers can answer ID 1, and the one registered first wins. For -1 the first gives no
// answer, so the second is asked, although it was registered for another type.
TEST_F(CompositeHandlerTest, WhatOneHandlerDoesNotFindTheNextIsAsked) {
  WRPlugin& next = host_.AddPlugin("/plug-ins/next.so", [&](const char*, const char*, void* data) {
    auto& message = *static_cast<KIVCustomResourceMessage*>(data);
    host_.basic_suite.AllocateBlock(4, &message.answerData);
    message.answerDataSize = std::string("next").copy(static_cast<char*>(message.answerData), 4);
    message.answer = reinterpret_cast<KIVCustomResource*>(2);
    return kWRErr_None;
  });
  const KIVCustomResourceInfo info = {"G", 1, 0, nullptr, kKIVResourceOption_Composite};
  ASSERT_EQ(suite_->AddCustomResource(&next, "Other type", &info, nullptr), kWRErr_None);
  EXPECT_EQ(Find(client_, 1, nullptr), "KIV Read Subresource1") << "the first handler comes first";
  EXPECT_EQ(Find(client_, -1, nullptr), "next");
}

}  // namespace
