#include "framework/SuiteProvider.h"

#include <algorithm>
#include <cstring>

#include "framework/Plugin.h"
#include "framework/SuiteAccessor.h"

namespace Trellis {

SuiteProviderCore::SuiteProviderCore(const char* name, int32_t apiVersion, int32_t internalVersion,
                                     const void* procs, uint32_t size)
    : Initializer(kPriority),
      name_(name),
      api_version_(apiVersion),
      internal_version_(internalVersion),
      procs_(procs),
      size_(size) {}

void SuiteProviderCore::Startup() {
  // A repeated "Startup" keeps the block that clients may already hold, and adds it to the host's
  // list only if it is not there yet: once, or again after a host's error refused it.
  if (!block_) {
    void* block = nullptr;
    ThrowIfError(Plugin::GetBasicSuite()->AllocateBlock(size_, &block));
    block_ = block;
  }
  if (!block_) throw WRErrException(kWRErr_BadParameter);
  std::memcpy(block_, procs_, size_);
  if (published_) return;

  Suite<WRSuitesSuite> suites(kWRSuitesSuite, kWRSuitesSuiteVersion);
  ThrowIfError(suites->AddSuite(nullptr, Plugin::sSelf, name_, api_version_, internal_version_,
                                block_, &suite_));
  published_ = true;
}

void SuiteProviderCore::Shutdown() {
  if (!block_) return;
  ClearSuiteProcs();
  Plugin::GetBasicSuite()->FreeBlock(block_);
  block_ = nullptr;
  published_ = false;
}

void SuiteProviderCore::Unload() { ClearSuiteProcs(); }

void SuiteProviderCore::Reload() {
  // After shut-down the host may still list the suite, with the address of the freed block.
  if (!block_) return;

  Suite<WRSuitesSuite> suites(kWRSuitesSuite, kWRSuitesSuiteVersion);
  const WRErr found = suites->FindSuite(nullptr, name_, api_version_, internal_version_, &suite_);
  if (found == kWRErr_SuiteNotFound || !suite_) return;
  ThrowIfError(found);

  const void* block = nullptr;
  ThrowIfError(suites->GetSuiteProcs(suite_, &block));
  if (!block) throw WRErrException(kWRErr_BadParameter);
  block_ = const_cast<void*>(block);
  std::memcpy(block_, procs_, size_);
}

void SuiteProviderCore::ClearSuiteProcs() {
  if (!block_) return;
  using Slot = decltype(WRBasicSuite::Undefined);
  std::fill_n(static_cast<Slot*>(block_), size_ / sizeof(Slot), Plugin::GetBasicSuite()->Undefined);
}

}  // namespace Trellis
