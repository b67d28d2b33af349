// "KIV Custom Resource Suite": the registry and the pool of stored resources, published.

#include "framework/Shell.h"
#include "framework/SuiteAccessor.h"
#include "framework/SuiteProvider.h"
#include "kiv/legacy/KIVCustomResourceSuite.h"
#include "source/common/runtime/KIV.h"
#include "source/kivresource/KIVCustomResourceList.h"
#include "source/kivresource/KIVStoredResourcePool.h"

namespace {

using Trellis::CatchAsCode;
using Trellis::Required;
using Trellis::ThrowIfError;

// Both stream entry points test Exists() before they use this, so a host without the suite yields
// kKIVResourceErr_NoStreams.
constinit Trellis::Suite<VTDataFilterSuite> sDataFilter(kVTDataFilterSuite,
                                                        kVTDataFilterSuiteVersion);

// Null until the first format is added.
std::shared_ptr<KIVCustomResourceList> Registry() { return Runtime().custom_resources; }

// Builds the host filter for whichever source the search filled in, and hands the caller a
// prepared stream that the caller must close.
VTDataStream* OpenStream(const KIVResourceLocationInfo& location, const KIVCustomResource* format,
                         int32_t id, const char* name) {
  // The sources are tested in a fixed order: a plug-in first, then memory, and the file path when
  // both pointers are null. A location that names a plug-in is therefore opened there even if
  // other fields are set.
  VTDataStream* filter = nullptr;
  if (location.plugin) {
    // Only a registered format, never a composite answer, locates a resource in a plug-in.
    ThrowIfError(sDataFilter->NewResourceFilter(location.plugin, format->kind, id, name, &filter));
  } else if (location.data) {
    ThrowIfError(sDataFilter->NewMemoryFilter(location.data, location.dataSize, &filter));
  } else {
    ThrowIfError(sDataFilter->NewFileFilter(location.file, "read", 0, 0, &filter));
  }
  // Until it is returned, the filter is known only here, so a failed Prepare has to close it
  // before throwing. The result of that Close is ignored, and the caller gets the error from
  // Prepare.
  if (const WRErr error = sDataFilter->Prepare(nullptr, filter)) {
    sDataFilter->Close(filter, nullptr);
    throw Trellis::WRErrException(error);
  }
  return filter;
}

struct KIVCustomResourceSuiteImp {
  // The null entry point passed on here means that the handler is called through the host. `info`
  // is checked first, so a null one fails before any registry is made.
  static WRErr AddCustomResource(WRPlugin* plugin, const char* type,
                                 const KIVCustomResourceInfo* info, KIVCustomResource** resource) {
    return CatchAsCode([&] {
      Required(info);
      // The first registration creates the registry. It stays in the runtime even if the
      // registration that follows fails.
      if (!Registry()) Runtime().custom_resources = std::make_shared<KIVCustomResourceList>();
      return Registry()->RegisterResourceType(plugin, nullptr, type, *info, resource);
    });
  }

  // Without a registry there is nothing to remove, and that counts as success.
  static WRErr RemoveCustomResource(const char* type, const char* name, int32_t version) {
    return CatchAsCode([&] {
      const auto registry = Registry();
      return registry ? registry->UnregisterResourceType(type, name, version) : kWRErr_None;
    });
  }

  // The given record supplies only the resource type. The search then decides which format has the
  // resource, so the stream may be opened with a record other than `resource`.
  static WRErr OpenResourceStream(KIVCustomResource* resource, WRPlugin* plugin, int32_t id,
                                  const char* name, VTDataStream** stream) {
    return CatchAsCode([&]() -> WRErr {
      // Clearing the output first means that every later failure leaves the caller with a null
      // stream.
      Required(stream) = nullptr;
      const auto registry = Registry();
      if (!sDataFilter.Exists()) return kKIVResourceErr_NoStreams;
      // Verify checks the pointer against the registered records, so one that is not in the
      // registry is refused here. `type` points into the record's own text, and the local
      // `registry` keeps the list that owns it.
      const char* type = Required(Required(registry.get()).Verify(resource)).type.c_str();

      KIVResourceLocationInfo location;
      const auto* format = registry->FindForResource(plugin, type, id, name, &location);
      if (!format) return kKIVResourceErr_NotFound;
      *stream = OpenStream(location, format, id, name);
      return kWRErr_None;
    });
  }

