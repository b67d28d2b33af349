// Keyed texts ("$$$/path=default") given to the 8-bit SetText of dialogs, items and entries.

#include <algorithm>
#include <functional>
#include <string_view>

#include "kiv/KIVCustomResourceSuite.h"
#include "kiv/VTGlossaSuites.h"
#include "tests/source/common/adapters/toolkit/lists/ListFixture.h"

namespace {

using namespace std::string_literals;

// One entry to a line, as key=text, in UTF-8. The letters of Size fit in Latin-1; the en dash and
// the arrow of Up do not, so Up tells apart the ways a text can reach the widget.
constexpr std::string_view kDictionary =
    "$$$/Layers/Title=Ebenen\n"
    "$$$/Layers/Size=Gr\u00F6\u00DFe\n"
    "$$$/Layers/Up=Ebene \u2013 \u2191\n";

// Something that shows a text: a title, a label, a button, an entry of a list or of a tree.
struct Shown {
  const char* kind;
  // The functions hold their item by value and reach the fixture through its pointer, so a Shown
  // may outlive Everything() but not the test.
  std::function<void(const char*)> set;
  std::function<std::string()> on_screen;  // UTF-8, as GTK holds it
  std::function<std::u16string()> wide;
  std::function<std::string()> narrow;
};

class KeyedTextTest : public ListFixture {
 protected:
  void AddDictionary() {
    const auto* resources = Suite<KIVCustomResourceSuite>(kKIVCustomResourceSuite, 3);
    // ASSERT_EQ returns from this function alone, so a constructor that calls it still runs to its
    // end after a failure.
    ASSERT_EQ(
        resources->RegisterResourceData(kVTGlossaDictionaryFormat, kVTGlossaDictionaryFormatVersion,
                                        client_, 0, kDictionary.data(), kDictionary.size()),
        kWRErr_None);
  }

  // The items take the IDs 1 to 4 in dialog_, so a test calls this once and keeps the result.
  std::vector<Shown> Everything() {
    const KIVItemRef label = Add(dialog_, 1, kKIVItemType_TextStatic);
    const KIVItemRef button = Add(dialog_, 2, kKIVItemType_TextPushButton);
    const KIVItemRef list = Add(dialog_, 3, kKIVItemType_ListBox, {10, 100, 200, 160});
    const KIVEntryRef entry = lists_->InsertEntry(items_->GetList(list), kKIVEntryIndex_End);
    const KIVItemRef tree = Add(dialog_, 4, kKIVItemType_HierarchyListBox, {10, 170, 200, 230});
    const KIVListEntryRef node = nodes_->Create(items_->GetHierarchyList(tree));
    const auto item = [&](const char* kind, KIVItemRef it) {
      return Shown{kind, [=, this](const char* text) { items_->SetText(it, text); },
                   [=, this] { return ShownText(WidgetOf(it)); }, [=, this] { return TextOf(it); },
                   [=, this] { return Narrow(items_->GetText, it); }};
    };
    // Lists and trees have their own suites and reference types, so the suite's functions come in
    // as arguments. The box is needed beside the entry because the shown text is read from the
    // widget, where the entry is row 0.
    const auto row = [&](const char* kind, KIVItemRef box, auto set, auto get, auto get_wide,
                         auto ref) {
      return Shown{kind, [=](const char* text) { set(ref, text); },
                   [=, this] { return RowsOf(box).at(0); },
                   [=] {
                     // At most 63 units go into a zeroed array of 64, so the text ends in a zero
                     // whether or not the callee counts a terminator.
                     uint16_t text[64] = {};
                     get_wide(ref, text, 63);
                     return FromW(text);
                   },
                   [=] { return Narrow(get, ref); }};
    };
    // The title stays first: the Windows-1252 test reads it as front().
    return {
        {"title", [this](const char* text) { dialogs_->SetText(dialog_, text); },
         [this] { return ShownText(WidgetOf(dialog_)); },
         [this] {
           uint16_t text[64] = {};
           dialogs_->GetTextW(dialog_, text, 63);
           return FromW(text);
         },
         [this] { return Narrow(dialogs_->GetText, dialog_); }},
        item("label", label),
        item("button", button),
        row("list entry", list, entries_->SetText, entries_->GetText, entries_->GetTextW, entry),
        row("tree entry", tree, nodes_->SetText, nodes_->GetText, nodes_->GetTextW, node),
    };
  }

