#pragma once

#include <span>

#include "framework/SuiteAccessor.h"
#include "kiv/KIVHostInitSuite.h"
#include "kiv/WRSuites.h"

// The host suites that the runtime holds for its lifetime. Each pointer is null while its suite is
// not held, which for a faulty host is so even for the required ones.

struct VEKSuite;
struct VEKPortSuite;
struct VEKDrawSuite;

extern const WRBasicSuite* sWRBasic;

// Required, from "Startup" on.
extern const WRAccessSuite* sWRAccess;
extern const WRInterfaceSuite* sWRInterface;
extern const WRSuitesSuite* sWRSuites;
extern const WRPluginsSuite* sWRPlugins;
// Optional, from "Startup" on.
extern const KIVHostInitUnicodeSuite* sKIVUnicode;
// Optional, from "KIV Started" on: the graphics manager's three, and the host's windows.
extern const VEKDrawSuite* sVEKDrawSuite;
extern const VEKPortSuite* sVEKPortSuite;
extern const VEKSuite* sVEKSuite;
extern const KIVHostWindowSuite* sKIVHostWindowSuite;

// A suite and the global that receives its table.
struct ImportSuite {
  const char* name;
  int32_t version;
  const void** table;
};

using ImportSuites = std::span<const ImportSuite>;
extern const ImportSuites gRequiredSuites;
extern const ImportSuites gOptionalLoadEarlySuites;
extern const ImportSuites gOptionalSuites;
extern const ImportSuites gVEKSuites;

// Acquires those not yet held and returns the last result. An error ends it, except that without
// `stopOnError` an absent suite is passed over.
WRErr AcquireSuites(ImportSuites suites, bool stopOnError);
// Releases those that are held; an error ends it.
WRErr ReleaseSuites(ImportSuites suites);

// Holds "KIV Host Init Suite" in the newest version that the host offers, if any.
class ExtensibleHostProvidedSuite : public Trellis::SuiteAccessorCore {
 public:
  ExtensibleHostProvidedSuite();
  ~ExtensibleHostProvidedSuite() override;

  // Null while there is no runtime.
  static ExtensibleHostProvidedSuite* Instance() { return sInstance; }

  // Null when the host offers none. An old version lacks the slots tested for below.
  const KIVHostInitSuite* Procs() const { return static_cast<const KIVHostInitSuite*>(procs_); }
  bool ProvidesGetIndexString() const;
  bool ProvidesGetIndexStringW() const;

 private:
  bool AttemptToAcquire();

  static constinit inline ExtensibleHostProvidedSuite* sInstance = nullptr;
};
