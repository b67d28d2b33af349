#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "zel/source/common/EventDispatcher.h"

namespace ZEL {

class Image;

// What an image's handles are.
enum : uint32_t {
  kImageFormat_ClientDrawn = 1,  // Any pointers; a handler of kEvent_DrawImageState draws them.
  kImageFormat_Pixbuf = 4,       // GdkPixbufs, which the image references and draws.
  kImageFormat_AlternatePixbuf = 5,
};

// The platform half of an image. It fills and empties the state map.
class ImageImp {
 public:
  virtual ~ImageImp() = default;

  virtual void AddImageState(uint32_t state, void* handle) = 0;
  virtual void DeleteImageState(uint32_t state) = 0;
  virtual void DrawImageState(uint32_t state, void* draw_context, const NRect& bounds) = 0;

 protected:
  ImageImp(uint32_t format, uint32_t width, uint32_t height, uint32_t bit_depth)
      : format_(format), width_(width), height_(height), bit_depth_(bit_depth) {}

  // Dispatches on the image.
  bool DispatchEvent(EventInfo& info);

  std::map<uint32_t, void*> states_;
  const uint32_t format_;
  const uint32_t width_;
  const uint32_t height_;
  const uint32_t bit_depth_;

 private:
  friend class Image;

  Image* abstraction_ = nullptr;
};

struct ImageImpFactory {
  // Throws for a format that the platform does not support.
  static std::unique_ptr<ImageImp> Create(uint32_t format, uint32_t width, uint32_t height,
                                          uint32_t bit_depth);
};

// A set of platform image handles of one size, by state number. Hold it in an Owned<Image>.
class Image : public EventDispatcher {
 public:
  Image(uint32_t format, uint32_t width, uint32_t height, uint32_t bit_depth)
      : imp_(ImageImpFactory::Create(format, width, height, bit_depth)) {
    imp_->abstraction_ = this;
  }

  void AddImageState(uint32_t state, void* handle) { imp_->AddImageState(state, handle); }
  void DeleteImageState(uint32_t state) { imp_->DeleteImageState(state); }
  // May send kEvent_DrawImageState.
  void DrawImageState(uint32_t state, void* draw_context, const NRect& bounds);

  void GetImageHeight(uint32_t& height) const { height = imp_->height_; }
  void GetImageWidth(uint32_t& width) const { width = imp_->width_; }
  uint32_t GetImageFormat() const { return imp_->format_; }
  uint32_t GetBitDepth() const { return imp_->bit_depth_; }

  bool DoesImageStateExist(uint32_t state) const { return imp_->states_.contains(state); }
  // Null for an unknown state.
  void GetHandleForImageState(uint32_t state, void*& handle) const;
  // The lowest state with that handle. Without one, `state` is left as it was.
  void GetImageStateForHandle(void* handle, uint32_t& state) const;

 private:
  const std::unique_ptr<ImageImp> imp_;
};

}  // namespace ZEL
