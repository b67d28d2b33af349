/*
 * Links an image with its platform half and searches the state map in both directions, by state
 * and by handle.
 */
#include "zel/source/common/Image.h"

#include <algorithm>

namespace ZEL {

bool ImageImp::DispatchEvent(EventInfo& info) { return abstraction_->DispatchEvent(info); }

void Image::DrawImageState(uint32_t state, void* draw_context, const NRect& bounds) {
  // A handler of kEvent_DrawImageState may let go of the image while it is being drawn.
  const InUse keep(this);
  imp_->DrawImageState(state, draw_context, bounds);
}

void Image::GetHandleForImageState(uint32_t state, void*& handle) const {
  const auto found = imp_->states_.find(state);
  handle = found == imp_->states_.end() ? nullptr : found->second;
}

void Image::GetImageStateForHandle(void* handle, uint32_t& state) const {
  // The map is sorted by state: if 3 and 7 share a handle, the result is 3.
  const auto found = std::ranges::find_if(
      imp_->states_, [handle](const auto& entry) { return entry.second == handle; });
  if (found != imp_->states_.end()) state = found->first;
}

}  // namespace ZEL
