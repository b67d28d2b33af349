/*
 * Stores client pointers by ID and the hooks that run after the destroy event. Storing under a
 * used ID replaces the pointer.
 */
#include "zel/source/common/VisualObject.h"

#include "framework/Shell.h"

namespace ZEL {

const ID TextProtocol::kText_Title("Text_TextProtocolTitle");
const ID VisualObject::kText_Title("Text_VisualObjectTitle");

void VisualObject::SetAssociatedData(const ID& id, void* data) {
  associated_data_.insert_or_assign(id, data);
}

bool VisualObject::GetAssociatedData(const ID& id, void*& data) const {
  const auto found = associated_data_.find(id);
  if (found == associated_data_.end()) return false;
  data = found->second;
  return true;
}

void VisualObject::AfterDestroyEvent(std::function<void()> hook) {
  destroy_hooks_.push_back(std::move(hook));
}

void VisualObject::RunDestroyHooks() noexcept {
  // The list is emptied before the first hook runs, so a repeated call does not run them again.
  for (const auto& hook : std::exchange(destroy_hooks_, {})) Trellis::CatchAndDrop(hook);
}

}  // namespace ZEL