  // Asks for the runtime but not for the registry, so a stream can still be closed after its
  // format has been removed. A null stream gives kWRErr_BadParameter.
  static WRErr CloseResourceStream(VTDataStream* stream) {
    return CatchAsCode([&]() -> WRErr {
      Required(gKIV);
      if (!sDataFilter.Exists()) return kKIVResourceErr_NoStreams;
      return stream ? sDataFilter->Close(stream, nullptr) : kWRErr_BadParameter;
    });
  }

  // Runs the same search as OpenResourceStream but opens nothing. Any non-null answer counts as
  // found, a composite handler's included, while a missing registry and a failed search give the
  // same code.
  static WRErr FindAResource(WRPlugin* plugin, const char* type, int32_t id, const char* name,
                             KIVResourceLocationInfo* location) {
    return CatchAsCode([&]() -> WRErr {
      const auto registry = Registry();
      if (registry && registry->FindForResource(plugin, type, id, name, location)) {
        return kWRErr_None;
      }
      return kKIVResourceErr_NotFound;
    });
  }

  // Being a template over its arguments, this one function fits slots of different signatures, and
  // callers get an error code instead of meeting an empty slot.
  template <class... Arguments>
  static WRErr Unimplemented(Arguments...) {
    return kWRErr_Unimplemented;
  }

  // Only the name and version in `info` take part in the match; its kind, extension and options
  // are ignored.
  static WRErr FindCustomResource(const char* type, const KIVCustomResourceInfo* info,
                                  KIVCustomResource** resource) {
    return CatchAsCode([&]() -> WRErr {
      // The null stored here doubles as the answer when there is no registry, which the test below
      // turns into kKIVResourceErr_NotRegistered.
      Required(resource) = nullptr;
      Required(info);
      if (Registry()) *resource = Registry()->FindExisting(type, info->name, info->version);
      if (!*resource) return kKIVResourceErr_NotRegistered;
      return kWRErr_None;
    });
  }

  // Required refuses a null format name before the index builds a std::string from it, which must
  // not be given null.
  static WRErr RegisterResourceData(const char* formatName, int32_t version, WRPlugin* plugin,
                                    int32_t id, const char* data, int32_t size) {
    return CatchAsCode([&] {
      KIVStoredResourcePool::OfRuntime().RegisterResourceData(
          {&Required(formatName), version, plugin, id}, data, size);
    });
  }

  // All four values must equal those used at registration. An index that is not stored is no
  // error, as erasing an absent key does nothing.
  static WRErr UnregisterResourceData(const char* formatName, int32_t version, WRPlugin* plugin,
                                      int32_t id) {
    return CatchAsCode([&] {
      KIVStoredResourcePool::OfRuntime().UnregisterResourceData(
          {&Required(formatName), version, plugin, id});
    });
  }
};

// clang-format off
template <class T>
consteval T Procs() {
  // One list serves the tables of all three suite versions. The last five slots have no function
  // of their own name in the struct, so they name Unimplemented explicitly.
  TRELLIS_BEGIN_TABLE(T, KIVCustomResourceSuiteImp)
  TRELLIS_SLOT(AddCustomResource) TRELLIS_SLOT(RemoveCustomResource)
  TRELLIS_SLOT(OpenResourceStream) TRELLIS_SLOT(CloseResourceStream)
  TRELLIS_SLOT(FindAResource) TRELLIS_SLOT(FindCustomResource)
  TRELLIS_SLOT(RegisterResourceData) TRELLIS_SLOT(UnregisterResourceData)
  TRELLIS_SLOT_AS(CountCustomResources, Imp::Unimplemented)
  TRELLIS_SLOT_AS(GetNthCustomResource, Imp::Unimplemented)
  TRELLIS_SLOT_AS(GetResourcePlugin, Imp::Unimplemented)
  TRELLIS_SLOT_AS(GetResourceInfo, Imp::Unimplemented)
  TRELLIS_SLOT_AS(GetResourceType, Imp::Unimplemented)
  TRELLIS_END_TABLE
}  // clang-format on

// The three providers share one suite name, and the version number tells them apart.
// KIVResourceFormat asks for version 2.
Trellis::SuiteProvider
    sSuiteProcsVersion1(kKIVCustomResourceSuite, 1, Procs<KIVCustomResourceSuite1>());
Trellis::SuiteProvider sSuiteProcsVersion2(kKIVCustomResourceSuite, 2,
                                           Procs<KIVCustomResourceSuite2>());
Trellis::SuiteProvider sSuiteProcsVersion3(kKIVCustomResourceSuite, 3,
                                           Procs<KIVCustomResourceSuite3>());

}  // namespace
