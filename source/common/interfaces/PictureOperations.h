#pragma once

#include "source/common/interfaces/RefTarget.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace KIVSpace {

// The normal, selected and disabled pictures of items and entries.
class PictureOperations {
 public:
  // By resource ID and name. The name may be null.
  virtual void SetPictureID(int32_t id, const char* name) {}
  virtual void GetPictureID(int32_t* id, const char** name) {}
  virtual void SetSelectedPictureID(int32_t id, const char* name) {}
  virtual void GetSelectedPictureID(int32_t* id, const char** name) {}
  virtual void SetDisabledPictureID(int32_t id, const char* name) {}
  virtual void GetDisabledPictureID(int32_t* id, const char** name) {}

  // As icons. Null means no picture.
  virtual void SetPicture(KIVIcon* icon) {}
  virtual KIVIcon* GetPicture() { return nullptr; }
  virtual void SetSelectedPicture(KIVIcon* icon) {}
  virtual KIVIcon* GetSelectedPicture() { return nullptr; }
  virtual void SetDisabledPicture(KIVIcon* icon) {}
  virtual KIVIcon* GetDisabledPicture() { return nullptr; }

 protected:
  ~PictureOperations() = default;
};

}  // namespace KIVSpace

#pragma GCC diagnostic pop
