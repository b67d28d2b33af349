/*
 * Keeps an icon's id and name and, once it is asked for, the icon itself. Setting an id and name
 * drops the held icon, so the next GetPicture loads afresh. Handing in a ready icon clears the id
 * and name instead.
 */
#include "source/common/drawing/KIVCachedPicture.h"

#include <cstdio>

void KIVCachedPicture::SetPictureID(int32_t id, const char* name) {
  name_ = name;
  id_ = id;
  picture_ = nullptr;
}

void KIVCachedPicture::GetPictureID(int32_t& id, char* buffer, int32_t length) const {
  id = id_;
  if (buffer && length > 0) std::snprintf(buffer, length, "%s", name_.c_str());
}

void KIVCachedPicture::GetPictureID(int32_t* id, const char** name) const {
  static char returnPictureName[256];
  if (id) *id = id_;
  if (!name) return;
  std::snprintf(returnPictureName, sizeof returnPictureName, "%s", name_.c_str());
  *name = returnPictureName;
}

KIVIcon* KIVCachedPicture::GetPicture(WRPlugin* plugin) {
  const bool is_named = id_ != 0 || !name_.empty();
  // A null result is not remembered as a failure: the next call tries again.
  if (!picture_ && is_named) picture_ = KIVIcon::Create(plugin, id_, name_.c_str());
  return picture_.get();
}

void KIVCachedPicture::SetPicture(KIVIcon* icon) {
  name_ = "";
  id_ = 0;
  picture_ = OwnedRef<KIVIcon>(icon);
}
