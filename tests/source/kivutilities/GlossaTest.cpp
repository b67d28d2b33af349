/*
 * Checks how localised strings are looked up in the dictionaries of the client and of the main
 * plug-in. The fixture wraps the host's call that adds a dictionary and records which plug-in each
 * was handed over for. Each test first arranges the host, then calls Start, registers dictionary
 * text and looks keys up, so a change to the host made after Start could come too late.
 */
#include "source/kivutilities/Glossa.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "source/common/runtime/KIV.h"
#include "source/kivresource/KIVStoredResourcePool.h"
#include "tests/support/HostedTest.h"

namespace {

using testing::ElementsAre;

class GlossaTest : public UnstartedTest {
 protected:
  GlossaTest() {
    // Static so that the lambda below, which must become a C function pointer, can use it without
    // a capture.
    static const auto add = host_.dictionary_suite.AddDictionary;
    host_.dictionary_suite.AddDictionary = [](WRPlugin* plugin, const char* data) {
      handed_over_.push_back(plugin);
      add(plugin, data);
    };
  }

  static void Register(WRPlugin* plugin, std::string_view text) {
    KIVStoredResourcePool::OfRuntime().RegisterResourceData(
        {kVTGlossaDictionaryFormat, kVTGlossaDictionaryFormatVersion, plugin, 0}, text.data(),
        text.size());
  }

  KIVUIString LookUp(const char* key) {
    KIVUIString text(key);
    KIV::GetStringFromGlossa(client_, text);
    return text;
  }

  static inline std::vector<WRPlugin*> handed_over_;
};

TEST_F(GlossaTest, TheMainDictionaryAndThePluginsAreHandedOverOnce) {
  const std::string folder = testing::TempDir() + "glossa" + std::to_string(getpid());
  std::filesystem::create_directory(folder);
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // library looks for it.
  std::ofstream(host_.files.emplace_back(folder + "/Clientde.gls")) << "$$$/A=Gr\u00FC\u00DFe\n";
  host_.main_dictionary = kiv_;
  Start();
  gKIV->SetLanguageCode(KIVUIString("de"));
  Register(kiv_, "$$$/A=hidden\n$$$/B=main");

  // The client's dictionary comes before the main one, so "hidden" is not seen. B is only in the
  // main one, and C is in neither and falls back to the text after the equals sign.
  EXPECT_EQ(LookUp("$$$/A=x").Utf16(), u"Gr\u00FC\u00DFe");
  EXPECT_EQ(LookUp("$$$/B=x").Utf16(), u"main");
  EXPECT_EQ(LookUp("$$$/C=default").Utf16(), u"default");
  EXPECT_THAT(handed_over_, ElementsAre(kiv_, client_));
  std::filesystem::remove_all(folder);

  char buffer[3];
  uint32_t size = sizeof buffer;
  EXPECT_TRUE(Glossa::LookUp(KIVUIString("$$$/B=x"), client_, buffer, size));
  // Three bytes hold "ma" and the closing zero. The size comes back as 5, the room that "main"
  // needs with its zero.
  EXPECT_STREQ(buffer, "ma");
  EXPECT_EQ(size, 5u);
}

TEST_F(GlossaTest, ADictionaryThatCannotBeReadIsSkippedAndItsStreamClosed) {
  host_.suites.Refuse(kKIVHostInitUnicodeSuite);
  host_.main_dictionary = kiv_;  // which has none
  static int measured = 0;
  // The stream's length cannot be measured, so the dictionary cannot be read. The counter shows
  // that a second lookup makes no new attempt.
  host_.data_filter_suite.Tell = [](auto...) {
    ++measured;
    return 77;
  };
  Start();
  Register(client_, "$$$/A=unread");
  EXPECT_EQ(LookUp("$$$/A=x").Multibyte(), "x");
  // Nor is it tried again.
  const int tried = measured;
  EXPECT_EQ(LookUp("$$$/A=y").Multibyte(), "y");
  EXPECT_EQ(measured, tried);
  EXPECT_THAT(handed_over_, ElementsAre());
}

TEST_F(GlossaTest, AHostWithoutUTF16KeyedTextsGivesItsEightBitText) {
  host_.glossa_suite.GetUnicodeBufferSize = nullptr;
  host_.glossa_suite.GetUnicodeText = nullptr;
  host_.main_dictionary = kiv_;
  Start();
  Register(kiv_, "$$$/A=main");
  EXPECT_EQ(LookUp("$$$/A=x").Multibyte(), "main");
}

TEST_F(GlossaTest, WithoutTheHostsSuitesKeysStayAsWritten) {
  host_.suites.Refuse(kVTGlossaDictionarySuite);
  Start();
  // Without the dictionary suite the whole key stays, and not even the default after the equals
  // sign is cut out.
  EXPECT_EQ(LookUp("$$$/A=x"), "$$$/A=x");
  uint32_t size = 9;
  EXPECT_FALSE(Glossa::LookUp(KIVUIString("$$$/A=x"), client_, nullptr, size));
  EXPECT_EQ(size, 9u);
}

}  // namespace
