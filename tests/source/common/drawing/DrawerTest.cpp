// The geometry that the drawer builds on its primitives.

#include <gmock/gmock.h>

#include "tests/support/HostedTest.h"
#include "tests/support/MemoryImage.h"

namespace {

using Calls = std::vector<std::string>;
using RectOperation = void (KIVDrawer::*)(const NRect&);

// The width of a text of that many characters.
constexpr int32_t WidthFor(int32_t characters) {
  return characters * RecordingDrawer::kCharacterWidth + RecordingDrawer::kTextPadding;
}

std::string Repeated(const std::string& text, int count) {
  std::string all;
  while (count-- > 0) all += text;
  return all;
}

class DrawerTest : public HostedTest {
 protected:
  Calls Drawn() { return RecordingDrawer::TakeCalls(); }

  std::string Truncated(const KIVUIString& text, int32_t width, KIVDrawer::TruncPosition position) {
    // The text starts as a marker so that a refusal to truncate can be told from a result: when
    // TruncText returns false, the output must be left as it was.
    KIVUIString out("untouched");
    const bool truncated = drawer_.TruncText(text, width, out, position);
    EXPECT_EQ(truncated, out != "untouched");
    return RecordingDrawer::Readable(out);
  }

  // The lines of a text in a box that is high enough for all of them.
  Calls Wrapped(const KIVUIString& text, int32_t characters) {
    drawer_.DrawTextInABox({0, 0, WidthFor(characters), INT32_MAX}, text);
    Calls lines = Drawn();
    // The search starts at index 5, just past "text ", and so finds the space after the
    // coordinates: "text 5,11 a" becomes "a". An empty line becomes an empty string.
    for (std::string& line : lines) line.erase(0, line.find(' ', sizeof "text") + 1);
    return lines;
  }

