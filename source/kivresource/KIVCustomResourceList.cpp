/*
 * Keeps the registered custom resource types and finds which of them can supply a requested
 * resource, and where its data lies. A search tries the plain records of the requested type first,
 * then cached composite answers, then the composite handlers, which are asked by message. Messages
 * go through Send, which calls the handler directly or through the host and stores the reported
 * error in the runtime. The list owns its records, but a handler can change the list while it
 * runs, so pointers kept across a message go through Verify before they are used again.
 */
#include "source/kivresource/KIVCustomResourceList.h"

#include <algorithm>
#include <cstring>

#include "source/common/runtime/HostSuites.h"
#include "source/common/runtime/KIV.h"
#include "source/kivresource/KIVStoredResourcePool.h"
#include "source/kivresource/ResourceFiles.h"

using Trellis::Required;

namespace {

constexpr size_t kMaxNameLength = 67;
constexpr size_t kMaxExtensionLength = 7;
constexpr int32_t kDirectMessageCheck = KIV_FOURCC('W', 'R', 'C', 'k');

std::string Cut(const char* text, size_t maxLength) {
  // Reads at most maxLength characters, so the text needs no terminator within that range: a name
  // of 70 characters keeps its first 67. Null becomes an empty string.
  return text ? std::string(text, strnlen(text, maxLength)) : std::string();
}

bool IsComposite(const KIVCustomResource& record) {
  return record.options & kKIVResourceOption_Composite;
}

// Looks in files and platform resources, using the record's own kind, extension and localisation
// option. Data in the stored pool is the business of FindResourceData.
bool HasResourceOutsideMemory(const KIVCustomResource& record, WRPlugin* plugin, int32_t id,
                              const char* name, KIVResourceLocationInfo* location) {
  return KIVCustomResourceList::FindKIVResource(plugin, record.kind, record.extension.c_str(), id,
                                                name, record.options & kKIVResourceOption_Localised,
                                                location);
}

KIVCustomResourceMessage MessageFor(KIVCustomResource& record, WRPlugin* plugin, const char* type,
                                    int32_t id, const char* name) {
  // The braces clear the fields not set below, so an answer that the handler never gives reads as
  // null afterwards.
  KIVCustomResourceMessage message{};
  message.resource = &record;
  message.type = type;
  message.plugin = plugin;
  message.id = id;
  message.name = name;
  return message;
}

// Keeps failure to deliver apart from failure in the handler. A direct call leaves send_error at
// none, as nothing can go wrong on the way.
struct Delivery {
  WRErr send_error = kWRErr_None;
  WRErr handler_result = kWRErr_None;
};

Delivery SendThroughHost(WRPlugin* handler, const char* selector,
                         KIVCustomResourceMessage& message) {
  const WRInterfaceSuite* const host = sWRInterface;
  if (!host) return {.send_error = kWRErr_BadParameter};
  Delivery delivery{.send_error = host->SetupMessageData(handler, &message.header)};
  // Without a successful setup there is nothing to empty. After one, EmptyMessageData runs even if
  // sending fails.
  if (delivery.send_error != kWRErr_None) return delivery;
  delivery.send_error =
      host->SendMessage(handler, kKIVCaller_Resource, selector, &message, &delivery.handler_result);
  host->EmptyMessageData(handler, &message.header);
  return delivery;
}

// The handler may remove its own record meanwhile.
Delivery Send(const char* selector, KIVCustomResourceMessage& message) {
  Delivery delivery;
  // A record with its own procedure is called directly, and the header that the host would
  // otherwise set up is filled in here. Registration demands a plug-in or a procedure, so there is
  // one of the two to deliver to.
  if (const WRPluginEntry proc = message.resource->proc) {
    message.header = {kDirectMessageCheck, Runtime().GetPlugin(), gKIV, sWRBasic};
    delivery.handler_result = proc(kKIVCaller_Resource, selector, &message);
  } else {
    delivery = SendThroughHost(message.resource->plugin, selector, message);
  }
  // Stored after every delivery, so a success replaces an older error. Only the message is read
  // here, since the record may be gone.
  Runtime().last_error = {message.error, message.errorData};
  return delivery;
}

void LocateInMemory(KIVResourceLocationInfo& location, const void* data, int32_t size) {
  // Resetting first keeps a file or plug-in from an earlier search from standing beside the data
  // pointer.
  KIVCustomResourceList::InitEmptyLocation(&location);
  location.data = data;
  location.dataSize = size;
}

KIVCustomResource* Locate(KIVResourceLocationInfo& location, const KIVCompositeAnswer& answer) {
  LocateInMemory(location, answer.data.get(), answer.size);
  return answer.answer;
}

}  // namespace

