/*
 * Gives clients image objects that are made without a parent pane, unlike the image lists inside
 * controls. A client creates an image with its format and size, adds or deletes states by number,
 * and ends it with Destroy.
 */
#include "kiv/ZELImageSuite.h"
#include "wrzel/source/SuiteShell.h"
#include "zel/source/common/Image.h"

namespace WRZEL {
namespace {

struct ImageProcs {
  // The ref is written after the constructor has returned, so if that throws, *image keeps its
  // former value.
  static ZELErr Create(ZELImageRef* image, uint32_t format, uint32_t width, uint32_t height,
                       uint32_t bit_depth) {
    return Call({image}, [&] {
      *image = PointerToAPIRef(new ZEL::Image(format, width, height, bit_depth));
    });
  }

  // Ends the image through its own method instead of a delete, which leaves the freeing to the
  // class.
  static ZELErr Destroy(ZELImageRef image) { return Set(image, &ZEL::Image::Destroy); }

  static ZELErr AddImageState(ZELImageRef image, uint32_t state, void* handle) {
    return Call(image, {handle}, [&](ZEL::Image& target) { target.AddImageState(state, handle); });
  }

  static ZELErr DeleteImageState(ZELImageRef image, uint32_t state) {
    return Set(image, &ZEL::Image::DeleteImageState, state);
  }

  static ZELErr GetImageHeight(ZELImageRef image, uint32_t* height) {
    return Get(image, &ZEL::Image::GetImageHeight, height);
  }

  static ZELErr GetImageWidth(ZELImageRef image, uint32_t* width) {
    return Get(image, &ZEL::Image::GetImageWidth, width);
  }

  // Uses Call because the query needs the state as an argument; Get serves the plain getters that
  // take none.
  static ZELErr DoesImageStateExist(ZELImageRef image, uint32_t state, KIVBoolean* exists) {
    return Call(image, {exists},
                [&](ZEL::Image& target) { *exists = target.DoesImageStateExist(state); });
  }
};

// clang-format off
template <class Table>
consteval Table Procs() {
  TRELLIS_BEGIN_TABLE(Table, ImageProcs)
  TRELLIS_SLOT(Create) TRELLIS_SLOT(Destroy) TRELLIS_SLOT(AddImageState)
  TRELLIS_SLOT(DeleteImageState) TRELLIS_SLOT(GetImageHeight) TRELLIS_SLOT(GetImageWidth)
  TRELLIS_SLOT(DoesImageStateExist)
  TRELLIS_END_TABLE
}
// clang-format on

Trellis::SuiteProvider sVersion2(kZELImageSuite, 2, Procs<ZELImageSuite2>());

}  // namespace
}  // namespace WRZEL
