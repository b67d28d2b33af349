/*
 * Tests where an icon's picture comes from, who owns it and where it lands on the screen. A
 * picture can be handed over by the client, supplied by a handler, registered as PNG data or read
 * from a plugin's resources; a handler's picture and registered data win over the plugin's own.
 * Results are checked with Take, which reads an icon's facts and destroys it, or by drawing on the
 * canvas and collecting the ink. Many tests share picture 7 of the picture plugin, 2 by 1 pixels
 * with a blue left one.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "kiv/KIVCustomResourceSuite.h"
#include "tests/source/common/suites/drawing/CanvasTest.h"
#include "tests/support/PNGFile.h"

namespace {

using testing::FieldsAre;
using testing::IsNull;
using testing::NotNull;

class IconSuiteTest : public CanvasTest {
 protected:
  // The icon's type, width, height, data and whether a handler supplied it. It is then destroyed.
  auto Take(KIVIconRef icon) {
    // The facts are collected before the icon goes. If it owned its image, the data pointer among
    // them is afterwards good for comparison only.
    const std::tuple facts(icons_->GetType(icon), icons_->GetWidth(icon), icons_->GetHeight(icon),
                           icons_->GetData(icon), icons_->IsFromResource(icon));
    icons_->Destroy(icon);
    return facts;
  }

  static auto IsPicture(int32_t width, int32_t height) {
    return FieldsAre(kKIVIconType_Image, width, height, NotNull(), false);
  }
  // A failed load gives an icon without an image, not a null reference, so the caller still has to
  // destroy it.
  static auto IsEmpty() { return FieldsAre(kKIVIconType_Image, 0, 0, IsNull(), false); }

  void Register(WRPlugin* plugin, int32_t id, const Bytes& png) {
    // A failed ASSERT leaves this helper only; the test that called it carries on.
    ASSERT_EQ(
        resources_->RegisterResourceData(kKIVPNGIconFormat, 1, plugin, id,
                                         reinterpret_cast<const char*>(png.data()), png.size()),
        kWRErr_None);
  }

  const KIVCustomResourceSuite* const resources_ =
      Suite<KIVCustomResourceSuite>(kKIVCustomResourceSuite, 3);
  WRPlugin* const pictures_ = &host_.Load(PICTURE_PLUGIN);
};

TEST_F(IconSuiteTest, OwnsAnImageOnlyWhenMadeFromIt) {
  // Create borrows the image and keeps the size it is given, 1 by 2 rather than 20 by 10; the
  // image survives that icon. CreateFromImage takes the image over, so its width reads 0 once the
  // second icon is destroyed, and it can't be used for another icon.
  const KIVImageRef image = images_->Create(20, 10, 0);
  EXPECT_THAT(Take(icons_->Create(kKIVIconType_Image, 1, 2, image)), FieldsAre(5, 1, 2, image, 0));
  int data = 0;
  EXPECT_THAT(Take(icons_->Create(3, 16, 16, &data)), FieldsAre(3, 16, 16, &data, 0));
  EXPECT_EQ(data, 0);
  EXPECT_THAT(Take(icons_->CreateFromImage(image)), FieldsAre(5, 20, 10, image, 0));
  EXPECT_EQ(images_->GetWidth(image), 0);

  EXPECT_EQ(icons_->CreateFromImage(image), nullptr);
  EXPECT_EQ(icons_->Create(3, 16, 16, nullptr), nullptr);
  EXPECT_THAT(Take(nullptr), FieldsAre(kKIVIconType_Unknown, 0, 0, IsNull(), false));
}

TEST_F(IconSuiteTest, DrawsOnlyALiveImage) {
  const KIVIconRef owner = icons_->GetFromResource(pictures_, nullptr, 7, 0);
  const auto image = static_cast<KIVImageRef>(icons_->GetData(owner));
  const KIVIconRef borrower = icons_->Create(kKIVIconType_Image, 2, 1, image);
  // Holds a live image but has another type, so it isn't drawn. The next icon has the right type,
  // but its data is no image.
  const KIVIconRef other_type = icons_->Create(3, 2, 1, image);
  char no_image = 0;
  const KIVIconRef impostor = icons_->Create(kKIVIconType_Image, 2, 1, &no_image);
  const auto ink_of = [&](KIVIconRef icon) {
    draw_->DrawIcon(drawer_, icon, Point({}));
    return Width(TakeInk());
  };
  EXPECT_EQ(ink_of(borrower), 2);
  EXPECT_EQ(ink_of(other_type), 0);
  EXPECT_EQ(ink_of(impostor), 0);

  images_->Destroy(image);  // a client's mistake
  // The icons still hold the address of the destroyed image. Drawing must notice that, and so must
  // destroying the owner, whose image is already gone.
  for (const KIVIconRef icon : {owner, borrower, other_type, impostor}) {
    EXPECT_EQ(ink_of(icon), 0);
    icons_->Destroy(icon);
  }
}

TEST_F(IconSuiteTest, ReadsAPluginsResourceByIdOrName) {
  // Here 5 and 2, and below 6 and 1, add up to 7, the id that other tests pass together with 0.
  // With the name "logo" the picture is found even though the id is 1.
  EXPECT_THAT(Take(icons_->GetFromResource(pictures_, nullptr, 5, 2)), IsPicture(2, 1));
  EXPECT_THAT(Take(icons_->GetFromResource(pictures_, "logo", 1, 0)), IsPicture(2, 1));
  EXPECT_THAT(Take(Suite<KIVIconSuite1>(kKIVIconSuite, 1)->GetFromResource_V1(pictures_, 6, 1)),
              IsPicture(2, 1));
  // Negative ids are looked up among the pictures of kiv_, which has none yet. INT32_MIN has no
  // positive counterpart in 32 bits, so it can't simply be negated.
  for (const int32_t missing : {8, -7, INT32_MIN}) {
    EXPECT_THAT(Take(icons_->GetFromResource(pictures_, "other", missing, 0)), IsEmpty());
  }
  EXPECT_THAT(Take(icons_->GetFromResource(client_, "logo", 7, 0)), IsEmpty());
  EXPECT_THAT(Take(icons_->GetFromResource(nullptr, "logo", 7, 0)), IsEmpty());
}

TEST_F(IconSuiteTest, PicturesArePlacedFromTheBoundsWhateverTheOrigin) {
  const KIVIconRef icon = icons_->GetFromResource(pictures_, "", 7, 0);
  const auto image = static_cast<KIVImageRef>(icons_->GetData(icon));
  // The point and the rectangle lead to the same place: 11 / 2 - 2 / 2 = 4 across and 11 / 2 - 1 /
  // 2 = 5 down. With the bounds added that is (14, 25); the origin of (30, 30) plays no part.
  const KIVPoint point = {4, 5};
  const KIVRect rect = {0, 0, 11, 11};
  const std::function<void()> ways[] = {
      [&] { draw_->DrawKIVImage(drawer_, image, &point); },
      [&] { draw_->DrawKIVImageCentered(drawer_, image, &rect); },
      [&] { draw_->DrawIconCentered(drawer_, icon, &rect); },
      [&] { draw_->DrawRecoloredIcon(drawer_, icon, &point, kKIVRecolor_Disabled); },
      [&] { draw_->DrawResPicture(drawer_, pictures_, 7, &point); },
      [&] { draw_->DrawRecoloredResPictureCentered(drawer_, pictures_, 7, &rect, 1); },
  };
  draw_->SetOrigin(drawer_, Point({30, 30}));
  for (const auto& draw : ways) {
    draw();
    EXPECT_EQ(Pixel(14, 25), kBlue);
    EXPECT_EQ(TakeInk(), (KIVRect{14, 25, 16, 26}));
  }
  icons_->Destroy(icon);
}

// Half the box less half the picture, each halved on its own: 10 / 2 - 3 / 2 = 4, not 7 / 2 = 3.
TEST_F(IconSuiteTest, ACentredPictureIsPlacedByTheHalvesOfBoxAndPicture) {
  Register(client_, 100, PNGFile::Solid(1, 3).Write());
  const KIVIconRef icon = icons_->GetFromResource(client_, "", 100, 0);
  const auto image = static_cast<KIVImageRef>(icons_->GetData(icon));
  const KIVRect box = {0, 0, 10, 10};
  const std::function<void()> ways[] = {
      [&] { draw_->DrawKIVImageCentered(drawer_, image, &box); },
      [&] { draw_->DrawIconCentered(drawer_, icon, &box); },
      [&] { draw_->DrawResPictureCentered(drawer_, client_, 100, &box); },
  };
  for (const auto& draw : ways) {
    draw();
    EXPECT_EQ(TakeInk(),
              (KIVRect{kBounds.left + 5, kBounds.top + 4, kBounds.left + 6, kBounds.top + 7}));
  }
  icons_->Destroy(icon);
}

TEST_F(IconSuiteTest, FarCoordinatesDoNotWrapIntoTheWindow) {
  // Each value would land near the window if cut short somewhere: 0x10000 is 0 in 16 bits, and
  // 0x400000 times Pango's 1024 is 0 in 32 bits. INT32_MAX - 10 overflows as soon as the bounds'
  // top of 20 is added.
  for (const int32_t far :
       {0x10000, -0x10000, 0x400000, INT32_MAX - 20, INT32_MAX - 10, INT32_MIN}) {
    for (const KIVPoint point : {KIVPoint{far, 0}, KIVPoint{0, far}}) {
      SCOPED_TRACE(std::to_string(point.h) + "," + std::to_string(point.v));
      draw_->DrawResPicture(drawer_, pictures_, 7, &point);
      draw_->DrawText(drawer_, "text", &point);
      draw_->DrawSunkenRect(drawer_, At(RectAt(point.h, point.v, 5, 5)));
      draw_->FillRect(drawer_, At(RectAt(point.h, point.v, 5, 5)));
      EXPECT_EQ(TakeInk(), KIVRect{});
    }
  }
  draw_->DrawLine(drawer_, Point({-90000, 20000}), Point({20000, -90000}));
  EXPECT_EQ(TakeInk(), KIVRect{});
  // From (10, 20) the diagonal meets the widget's left edge at (0, 10), so 11 columns and 11 rows
  // are painted. The far end must not change the slope.
  draw_->DrawLine(drawer_, Point({0, 0}), Point({-100000, -100000}));
  EXPECT_EQ(TakeInk(), (KIVRect{0, 10, 11, 21}));
  // The width of this box does not fit in 32 bits; what shows is one full row of the widget.
  draw_->FillRect(drawer_, At({INT32_MIN, 0, INT32_MAX, 1}));
  EXPECT_EQ(TakeInk(), (KIVRect{0, 20, canvas_->allocation.width, 21}));
}

TEST_F(IconSuiteTest, RegisteredDataComesFirstAndALooseFileHidesTheResource) {
  // A file of that name in the host's list stops the search with an empty icon, although resource
  // 7 exists. Data registered under the id is found before the file matters.
  host_.files.push_back("/plug-ins/hidden.png");
  EXPECT_THAT(Take(icons_->GetFromResource(pictures_, "hidden", 7, 0)), IsEmpty());

  Register(pictures_, 7, PNGFile::Solid(16, 8).Write());
  const KIVIconRef icon = icons_->GetFromResource(pictures_, "hidden", 7, 0);
  EXPECT_EQ(images_->GetWidth(static_cast<KIVImageRef>(icons_->GetData(icon))), 16);
  draw_->DrawIcon(drawer_, icon, Point({}));
  EXPECT_EQ(CountPixels(canvas_, kRed), 16 * 8);
  EXPECT_THAT(Take(icon), IsPicture(16, 8));

  // Id -7 finds what is registered for kiv_ under 7, even though the call names another plugin
  // that has its own data for 7.
  Register(kiv_, 7, PNGFile::Solid(4, 4).Write());
  EXPECT_THAT(Take(icons_->GetFromResource(pictures_, "", -7, 0)), IsPicture(4, 4));
}

TEST_F(IconSuiteTest, ABadHeaderGivesAnEmptyIconAndBadPixelsABlankOne) {
  Bytes bad_signature = PNGFile::Solid(1, 1).Write();
  bad_signature[0] = 0;
  int32_t id = 0;
  for (const Bytes& png :
       {bad_signature, PNGFile{.width = 16385}.Write(), PNGFile{.bit_depth = 3}.Write(),
        PNGFile{.interlace = 2}.Write(), PNGFile{.color_type = 7}.Write()}) {
    // A fresh id for each image keeps data registered earlier from answering in its place.
    Register(client_, ++id, png);
    EXPECT_THAT(Take(icons_->GetFromResource(client_, "", id, 0)), IsEmpty()) << id;
  }
  // The header is valid, so the icon keeps its size of 3 by 1. The 13 bytes are one filter byte
  // and three pixels of four bytes; PNG has no filter type 9, so the pixels can't be decoded and
  // nothing is painted.
  Register(client_, 100, PNGFile{.width = 3, .rows = Bytes(13, 9)}.Write());
  EXPECT_THAT(Take(icons_->GetFromResource(client_, "", 100, 0)), IsPicture(3, 1));
  draw_->DrawResPicture(drawer_, client_, 100, Point({}));
  EXPECT_EQ(TakeInk(), KIVRect{});
}

TEST_F(IconSuiteTest, InAnExposeHandlerAlphaIsAllOrNothing) {
  // Alpha is the lowest byte: FF and 01 both give the full colour, and 00 leaves the paper.
  Register(client_, 100, PNGFile::Row({0xFF0000FF, 0x0000FF01, 0x00FF0000}).Write());
  const KIVIconRef icon = icons_->GetFromResource(client_, "", 100, 0);
  std::function<void()> paint = [&] { draw_->DrawIcon(drawer_, icon, Point({})); };
  const auto on_expose = +[](std::function<void()>* paint) -> gboolean {
    (*paint)();
    return true;
  };
  // Swapped, so that the handler receives &paint as its first argument. As paint is a local
  // variable, the handler is disconnected below, before a later expose could call it after its
  // end.
  g_signal_connect_swapped(canvas_, "expose-event", G_CALLBACK(on_expose), &paint);
  gtk_widget_queue_draw(canvas_);
  EXPECT_EQ(Pixel(10, 20), kRed);
  EXPECT_EQ(Pixel(11, 20), kBlue);
  EXPECT_EQ(Pixel(12, 20), kPaper);
  g_signal_handlers_disconnect_by_data(canvas_, &paint);
  EXPECT_THAT(Take(icon), IsPicture(3, 1));
}

TEST_F(IconSuiteTest, AHandlerIsAskedBeforeThePNGData) {
  // These ids tell the handler how to behave. kFails is 7 so that, after the failure, the plugin's
  // own picture is there to fall back on.
  enum { kSupplies = 1, kForgets, kDestroysIcon, kFails = 7 };
  KIVImageRef image = nullptr;
  std::string asked_name;
  client_->entry = [&](const char*, const char*, void* data) -> WRErr {
    const auto& message = *static_cast<KIVCustomResourceMessage*>(data);
    asked_name = message.name ? message.name : "(null)";
    const auto& procs = *static_cast<const KIVIconResourceProcs*>(message.procs);
    const auto icon = static_cast<KIVIconRef>(message.target);
    // First offers something that is not an image, which must be ignored: with kForgets the
    // handler then reports success, and the icon stays empty but counts as supplied by a handler.
    procs.setImageProc(icon, reinterpret_cast<KIVImageRef>(icon));
    if (message.id == kForgets) return kWRErr_None;
    procs.setImageProc(icon, image = images_->Create(30, 20, 0));
    if (message.id == kSupplies) return kWRErr_None;
    // Destroys the icon while it is still being loaded; the load must then return null.
    if (message.id == kDestroysIcon) icons_->Destroy(icon);
    return kWRErr_BadParameter;
  };
  const KIVCustomResourceInfo format = {"Icons", 1, 0, nullptr, 0};
  ASSERT_EQ(resources_->AddCustomResource(client_, kKIVResourceType_Icon, &format, nullptr), 0);
  const auto load = [&](int32_t id) { return icons_->GetFromResource(pictures_, "logo", id, 0); };

  EXPECT_THAT(Take(load(kSupplies)), FieldsAre(kKIVIconType_Image, 30, 20, NotNull(), true));
  // The icon took over the handler's image, so the image went when Take destroyed the icon.
  EXPECT_EQ(images_->GetWidth(image), 0);
  EXPECT_EQ(asked_name, "logo");
  // The old version has no names: it asks for the empty one.
  Take(Suite<KIVIconSuite1>(kKIVIconSuite, 1)->GetFromResource_V1(pictures_, kSupplies, 0));
  EXPECT_EQ(asked_name, "");
  // So does a drawer's resource picture.
  asked_name = "(not asked)";
  draw_->DrawResPicture(drawer_, pictures_, kSupplies, Point({}));
  EXPECT_EQ(asked_name, "");
  EXPECT_THAT(Take(load(kForgets)), FieldsAre(kKIVIconType_Image, 0, 0, IsNull(), true));
  EXPECT_THAT(Take(load(kFails)), IsPicture(2, 1));
  EXPECT_EQ(load(kDestroysIcon), nullptr);
  // The entry refers to local variables of this test, so it must not stay with the client, which
  // outlives them.
  client_->entry = nullptr;
}

}  // namespace
