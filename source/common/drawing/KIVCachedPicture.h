#pragma once

#include <cstdint>

#include "source/common/drawing/KIVIcon.h"
#include "source/common/runtime/KIVPooledString.h"

// A picture named by resource id and name, loaded on first use and then kept.
class KIVCachedPicture {
 public:
  explicit KIVCachedPicture(int32_t id = 0, const char* name = nullptr) : id_(id), name_(name) {}

  // Forgets the id, the name and the icon.
  void Reset() { SetPictureID(0, ""); }
  void SetPictureID(int32_t id, const char* name);
  // `buffer` may be null. The name is cut to fit `length` bytes with its terminator.
  void GetPictureID(int32_t& id, char* buffer, int32_t length) const;
  // Either may be null. The name, cut to 255 bytes, lasts until the next call on any picture.
  void GetPictureID(int32_t* id, const char** name) const;

  // Null when there is neither an icon nor an id or name. The icon stays the picture's.
  KIVIcon* GetPicture(WRPlugin* plugin);
  // Takes the icon over, and forgets the id and the name.
  void SetPicture(KIVIcon* icon);

 private:
  int32_t id_;
  KIVPooledString name_;
  OwnedRef<KIVIcon> picture_;
};
