// The runtime's pictures: those that the library draws itself.

#include "source/common/drawing/KIVCachedPicture.h"
#include "source/common/runtime/KIV.h"

void KIV::MakeCachedPictures() {
  // By role. A negative id names one of the library's own resources; dials have no face by default.
  static constexpr int32_t kIds[kPicture_Count] = {0, -16000, -16094, -16095};
  for (int role = 0; role < kPicture_Count; ++role) {
    cached_pictures_[role] = std::make_shared<KIVCachedPicture>(kIds[role], "");
  }
}

KIVIcon* KIV::GetPicture(PictureRole role) { return GetCachedPicture(role).GetPicture(plugin_); }