// The caller shares ownership, so the list stays alive while it is in use even if the runtime lets
// go of it.
std::shared_ptr<KIVCustomResourceList> KIVCustomResourceList::Current() {
  return gKIV ? gKIV->custom_resources : nullptr;
}

WRErr KIVCustomResourceList::RegisterResourceType(WRPlugin* plugin, WRPluginEntry proc,
                                                  const char* type,
                                                  const KIVCustomResourceInfo& info,
                                                  KIVCustomResource** out) try {
  if ((!plugin && !proc) || !type) return kWRErr_BadArgument;
  // Type, name and version together must be unique. Names are compared as stored, so two that
  // differ only after character 67 count as the same.
  if (FindExisting(type, info.name, info.version)) return kKIVResourceErr_NotUnique;
  // Each record has an allocation of its own, so the pointer handed out stays valid while others
  // are added or removed.
  records_.push_back(std::make_unique<KIVCustomResource>(
      plugin, proc, KIVPooledString(type), Cut(info.name, kMaxNameLength), info.version, info.kind,
      Cut(info.extension, kMaxExtensionLength), info.options));
  if (out) *out = records_.back().get();
  return kWRErr_None;
} catch (const std::bad_alloc&) {
  return kWRErr_NoMemory;
}

WRErr KIVCustomResourceList::UnregisterResourceType(const char* type, const char* name,
                                                    int32_t version) {
  const KIVCustomResource* record = FindExisting(type, name, version);
  if (!record) return kKIVResourceErr_NotRegistered;
  std::erase_if(records_, [record](const auto& each) { return each.get() == record; });
  return kWRErr_None;
}

KIVCustomResource* KIVCustomResourceList::FindExisting(const char* type, const char* name,
                                                       int32_t version) const {
  // Cut in the same way as at registration; otherwise a name longer than the limit would never
  // match its own record.
  const std::string storedName = Cut(name, kMaxNameLength);
  for (const auto& record : records_) {
    if (record->type == type && record->name == storedName && record->version == version) {
      return record.get();
    }
  }
  return nullptr;
}

const KIVCustomResource* KIVCustomResourceList::Verify(const KIVCustomResource* record) const {
  // Compares addresses without reading through the pointer, so it may be asked about a record that
  // has already been destroyed.
  const auto isIt = [record](const auto& each) { return each.get() == record; };
  return std::ranges::any_of(records_, isIt) ? record : nullptr;
}

KIVCustomResource* KIVCustomResourceList::FindForResource(WRPlugin* plugin, const char* type,
                                                          int32_t id, const char* name,
                                                          KIVResourceLocationInfo* location) {
  if (location) InitEmptyLocation(location);
  const KIVResourceKey key{plugin, KIVPooledString(type), id, KIVPooledString(name)};

  for (const auto& record : records_) {
    // Composite records wait for the second pass, so a plain format of the requested type takes
    // precedence over them.
    if (record->type != key.type || IsComposite(*record)) continue;
    // The pool is asked first; files and platform resources are searched only if it has nothing.
    if (FindResourceData(plugin, record->name.c_str(), record->version, id, location) ||
        HasResourceOutsideMemory(*record, plugin, id, name, location)) {
      return record.get();
    }
  }

  const KIVCompositeAnswer* cached = composite_cache_.CheckCompositeResourceCache(key);
  // Only a read, which brings a location, is answered from the cache. A plain find goes on to the
  // handlers.
  if (cached && location) return Locate(*location, *cached);

  // Over a copy, as a handler may add or remove formats while it is being asked.
  std::vector<KIVCustomResource*> composites;
  for (const auto& record : records_) {
    if (IsComposite(*record)) composites.push_back(record.get());
  }
  for (KIVCustomResource* record : composites) {
    // Verify must come first, as a handler asked earlier in this loop may have removed the record
    // that the second test reads. The null location keeps that test from writing its find into the
    // caller's.
    if (!Verify(record) || !HasResourceOutsideMemory(*record, plugin, id, name, nullptr)) continue;
    if (auto* answer = CallCompositeResource(*record, key, name, location)) return answer;
  }
  return nullptr;
}

