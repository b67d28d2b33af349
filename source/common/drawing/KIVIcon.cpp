/*
 * Builds icons from a caller's data, an image or a plug-in's resources, and looks after the
 * image's life. Loading goes through a chain of sources, a resource handler, PNG data, then the
 * platform's bitmap and icon kinds, and stops at the first that succeeds. A handler answers
 * through the callbacks in `kResourceProcs`, which store its image with SetImage. Since SetImage
 * leaves the size alone, the handler and PNG paths copy it from the image afterwards.
 */
#include "source/common/drawing/KIVIcon.h"

#include <utility>

#include "framework/Shell.h"
#include "kiv/KIVIconSuite.h"
#include "source/common/drawing/DrawingPlatform.h"
#include "source/common/drawing/KIVPNGDataHandler.h"
#include "source/common/runtime/KIV.h"
#include "source/kivresource/KIVCustomResourceList.h"
#include "util/ScopedValue.h"

namespace {

void setImageProc(KIVIconRef icon_ref, KIVImageRef image_ref) noexcept {
  // An exception that left this noexcept function would end the process.
  Trellis::CatchAndDrop([&] {
    auto& icon = Trellis::ReferenceFromAPIRef<KIVIcon>(icon_ref);
    icon.SetImage(&Trellis::ReferenceFromAPIRef<KIVImage>(image_ref));
  });
}

KIVItemRef getItemProc(KIVIconRef icon) noexcept {
  return Trellis::FindLive<KIVIcon>(icon) ? KIVIcon::GetItem() : nullptr;
}

constexpr KIVIconResourceProcs kResourceProcs = {setImageProc, getItemProc};

}  // namespace

OwnedRef<KIVIcon> KIVIcon::Create(KIVIconType type, int32_t width, int32_t height, void* data) {
  OwnedRef<KIVIcon> icon = DrawingPlatform::NewIcon();
  icon->type_ = type;
  icon->width_ = width;
  icon->height_ = height;
  icon->data_ = data;
  if (type == kKIVIconType_Image) icon->image_ = Trellis::FindLive<KIVImage>(data);
  return icon;
}

OwnedRef<KIVIcon> KIVIcon::Create(KIVImage& image) {
  OwnedRef<KIVIcon> icon = Create(kKIVIconType_Image, image.GetWidth(), image.GetHeight(), &image);
  icon->owns_data_ = true;
  return icon;
}

OwnedRef<KIVIcon> KIVIcon::Create(WRPlugin* plugin, int32_t id, const char* name) {
  if (id < 0) {
    plugin = Runtime().GetPlugin();
    // An id of -5 asks for 5 in the library's own plug-in. Wrapping keeps INT32_MIN from
    // overflowing.
    id = WrappingSub(0, id);
  }
  OwnedRef<KIVIcon> icon = DrawingPlatform::NewIcon();
  icon->Load(plugin, id, name);
  return icon;
}

OwnedRef<KIVIcon> KIVIcon::Create(WRPlugin* plugin, int32_t id, const char* name, KIVItemRef item) {
  const Util::ScopedValue for_item(sForItem, item);
  return Create(plugin, id, name);
}

void KIVIcon::SetImage(KIVImage* image) {
  // The same image may be set again without being destroyed. `image_` is weak, so one that died
  // elsewhere is already null here.
  if (owns_data_ && image_ && image_.get() != image) image_->Destroy();
  type_ = kKIVIconType_Image;
  data_ = image;
  image_ = image;
}

void KIVIcon::Teardown() {
  DrawingObject::Teardown();
  SetImage(nullptr);
}

void KIVIcon::Load(WRPlugin* plugin, int32_t id, const char* name) {
  // Set before a source runs, so that SetImage destroys whatever image an earlier source left.
  owns_data_ = true;
  // The handler has the icon's reference, and could have destroyed it.
  if (InitFromCustomResource(plugin, id, name) || IsDestroyed()) return;
  if (InitFromPNGResource(plugin, id, name) || InitFromBitmapResource(plugin, id, name)) return;
  InitFromIconResource(plugin, id, name);
}

bool KIVIcon::InitFromCustomResource(WRPlugin* plugin, int32_t id, const char* name) {
  if (!FindIconResource(plugin, id, name)) return false;
  type_ = kKIVIconType_Image;
  from_resource_ = true;
  TakeSizeFromImage();
  return true;
}

bool KIVIcon::FindIconResource(WRPlugin* plugin, int32_t id, const char* name) {
  const auto registry = KIVCustomResourceList::Current();
  if (!registry) return false;
  KIVCustomResource* const handler =
      registry->FindForResource(plugin, kKIVResourceType_Icon, id, name, nullptr);
  return handler &&
         registry->CallCustomResource(handler, plugin, kKIVResourceType_Icon, id, name, GetAPIRef(),
                                      &kResourceProcs, kKIVSelector_ReadResource) == kWRErr_None;
}

bool KIVIcon::InitFromPNGResource(WRPlugin* plugin, int32_t id, const char* name) {
  KIVPNGDataHandler& handler = PNGHandlerInstance();
  // Also clears up after a handler that set an image but returned an error: without PNG data this
  // passes null, which destroys that image.
  SetImage(handler.GenerateData(plugin, id, name).release());
  type_ = handler.GetIconType();
  TakeSizeFromImage();
  return data_ != nullptr;
}

void KIVIcon::TakeSizeFromImage() {
  width_ = image_ ? image_->GetWidth() : 0;
  height_ = image_ ? image_->GetHeight() : 0;
}
