/*
 * Drives the drawer suite through its table of functions and checks the outcome by reading state
 * back or by looking at pixels on the screen. The fixture's drawer has its bounds at (10, 20) in
 * the canvas, so a shape at (0, 0) shows up at (10, 20) until the origin is moved. TakeInk returns
 * the box around the painted pixels and wipes them, so single pixels have to be read before it,
 * and ink left behind would count towards the next result. The tests also cover text metrics,
 * refused references, older suite versions and images passed on to the host.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "kiv/KIVDialogSuite.h"
#include "kiv/KIVZELConversionSuite.h"
#include "kiv/VantorGraphicsSuites.h"
#include "tests/source/common/suites/drawing/CanvasTest.h"

namespace {

using testing::FieldsAre;

class DrawerSuiteTest : public CanvasTest {
 protected:
  // Fills the record with 0x55 bytes first, so that a getter that writes nothing, or only part of
  // the record, cannot pass for one that wrote zeros.
  template <class Record>
  Record Read(void (*getter)(KIVDrawerRef, Record*)) {
    Record record;
    std::memset(&record, 0x55, sizeof record);
    getter(drawer_, &record);
    return record;
  }

  // Reaches every primitive.
  void DrawEverything(KIVDrawerRef drawer) {
    draw_->Clear(drawer);
    draw_->DrawSunkenRect(drawer, &kBounds);
    draw_->DrawRect(drawer, &kBounds);
    draw_->DrawText(drawer, "text", Point({}));
    draw_->DrawTextCenteredW(drawer, W(u"text"), &kBounds);
    draw_->DrawResPicture(drawer, &host_.Load(PICTURE_PLUGIN), 7, Point({}));
  }
};

TEST_F(DrawerSuiteTest, KeepsItsState) {
  EXPECT_EQ(draw_->GetPortRef(drawer_), canvas_);
  EXPECT_EQ(draw_->GetKIVWindowPort(canvas_), nullptr);
  EXPECT_EQ(Read(draw_->GetBoundsRect), (KIVRect{0, 0, 100, 50}));
  // Setting a clip leaves no trace: GetClipRect goes on returning the bounds in the widget's
  // coordinates, while GetBoundsRect gives them relative to the origin.
  draw_->SetClipRect(drawer_, At({1, 1, 2, 2}));
  EXPECT_EQ(Read(draw_->GetClipRect), kBounds);
  EXPECT_EQ(Read(draw_->GetUpdateRect), KIVRect{});
  // Starts out non-zero, so the empty result below shows that the record was written.
  KIVRect picture = {1, 2, 3, 4};
  draw_->GetResPictureBounds(drawer_, &host_.Load(PICTURE_PLUGIN), 7, &picture);
  EXPECT_EQ(picture, KIVRect{});

  // A new origin replaces the old one and is not added to it: the result is (5, 7), not (6, 8).
  // The bounds keep their size of 100 by 50 and start at the origin, which gives 5 + 100 = 105 and
  // 7 + 50 = 57.
  draw_->SetOrigin(drawer_, Point({1, 1}));
  draw_->SetOrigin(drawer_, Point({5, 7}));
  EXPECT_EQ(Read(draw_->GetOrigin), (KIVPoint{5, 7}));
  EXPECT_EQ(Read(draw_->GetBoundsRect), (KIVRect{5, 7, 105, 57}));

  // A refused value leaves the current colour in place.
  for (const KIVColor refused : {3, 19, 20, 0x11223344, -2}) draw_->SetKIVColor(drawer_, refused);
  EXPECT_EQ(draw_->GetKIVColor(drawer_), kKIVColor_Foreground);
  // A packed colour holds red, green and blue in its upper three bytes and FF in the lowest. Each
  // channel comes back in the high byte of 16 bits: 0xF1 becomes 0xF100.
  draw_->SetKIVColor(drawer_, static_cast<KIVColor>(0xF12233FF));
  EXPECT_THAT(Read(draw_->GetRGBColor), FieldsAre(0xF100, 0x2200, 0x3300));
  draw_->SetKIVColor(drawer_, kKIVColor_Red);
  EXPECT_EQ(draw_->GetKIVColor(drawer_), kKIVColor_Red);
  const struct {
    KIVColor index;
    uint16_t red, green, blue;
  } mapped[] = {{kKIVColor_Black, 0, 0, 0},
                {kKIVColor_White, 0xFF00, 0xFF00, 0xFF00},
                {kKIVColor_Shadow, 0x7700, 0x7700, 0x7700},
                {kKIVColor_Red, 0xFF00, 0, 0}};
  for (const auto& each : mapped) {
    draw_->SetKIVColor(drawer_, each.index);
    EXPECT_THAT(Read(draw_->GetRGBColor), FieldsAre(each.red, each.green, each.blue)) << each.index;
  }
  // The packed form keeps the high byte of each channel, so 0x1234, 0x5678 and 0x9ABC read as 12,
  // 56 and 9A. The drawer itself keeps all 16 bits, as the last check of this test shows.
  const KIVRGBColor rgb = {0x1234, 0x5678, 0x9ABC};
  draw_->SetRGBColor(drawer_, &rgb);
  EXPECT_EQ(draw_->GetKIVColor(drawer_), 0x12569AFF);

  draw_->SetDrawMode(drawer_, 9);
  draw_->SetFont(drawer_, kKIVFont_SmallBold);
  // Drawn between setting and reading to show that it leaves mode, font and colour as they were.
  draw_->InvertRect(drawer_, &kBounds);
  EXPECT_EQ(draw_->GetDrawMode(drawer_), 9);
  EXPECT_EQ(draw_->GetFont(drawer_), kKIVFont_SmallBold);
  EXPECT_THAT(Read(draw_->GetRGBColor), FieldsAre(0x1234, 0x5678, 0x9ABC));
}

TEST_F(DrawerSuiteTest, PaintsInItsColorFromItsOrigin) {
  draw_->SetKIVColor(drawer_, 0x336699FF);
  draw_->FillRect(drawer_, At({0, 0, 5, 1}));
  for (int x = 10; x < 15; ++x) EXPECT_EQ(Pixel(x, 20), 0x336699u);
  EXPECT_EQ(TakeInk(), (KIVRect{10, 20, 15, 21}));

  draw_->SetKIVColor(drawer_, kKIVColor_Red);
  draw_->FillRect(drawer_, At({0, 0, 5, 5}));
  EXPECT_EQ(Pixel(12, 22), kRed);
  EXPECT_EQ(TakeInk(), (KIVRect{10, 20, 15, 25}));

  draw_->SetOrigin(drawer_, Point({100, 2}));  // Nothing is clipped.
  // The line starts at (10 + 100, 20 + 2) = (110, 22), already past the right edge of the bounds.
  // Its end point is painted too: the last pixel is (115, 25), so the ink ends at 116 and 26.
  draw_->DrawLine(drawer_, Point({0, 0}), Point({5, 3}));
  EXPECT_EQ(TakeInk(), (KIVRect{110, 22, 116, 26}));
}

TEST_F(DrawerSuiteTest, EachShapeCoversItsPixels) {
  constexpr uint32_t kGray = 0x777777;
  // All shapes get the same 9 by 9 box. DrawRect reaches one pixel further right and down than the
  // box, so its ink ends at 10 + 9 + 1 = 20, while the bevelled frames stay inside. An arrow in
  // this box has five rows or columns, 1, 3, 5, 7 and 9 pixels long, with two left free on either
  // side: rows 22 to 26 for the upward one. FillOval paints nothing.
  const struct {
    decltype(draw_->FillRect) draw;
    KIVRect ink;
    uint32_t top_left;
  } cases[] = {
      {draw_->DrawRect, {10, 20, 20, 30}, kRed},
      {draw_->InvertRect, {10, 20, 19, 29}, kBlack},
      {draw_->DrawSunkenRect, {10, 20, 19, 29}, kGray},
      {draw_->DrawRaisedRect, {10, 20, 19, 29}, kRed},
      {draw_->DrawUpArrow, {10, 22, 19, 27}, kPaper},
      {draw_->DrawLeftArrow, {12, 20, 17, 29}, kPaper},
      {draw_->FillOval, {}, kPaper},
  };
  draw_->SetKIVColor(drawer_, kKIVColor_Red);
  for (const auto& each : cases) {
    each.draw(drawer_, At({0, 0, 9, 9}));
    EXPECT_EQ(Pixel(10, 20), each.top_left);
    EXPECT_EQ(TakeInk(), each.ink);
  }
  // A box whose right edge lies before its left, or its bottom above its top, paints nothing.
  for (const auto draw : {draw_->FillRect, draw_->DrawRect}) {
    draw(drawer_, At({5, 5, 4, 9}));
    draw(drawer_, At({5, 5, 9, 4}));
    EXPECT_EQ(TakeInk(), KIVRect{});
  }
}

// Its tip lies at (-1, 0), and its row k reaches from -1 - k to k - 1. Of its billion rows only
// those near the window are drawn.
TEST_F(DrawerSuiteTest, AnArrowFarLargerThanTheWindowShowsItsPartInTheWindow) {
  draw_->SetKIVColor(drawer_, kKIVColor_Red);
  draw_->DrawUpArrow(drawer_, At({-1'000'000'000, -500'000'000, 1'000'000'000, 1'500'000'000}));
  // Row 40 ends at 40 - 1 = 39, so 38 is inside and 40 is outside. Row 5 ends at 4, which makes
  // the third pixel the last one of its row.
  EXPECT_EQ(Pixel(10 + 38, 20 + 40), kRed);
  EXPECT_EQ(Pixel(10 + 40, 20 + 40), kPaper);
  EXPECT_EQ(Pixel(10 + 4, 20 + 5), kRed);
}

TEST_F(DrawerSuiteTest, ClearsToTheThemesBackgroundAndThenDrawsInBlackAgain) {
  // The style is for GtkWindow, while the canvas has its own background, so this colour can reach
  // the canvas only through Clear. Its 16-bit channels E665, 1234 and 9ABC are cut to their high
  // bytes, E6129A on the screen.
  gtk_rc_parse_string("style 'x' { bg[NORMAL] = '#E66512349ABC' } class 'GtkWindow' style 'x'");
  draw_->Clear(drawer_);
  draw_->FillRect(drawer_, At({0, 0, 1, 1}));
  EXPECT_EQ(Pixel(10, 20), kBlack);
  EXPECT_EQ(Pixel(11, 20), 0xE6129Au);
  EXPECT_EQ(TakeInk(), kBounds);
  EXPECT_EQ(draw_->GetKIVColor(drawer_), kKIVColor_Foreground);
  // A client that asks for the background's colour gets it as 8-bit channels.
  draw_->SetKIVColor(drawer_, kKIVColor_Background);
  EXPECT_THAT(Read(draw_->GetRGBColor), FieldsAre(0xE600, 0x1200, 0x9A00));
}

TEST_F(DrawerSuiteTest, MeasuresText) {
  // The default font is the widget's own.
  const int32_t themed = draw_->GetTextWidth(drawer_, "some words");
  // The width must follow the widget's font as it is now, not as it was when the drawer was made.
  // The default is put back afterwards because the rest of the test measures with it.
  PangoFontDescription* large = pango_font_description_from_string("sans 30");
  gtk_widget_modify_font(canvas_, large);
  pango_font_description_free(large);
  EXPECT_GT(draw_->GetTextWidth(drawer_, "some words"), 2 * themed);
  gtk_widget_modify_font(canvas_, nullptr);

  // A width includes 4 pixels beyond the text itself, which is why other checks subtract 4. Null
  // gives 0 instead. A lone surrogate makes the whole wide text count as empty, whereas narrow
  // text that is not UTF-8 is still measured.
  EXPECT_EQ(draw_->GetTextWidth(drawer_, ""), 4);
  EXPECT_EQ(draw_->GetTextWidth(drawer_, nullptr), 0);
  EXPECT_EQ(draw_->GetTextWidthW(drawer_, W(u"half \xD83D")), 4);
  EXPECT_GT(draw_->GetTextWidth(drawer_, "not UTF-8 \xE9"), 4);
  EXPECT_EQ(draw_->GetTextWidth(drawer_, "café"), draw_->GetTextWidthW(drawer_, W(u"café")));
  const int32_t w = draw_->GetTextWidth(drawer_, "W") - 4;
  EXPECT_THAT(Read(draw_->GetFontInfo), FieldsAre(testing::Gt(8), 1, 1, 2, w));
  // Without a drawer there is nothing to measure with: the client's record stays as it was.
  KIVFontInfo info = {9, 9, 9, 9, 9};
  draw_->GetThisFontInfo(kKIVFont_Large, &info);
  EXPECT_THAT(info, FieldsAre(9, 9, 9, 9, 9));

  const auto width_in = [&](KIVFont font) {
    draw_->SetFont(drawer_, font);
    return draw_->GetTextWidth(drawer_, "some longer words");
  };
  EXPECT_GT(width_in(kKIVFont_LargeBold), width_in(kKIVFont_Large));
  for (const KIVFont bold : {kKIVFont_SmallBold, kKIVFont_MonospaceBold}) {
    EXPECT_EQ(width_in(bold), width_in(kKIVFont_LargeBold)) << bold;
  }
  EXPECT_EQ(width_in(kKIVFont_Small), width_in(kKIVFont_Large));

  // The width just fits the first two words, so the third wraps and the height doubles; a negative
  // width gives a single line. The angle brackets are there to show that text is not read as
  // markup.
  const int16_t narrow = draw_->GetTextWidth(drawer_, "<one> two");
  const int16_t line = draw_->GetTextRectHeight(drawer_, -5, "<one> two three");
  EXPECT_EQ(draw_->GetTextRectHeightW(drawer_, narrow, W(u"<one> two three")), 2 * line);
  // Measuring a height has a side effect: the wrapping width stays behind as the widget's
  // requested width.
  int requested = 0;
  gtk_widget_get_size_request(canvas_, &requested, nullptr);
  EXPECT_EQ(requested, narrow);

  // The text is wrapped in the drawer's style, and bold text needs more room.
  const int16_t plain = draw_->GetTextWidth(drawer_, "some longer words");
  EXPECT_EQ(draw_->GetTextRectHeight(drawer_, plain, "some longer words"), line);
  draw_->SetFont(drawer_, kKIVFont_SmallBold);
  EXPECT_GT(draw_->GetTextRectHeight(drawer_, plain, "some longer words"), line);
}

TEST_F(DrawerSuiteTest, DrawsTextOverAClearedBox) {
  // Without the 4 extra pixels this is the width of the box that the text clears. The black bar is
  // one pixel wider, so its pixel at width - 1 is wiped and the one at width survives.
  const int32_t width = draw_->GetTextWidth(drawer_, "  H") - 4;
  draw_->FillRect(drawer_, At({0, 0, width + 1, 1}));
  draw_->SetKIVColor(drawer_, kKIVColor_Red);
  draw_->DrawText(drawer_, "  H", Point({0, 0}));
  draw_->DrawText(drawer_, "", Point({0, 0}));  // A box without width clears nothing.
  EXPECT_EQ(Pixel(10 + width - 1, 20), kPaper);
  EXPECT_EQ(Pixel(10 + width, 20), kBlack);
  TakeInk();

  const auto ink_in = [&](KIVFont font) {
    draw_->SetFont(drawer_, font);
    draw_->DrawTextW(drawer_, W(u"some words"), Point({0, 0}));
    return TakeInk();
  };
  const KIVRect plain = ink_in(kKIVFont_Default);
  EXPECT_GT(Width(ink_in(kKIVFont_SmallBold)), Width(plain));
  EXPECT_EQ(ink_in(kKIVFont_Small), plain);

  // Each italic code slants the text, and the bold italic ones thicken it too.
  const KIVRect italic = ink_in(kKIVFont_LargeItalic);
  EXPECT_NE(italic, plain);
  for (const KIVFont font : {kKIVFont_SmallItalic, kKIVFont_MonospaceItalic}) {
    EXPECT_EQ(ink_in(font), italic) << font;
  }
  const KIVRect bold_italic = ink_in(kKIVFont_LargeBoldItalic);
  EXPECT_GT(Width(bold_italic), Width(italic));
  for (const KIVFont font : {kKIVFont_SmallBoldItalic, kKIVFont_MonospaceBoldItalic}) {
    EXPECT_EQ(ink_in(font), bold_italic) << font;
  }
}

TEST_F(DrawerSuiteTest, JustifiesAndWrapsBothFormsOfText) {
  const KIVRect box = {0, 0, 100, 50};
  // A text of odd width, so that centring rounds each half on its own.
  std::string text;
  for (const char letter : std::string("abcdefghijklmnopqrstuvwxyz")) {
    text = std::string("H") + letter;
    if (draw_->GetTextWidth(drawer_, text.c_str()) % 2) break;
  }
  ASSERT_EQ(draw_->GetTextWidth(drawer_, text.c_str()) % 2, 1);
  const std::u16string wide_text(text.begin(), text.end());
  const int32_t width = draw_->GetTextWidth(drawer_, text.c_str());
  draw_->DrawTextLeft(drawer_, text.c_str(), &box);
  const KIVRect left = TakeInk();
  // The first drawing, at x = 2, serves as the reference, so the glyphs' own side bearings cancel
  // out. For a width of 21, centred text starts at 50 - 10 = 40, where halving the difference
  // would give (100 - 21) / 2 = 39, and right-aligned text starts at 99 - 21 = 78.
  const struct {
    decltype(draw_->DrawTextLeft) narrow;
    decltype(draw_->DrawTextLeftW) wide;
    int32_t x;
  } cases[] = {{draw_->DrawTextLeft, draw_->DrawTextLeftW, 2},
               {draw_->DrawTextCentered, draw_->DrawTextCenteredW, 50 - width / 2},
               {draw_->DrawTextRight, draw_->DrawTextRightW, 99 - width}};
  for (const auto& each : cases) {
    each.narrow(drawer_, text.c_str(), &box);
    EXPECT_EQ(TakeInk(), Offset(left, each.x - 2, 0));
    each.wide(drawer_, W(wide_text.c_str()), &box);
    EXPECT_EQ(TakeInk(), Offset(left, each.x - 2, 0));
  }

  // The box holds exactly two words per line, so a third goes below and the ink grows downwards by
  // one font height, not sideways.
  const KIVRect two_words = {0, 0, draw_->GetTextWidth(drawer_, "HH HH"), 50};
  draw_->DrawTextInABox(drawer_, &two_words, "HH HH");
  KIVRect two_lines = TakeInk();
  two_lines.bottom += Read(draw_->GetFontInfo).height;
  draw_->DrawTextInABox(drawer_, &two_words, "HH HH HH");
  EXPECT_EQ(TakeInk(), two_lines);
  draw_->DrawTextInABoxW(drawer_, &two_words, W(u"HH HH HH"));
  EXPECT_EQ(TakeInk(), two_lines);
}

TEST_F(DrawerSuiteTest, DrawsNothingWithoutAWindow) {
  const KIVDrawerRef bare = draw_->Create(nullptr, &kBounds, kKIVFont_Default, true);
  draw_->DrawText(bare, "text", Point({}));
  EXPECT_EQ(draw_->GetPortRef(bare), nullptr);
  DrawEverything(bare);
  // Text alone gave the drawer no port, but after the full round it has a GtkWindow of its own.
  // GLib sets the weak pointer to null when that window goes away, which shows that Destroy takes
  // it along.
  gpointer scratch_window = draw_->GetPortRef(bare);
  ASSERT_TRUE(GTK_IS_WINDOW(scratch_window));
  g_object_add_weak_pointer(G_OBJECT(scratch_window), &scratch_window);
  draw_->Destroy(bare);
  EXPECT_EQ(scratch_window, nullptr);

  // The drawer outlives its widget: it then reports no port and still accepts every call.
  gtk_widget_destroy(canvas_);
  EXPECT_EQ(draw_->GetPortRef(drawer_), nullptr);
  DrawEverything(drawer_);
}

// A toolkit window draws itself; handed a client's drawer, its default drawing paints nothing.
TEST_F(DrawerSuiteTest, AToolkitWindowsDefaultDrawingPaintsNothing) {
  const auto* conversion = Suite<KIVZELConversionSuite2>(kKIVZELConversionSuite, 2);
  const auto* dialogs = Suite<KIVDialogSuite9>(kKIVDialogSuite, 9);
  const KIVDialogRef window = conversion->CreateZELWindow(
      client_, nullptr, 0, kKIVDialogStyle_Floating, nullptr, nullptr, 0, nullptr);
  ASSERT_NE(window, nullptr);
  // Wipes the canvas, so that any ink found below comes from DefaultDraw.
  TakeInk();
  dialogs->DefaultDraw(window, drawer_);
  EXPECT_EQ(TakeInk(), KIVRect{});
  dialogs->Destroy(window);
}

TEST_F(DrawerSuiteTest, RefusesBadReferencesAndNullPointers) {
  int data = 0;
  const KIVIconRef icon = icons_->Create(3, 1, 1, &data);
  const KIVDrawerRef destroyed = draw_->Create(canvas_, &kBounds, kKIVFont_Large, false);
  draw_->Destroy(destroyed);
  // Null, a destroyed drawer and a live icon passed as a drawer. Calls with them do nothing, and
  // getters leave the client's record alone. The icon must also survive the drawer suite's
  // Destroy, which the check after the loop confirms.
  for (const KIVDrawerRef bad : {KIVDrawerRef{}, destroyed, reinterpret_cast<KIVDrawerRef>(icon)}) {
    DrawEverything(bad);
    draw_->Destroy(bad);
    EXPECT_EQ(draw_->GetKIVColor(bad), 0);
    KIVRect rect = kBounds;
    draw_->GetBoundsRect(bad, &rect);
    draw_->GetClipRect(bad, &rect);
    EXPECT_EQ(rect, kBounds);
  }
  EXPECT_EQ(icons_->GetType(icon), 3);
  icons_->Destroy(icon);

  EXPECT_EQ(draw_->Create(canvas_, nullptr, kKIVFont_Default, false), nullptr);
  draw_->FillRect(drawer_, nullptr);
  draw_->GetOrigin(drawer_, nullptr);
  draw_->DrawText(drawer_, "text", nullptr);
  draw_->DrawIcon(drawer_, icon, Point({}));
  EXPECT_EQ(TakeInk(), KIVRect{});
}

TEST_F(DrawerSuiteTest, OldVersionsDrawTheSame) {
  // Generic because each version's table is a type of its own. The arrow's longest column is its
  // leftmost, at x = 12, which makes the corner pixel black.
  const auto paint = [&](const auto* suite) {
    const KIVDrawerRef drawer = suite->Create_V4(canvas_, &kBounds, kKIVFont_Small);
    EXPECT_EQ(suite->GetFont(drawer), kKIVFont_Small);
    suite->DrawRightArrow(drawer, At({0, 0, 9, 9}));
    suite->Destroy(drawer);
    EXPECT_EQ(Pixel(12, 20), kBlack);
    EXPECT_EQ(TakeInk(), (KIVRect{12, 20, 17, 29}));
  };
  paint(Suite<KIVDrawerSuite2>(kKIVDrawerSuite, 2));
  paint(Suite<KIVDrawerSuite3>(kKIVDrawerSuite, 3));
  paint(Suite<KIVDrawerSuite4>(kKIVDrawerSuite, 4));
}

TEST_F(DrawerSuiteTest, OnlyALoneDrawSuiteOfTheHostGetsImages) {
  // Static because the lambda must capture nothing to become a plain function pointer in the
  // table.
  static int32_t flags_seen = 0;
  static VEKDrawSuite lone = {};
  lone.DrawImage = [](KIVVEKPort* port, auto*, auto*, int32_t flags) {
    EXPECT_EQ(port, nullptr);
    flags_seen = flags;
  };
  host_.suites.Add(kVEKDrawSuite, kVEKDrawSuiteVersion, &lone);
  const KIVVEKImageRecord record = {};
  const KIVFixedMatrix matrix = {};
  draw_->DrawVEKImage(drawer_, &record, &matrix, 5);
  EXPECT_EQ(flags_seen, 5);
  // With the matrix or the record missing, the host's function is not called, so the 5 from before
  // remains.
  draw_->DrawVEKImage(drawer_, &record, nullptr, 7);
  draw_->DrawVEKImage(drawer_, nullptr, &matrix, 7);
  EXPECT_EQ(flags_seen, 5);

  // Once the host offers the port suite as well and reports that it has started, images are no
  // longer passed on: the 6 never arrives.
  host_.suites.Add(kVEKPortSuite, kVEKPortSuiteVersion, &lone);
  host_.Send(*kiv_, kKIVCaller_Host, kKIVSelector_Started);
  draw_->DrawVEKImage(drawer_, &record, &matrix, 6);
  EXPECT_EQ(flags_seen, 5);
  EXPECT_EQ(draw_->GetVEKPort(drawer_), nullptr);
}

}  // namespace
