#include "source/common/adapters/toolkit/ZELIconAdapter.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "framework/WRErrException.h"
#include "zel/source/common/Image.h"

namespace KIVSpace {
namespace {

constexpr uint32_t kImageFormat_None = 0;
// Formats of other platforms, which the GTK image list refuses.
constexpr uint32_t kImageFormat_PlatformIcon = 2;
constexpr uint32_t kImageFormat_PlatformBitmap = 3;
constexpr std::optional<uint32_t> kUnsupported;

constexpr KIVIconType kIconType_EntryIcon = 6;

// By icon type.
constexpr std::optional<uint32_t> kFormats[] = {kImageFormat_PlatformIcon,
                                                kUnsupported,
                                                kImageFormat_PlatformBitmap,
                                                ZEL::kImageFormat_Pixbuf,
                                                ZEL::kImageFormat_AlternatePixbuf,
                                                ZEL::kImageFormat_AlternatePixbuf,
                                                kUnsupported};

const char* OrEmpty(const char* name) { return name ? name : ""; }

}  // namespace

ZELIconAdapter::IconEntry* ZELIconAdapter::AddPictureID(WRPlugin* plugin, uint32_t key, int32_t id,
                                                        const char* name) {
  OwnedRef<KIVIcon> icon = KIVIcon::Create(plugin, id, name);
  if (!Trellis::Required(icon.get()).GetData()) {
    throw std::runtime_error("ZELIconAdapter::AddPictureID failed - resource not found");
  }
  if (!entries_.empty() && entries_.front().icon->GetType() != icon->GetType()) {
    throw std::runtime_error("Attempt to insert icons of different types into the same image list");
  }
  IconEntry added{id, OrEmpty(name), key, std::move(icon)};
  IconEntry* existing = FindIconEntry(key);
  return existing ? &(*existing = std::move(added)) : &entries_.emplace_back(std::move(added));
}

ZELIconAdapter::IconEntry* ZELIconAdapter::FindIconEntry(uint32_t key) {
  const auto found = std::ranges::find(entries_, key, &IconEntry::key);
  return found == entries_.end() ? nullptr : &*found;
}

ZELIconAdapter::IconEntry* ZELIconAdapter::FindIconEntry(int32_t id, const char* name) {
  const auto found = std::ranges::find_if(entries_, [&](const IconEntry& entry) {
    return entry.resource_id == id && entry.resource_name == OrEmpty(name);
  });
  return found == entries_.end() ? nullptr : &*found;
}

uint32_t ZELIconAdapter::ConvertFormat(KIVIconType type) {
  if (type < 0 || type >= std::ssize(kFormats)) return kImageFormat_None;
  if (!kFormats[type]) throw std::runtime_error("Unsupported image type");
  return *kFormats[type];
}

uint32_t ZELIconAdapter::ConvertEntryFormat(KIVIconType type) {
  return type == kIconType_EntryIcon ? kImageFormat_PlatformIcon : ConvertFormat(type);
}

}  // namespace KIVSpace
