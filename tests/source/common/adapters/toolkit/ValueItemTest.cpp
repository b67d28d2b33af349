/*
 * Covers the items that hold a value or a picture: radio groups, check boxes, sliders, progress
 * bars, numeric fields and picture items. Values go in through the item suite or through clicks
 * and keys, and come back in whole, 16.16 fixed-point and float form. Pictures are judged by the
 * pixels drawn, so the fixture supplies plain ones whose colour tells which was drawn and whose
 * size tells where. The last test puts a handler of its own at the client's entry to follow the
 * life of the icons and images behind the pictures.
 */
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "kiv/KIVCustomResourceSuite.h"
#include "kiv/KIVIconSuite.h"
#include "kiv/KIVImageSuite.h"
#include "kiv/ZELImageSuite.h"
#include "kiv/ZELPictureStaticSuite.h"
#include "tests/support/DialogTest.h"

namespace {

using testing::ElementsAre;

// Written as 0xRRGGBB without alpha, the form in which pixels are compared.
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;
// Numbers 100 to 104; the fixture adds no picture for the last of them.
enum { kRedPicture = 100, kGreenPicture, kBluePicture, kThinPicture, kMissingPicture };

class ValueItemTest : public DialogTest {
 protected:
  ValueItemTest() {
    // Moving the colour up a byte makes room for an opaque alpha, so red becomes 0xFF0000FF.
    AddPicture(kRedPicture, PNGFile::Solid(16, 16, kRed << 8 | 0xFF));
    AddPicture(kGreenPicture, PNGFile::Solid(16, 16, kGreen << 8 | 0xFF));
    AddPicture(kBluePicture, PNGFile::Solid(8, 8, kBlue << 8 | 0xFF));
    AddPicture(kThinPicture, PNGFile::Solid(1, 3, kBlue << 8 | 0xFF));
  }

  KIVRadioGroupRef GroupOf(const std::vector<KIVItemRef>& members) {
    KIVRadioGroupRef group = nullptr;
    EXPECT_EQ(radio_groups_->Create(dialog_, &group), kWRErr_None);
    // Add answers kWRErr_None even for an item that cannot join, so this check does not tell who
    // became a member; GroupFor does.
    for (KIVItemRef member : members) EXPECT_EQ(radio_groups_->Add(group, member), kWRErr_None);
    return group;
  }

  KIVRadioGroupRef GroupFor(KIVItemRef item) {
    // Not null, so that an answer of no group shows.
    auto group = reinterpret_cast<KIVRadioGroupRef>(this);
    EXPECT_EQ(radio_groups_->GetForItem(item, &group), kWRErr_None);
    return group;
  }

  std::vector<int> ValuesOf(const std::vector<KIVItemRef>& items) {
    std::vector<int> values;
    for (KIVItemRef item : items) values.push_back(items_->GetBooleanValue(item));
    return values;
  }

