#include "source/common/runtime/HostSuites.h"

#include "framework/Shell.h"
#include "kiv/VantorGraphicsSuites.h"

const WRBasicSuite* sWRBasic = nullptr;
const WRAccessSuite* sWRAccess = nullptr;
const WRInterfaceSuite* sWRInterface = nullptr;
const WRSuitesSuite* sWRSuites = nullptr;
const WRPluginsSuite* sWRPlugins = nullptr;
const KIVHostInitUnicodeSuite* sKIVUnicode = nullptr;
const VEKDrawSuite* sVEKDrawSuite = nullptr;
const VEKPortSuite* sVEKPortSuite = nullptr;
const VEKSuite* sVEKSuite = nullptr;
const KIVHostWindowSuite* sKIVHostWindowSuite = nullptr;

namespace {

constexpr int32_t kFirstVersionWithIndexString = 2;
constexpr int32_t kFirstVersionWithIndexStringW = 3;

template <class T>
ImportSuite Import(const char* name, int32_t version, const T*& table) {
  return {name, version, reinterpret_cast<const void**>(&table)};
}

const ImportSuite kRequired[] = {
    Import(kWRAccessSuite, kWRAccessSuiteVersion, sWRAccess),
    Import(kWRInterfaceSuite, kWRInterfaceSuiteVersion, sWRInterface),
    Import(kWRSuitesSuite, kWRSuitesSuiteVersion, sWRSuites),
    Import(kWRPluginsSuite, kWRPluginsSuiteVersion, sWRPlugins),
};

const ImportSuite kEarly[] = {
    Import(kKIVHostInitUnicodeSuite, kKIVHostInitUnicodeSuiteVersion, sKIVUnicode),
};

constexpr size_t kGraphicsSuiteCount = 3;  // the first of kOptional
const ImportSuite kOptional[] = {
    Import(kVEKDrawSuite, kVEKDrawSuiteVersion, sVEKDrawSuite),
    Import(kVEKPortSuite, kVEKPortSuiteVersion, sVEKPortSuite),
    Import(kVEKSuite, kVEKSuiteVersion, sVEKSuite),
    Import(kKIVHostWindowSuite, kKIVHostWindowSuiteVersion, sKIVHostWindowSuite),
};

}  // namespace

const ImportSuites gRequiredSuites = kRequired;
const ImportSuites gOptionalLoadEarlySuites = kEarly;
const ImportSuites gOptionalSuites = kOptional;
const ImportSuites gVEKSuites(kOptional, kGraphicsSuiteCount);

WRErr AcquireSuites(ImportSuites suites, bool stopOnError) {
  WRErr result = kWRErr_None;
  if (!sWRBasic) return result;
  for (const ImportSuite& suite : suites) {
    // Each is released once only, so it must not be acquired twice.
    if (*suite.table) continue;
    const void* table = nullptr;
    result = sWRBasic->AcquireSuite(suite.name, suite.version, &table);
    if (result == kWRErr_None) {
      *suite.table = table;
    } else if (stopOnError || result != kWRErr_SuiteNotFound) {
      break;
    }
  }
  return result;
}

WRErr ReleaseSuites(ImportSuites suites) {
  for (const ImportSuite& suite : suites) {
    if (!*suite.table) continue;
    *suite.table = nullptr;
    if (const WRErr error = sWRBasic->ReleaseSuite(suite.name, suite.version)) return error;
  }
  return kWRErr_None;
}

ExtensibleHostProvidedSuite::ExtensibleHostProvidedSuite()
    : SuiteAccessorCore(kKIVHostInitSuite, kKIVHostInitSuiteVersion) {
  while (!AttemptToAcquire() && version_ > 1) --version_;
  sInstance = this;
}

ExtensibleHostProvidedSuite::~ExtensibleHostProvidedSuite() {
  sInstance = nullptr;
  Trellis::CatchAndDrop([this] { Release(); });
}

bool ExtensibleHostProvidedSuite::AttemptToAcquire() {
  try {
    Acquire();
    return true;
  } catch (const Trellis::WRErrException&) {
    return false;
  }
}

bool ExtensibleHostProvidedSuite::ProvidesGetIndexString() const {
  return procs_ && version_ >= kFirstVersionWithIndexString && Procs()->GetIndexString;
}

bool ExtensibleHostProvidedSuite::ProvidesGetIndexStringW() const {
  return procs_ && version_ >= kFirstVersionWithIndexStringW && Procs()->GetIndexStringW;
}
