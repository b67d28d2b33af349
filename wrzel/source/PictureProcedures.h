/*
 * Supplies image list handling once for controls built on ZEL::Picture, as a template over the ref
 * type. A suite derives from it with its own ref, adds its Create, and lists the inherited
 * procedures in its table. Clients create the image list, add states to it and then choose the
 * current one by number.
 */
#pragma once

#include "wrzel/source/ItemCallback.h"
#include "wrzel/source/SuiteShell.h"
#include "zel/source/common/Picture.h"

namespace WRZEL {

// What the suites of the picture static and the picture button share.
template <class Ref>
struct PictureProcs : ControlProcs<Ref> {
  static ZELErr SetImageListEventHandler(Ref picture, uint32_t event, ZELEventProc proc,
                                         void* user_data, uint32_t* handler_id) {
    return Call(picture, {proc}, [&](ZEL::Picture& target) {
      // Event handlers set here belong to the image list and have a removal call of their own,
      // RemoveImageListEventHandler, which takes the ID reported below.
      const uint32_t id = target.SetImageListEventHandler(event, ItemCallback(proc, user_data));
      if (handler_id) *handler_id = id;
    });
  }

  // Keeps the shorter signature by passing null for the ID, which relies on the null test above.
  // The handler is installed, but the client never learns its ID.
  static ZELErr SetImageListEventHandler_Deprecated(Ref picture, uint32_t event, ZELEventProc proc,
                                                    void* user_data) {
    return SetImageListEventHandler(picture, event, proc, user_data, nullptr);
  }

  static ZELErr RemoveImageListEventHandler(Ref picture, uint32_t handler_id) {
    return Set(picture, &ZEL::Picture::RemoveImageListEventHandler, handler_id);
  }

  static ZELErr CreateImageList(Ref picture, uint32_t format, uint32_t width, uint32_t height,
                                uint32_t bit_depth) {
    return Set(picture, &ZEL::Picture::CreateImageList, format, width, height, bit_depth);
  }

  static ZELErr AddImageState(Ref picture, uint32_t state, void* handle) {
    return Set(picture, &ZEL::Picture::AddImageState, state, handle);
  }

  // The number refers to a state given to AddImageState, so the images are normally added first.
  static ZELErr SetCurrentImageState(Ref picture, uint32_t state) {
    return Set(picture, &ZEL::Picture::SetCurrentImageState, state);
  }

  static ZELErr GetCurrentImageState(Ref picture, uint32_t* state) {
    return Get(picture, &ZEL::Picture::GetCurrentImageState, state);
  }

  static ZELErr RefreshControl(Ref picture) { return Set(picture, &ZEL::Picture::RefreshControl); }
};

}  // namespace WRZEL