  const KIVDialogRef dialog_ = NewDialog();
};

// Both kinds of radio button go through the same steps. Turning one on turns the other off, while
// turning off the one that is on leaves the group with none.
TEST_F(ValueItemTest, ARadioGroupHasOneMemberOn) {
  Open(dialog_);
  for (const char* type : {kKIVItemType_TextRadioButton, kKIVItemType_PictureRadioButton}) {
    SCOPED_TRACE(type);
    const std::vector radios = {Add(dialog_, 3, type), Add(dialog_, 4, type),
                                Add(dialog_, 5, type)};
    GroupOf(radios);
    items_->SetBooleanValue(radios[0], true);
    items_->SetBooleanValue(radios[1], true);
    EXPECT_THAT(ValuesOf(radios), ElementsAre(0, 1, 0));
    items_->SetBooleanValue(radios[1], false);
    EXPECT_THAT(ValuesOf(radios), ElementsAre(0, 0, 0));

    LogNotifications(radios[2]);
    // The buttons were added to an open dialog, so the layout has to catch up before a click can
    // find the third one.
    Settle();
    Click(WidgetOf(radios[2]));
    EXPECT_THAT(ValuesOf(radios), ElementsAre(0, 0, 1));
    EXPECT_THAT(TakeLog(), ElementsAre("5: User Changed 5"));
  }
}

TEST_F(ValueItemTest, PressingAPicturePushButtonIsAnIntermediateChange) {
  const KIVItemRef button = Add(dialog_, 3, kKIVItemType_PicturePushButton, {10, 10, 50, 50});
  items_->SetPictureID(button, kRedPicture, nullptr);
  LogNotifications(dialog_);
  Open(dialog_);
  // The press gives the intermediate change and the release the user's change; the dialog's
  // procedure hears both.
  Click(WidgetOf(button));
  EXPECT_THAT(TakeLog(), ElementsAre("dialog: Intermediate Changed 3", "dialog: User Changed 3"));
}

TEST_F(ValueItemTest, OnlyRadioButtonsJoinAGroupAndOnlyMembersLeaveIt) {
  const KIVItemRef radio = Add(dialog_, 3, kKIVItemType_TextRadioButton);
  const KIVItemRef picture_button = Add(dialog_, 4, kKIVItemType_PicturePushButton);
  const KIVItemRef box = Add(dialog_, 5, kKIVItemType_TextCheckBox);
  // The picture push button and the check box are passed over without an error, so GetForItem
  // answers null for them.
  const KIVRadioGroupRef group = GroupOf({radio, picture_button, box});
  EXPECT_EQ(GroupFor(picture_button), nullptr);
  EXPECT_EQ(GroupFor(box), nullptr);

  // Taking the radio button out of a group that it is not in succeeds and changes nothing.
  EXPECT_EQ(radio_groups_->Remove(GroupOf({}), radio), kWRErr_None);
  EXPECT_EQ(GroupFor(radio), group);
  EXPECT_EQ(radio_groups_->Remove(group, radio), kWRErr_None);
  EXPECT_EQ(GroupFor(radio), nullptr);

  radio_groups_->Add(group, radio);
  // Destroying the group lets its members go. After that its handle is answered with
  // kWRErr_BadParameter, both for adding and for removing.
  EXPECT_EQ(radio_groups_->Destroy(dialog_, group), kWRErr_None);
  EXPECT_EQ(GroupFor(radio), nullptr);
  EXPECT_EQ(radio_groups_->Add(group, radio), kWRErr_BadParameter);
  EXPECT_EQ(radio_groups_->Remove(group, radio), kWRErr_BadParameter);
}

TEST_F(ValueItemTest, ACheckBoxRemembersItsValueWhileItIsUnknown) {
  const KIVItemRef box = Add(dialog_, 3, kKIVItemType_TextCheckBox, "Box");
  // The value comes first, then whether it is known.
  const auto state = [&] {
    return std::vector{items_->GetBooleanValue(box), items_->IsKnown(box)};
  };
  Open(dialog_);
  Click(WidgetOf(box));
  items_->Known(box, false);
  // An unknown box reads as 0, and this second call must not store that 0 over the remembered 1.
  items_->Known(box, false);
  EXPECT_THAT(state(), ElementsAre(0, 0));
  items_->Known(box, true);
  EXPECT_THAT(state(), ElementsAre(1, 1));

  items_->Known(box, false);
  // A value set while the box is unknown takes the place of the remembered one.
  items_->SetBooleanValue(box, false);
  items_->Known(box, true);
  EXPECT_THAT(state(), ElementsAre(0, 1));
  // Any value but 0 turns it on, and it answers 1.
  items_->SetBooleanValue(box, -1);
  EXPECT_THAT(state(), ElementsAre(1, 1));
}

TEST_F(ValueItemTest, ASliderHasItsLimitsInThreeForms) {
  const KIVItemRef slider = Add(dialog_, 3, kKIVItemType_Slider);
  EXPECT_EQ(items_->GetMaxIntValue(slider), 100);
  // Cut to 50, which the fixed-point form gives as 50 * 65536 = 0x320000.
  items_->SetMaxFloatValue(slider, 50.9f);
  EXPECT_EQ(items_->GetMaxIntValue(slider), 50);
  EXPECT_EQ(items_->GetMaxFixedValue(slider), 0x00320000);
  // This is -5.5, cut toward zero to -5; rounding down would give -6.
  items_->SetMinFixedValue(slider, -0x00058000);
  EXPECT_EQ(items_->GetMinFloatValue(slider), -5);
  items_->SetIntValue(slider, 30);
  EXPECT_EQ(gtk_range_get_value(GTK_RANGE(WidgetOf(slider))), 30);

  // Without a procedure of its own, the slider's moves reach the dialog's.
  LogNotifications(dialog_);
  Open(dialog_);
  // Right moves the slider by 1, so this press and the next take it from 30 to 32.
  PressKey(GDK_Right);
  EXPECT_THAT(TakeLog(), testing::Contains("dialog: Intermediate Changed 3"));
  LogNotifications(slider);
  PressKey(GDK_Right);
  EXPECT_EQ(items_->GetIntValue(slider), 32);
  EXPECT_THAT(TakeLog(), testing::Contains("3: Intermediate Changed 3"));

  // A limit too large for the type stops at INT32_MAX. So does its fixed-point form, which has
  // room for whole parts up to 32767 and would overflow if it were just multiplied by 65536. A
  // limit that is not a number becomes 0.
  items_->SetMaxFloatValue(slider, 1e20f);
  EXPECT_EQ(items_->GetMaxIntValue(slider), INT32_MAX);
  EXPECT_EQ(items_->GetMaxFixedValue(slider), INT32_MAX);
  items_->SetMinFloatValue(slider, NAN);
  EXPECT_EQ(items_->GetMinIntValue(slider), 0);
}

// A slider keeps only whole limits: a fixed or float limit is cut toward zero, and each form reads
// back the same whole number.
TEST_F(ValueItemTest, ASlidersFractionalLimitsAreCutTowardZero) {
  const KIVItemRef slider = Add(dialog_, 3, kKIVItemType_Slider);
  // Lowered first, so that the negative maximum set below does not fall under the minimum.
  items_->SetMinIntValue(slider, -10);
  const auto limits = [&] {
    // The minimum in whole, fixed and float form, then the maximum likewise; dividing by 65536
    // turns a fixed-point number into a plain one.
    return std::vector<double>{
        double(items_->GetMinIntValue(slider)),     items_->GetMinFixedValue(slider) / 65536.0,
        items_->GetMinFloatValue(slider),           double(items_->GetMaxIntValue(slider)),
        items_->GetMaxFixedValue(slider) / 65536.0, items_->GetMaxFloatValue(slider)};
  };
  // -0x28000 / 65536 = -2.5 becomes -2, and the -0x48000 below is -4.5 and becomes -4; rounding
  // down would give -3 and -5.
  items_->SetMaxFixedValue(slider, -0x28000);
  EXPECT_THAT(limits(), ElementsAre(-10, -10, -10, -2, -2, -2));
  items_->SetMinFixedValue(slider, -0x48000);
  EXPECT_THAT(limits(), ElementsAre(-4, -4, -4, -2, -2, -2));
  // The maximum goes up before the minimum, since a minimum of 2 would pass the maximum of -2 that
  // still holds.
  items_->SetMaxFloatValue(slider, 8.9f);
  items_->SetMinFloatValue(slider, 2.6f);
  EXPECT_THAT(limits(), ElementsAre(2, 2, 2, 8, 8, 8));
}

TEST_F(ValueItemTest, ASliderAndAProgressBarStartAtZeroInZeroToHundred) {
  int32_t id = 3;
  for (const char* type : {kKIVItemType_Slider, kKIVItemType_ProgressBar}) {
    const KIVItemRef item = Add(dialog_, id++, type);
    EXPECT_THAT((std::vector{items_->GetIntValue(item), items_->GetMinIntValue(item),
                             items_->GetMaxIntValue(item)}),
                ElementsAre(0, 0, 100))
        << type;
  }
}

// The value follows a limit that passes it, and a limit that would cross the other is refused.
TEST_F(ValueItemTest, AProgressBarKeepsItsValueWithinItsLimits) {
  const KIVItemRef bar = Add(dialog_, 3, kKIVItemType_ProgressBar);
  const auto state = [&] {
    return std::vector{items_->GetMinIntValue(bar), items_->GetIntValue(bar),
                       items_->GetMaxIntValue(bar)};
  };
  items_->SetIntValue(bar, 50);
  EXPECT_THAT(state(), ElementsAre(0, 50, 100));
  // The value of 50 is now below the minimum and is carried up to 60.
  items_->SetMinIntValue(bar, 60);
  EXPECT_THAT(state(), ElementsAre(60, 60, 100));
  items_->SetMaxIntValue(bar, 80);
  // 90 would pass the maximum of 80 and is refused, so the minimum stays 60; the value of 100 set
  // next is cut to 80.
  items_->SetMinIntValue(bar, 90);
  items_->SetIntValue(bar, 100);
  EXPECT_THAT(state(), ElementsAre(60, 80, 80));
}

// Each of the nine value setters changes its own one of the three numbers of a numeric field, and
// each getter reads its own one in its own form; a fixed-point value keeps its sign.
TEST_F(ValueItemTest, EachFormOfTheValueAndItsLimitsReachesItsOwnNumber) {
  const KIVItemRef field = Add(dialog_, 3, kKIVItemType_TextEdit);
  // Wide limits to start from. In the steps below the value stays inside the limits of its row, so
  // no number moves on account of another.
  items_->SetMinIntValue(field, -50);
  items_->SetMaxIntValue(field, 100);
  // The number 1 in 16.16 fixed point.
  constexpr int32_t kOne = 0x10000;
  struct Step {
    const char* setter;
    std::function<void()> set;
    std::array<int32_t, 3> expected;  // minimum, maximum, value
  };
  // The steps build on each other: a row differs from the one before it in just the number that
  // its setter names, so a setter that reached another number would break its row.
  const Step steps[] = {
      {"SetMaxIntValue", [&] { items_->SetMaxIntValue(field, 90); }, {-50, 90, 0}},
      {"SetMinIntValue", [&] { items_->SetMinIntValue(field, -40); }, {-40, 90, 0}},
      {"SetIntValue", [&] { items_->SetIntValue(field, 25); }, {-40, 90, 25}},
      {"SetMaxFixedValue", [&] { items_->SetMaxFixedValue(field, 80 * kOne); }, {-40, 80, 25}},
      {"SetMinFixedValue", [&] { items_->SetMinFixedValue(field, -30 * kOne); }, {-30, 80, 25}},
      {"SetFixedValue", [&] { items_->SetFixedValue(field, -20 * kOne); }, {-30, 80, -20}},
      {"SetMaxFloatValue", [&] { items_->SetMaxFloatValue(field, 70); }, {-30, 70, -20}},
      {"SetMinFloatValue", [&] { items_->SetMinFloatValue(field, -25); }, {-25, 70, -20}},
      {"SetFloatValue", [&] { items_->SetFloatValue(field, 60); }, {-25, 70, 60}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.setter);
    step.set();
    const auto [min, max, value] = step.expected;
    EXPECT_THAT((std::array{items_->GetMinIntValue(field), items_->GetMaxIntValue(field),
                            items_->GetIntValue(field)}),
                ElementsAre(min, max, value));
    // A value of -20 must read as -20 * 65536 = -1310720, not as a large positive number.
    EXPECT_THAT((std::array{items_->GetMinFixedValue(field), items_->GetMaxFixedValue(field),
                            items_->GetFixedValue(field)}),
                ElementsAre(min * kOne, max * kOne, value * kOne));
    EXPECT_THAT((std::array{items_->GetMinFloatValue(field), items_->GetMaxFloatValue(field),
                            items_->GetFloatValue(field)}),
                ElementsAre(min, max, value));
  }
}

TEST_F(ValueItemTest, AProgressBarsNumbersDoNotWrap) {
  const KIVItemRef bar = Add(dialog_, 3, kKIVItemType_ProgressBar);
  items_->SetMaxIntValue(bar, 70000);
  // In 16 bits 70000 would wrap to 70000 - 65536 = 4464; the value stops at 65535 instead.
  items_->SetIntValue(bar, 70000);
  EXPECT_EQ(items_->GetIntValue(bar), 65535);
  // Wrapped to 16 bits, -65530 would become 6 and the -1 set next would become 65535; the value
  // must read 0.
  items_->SetMinIntValue(bar, -65530);
  items_->SetIntValue(bar, -1);
  EXPECT_EQ(items_->GetIntValue(bar), 0);
}

TEST_F(ValueItemTest, APictureStaticShowsThePictureOfItsState) {
  const KIVItemRef picture = Add(dialog_, 3, kKIVItemType_PictureStatic, {10, 10, 50, 50});
  items_->SetPictureID(picture, kRedPicture, nullptr);
  items_->SetDisabledPictureID(picture, kGreenPicture, nullptr);
  // There is no picture of this number, so the red one stays.
  items_->SetPictureID(picture, kMissingPicture, nullptr);
  Open(dialog_);
  EXPECT_EQ(PixelAt(CenterOf(WidgetOf(picture))), kRed);
  // The picture keeps its own size of 16 by 16 and is not stretched over the item of 40 by 40.
  EXPECT_EQ(CountPixels(WidgetOf(picture), kRed), 16 * 16);
  items_->Enable(picture, false);
  EXPECT_EQ(PixelAt(CenterOf(WidgetOf(picture))), kGreen);

  // The item is disabled, so the picture being shown is the one replaced. The change must show at
  // once, with nothing of the larger green picture left around the blue one of 8 by 8.
  items_->SetDisabledPictureID(picture, kBluePicture, nullptr);
  EXPECT_EQ(PixelAt(CenterOf(WidgetOf(picture))), kBlue);
  EXPECT_EQ(CountPixels(WidgetOf(picture), kGreen), 0);
}

// A picture check box is a check box with a text of its own, which draws no picture.
TEST_F(ValueItemTest, APictureCheckBoxShowsItsOwnTextAndNoPicture) {
  const KIVItemRef box = Add(dialog_, 3, kKIVItemType_PictureCheckBox, {10, 10, 150, 40});
  items_->SetPictureID(box, kRedPicture, nullptr);
  Open(dialog_);
  // No text was given to Add, so this is the one that the item comes with.
  EXPECT_EQ(TextOf(box), u"Picture Check");
  EXPECT_EQ(CountPixels(WidgetOf(box), kRed), 0);
}

// The first picture sizes the place, 16 by 16 in the middle of the item; a later one of another
// size goes by half the place less half its own size: 8 - 1 / 2 across, 8 - 3 / 2 down.
TEST_F(ValueItemTest, APictureOfAnotherSizeIsCentredByTheHalvesOfPlaceAndPicture) {
  const KIVItemRef picture = Add(dialog_, 3, kKIVItemType_PictureStatic, {10, 10, 50, 50});
  items_->SetPictureID(picture, kRedPicture, nullptr);
  items_->SetDisabledPictureID(picture, kThinPicture, nullptr);
  items_->Enable(picture, false);
  Open(dialog_);
  GtkWidget* widget = WidgetOf(picture);
  // The item is square, so one margin serves both ways. In whole numbers 1 / 2 is 0 and 3 / 2 is
  // 1, which puts the thin picture in column 8 and rows 7 to 9 of the place. Halving the
  // difference instead, (16 - 1) / 2 and (16 - 3) / 2, would start it at column 7 and row 6.
  const int place = (widget->allocation.width - 16) / 2;
  for (int row : {7, 8, 9}) EXPECT_EQ(PixelAt(PointIn(widget, place + 8, place + row)), kBlue);
  EXPECT_EQ(CountPixels(widget, kBlue), 3);
}

// The toolkit suites let a client put a handle of its own in place of the item's icon, which the
// item must not take for an icon: it draws nothing for that state.
TEST_F(ValueItemTest, APictureDrawsNoHandleOfTheClientsAsAnIcon) {
  const KIVItemRef picture = Add(dialog_, 3, kKIVItemType_PictureStatic, {10, 10, 50, 50});
  items_->SetPictureID(picture, kRedPicture, nullptr);
  Open(dialog_);
  ASSERT_EQ(CountPixels(WidgetOf(picture), kRed), 16 * 16);

  // Reaches the toolkit's control that lies under the same item, past the item suite.
  const auto* statics = Suite<ZELPictureStaticSuite2>(kZELPictureStaticSuite, 2);
  ZELPictureStaticRef control = nullptr;
  ASSERT_EQ(statics->DownCast(conversion_->GetZELItemRef(picture), &control), kZELErr_None);
  const std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)> pixbuf(
      gdk_pixbuf_new(GDK_COLORSPACE_RGB, true, 8, 16, 16), g_object_unref);
  // Green, so that drawing the client's handle would show, as leftover red would show the old
  // icon.
  gdk_pixbuf_fill(pixbuf.get(), kGreen << 8 | 0xFF);
  EXPECT_EQ(statics->AddImageState(control, kZELImageState_Normal, pixbuf.get()), kZELErr_None);
  EXPECT_EQ(statics->RefreshControl(control), kZELErr_None);
  EXPECT_EQ(CountPixels(WidgetOf(picture), kRed), 0);
  EXPECT_EQ(CountPixels(WidgetOf(picture), kGreen), 0);
}

