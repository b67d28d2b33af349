#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "source/common/drawing/KIVIcon.h"

namespace KIVSpace {

// A mix-in that loads and owns the icons behind the states of one toolkit image list.
class ZELIconAdapter {
 public:
  struct IconEntry {
    int32_t resource_id;
    std::string resource_name;
    uint32_t key;  // The image state that the icon serves.
    OwnedRef<KIVIcon> icon;
  };

  // Loads a picture and keeps it under the key, in place of any earlier one. The name may be null.
  // Throws, with nothing changed, when it is missing or of another type than those already held.
  IconEntry* AddPictureID(WRPlugin* plugin, uint32_t key, int32_t id, const char* name);

  // The first match, or null. A null name counts as empty.
  IconEntry* FindIconEntry(uint32_t key);
  IconEntry* FindIconEntry(int32_t id, const char* name);

  // The toolkit's image format for icons of that type; 0 when there is none. Throws for the two
  // types that no image list takes.
  static uint32_t ConvertFormat(KIVIconType type);

 protected:
  virtual ~ZELIconAdapter() = default;

  void DeleteIcons() { entries_.clear(); }

 private:
  // Entries never move.
  std::deque<IconEntry> entries_;
};

}  // namespace KIVSpace
