/*
 * Exposes the static picture control, adding just a Create to what PictureProcs and ControlProcs
 * provide.
 */
#include "kiv/legacy/ZELPictureStaticSuite.h"
#include "wrzel/source/PictureProcedures.h"

namespace WRZEL {
namespace {

struct PictureStaticProcs : PictureProcs<ZELPictureStaticRef> {
  // Unlike the picture button, this control needs no mode, so parent, bounds and the out-argument
  // are all that CreateControl gets.
  static ZELErr Create(ZELPaneRef parent, const WRZELRect* bounds, ZELPictureStaticRef* picture) {
    return CreateControl(parent, bounds, picture);
  }
};

// clang-format off
template <class Table>
consteval Table Procs() {
  TRELLIS_BEGIN_TABLE(Table, PictureStaticProcs)
  TRELLIS_SLOT(UpCast) TRELLIS_SLOT(DownCast) TRELLIS_SLOT(Create) TRELLIS_SLOT(Destroy)
  TRELLIS_SLOT(SetImageListEventHandler) TRELLIS_SLOT(RemoveImageListEventHandler)
  TRELLIS_SLOT(CreateImageList) TRELLIS_SLOT(AddImageState) TRELLIS_SLOT(SetCurrentImageState)
  TRELLIS_SLOT(GetCurrentImageState) TRELLIS_SLOT(RefreshControl)
  TRELLIS_SLOT(SetImageListEventHandler_Deprecated)
  TRELLIS_END_TABLE
}
// clang-format on

Trellis::SuiteProvider sVersion1(kZELPictureStaticSuite, 1, Procs<ZELPictureStaticSuite1>());
// Version 1 draws on the same procedures, so an edit to a shared one affects both.
Trellis::SuiteProvider sVersion2(kZELPictureStaticSuite, 2, Procs<ZELPictureStaticSuite2>());

}  // namespace
}  // namespace WRZEL