TEST_F(ValueItemTest, APictureRadioShowsItsValueAndANewPictureTurnsItOff) {
  const KIVItemRef radio = Add(dialog_, 3, kKIVItemType_PictureRadioButton, {10, 10, 50, 50});
  items_->SetPictureID(radio, kRedPicture, nullptr);
  items_->SetSelectedPictureID(radio, kGreenPicture, nullptr);
  Open(dialog_);
  // The click turns the button on, which brings up its selected picture.
  Click(WidgetOf(radio));
  EXPECT_EQ(PixelAt(CenterOf(WidgetOf(radio))), kGreen);

  // Setting one more picture turns the button off, so the normal red picture is back without a
  // click.
  items_->SetRolloverPictureID(radio, kBluePicture, nullptr);
  EXPECT_FALSE(items_->GetBooleanValue(radio));
  EXPECT_EQ(PixelAt(CenterOf(WidgetOf(radio))), kRed);
}

}  // namespace

// An item owns the icons of its pictures: an icon replaced, refused or left with the item is
// destroyed, and with it the image that a handler gave it.
TEST_F(ValueItemTest, APictureLetsGoOfTheIconsItNoLongerShows) {
  enum { kFirst = 200, kSecond, kEmpty };
  const auto* images = Suite<KIVImageSuite>(kKIVImageSuite, kKIVImageSuiteVersion);
  const auto* icons = Suite<KIVIconSuite>(kKIVIconSuite, kKIVIconSuiteVersion);
  std::map<int32_t, KIVImageRef> image_of;
  KIVIconRef empty_icon = nullptr;
  // Answers when an icon has to be loaded. It gives the icon a new image of 8 by 8 and remembers
  // that image under the picture's number, but leaves the icon for kEmpty without one.
  client_->entry = [&](const char*, const char*, void* data) -> WRErr {
    const auto& message = *static_cast<KIVCustomResourceMessage*>(data);
    const auto icon = static_cast<KIVIconRef>(message.target);
    if (message.id == kEmpty) {
      empty_icon = icon;
    } else {
      static_cast<const KIVIconResourceProcs*>(message.procs)
          ->setImageProc(icon, image_of[message.id] = images->Create(8, 8, 0));
    }
    return kWRErr_None;
  };
  const KIVCustomResourceInfo format = {"Icons", 1, 0, nullptr, 0};
  ASSERT_EQ(Suite<KIVCustomResourceSuite>(kKIVCustomResourceSuite, 3)
                ->AddCustomResource(client_, kKIVResourceType_Icon, &format, nullptr),
            kWRErr_None);
  const KIVItemRef picture = Add(dialog_, 3, kKIVItemType_PictureStatic, {10, 10, 50, 50});
  items_->SetPictureID(picture, kFirst, nullptr);
  items_->SetPictureID(picture, kSecond, nullptr);
  // A destroyed image answers a width of 0, so this shows that the first icon went, and its image
  // with it, when the second took its place.
  EXPECT_EQ(images->GetWidth(image_of[kFirst]), 0);
  EXPECT_EQ(images->GetWidth(image_of[kSecond]), 8);

  // The handler sets no image here, so the item refuses the icon. Its type reads as unknown
  // afterwards because it was destroyed at once, without waiting for the item to go.
  items_->SetPictureID(picture, kEmpty, nullptr);
  ASSERT_NE(empty_icon, nullptr);
  EXPECT_EQ(icons->GetType(empty_icon), kKIVIconType_Unknown);

  // The item goes with its dialog and takes the icon that it still held, and so the second image.
  dialogs_->Destroy(dialog_);
  EXPECT_EQ(images->GetWidth(image_of[kSecond]), 0);
  // The handler refers to local variables of this test, so it must not stay behind when they are
  // gone.
  client_->entry = nullptr;
}