  RecordingDrawer drawer_{{0, 0, 100, 100}};
};

TEST_F(DrawerTest, FramesAndArrowsAreTheirLines) {
  // The right and bottom edges lie outside the shape, so kBox, {1, 2, 11, 8}, has its last column
  // at 10 and its last row at 7. The other two are only two units thick, where frames shrink to
  // full-length lines instead of four sides.
  constexpr NRect kLow = {0, 0, 10, 2}, kNarrow = {0, 0, 2, 10}, kBox = {1, 2, 11, 8};
  const struct {
    RectOperation draw;
    NRect rect;
    Calls lines;
  } cases[] = {
      {&KIVDrawer::DrawSunkenRect, kLow, {"0,0 9,0", "0,1 9,1"}},
      {&KIVDrawer::DrawSunkenRect, kNarrow, {"0,0 0,9", "1,0 1,9"}},
      {&KIVDrawer::DrawSunkenRect, kBox, {"1,2 1,6", "1,2 9,2", "10,2 10,7", "1,7 10,7"}},
      {&KIVDrawer::DrawRaisedRect, kBox, {"1,2 1,7", "1,2 10,2", "10,3 10,7", "2,7 10,7"}},
      {&KIVDrawer::DrawFixedPaletteRect, kLow, {"0,1 9,1"}},
      {&KIVDrawer::DrawFixedPaletteRect, kNarrow, {"0,0 0,9", "1,0 1,9"}},
      {&KIVDrawer::DrawFixedPaletteRect, kBox, {"1,2 1,7", "10,3 10,7", "2,7 10,7"}},
      {&KIVDrawer::DrawEtchedRect, kLow, {"0,0 9,0", "0,1 9,1"}},
      {&KIVDrawer::DrawEtchedRect,
       kBox,
       {"1,2 1,6", "1,2 9,2", "10,2 10,7", "1,7 10,7", "2,3 2,5", "2,3 8,3", "9,3 9,6", "2,6 9,6"}},
      {&KIVDrawer::DrawUpArrow,
       {0, 0, 9, 9},
       {"4,2 4,2", "3,3 5,3", "2,4 6,4", "1,5 7,5", "0,6 8,6"}},
      {&KIVDrawer::DrawDownArrow, kBox, {"5,6 5,6", "4,5 6,5", "3,4 7,4"}},
      {&KIVDrawer::DrawLeftArrow, kBox, {"4,4 4,4", "5,3 5,5", "6,2 6,6"}},
      {&KIVDrawer::DrawRightArrow, kBox, {"7,4 7,4", "6,3 6,5", "5,2 5,6"}},
      {&KIVDrawer::DrawUpArrow, {0, 0, 0, 9}, {}},
  };
  // Each case is copied because the expected lines are listed without the "line " prefix, which is
  // added below before comparing.
  for (auto each : cases) {
    (drawer_.*each.draw)(each.rect);
    for (std::string& line : each.lines) line.insert(0, "line ");
    EXPECT_EQ(Drawn(), each.lines);
    // A shape may use several shades, but must leave the foreground color selected for whatever is
    // drawn next.
    EXPECT_EQ(drawer_.GetKIVColor(), kKIVColor_Foreground);
  }
}

TEST_F(DrawerTest, JustifiesOneLineAndShortensItToFit) {
  const KIVUIString text("abcdef");
  const NRect wide = {10, 20, 71, 40};
  drawer_.DrawTextLeft(text, wide);
  drawer_.DrawTextCentered(text, wide);
  drawer_.DrawTextRight(text, wide);
  // The rectangle is one unit wider than the whole text, yet the text is shortened to five
  // characters, because the margins are taken off first.
  drawer_.DrawTextRight(text, {0, 0, WidthFor(6) + 1, 12});
  // With a width of 2 there is no room left to fit anything to, and the text is drawn whole
  // instead of as dots.
  drawer_.DrawTextLeft(text, {0, 0, 2, 12});
  EXPECT_EQ(Drawn(), (Calls{"text 12,25 abcdef", "text 20,25 abcdef", "text 30,25 abcdef",
                            "text 6,1 ab...", "text 2,1 abcdef"}));
}

TEST_F(DrawerTest, TruncatesOnlyBetweenWholeCharacters) {
  constexpr auto kEnd = KIVDrawer::kTruncEnd, kMiddle = KIVDrawer::kTruncMiddle;
  // Multibyte text is measured in bytes here: "ééééé" is 10 bytes, and a width of 6 leaves 3
  // beside the dots, which is one whole é and not half of the next. Long multibyte results stop at
  // 255 bytes: 252 letters and the dots, or 251 bytes when a 252nd would split an é. Bytes that
  // are not valid UTF-8 count as single characters. In UTF-16 text, surrogate pairs stay whole: a
  // width of 7 leaves 4 units, but "a" and one pair fill only 3 of them.
  const struct {
    KIVUIString text;
    // A width of 0 leaves the text alone, whereas 1 is a real limit that nothing fits. Multibyte
    // text then becomes just the dots, while UTF-16 text cut at its end still keeps its first
    // character.
    int32_t width;
    KIVDrawer::TruncPosition position;
    std::string result;
  } cases[] = {
      {KIVUIString("abcdefgh"), WidthFor(8), kEnd, "untouched"},
      {KIVUIString("abcdefgh"), 0, kEnd, "untouched"},
      {KIVUIString("abcdefgh"), 1, kEnd, "..."},
      {KIVUIString("ééééé"), WidthFor(6), kEnd, "é..."},
      {KIVUIString(("a" + Repeated("é", 150)).c_str()), WidthFor(280), kEnd,
       "a" + Repeated("é", 125) + "..."},
      {KIVUIString("a\xE9\xE9\xE9\xE9\xE9"), WidthFor(5), kEnd, "a\xE9..."},
      {KIVUIString("abcdefghij"), WidthFor(8) + 3, kMiddle, "abc...ij"},
      {KIVUIString("abcdefghij"), WidthFor(8), kMiddle, "ab...ij"},
      {KIVUIString(Repeated("a", 300).c_str()), WidthFor(280), kMiddle, Repeated("a", 252) + "..."},
      {KIVUIString("abcdefghij"), 1, kMiddle, "..."},
      {KIVUIString(u"abcdefgh"), WidthFor(7), kEnd, "abcd..."},
      {KIVUIString(u"abcdefgh"), 1, kEnd, "a..."},
      {KIVUIString(u"abc"), 1, kEnd, "abc"},
      {KIVUIString(u"a\U0001F600\U0001F600bcd"), WidthFor(7), kEnd, "a<D83D><DE00>..."},
      {KIVUIString(u"abcdefghijkl"), WidthFor(11), kMiddle, "abc...ijkl"},
      {KIVUIString(u"abcdefghijkl"), WidthFor(7), kMiddle, "a...kl"},
      {KIVUIString(u"abcdefghijkl"), 1, kMiddle, "..."},
      {KIVUIString(u"abcd"), 1, kMiddle, "..."},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(Truncated(each.text, each.width, each.position), each.result);
  }
}

TEST_F(DrawerTest, MeasuresALongTextOnlyAFewTimesToCutIt) {
  const KIVUIString word(std::u16string(1000, u'a'));
  KIVUIString truncated;
  drawer_.TruncText(word, WidthFor(10), truncated, KIVDrawer::kTruncEnd);
  // Growing four lines of 250 characters one at a time would take about 1000 measurements, so the
  // limit below holds only while the search for a cut narrows faster than that.
  EXPECT_EQ(Wrapped(word, 250).size(), 4u);
  EXPECT_LT(drawer_.measurements, 100);
}

TEST_F(DrawerTest, WrapsWords) {
  EXPECT_EQ(Wrapped(KIVUIString("one two   three"), 7), (Calls{"one two", "three"}));
  // In multibyte text "\r\n" is one break, a second "\n" leaves an empty line, a lone "\r" also
  // breaks and "\f" does not. The UTF-16 text below differs: "\f" breaks, "\n\f" is a single break
  // and "\r" stays in the line.
  EXPECT_EQ(Wrapped(KIVUIString("a\r\nb\n\nc\rd\fe"), 7), (Calls{"a", "b", "", "c", "d\fe"}));
  EXPECT_EQ(Wrapped(KIVUIString(u"a\n\fb\fc\rd"), 7), (Calls{"a", "b", "c\rd"}));
  // A multibyte word that is too long for the box gets a line of its own and sticks out, while the
  // same word in UTF-16 is cut after four characters.
  EXPECT_EQ(Wrapped(KIVUIString("a lengthy b"), 4), (Calls{"a ", "lengthy", "b"}));
  EXPECT_EQ(Wrapped(KIVUIString(u"a lengthy b"), 4), (Calls{"a ", "leng", "thy ", "b"}));
  // A line may break after U+1100 without a space, so "bc" stays together although "b" would still
  // fit. The pair takes two units and moves down whole, as only one is left beside "bc".
  EXPECT_EQ(Wrapped(KIVUIString(u"a\u1100bc\U0001F600"), 3),
            (Calls{"a<1100>", "bc", "<D83D><DE00>"}));
  // When not even one character fits, nothing is drawn; the loop must end here rather than wait
  // for progress.
  EXPECT_EQ(Wrapped(KIVUIString(u"nothing fits"), 0), Calls{});
  EXPECT_EQ(Wrapped(KIVUIString(""), 7), Calls{});

  // Lines are 12 apart. The second starts at 23, exactly on the bottom edge, and is still drawn;
  // the third would start at 35 and is dropped.
  drawer_.DrawTextInABox({5, 10, 100, 23}, KIVUIString("a\nb\nc"));
  EXPECT_EQ(Drawn(), (Calls{"text 5,11 a", "text 5,23 b"}));
}

TEST_F(DrawerTest, RecoloringTintsOnlyGrayPixels) {
  struct TintingDrawer : RecordingDrawer {
    using RecordingDrawer::RecordingDrawer;
    void FillColorRamp(KIVRecolorStyle, ColorRamp& ramp) override {
      ramp = {{0, {0, 0, 0xC800}}, {0, {0x6400, 0x3200, 0}}};
    }
    // Both ramp entries are filled in at level 0, so the last one needs its level here before
    // pixels between the two can be blended.
    void PrepareRecolorRamp(ColorRamp& ramp) override { ramp.back().level = 200; }
  } tinting(NRect{});
  MemoryImage image(5, 1);
  // The second pixel counts as gray because its channels differ by 4; the fourth differs by 5 and
  // is left alone. Level 50 is a quarter of the way to 200, so red is 100 / 4 = 25, green 50 / 4 =
  // 12 and blue 200 * 3 / 4 = 150. Level 201 lies beyond the ramp and stays as it is. The alpha of
  // 9 is kept throughout.
  image.pixels() = {
      {9, 0, 0, 0}, {9, 50, 54, 52}, {9, 200, 200, 200}, {9, 50, 55, 50}, {9, 201, 201, 201}};

  drawer_.RecolorIcon(image, kKIVRecolor_None);
  // This drawer supplies no ramp of its own, so any actual recoloring throws, while the style for
  // none returns without touching the image.
  EXPECT_THROW(drawer_.RecolorIcon(image, kKIVRecolor_Disabled), Trellis::WRErrException);
  tinting.RecolorIcon(image, kKIVRecolor_Disabled);
  using testing::FieldsAre;
  EXPECT_THAT(image.pixels(),
              testing::ElementsAre(FieldsAre(9, 0, 0, 200), FieldsAre(9, 25, 12, 150),
                                   FieldsAre(9, 100, 50, 0), FieldsAre(9, 50, 55, 50),
                                   FieldsAre(9, 201, 201, 201)));
}

}  // namespace
