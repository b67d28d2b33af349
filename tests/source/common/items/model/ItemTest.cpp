// What all classic items share: defaults, geometry, pictures, focus, values and their text.

#include <cmath>
#include <cstring>

#include "kiv/legacy/KIVItemSuite.h"
#include "source/common/runtime/KIV.h"
#include "tests/source/common/items/model/ClassicItemTest.h"

namespace {

TEST_F(ClassicItemTest, StartsFromTheDefaultsOfItsTime) {
  // An item takes the defaults when it is made, so this one keeps points and 255 though it is read
  // after they have changed.
  KIVItemRef before = New(kKIVItemType_User);
  Runtime().default_text_info.units = kKIVUnits_Time;
  Runtime().default_text_info.maxTextLength = 0;
  KIVItemRef after = New(kKIVItemType_User);

  EXPECT_EQ(items_->GetUnits(before), kKIVUnits_Point);
  EXPECT_EQ(items_->GetMaxTextLength(before), 255);
  EXPECT_TRUE(items_->GetAllowMath(before) && items_->GetShowUnits(before));
  EXPECT_FALSE(items_->GetAllowMath(after) || items_->GetShowUnits(after));
  // With a default length of 0 a text edit item gets 31.
  EXPECT_EQ(items_->GetMaxTextLength(New(kKIVItemType_TextEdit)), 31);

  // An item without a font of its own has its dialog's.
  items_->SetFont(after, kKIVFont_SmallBold);
  // Set after both items were made, and still followed by the one without a font.
  dialogs_->SetFont(dialog_, kKIVFont_LargeItalic);
  EXPECT_EQ(items_->GetFont(before), kKIVFont_LargeItalic);
  EXPECT_EQ(items_->GetFont(after), kKIVFont_SmallBold);

  KIVDialogRef hiding = dialogs_->Create(client_, "Hiding", 1, kKIVDialogStyle_Floating, nullptr,
                                         nullptr, kDialogOption_ItemsStartHidden);
  EXPECT_TRUE(items_->IsVisible(before));
  EXPECT_FALSE(items_->IsVisible(Add(hiding, 1)));
}

// Whether the item asks to be redrawn, is known and shows its units after each setting: a new
// known state redraws, and new units choose whether the units show.
TEST_F(ClassicItemTest, EachSettingOfItsStateRedrawsOnlyWhatChanged) {
  KIVItemRef item = New(kKIVItemType_User);
  const auto known = [&](bool state) { return [&, state] { items_->Known(item, state); }; };
  const auto units = [&](KIVUnits code) { return [&, code] { items_->SetUnits(item, code); }; };
  // The rows run in order on one item, each from the state the last one left. Percent turns the
  // units off and inches turn them on again, but ShowUnits can still overrule that choice.
  const struct {
    std::function<void()> set;
    bool redrawn, is_known, shows_units;
  } steps[] = {
      {known(false), true, false, true},
      {known(false), false, false, true},
      {known(true), true, true, true},
      {known(true), false, true, true},
      {units(kKIVUnits_Percent), false, true, false},
      {units(kKIVUnits_Inch), false, true, true},
      {[&] { items_->ShowUnits(item, false); }, false, true, false},
  };
  // Drops the requests made while the item was set up.
  TakeRedraw(item);
  for (size_t row = 0; row < std::size(steps); ++row) {
    const auto& [set, redrawn, is_known, shows_units] = steps[row];
    set();
    EXPECT_EQ(TakeRedraw(item), redrawn) << "row " << row;
    EXPECT_EQ(items_->IsKnown(item), is_known) << "row " << row;
    EXPECT_EQ(items_->GetShowUnits(item), shows_units) << "row " << row;
  }
}

TEST_F(ClassicItemTest, NewBoundsAreReportedOnceAndMoveItsCoordinates) {
  KIVItemRef item = New(kKIVItemType_User);
  // With the dialog at 100,200 and the item at 10,20, the local point 1,2 becomes 111,222 on the
  // screen.
  dialogs_->Move(dialog_, 100, 200);
  LogNotifications(item);
  LogNotifications(dialog_);
  const KIVRect bounds = {10, 20, 40, 60};
  items_->SetBoundsRect(item, &bounds);
  EXPECT_THAT(TakeLog(), ElementsAre("1: Bounds Changed", "dialog: Bounds Changed"));

  KIVPoint point = {1, 2};
  items_->LocalToScreenPoint(item, &point);
  EXPECT_EQ(point, (NPoint{111, 222}));
  items_->ScreenToLocalPoint(item, &point);
  EXPECT_EQ(point, (NPoint{1, 2}));
  items_->GetBestSize(item, &point);
  EXPECT_EQ(point, (NPoint{30, 40}));

  // A single pixel decides: with its left edge at 198 the item still counts as on the dialog, at
  // 199 no longer.
  items_->Move(item, 198, 0);
  EXPECT_TRUE(Classic(item).IsOnDialog());
  items_->Move(item, 199, 0);
  EXPECT_FALSE(Classic(item).IsOnDialog());

  // The item stands at 199 now, so the old bounds are a change again and notify. The procedure
  // then destroys the item in the middle of SetBoundsRect, which has to cope with that.
  DestroyOnNotify(item);
  items_->SetBoundsRect(item, &bounds);
  EXPECT_FALSE(IsLive(item));
}

TEST_F(ClassicItemTest, DestroyProcedureHasAWorkingItemAndThenEveryLinkIsGone) {
  KIVItemRef item = New(kKIVItemType_TextStatic);
  items_->SetText(item, "last words");
  items_->Activate(item, true);
  ASSERT_TRUE(items_->IsActive(item));
  // The item can still give its text, ask for a redraw and even be destroyed again from in here.
  // The log ends with one entry, so the nested Destroy does not run the procedure a second time.
  items_->SetDestroyProc(item, ClientProc([this](KIVItemRef self) {
                           log_.push_back(TextOf(self));
                           items_->Invalidate(self);
                           items_->Destroy(self);
                         }));
  items_->Destroy(item);

  EXPECT_THAT(TakeLog(), ElementsAre("last words"));
  EXPECT_EQ(KIVDialog::GetCurrentActiveItem(), nullptr);
  EXPECT_EQ(dialogs_->GetNextItem(dialog_, nullptr), nullptr);
  // The reference can still be asked after the item is gone, and answers that it has no dialog.
  EXPECT_EQ(items_->GetDialog(item), nullptr);
}

TEST_F(ClassicItemTest, OnlyThePictureInUseRedraws) {
  const decltype(items_->SetPictureID) setters[] = {
      items_->SetPictureID, items_->SetSelectedPictureID, items_->SetDisabledPictureID,
      items_->SetRolloverPictureID};
  KIVItemRef item = New(kKIVItemType_User);
  // Sets the four pictures in turn and notes which ones redraw, in the order of setters. Later
  // rounds set the same ID again and still redraw, so the picture in use counts and not a new ID.
  const auto redrawing = [&] {
    std::vector<bool> redraws;
    for (const auto set : setters) {
      TakeRedraw(item);
      set(item, 7, nullptr);
      redraws.push_back(TakeRedraw(item));
    }
    return redraws;
  };
  EXPECT_THAT(redrawing(), ElementsAre(true, false, false, false));
  items_->SetBooleanValue(item, true);
  EXPECT_THAT(redrawing(), ElementsAre(false, true, false, false));
  // The value is still true, yet the selected picture no longer redraws: being disabled goes
  // before being selected. The rollover picture redraws here as well.
  items_->Enable(item, false);
  EXPECT_THAT(redrawing(), ElementsAre(false, false, true, true));
}

// The getters of the versions without picture names give the ID alone.
TEST_F(ClassicItemTest, TheOldPictureGettersGiveTheID) {
  const auto* old = Suite<KIVItemSuite4>(kKIVItemSuite, 4);
  const std::pair<decltype(old->SetPictureID_V4), decltype(old->GetPictureID_V4)> pictures[] = {
      {old->SetPictureID_V4, old->GetPictureID_V4},
      {old->SetSelectedPictureID_V4, old->GetSelectedPictureID_V4},
      {old->SetDisabledPictureID_V4, old->GetDisabledPictureID_V4}};
  KIVItemRef item = New(kKIVItemType_User);
  for (const auto& [set, get] : pictures) {
    set(item, 130);
    EXPECT_EQ(get(item), 130);
  }
}

TEST_F(ClassicItemTest, OfTheBuiltInTypesOnlyThePicturePushButtonMayWantTheFocus) {
  // Each item starts as a user item and is then given the type, so the answer follows the current
  // type. Gauge is a client's own type and may want the focus.
  const std::pair<const char*, bool> cases[] = {{kKIVItemType_TextEdit, false},
                                                {kKIVItemType_User, false},
                                                {kKIVItemType_PicturePushButton, true},
                                                {"Gauge", true}};
  for (const auto& [type, wants] : cases) {
    KIVItemRef item = New(kKIVItemType_User);
    items_->SetItemType(item, type);
    items_->SetWantsFocus(item, true);
    EXPECT_EQ(items_->GetWantsFocus(item), wants) << type;
  }
}

TEST_F(ClassicItemTest, MoveFocusItemReordersTheDialog) {
  KIVItemRef a = New(kKIVItemType_User), b = New(kKIVItemType_User), c = New(kKIVItemType_User);
  // Null asks for the first item, and null comes back after the last.
  const auto order = [&] {
    std::vector<KIVItemRef> all;
    for (KIVItemRef item = nullptr; (item = dialogs_->GetNextItem(dialog_, item));) {
      all.push_back(item);
    }
    return all;
  };
  // The second argument is the item to follow, and null puts the moved one first.
  items_->MoveFocusItem(c, nullptr);
  EXPECT_THAT(order(), ElementsAre(c, a, b));
  items_->MoveFocusItem(c, a);
  EXPECT_THAT(order(), ElementsAre(a, c, b));
  items_->MoveFocusItem(b, a);
  EXPECT_THAT(order(), ElementsAre(a, b, c));
}

TEST_F(ClassicItemTest, TextGettersKeepToTheBuffer) {
  KIVItemRef item = New(kKIVItemType_User);
  items_->SetTextW(item, W(u"caf\u00E9"));
  std::vector<char> buffer(65536, '#');
  // Cut to 16 bits, -65530 would become 6, room enough for the whole word, and the 65536 below
  // would become 0. The size must therefore be judged in its full width.
  for (const int32_t size : {0, -1, -65530}) items_->GetText(item, buffer.data(), size);
  EXPECT_EQ(buffer[0], '#');
  items_->GetText(item, buffer.data(), 65536);
  EXPECT_STREQ(buffer.data(), "caf\xE9");
}

TEST_F(ClassicItemTest, ValueHasRoundedAndSaturatedViews) {
  // Halves round away from zero, values out of range stop at the nearest end, and NaN gives 0. The
  // fixed view has 16 bits of fraction, so 2.5 is 2.5 times 65536, or 0x28000.
  const struct {
    float value;
    int32_t whole;
    KIVFixed fixed;
  } cases[] = {{2.5f, 3, 0x28000},
               {-2.5f, -3, -0x28000},
               {2.25f, 2, 0x24000},
               {1e10f, INT32_MAX, INT32_MAX},
               {-1e10f, INT32_MIN, INT32_MIN},
               {NAN, 0, 0}};
  KIVItemRef item = New(kKIVItemType_User);
  for (const auto& [value, whole, fixed] : cases) {
    // Made unknown before each value, so that each setting, NaN included, has to make the item
    // known again.
    items_->Known(item, false);
    items_->SetFloatValue(item, value);
    EXPECT_EQ(items_->GetIntValue(item), whole) << value;
    EXPECT_EQ(items_->GetFixedValue(item), fixed) << value;
    EXPECT_TRUE(items_->IsKnown(item));
  }
}

TEST_F(ClassicItemTest, LimitsAreRoundedInwardToWhatCanBeTyped) {
  // The minimum goes up and the maximum down to the next value that can be written. With two
  // digits 1.234 becomes 1.24 and 1.236 becomes 1.23, so the limits can even cross. With one digit
  // 40 points, about 0.56 inches, come down to 0.5, which is 36. The largest limits must come back
  // unchanged, though scaling them by 100 would overflow a float.
  const struct {
    KIVUnits units;
    int32_t precision;
    float min, max, least, most;
  } cases[] = {{kKIVUnits_Point, 2, 1.234f, 1.236f, 1.24f, 1.23f},
               {kKIVUnits_Point, -1, -2.5f, -0.5f, -2, -1},
               {kKIVUnits_Inch, 1, 36, 40, 36, 36},
               {kKIVUnits_Percent, 0, 0.5f, 99.5f, 1, 99},
               {kKIVUnits_Point, 2, -3e38f, 3e38f, -3e38f, 3e38f}};
  for (const auto& [units, precision, min, max, least, most] : cases) {
    KIVItemRef item = NewRange(kKIVItemType_User, {}, min, max, 500);
    items_->SetUnits(item, units);
    items_->SetPrecision(item, precision);
    EXPECT_FLOAT_EQ(Classic(item).EffectiveMinFloatValue(), least);
    EXPECT_FLOAT_EQ(Classic(item).EffectiveMaxFloatValue(), most);
    // The limits do not pull in a value that the client has set.
    EXPECT_EQ(ValueOf(item), 500);
  }
  KIVItemRef item = NewRange(kKIVItemType_User, {}, 1.2f, 7.8f, 0);
  EXPECT_EQ(items_->GetMinIntValue(item), 2);
  EXPECT_EQ(items_->GetMaxIntValue(item), 7);
}

TEST_F(ClassicItemTest, StepsFollowTheUnitsAndSnapToTheirGrid) {
  KIVItemRef item = New(kKIVItemType_User);
  // The steps are in points, so inches step by an eighth, 9, and by a whole inch, 72. The codes -1
  // and 12 get the same 1 and 10 as base 16.
  const std::tuple<KIVUnits, float, float> defaults[] = {
      {kKIVUnits_Inch, 9, 72}, {kKIVUnits_Base16, 1, 10}, {-1, 1, 10}, {12, 1, 10}};
  for (const auto& [units, small, large] : defaults) {
    items_->SetUnits(item, units);
    EXPECT_EQ(Classic(item).GetSmallIncrementToUse(), small) << units;
    EXPECT_EQ(Classic(item).GetLargeIncrementToUse(), large) << units;
  }
  // The sum comes down to a multiple of the step: 2.5 and 1 make 3.5, which gives 3, and 2.5 less
  // 1 makes 1.5, which gives 1. A step of 0 has no grid and leaves the value as it is.
  const float steps[][3] = {{2.5, 1, 3}, {2.5, -1, 1}, {2, 1, 3}, {-4, -2, -6}, {2.5, 0, 2.5}};
  for (const auto& [from, step, to] : steps) {
    items_->SetFloatValue(item, from);
    EXPECT_EQ(Classic(item).IncrementedValue(step), to) << from << " by " << step;
  }
}

TEST_F(ClassicItemTest, StaticTextFollowsItsValueAndSettings) {
  KIVItemRef item = New(kKIVItemType_TextStatic);
  // At 72 points to the inch, 90 is 1.25, and a single digit makes that 1.3.
  items_->SetFloatValue(item, 90);
  EXPECT_EQ(TextOf(item), "90 pt");
  items_->SetUnits(item, kKIVUnits_Inch);
  EXPECT_EQ(TextOf(item), "1.25 in");
  items_->SetPrecision(item, 1);
  items_->ShowUnits(item, false);
  EXPECT_EQ(TextOf(item), "1.3");

  // A new precision must not bring the old number back: the text stays empty and the item unknown.
  items_->Known(item, false);
  items_->SetPrecision(item, 2);
  EXPECT_EQ(TextOf(item), "");
  EXPECT_FALSE(items_->IsKnown(item));
}

TEST_F(ClassicItemTest, StaticTextIsDrawnByItsJustification) {
  KIVItemRef item = New(kKIVItemType_TextStatic, {0, 0, 100, 12});
  items_->SetText(item, "ab");
  // The text is the last shape drawn, recorded as the word text and its left edge. The number is
  // read from behind that word, and stoi stops at the comma.
  const auto left_edge = [&](KIVJustify justify) {
    items_->SetJustify(item, justify);
    return std::stoi(Drawn(item).back().substr(std::strlen("text ")));
  };
  EXPECT_LT(left_edge(kKIVJustify_Left), 10);
  EXPECT_NEAR(left_edge(kKIVJustify_Center), 42, 3);
  EXPECT_GT(left_edge(kKIVJustify_Right), 80);
  items_->Enable(item, false);
  // Drawn by hand, since Painted gives back the calls but not the drawer, whose last colour is
  // wanted here. The same drawer is then set to the disabled colour for comparison.
  RecordingDrawer drawer(Classic(item).LocalRect());
  Classic(item).Draw(drawer);
  const NRGBColor ink = drawer.GetRGBColor();
  drawer.SetKIVColor(kKIVColor_Disabled);
  EXPECT_EQ(ink.red, drawer.GetRGBColor().red);
  items_->Show(item, false);
  EXPECT_THAT(Drawn(item), ElementsAre("fill 0,0 100,12"));
}

TEST_F(ClassicItemTest, ClientFormatsTheValueOrDeclines) {
  KIVItemRef item = New(kKIVItemType_TextStatic);
  // The procedure fills the whole buffer and leaves no end to the text, so the caller has to bound
  // it, and 255 characters come out. For -1 it returns false, and the text that was set before
  // stays.
  items_->SetFloatToTextProc(item, [](KIVItemRef, float value, char* text, int32_t size) {
    std::memset(text, '*', size);  // with no terminator
    return KIVBoolean{value > 0};
  });
  items_->SetFloatValue(item, 1);
  EXPECT_EQ(TextOf(item), std::string(255, '*'));
  items_->SetText(item, "kept");
  items_->SetFloatValue(item, -1);
  EXPECT_EQ(TextOf(item), "kept");
}

// A share is of the value the item holds, and an unknown item holds none.
TEST_F(ClassicItemTest, ReadsAPercentageOnlyOfAKnownValue) {
  KIVItemRef item = New(kKIVItemType_User);
  items_->SetUnits(item, kKIVUnits_Point);
  items_->SetFloatValue(item, 20);
  float value = 0;
  EXPECT_TRUE(items_->DefaultTextToFloat(item, "50%", &value));
  EXPECT_EQ(value, 10);
  items_->Known(item, false);
  // The failure leaves the 10 of the call before in value.
  EXPECT_FALSE(items_->DefaultTextToFloat(item, "50%", &value));
  EXPECT_EQ(value, 10);
}

TEST_F(ClassicItemTest, ReadsUnitsAndArithmeticOnlyWhereTheItemAllowsThem) {
  KIVItemRef item = New(kKIVItemType_User);
  items_->SetUnits(item, kKIVUnits_Point);
  float value = 0;
  // The two permissions are independent. Without arithmetic a unit is still read, 1 in being 72
  // points, and without units a sum still is.
  items_->SetAllowMath(item, false);
  EXPECT_FALSE(items_->DefaultTextToFloat(item, "1 + 2", &value));
  EXPECT_TRUE(items_->DefaultTextToFloat(item, "1 in", &value));
  EXPECT_EQ(value, 72);
  items_->SetAllowMath(item, true);
  items_->SetAllowUnits(item, false);
  EXPECT_FALSE(items_->DefaultTextToFloat(item, "1 in", &value));
  EXPECT_TRUE(items_->DefaultTextToFloat(item, "1 + 2", &value));
  EXPECT_EQ(value, 3);
}

TEST_F(ClassicItemTest, ClientParsesFullWidthDigitsAsAscii) {
  KIVItemRef item = New(kKIVItemType_User);
  items_->SetTextToFloatProc(item, [](KIVItemRef, const char* text, float* value) {
    *value = std::strtof(text, nullptr);
    return KIVBoolean{true};
  });
  KIVUIString text("\x82\x50\x82\x51", kKIVScript_Japanese);
  float value = 0;
  // The string is rewritten in place before the client's procedure gets it, which is what lets
  // strtof read the digits. Its script stays as it was.
  ASSERT_TRUE(Classic(item).TextToFloat(text, value));
  EXPECT_EQ(value, 12);
  EXPECT_STREQ(text.c_str(), "12");
  EXPECT_EQ(text.GetMultibyteScript(), kKIVScript_Japanese);
}

}  // namespace
