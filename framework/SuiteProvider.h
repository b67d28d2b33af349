#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/Initializer.h"
#include "kiv/WRSuites.h"

namespace Trellis {

// Publishes one version of one suite. Clients call a copy of the table in a host block, which is
// overwritten with the host's undefined procedure whenever the library must not be called.
class SuiteProviderCore : public Initializer {
 public:
  static constexpr int16_t kPriority = 50;

  // Neither `name` nor `procs` is copied. `size` is in bytes.
  SuiteProviderCore(const char* name, int32_t version, const void* procs, uint32_t size)
      : SuiteProviderCore(name, version, version, procs, size) {}
  SuiteProviderCore(const char* name, int32_t apiVersion, int32_t internalVersion,
                    const void* procs, uint32_t size);

  void Startup() override;
  void Shutdown() override;
  void Unload() override;
  void Reload() override;

 private:
  void ClearSuiteProcs();

  const char* name_;
  int32_t api_version_;
  int32_t internal_version_;
  const void* procs_;
  uint32_t size_;
  void* block_ = nullptr;
  WRSuite* suite_ = nullptr;
  bool published_ = false;  // the host has accepted the block
};

// The provider of a table of type T; a static object beside the suite's implementation.
template <class T>
class SuiteProvider : public SuiteProviderCore {
 public:
  SuiteProvider(const char* name, int32_t version, const T& procs)
      : SuiteProviderCore(name, version, &procs_, sizeof(T)), procs_(procs) {}

 private:
  const T procs_;
};

// A table being filled by name; see TRELLIS_SLOT.
template <class T>
struct TableFiller {
  // Fails to compile when a slot of T has been left out.
  consteval T Finish() const {
    if (filled != sizeof(T) / sizeof(void*)) throw "a slot of this table is not filled";
    return table;
  }

  T table{};
  size_t filled = 0;
};

}  // namespace Trellis

// One list of names fills every version of a suite: each version takes the slots that it has, and
// the compiler checks their signatures (and picks among overloads by them).
//
//   template <class T>
//   consteval T Procs() {
//     TRELLIS_BEGIN_TABLE(T, KIVHostSuiteImp)
//     TRELLIS_SLOT(GetKIVVersion) TRELLIS_SLOT(PointerInUse)
//     TRELLIS_END_TABLE
//   }
//   Trellis::SuiteProvider sSuiteProcsVersion6(kKIVHostSuite, 6, Procs<KIVHostSuite6>());
#define TRELLIS_BEGIN_TABLE(Table, Implementation) \
  using Imp [[maybe_unused]] = Implementation;     \
  Trellis::TableFiller<Table> filler;

#define TRELLIS_SLOT(name) TRELLIS_SLOT_AS(name, Imp::name)

// For a slot whose procedure has another name or lives elsewhere.
#define TRELLIS_SLOT_AS(name, ...)                 \
  if constexpr (requires { filler.table.name; }) { \
    filler.table.name = __VA_ARGS__;               \
    ++filler.filled;                               \
  }

#define TRELLIS_END_TABLE return filler.Finish();
