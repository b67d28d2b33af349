/*
 * Creates images in three depths and gives plugins access to their pixels, through a base address,
 * a drawer, a VEK record or one pixel at a time. The depth and the image method are template
 * arguments, so a few bodies fill most of the slots. Each of the three kinds of longer access has
 * a Begin slot and an End slot, which the caller has to use as a pair. Creating hands the image to
 * the caller, who ends it with Destroy.
 */
#include "framework/SuiteProvider.h"
#include "kiv/legacy/KIVImageSuite.h"
#include "source/common/drawing/KIVImage.h"
#include "source/common/suites/SuiteShell.h"

namespace KIVSpace {
namespace {

KIVImage& Image(KIVImageRef image) { return ReferenceFromAPIRef<KIVImage>(image); }

class KIVImageSuiteImp {
 public:
  // The depth is part of the slot and not of the call: Create, CreateBitmap and CreateOffscreen
  // differ in nothing else.
  template <KIVImage::Depth kDepth>
  static KIVImageRef Create(int32_t width, int32_t height, int32_t options) {
    return ValueOr(nullptr, [&] {
      auto image = KIVImage::CreateImage(width, height, KIVImage::kFlag_RGB, kDepth, options);
      // release() stops the owner from destroying the image on return, so the ref stays usable.
      return image.release()->GetAPIRef();
    });
  }

  // Older slots have no options, so 0 is passed.
  template <KIVImage::Depth kDepth>
  static KIVImageRef Create_V1(int32_t width, int32_t height) {
    return Create<kDepth>(width, height, 0);
  }

  template <auto Operation>
  static auto Get(KIVImageRef image) {
    // Empty braces stand for the failure value, so a failed GetWidth gives 0 and a failed
    // BeginBaseAddressAccess gives the empty value of its own type.
    return ValueOr({}, [&] { return (Image(image).*Operation)(); });
  }

  template <auto Operation>
  static void Do(KIVImageRef image) {
    Swallow([&] { (Image(image).*Operation)(); });
  }

  static KIVDrawerRef BeginKIVDrawer(KIVImageRef image) {
    // The image answers with a pointer; Required turns a missing drawer into a failure, which the
    // caller sees as null.
    return ValueOr(nullptr, [&] { return Required(Image(image).BeginKIVDrawer()).GetAPIRef(); });
  }

  static void BeginVEKImageAccess(KIVImageRef image, KIVVEKImageRecord* record) {
    Swallow([&] { Image(image).BeginVEKImageAccess(Required(record)); });
  }

  // The lambda returns the image's own code, so the caller gets that and not merely success or
  // failure of the call.
  static WRErr GetPixel(KIVImageRef image, const KIVPoint* point, KIVRGBColor* color) {
    return ErrorCode([&] {
      // The image and the point are dealt with before the color is cleared, so a bad ref or a
      // missing point leaves the caller's color alone.
      KIVImage& target = Image(image);
      const NPoint& place = Required(point);
      return target.GetPixel(place, Cleared(color));
    });
  }

  static WRErr SetPixel(KIVImageRef image, const KIVPoint* point, const KIVRGBColor* color) {
    return ErrorCode([&] { return Image(image).SetPixel(Required(point), Required(color)); });
  }
};

// A slot that calls the image's operation of its own name through `Shape`.
#define FORWARD(Shape, name) TRELLIS_SLOT_AS(name, Imp::Shape<&KIVImage::name>)

// clang-format off
template <class T>
consteval T Procs() {
  // The Imp:: entries spell out the depth because it can't be deduced from the type of the slot.
  TRELLIS_BEGIN_TABLE(T, KIVImageSuiteImp)
  TRELLIS_SLOT_AS(Create, Imp::Create<KIVImage::kDepth_Image>)
  TRELLIS_SLOT_AS(Create_V1, Imp::Create_V1<KIVImage::kDepth_Image>)
  TRELLIS_SLOT_AS(CreateBitmap, Imp::Create<KIVImage::kDepth_Bitmap>)
  TRELLIS_SLOT_AS(CreateBitmap_V1, Imp::Create_V1<KIVImage::kDepth_Bitmap>)
  TRELLIS_SLOT_AS(CreateOffscreen, Imp::Create<KIVImage::kDepth_Offscreen>)
  TRELLIS_SLOT_AS(CreateOffscreen_V1, Imp::Create_V1<KIVImage::kDepth_Offscreen>)
  FORWARD(Do, Destroy)
  FORWARD(Get, GetWidth) FORWARD(Get, GetHeight)
  FORWARD(Get, GetByteWidth) FORWARD(Get, GetBitsPerPixel)
  FORWARD(Get, BeginBaseAddressAccess) FORWARD(Do, EndBaseAddressAccess)
  TRELLIS_SLOT(BeginKIVDrawer) FORWARD(Do, EndKIVDrawer)
  TRELLIS_SLOT(BeginVEKImageAccess) FORWARD(Do, EndVEKImageAccess)
  TRELLIS_SLOT(GetPixel) TRELLIS_SLOT(SetPixel)
  TRELLIS_END_TABLE
}
// clang-format on

Trellis::SuiteProvider sSuiteProcsVersion1(kKIVImageSuite, 1, Procs<KIVImageSuite1>());
Trellis::SuiteProvider sSuiteProcsVersion2(kKIVImageSuite, 2, Procs<KIVImageSuite2>());

}  // namespace
}  // namespace KIVSpace
