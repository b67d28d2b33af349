#include "framework/AddressQuarantine.h"

#include <map>
#include <new>
#include <queue>

namespace Trellis {
namespace {

// AddressSanitizer has a quarantine of its own, and must see each block go to report its misuse.
#ifdef __SANITIZE_ADDRESS__
constexpr size_t kBytesHeldOfEachSize = 0;
#else
constexpr size_t kBytesHeldOfEachSize = 256 * 1024;
#endif

// Oldest first. By size, so that a flood of notifiers or entries does not push the dialogs out.
// Never destroyed: objects may still be deleted while the process exits.
std::queue<void*>& HeldBlocks(size_t size) {
  static auto* const blocks = new std::map<size_t, std::queue<void*>>;
  return (*blocks)[size];
}

}  // namespace

void DeleteAfterQuarantine(void* block, size_t size) noexcept {
  try {
    std::queue<void*>& held = HeldBlocks(size);
    held.push(block);
    if (held.size() * size <= kBytesHeldOfEachSize) return;
    ::operator delete(held.front());
    held.pop();
  } catch (const std::bad_alloc&) {
    ::operator delete(block);
  }
}

}  // namespace Trellis