  template <class Ref>
  static std::string Narrow(void (*get_text)(Ref, char*, int32_t), Ref ref) {
    char text[64] = {};
    get_text(ref, text, sizeof text - 1);
    return text;
  }
};

TEST_F(KeyedTextTest, AKeyShowsItsLocalisedTextOrElseItsDefault) {
  AddDictionary();
  // Size is in the dictionary and gives its text there. Missing is not, so what follows the equals
  // sign is shown. With two dollar signs the text is no key and stays whole. The last letter of
  // the narrow text is a literal of its own, since a hex escape would take the e as a further
  // digit.
  const struct {
    const char* text;
    std::string on_screen;
    std::string narrow;  // Latin-1
  } cases[] = {
      {"$$$/Layers/Size=Size", "Gr\u00F6\u00DFe",
       "Gr\xF6\xDF"
       "e"},
      {"$$$/Layers/Missing=Hidden", "Hidden", "Hidden"},
      {"$$/Layers/Size=Size", "$$/Layers/Size=Size", "$$/Layers/Size=Size"},
  };
  for (const Shown& shown : Everything()) {
    for (const auto& each : cases) {
      // The same item takes one case after another, so nothing of an earlier key may linger when a
      // plain text follows.
      shown.set(each.text);
      EXPECT_EQ(shown.on_screen(), each.on_screen) << shown.kind << ": " << each.text;
      EXPECT_EQ(shown.narrow(), each.narrow) << shown.kind << ": " << each.text;
    }
  }
  // Only 8-bit text can be a key.
  dialogs_->SetTextW(dialog_, W(u"$$$/Layers/Title=Layers"));
  EXPECT_EQ(ShownText(WidgetOf(dialog_)), "$$$/Layers/Title=Layers");
}

// A key stays as written where the host has no localised text to give.
class KeyedTextAsWrittenTest : public KeyedTextTest {
 protected:
  void ExpectEachKeyAsWritten() {
    for (const Shown& shown : Everything()) {
      shown.set("$$$/Layers/Title=Layers");
      EXPECT_EQ(shown.on_screen(), "$$$/Layers/Title=Layers") << shown.kind;
      EXPECT_EQ(shown.narrow(), "$$$/Layers/Title=Layers") << shown.kind;
    }
  }
};

class KeyedTextWithoutGlossaTest : public KeyedTextAsWrittenTest {
 protected:
  // Refused in the constructor, before the test body sets its first text.
  KeyedTextWithoutGlossaTest() { host_.suites.Refuse(kVTGlossaSuite); }
};

TEST_F(KeyedTextWithoutGlossaTest, AKeyStaysAsWritten) { ExpectEachKeyAsWritten(); }

// A host that has a dictionary but gives no key's text.
class KeyedTextRefusedTest : public KeyedTextAsWrittenTest {
 protected:
  KeyedTextRefusedTest() {
    // Both functions exist but fail, unlike a refused suite. The failure has to lead back to the
    // whole key, not to an empty text or to its default.
    host_.glossa_suite.GetUnicodeText = [](VTGlossaString*, uint16_t*, uint32_t, KIVBoolean) {
      return WRErr{kWRErr_BadParameter};
    };
    host_.glossa_suite.GetMultibyteText = [](VTGlossaString*, char*, uint32_t, KIVBoolean) {
      return WRErr{kWRErr_BadParameter};
    };
    AddDictionary();
  }
};

TEST_F(KeyedTextRefusedTest, AKeyStaysAsWritten) { ExpectEachKeyAsWritten(); }

// A host whose 8-bit encoding is Windows-1252, where the en dash is 0x96 (U+0096 in Latin-1) and
// the arrow is missing.
class KeyedTextWindows1252Test : public KeyedTextTest {
 protected:
  static constexpr char16_t kEnDash = u'\u2013';
  static constexpr char kEnDashByte = '\x96';

  // The cast to unsigned char keeps high bytes positive: 0xF6 becomes U+00F6, where a signed char
  // would be extended to 0xFFF6.
  static uint16_t Decode(char byte) {
    return byte == kEnDashByte ? kEnDash : static_cast<unsigned char>(byte);
  }
  // U+2013 gives 0x96 and U+00F6 gives 0xF6, while the arrow, U+2191, is above 0xFF and gives a
  // question mark.
  static char Encode(uint16_t unit) {
    return unit == kEnDash ? kEnDashByte : unit <= 0xFF ? static_cast<char>(unit) : '?';
  }

  // The recoding function is a template argument, so that each instance is a plain function that
  // fits the suite's pointer.
  template <class From, class To, auto kRecode>
  static WRErr Convert(const From* source, uint32_t source_length, To* destination,
                       uint32_t* length, uint32_t) {
    *length = destination ? std::min(*length, source_length) : source_length;
    if (destination) std::transform(source, source + *length, destination, kRecode);
    return kWRErr_None;
  }

  KeyedTextWindows1252Test() {
    host_.unicode_suite.MultibyteToUnicode = Convert<char, uint16_t, Decode>;
    host_.unicode_suite.UnicodeToMultibyte = Convert<uint16_t, char, Encode>;
    // Static, because the lambda below must convert to a function pointer and so can capture
    // nothing. The copy also goes on working after the test sets GetUnicodeText to null.
    static const auto get_unicode = host_.glossa_suite.GetUnicodeText;
    host_.glossa_suite.GetMultibyteText = [](VTGlossaString* string, char* buffer, uint32_t size,
                                             KIVBoolean whole) {
      // One unit is encoded to one byte, so size serves both buffers. The vector starts as zeros
      // and is recoded to its end, which leaves the rest of the buffer zeroed.
      std::vector<uint16_t> wide(size);
      const WRErr error = get_unicode(string, wide.data(), size, whole);
      std::ranges::transform(wide, buffer, Encode);
      return error;
    };
    AddDictionary();
  }
};

TEST_F(KeyedTextWindows1252Test, TheHostsUTF16IsTakenAndItsOther8BitTextConverted) {
  const std::vector<Shown> everything = Everything();
  const struct {
    bool host_gives_utf16;
    std::u16string text;
  } cases[] = {{true, u"Ebene \u2013 \u2191"}, {false, u"Ebene \u2013 ?"}};
  // The order matters: the second case takes the UTF-16 functions away and nothing puts them back.
  for (const auto& [host_gives_utf16, text] : cases) {
    if (!host_gives_utf16) {
      // With these gone the text comes through GetMultibyteText, which turns the en dash into 0x96
      // and the arrow into a question mark. Decoding with the host's own conversion brings back
      // U+2013; reading the byte as Latin-1 would give U+0096.
      host_.glossa_suite.GetUnicodeBufferSize = nullptr;
      host_.glossa_suite.GetUnicodeText = nullptr;
    }
    for (const Shown& shown : everything) {
      shown.set("$$$/Layers/Up=Up");
      EXPECT_EQ(shown.wide(), text) << shown.kind << host_gives_utf16;
    }
  }
  // Left from the last case, so the widget too holds the converted en dash.
  EXPECT_EQ(everything.front().on_screen(), "Ebene \u2013 ?");
}

}  // namespace