KIVCustomResource* KIVCustomResourceList::CallCompositeResource(KIVCustomResource& record,
                                                                const KIVResourceKey& key,
                                                                const char* name,
                                                                KIVResourceLocationInfo* location) {
  auto message = MessageFor(record, key.plugin, key.type.c_str(), key.id, name);
  // A location means that the data is wanted now; without one the handler is only asked whether it
  // has the resource.
  Send(location ? kKIVSelector_ReadSubresource : kKIVSelector_FindResource, message);

  // The block is wrapped before the answer is tested, so data from a handler that gave no answer
  // has an owner too.
  KIVCompositeAnswer answer{message.answer, Trellis::HostBlock<>(message.answerData),
                            message.answerDataSize};
  if (!message.answer) return nullptr;
  if (location) return Locate(*location, composite_cache_.KeepUncached(std::move(answer)));
  composite_cache_.AddCachedResource(key, std::move(answer));
  // Read from the message, because the local answer has been moved from.
  return message.answer;
}

WRErr KIVCustomResourceList::CallCustomResource(KIVCustomResource* record, WRPlugin* plugin,
                                                const char* type, int32_t id, const char* name,
                                                void* target, const void* procs,
                                                const char* selector) {
  if (!record) return kWRErr_None;
  // Has to precede MessageFor and Send, which use the record. A null record, by contrast, counts
  // as nothing to do and succeeds.
  if (!Verify(record)) return kWRErr_BadParameter;

  auto message = MessageFor(*record, plugin, type, id, name);
  message.target = target;
  message.procs = procs;
  const Delivery delivery = Send(selector, message);
  // If the message was never delivered, handler_result still has its initial value of none, and
  // the send error is what the caller gets.
  if (delivery.handler_result == kWRErr_None) return delivery.send_error;
  // A handler that ran out of memory is reported by exception, so callers must expect
  // std::bad_alloc as well as a code.
  if (message.error == kWRErr_NoMemory) throw std::bad_alloc();
  return kKIVResourceErr_HandlerFailed;
}

bool KIVCustomResourceList::FindResourceData(WRPlugin* plugin, const char* formatName,
                                             int32_t version, int32_t id,
                                             KIVResourceLocationInfo* location) {
  const KIVStoredResourceIndex index{&Required(formatName), version, plugin, id};
  const KIVStoredResourcePool& pool = KIVStoredResourcePool::OfRuntime();
  const int32_t size = pool.GetDataSize(index);
  // A size below 1 means not found, so an empty resource counts as missing, and the location is
  // left as it was.
  if (size < 1) return false;
  if (location) LocateInMemory(*location, pool.GetData(index), size);
  return true;
}

bool KIVCustomResourceList::FindKIVResource(WRPlugin* plugin, int32_t kind, const char* extension,
                                            int32_t id, const char* name, bool localised,
                                            KIVResourceLocationInfo* location) {
  // Takes the results when the caller wants none, because the search below reads the plug-in back
  // to decide whether it succeeded.
  KIVResourceLocationInfo unwanted;
  KIVResourceLocationInfo& found = location ? *location : unwanted;
  InitEmptyLocation(&found);

  const auto search = [&](const char* language) {
    if (const auto* path = FindResourceFile(plugin, extension, id, name, language)) {
      // copy adds no terminator. The last byte, zeroed by InitEmptyLocation, is left out of the
      // count and ends the text, so an overlong path is cut.
      path->copy(found.file, sizeof found.file - 1);
      return true;
    }
    if (plugin && FindPlatformResource(plugin, kind, id, name)) found.plugin = plugin;
    return found.plugin != nullptr;
  };

  KIVUIString language;
  Runtime().GetLanguageCode(language);
  // A localised search looks through files and platform resources for the current language first.
  // The general search runs only if that was not wanted or found nothing.
  return (localised && search(language.c_str())) || search("");
}

void KIVCustomResourceList::InitEmptyLocation(KIVResourceLocationInfo* location) {
  Required(location) = {};
  // Set after the record is zeroed, as an empty location has -1 and not 0 for its index.
  location->resourceIndex = -1;
}
