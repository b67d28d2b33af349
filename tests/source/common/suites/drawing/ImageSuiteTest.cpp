/*
 * Checks what the image suite answers for images, bitmaps and offscreens: their measures, their
 * pixel calls and the drawer they lend. Each test creates its images, questions them through the
 * suite and then destroys them. The pixel test shows that an image accepts pixel calls but stores
 * nothing, so reads give black and drawing it leaves no ink.
 */
#include <gmock/gmock.h>

#include "tests/source/common/suites/drawing/CanvasTest.h"

namespace {

using testing::FieldsAre;
using ImageSuiteTest = CanvasTest;

// Row bytes are the width in bits rounded up to whole groups of four bytes: 10 pixels of 8 bits
// need 10 bytes and give 12, and 33 pixels of 1 bit need 5 and give 8. Offscreens report depth 0
// and so 0 bytes, and a negative width comes back as given.
TEST_F(ImageSuiteTest, ReportsSizeAndDepth) {
  const auto* old = Suite<KIVImageSuite1>(kKIVImageSuite, 1);
  const struct {
    KIVImageRef image;
    int32_t width, bits, row_bytes;
  } cases[] = {
      {images_->Create(10, 3, 0), 10, 8, 12},
      {images_->Create(1 << 28, 3, kKIVImageOption_HasAlpha), 1 << 28, 8, 1 << 28},
      {images_->CreateBitmap(33, 3, 0), 33, 1, 8},
      {images_->CreateOffscreen(-10, 3, 0), -10, 0, 0},
      {old->Create_V1(33, 3), 33, 8, 36},
      {old->CreateBitmap_V1(10, 3), 10, 1, 4},
      {old->CreateOffscreen_V1(10, 3), 10, 0, 0},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(images_->GetWidth(each.image), each.width);
    EXPECT_EQ(images_->GetHeight(each.image), 3);
    EXPECT_EQ(images_->GetBitsPerPixel(each.image), each.bits);
    EXPECT_EQ(old->GetByteWidth(each.image), each.row_bytes);
    images_->Destroy(each.image);
    EXPECT_EQ(images_->GetHeight(each.image), 0);
  }
}

TEST_F(ImageSuiteTest, HasNoPixels) {
  const KIVImageRef image = images_->Create(10, 3, 0);
  KIVRGBColor color = {1, 2, 3};
  EXPECT_EQ(images_->SetPixel(image, Point({}), &color), kWRErr_None);
  EXPECT_EQ(images_->SetPixel(image, nullptr, &color), kWRErr_BadParameter);
  EXPECT_EQ(images_->GetPixel(image, nullptr, &color), kWRErr_BadParameter);
  // The failed read must leave the color alone, while the valid one after it overwrites it with
  // black.
  EXPECT_THAT(color, FieldsAre(1, 2, 3));
  EXPECT_EQ(images_->GetPixel(image, Point({}), &color), kWRErr_None);
  EXPECT_THAT(color, FieldsAre(0, 0, 0));
  EXPECT_EQ(images_->BeginBaseAddressAccess(image), nullptr);

  // The nines show which fields the access writes: only the first four change, to 0, 0, 10 and 3.
  KIVVEKImageRecord record = {9, 9, 9, 9, &color, 9, 9, 9, &color, {9, 9}};
  images_->BeginVEKImageAccess(image, nullptr);
  images_->BeginVEKImageAccess(image, &record);
  images_->EndVEKImageAccess(image);
  EXPECT_THAT(record, FieldsAre(0, 0, 10, 3, &color, 9, 9, 9, &color, testing::Each(9)));

  draw_->DrawKIVImage(drawer_, image, Point({}));
  EXPECT_EQ(TakeInk(), KIVRect{});
  images_->Destroy(image);
}

TEST_F(ImageSuiteTest, LendsOneDrawerUntilTheLastEnd) {
  const KIVImageRef image = images_->Create(10, 3, 0);
  // An end without a begin must not count against the later loans.
  images_->EndKIVDrawer(image);
  const KIVDrawerRef lent = images_->BeginKIVDrawer(image);
  EXPECT_EQ(images_->BeginKIVDrawer(image), lent);
  images_->EndKIVDrawer(image);
  // Ending a pixel access ends no loan.
  images_->EndVEKImageAccess(image);
  images_->EndBaseAddressAccess(image);
  draw_->Clear(lent);
  EXPECT_EQ(draw_->GetFont(lent), kKIVFont_Small);
  images_->EndKIVDrawer(image);
  // Two begins need two ends. Font 0 is the answer for a drawer that is gone.
  EXPECT_EQ(draw_->GetFont(lent), 0);

  draw_->Destroy(images_->BeginKIVDrawer(image));  // a client's mistake
  images_->EndKIVDrawer(image);

  // This loan is left open on purpose. GLib clears the weak pointer when the window goes, which
  // proves that destroying the image also releases a drawer still on loan.
  gpointer window = draw_->GetPortRef(images_->BeginKIVDrawer(image));
  g_object_add_weak_pointer(G_OBJECT(window), &window);
  images_->Destroy(image);
  EXPECT_EQ(window, nullptr);
}

}  // namespace
