#pragma once

#include <cstdint>
#include <list>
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
  // The same for the pictures of a tree's entries, where one of those two is a platform icon.
  static uint32_t ConvertEntryFormat(KIVIconType type);

 protected:
  virtual ~ZELIconAdapter() = default;

  void DeleteIcon(uint32_t key) {
    entries_.remove_if([key](const IconEntry& entry) { return entry.key == key; });
  }
  void DeleteIcons() { entries_.clear(); }

 private:
  // Entries never move.
  std::list<IconEntry> entries_;
};

}  // namespace KIVSpace
