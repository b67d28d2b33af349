#pragma once

#include <cstdint>
#include <memory>

#include "framework/Plugin.h"
#include "framework/WRErrException.h"

namespace Trellis {

struct HostBlockDeleter {
  void operator()(void* block) const {
    if (Plugin::sWRBasic) Plugin::sWRBasic->FreeBlock(block);
  }
};

// Owns a block of the host's allocator.
template <class T = void>
using HostBlock = std::unique_ptr<T, HostBlockDeleter>;

// `size` is in bytes. Throws the host's code when it has no block to give.
template <class T = void>
HostBlock<T> AllocateHostBlock(uint32_t size) {
  void* block = nullptr;
  ThrowIfError(Plugin::GetBasicSuite()->AllocateBlock(size, &block));
  if (!block) throw std::bad_alloc();
  return HostBlock<T>(static_cast<T*>(block));
}

}  // namespace Trellis
