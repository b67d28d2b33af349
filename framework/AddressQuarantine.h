#pragma once

#include <cstddef>

namespace Trellis {

// Frees a block that came from the global operator new, but only after many more of its size. A
// reference is an address, and the allocator would give the address of a destroyed object to the
// very next one of its class: a client's stale reference would then act on that new object.
void DeleteAfterQuarantine(void* block, size_t size) noexcept;

}  // namespace Trellis
