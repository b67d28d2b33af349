/*
 * Exposes the button that shows a picture. Image states, their events and redrawing come from
 * PictureProcs, casting and destruction from ControlProcs beneath it, and only creation and the
 * operation mode are added here.
 */
#include "kiv/legacy/ZELPicturePushButtonSuite.h"
#include "wrzel/source/PictureProcedures.h"

namespace WRZEL {
namespace {

struct PicturePushButtonProcs : PictureProcs<ZELPicturePushButtonRef> {
  // The mode is the one extra argument that CreateControl passes on. The table has no procedure to
  // change it later, so a client settles it here and can read it back with GetButtonOperationMode.
  static ZELErr Create(ZELPaneRef parent, const WRZELRect* bounds, uint32_t mode,
                       ZELPicturePushButtonRef* button) {
    return CreateControl(parent, bounds, button, mode);
  }

  static ZELErr GetButtonOperationMode(ZELPicturePushButtonRef button, uint32_t* mode) {
    return Get(button, &ZEL::PicturePushButton::GetButtonOperationMode, mode);
  }
};

// clang-format off
template <class Table>
consteval Table Procs() {
  TRELLIS_BEGIN_TABLE(Table, PicturePushButtonProcs)
  TRELLIS_SLOT(UpCast) TRELLIS_SLOT(DownCast) TRELLIS_SLOT(Create) TRELLIS_SLOT(Destroy)
  TRELLIS_SLOT(SetImageListEventHandler) TRELLIS_SLOT(RemoveImageListEventHandler)
  TRELLIS_SLOT(CreateImageList) TRELLIS_SLOT(AddImageState) TRELLIS_SLOT(SetCurrentImageState)
  TRELLIS_SLOT(GetButtonOperationMode) TRELLIS_SLOT(GetCurrentImageState)
  TRELLIS_SLOT(RefreshControl) TRELLIS_SLOT(SetImageListEventHandler_Deprecated)
  TRELLIS_END_TABLE
}
// clang-format on

Trellis::SuiteProvider
    sVersion2(kZELPicturePushButtonSuite, 2, Procs<ZELPicturePushButtonSuite2>());
// Filled from the same slot list as version 2, so shared procedures act the same for clients of
// either.
Trellis::SuiteProvider sVersion3(kZELPicturePushButtonSuite, 3,
                                 Procs<ZELPicturePushButtonSuite3>());

}  // namespace
}  // namespace WRZEL
