#pragma once

#include <cstdint>

#include "source/common/drawing/KIVImage.h"

class KIVPNGDataHandler;

// The picture that items, entries and drawers show: an image, or data that only its client knows.
class KIVIcon : public DrawingObject<KIVIconRef> {
 public:
  // Records the four values. The data stays the caller's.
  static OwnedRef<KIVIcon> Create(KIVIconType type, int32_t width, int32_t height, void* data);
  // The icon owns the image from now on.
  static OwnedRef<KIVIcon> Create(KIVImage& image);
  // Loads a plug-in's picture, or with a negative id the library's own: from a handler of icon
  // resources, else from PNG data. A missing one gives an icon of size 0 without an image. `name`
  // may be null.
  static OwnedRef<KIVIcon> Create(WRPlugin* plugin, int32_t id, const char* name);
  // The same, telling a handler which item the icon is for.
  static OwnedRef<KIVIcon> Create(WRPlugin* plugin, int32_t id, const char* name, KIVItemRef item);

  static KIVIconRef GetPossiblyNullAPIRef(KIVIcon* icon) {
    return icon ? icon->GetAPIRef() : nullptr;
  }
  // The item for which an icon is being loaded, if any.
  static KIVItemRef GetItem() { return sForItem; }

  KIVIconType GetType() const { return type_; }
  int32_t GetWidth() const { return width_; }
  int32_t GetHeight() const { return height_; }
  void* GetData() const { return data_; }
  // Whether a handler of icon resources supplied it.
  bool IsFromResource() const { return from_resource_; }

  // Null unless the icon's data is an image that is still alive.
  KIVImage* GetImage() const { return image_.get(); }
  // Replaces the data, destroying an image that the icon owned. The size stays.
  void SetImage(KIVImage* image);

 protected:
  virtual KIVPNGDataHandler& PNGHandlerInstance() = 0;
  // The platform's own kinds of picture resource, tried last. Each answers whether loading is over.
  virtual bool InitFromBitmapResource(WRPlugin* plugin, int32_t id, const char* name) = 0;
  virtual bool InitFromIconResource(WRPlugin* plugin, int32_t id, const char* name) = 0;
  void Teardown() override;

 private:
  void Load(WRPlugin* plugin, int32_t id, const char* name);
  bool InitFromCustomResource(WRPlugin* plugin, int32_t id, const char* name);
  bool FindIconResource(WRPlugin* plugin, int32_t id, const char* name);
  bool InitFromPNGResource(WRPlugin* plugin, int32_t id, const char* name);
  void TakeSizeFromImage();

  static inline KIVItemRef sForItem = nullptr;

  KIVIconType type_ = kKIVIconType_Unknown;
  int32_t width_ = 0;
  int32_t height_ = 0;
  void* data_ = nullptr;
  ZEL::Weak<KIVImage> image_;
  bool owns_data_ = false;
  bool from_resource_ = false;
};
