/*
 * Keeps recoloured variants of an icon and reads its PNG data from the host's resources. UnixIcon
 * hands out one shared data handler, which looks up the three resource calls in the running
 * process, finds a resource by id or else by the hash of its name, and returns a view of the
 * loaded bytes. Without those calls, or without the resource, the data is empty.
 */
#include "source/unix/UnixIcon.h"

#include <dlfcn.h>
#include <glib.h>

#include "kiv/VntResources.h"
#include "source/common/drawing/KIVPNGDataHandler.h"
#include "source/common/runtime/PluginContexts.h"

namespace {

// Guards the array index: style minus kKIVRecolor_Active is used without any other bound check.
bool HasSlot(KIVRecolorStyle style) {
  return style >= kKIVRecolor_Active && style <= kKIVRecolor_Inactive;
}

// The host's resource-access library is optional, so nothing links against it.
template <class Function>
Function* FindInProcess(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_DEFAULT, name));
}

// The id under which a named resource is stored.
int32_t IdOfName(const char* name) {
  GString* const string = g_string_new(name);
  const guint hash = g_string_hash(string);
  g_string_free(string, /*free_segment=*/true);
  return static_cast<int32_t>(hash);
}

class UnixPNGReaderDataHandler final : public KIVPNGDataHandler {
 protected:
  std::span<const uint8_t> GetDataFromPNGResource(WRPlugin* plugin, int32_t id,
                                                  const char* name) override;
  // Loose files cannot be read on this platform.
  std::vector<uint8_t> ReadDataFromFile(const char*) override { return {}; }
};

std::span<const uint8_t> UnixPNGReaderDataHandler::GetDataFromPNGResource(WRPlugin* plugin,
                                                                          int32_t id,
                                                                          const char* name) {
  const auto find = FindInProcess<decltype(VntFindResource)>("VntFindResource");
  const auto size_of = FindInProcess<decltype(VntSizeofResource)>("VntSizeofResource");
  const auto load = FindInProcess<decltype(VntLoadResource)>("VntLoadResource");
  if (!find || !size_of || !load) return {};

  // The file comes from this context, which therefore stays in scope until the bytes are loaded.
  const ResContext context(plugin);
  void* const file = context.GetResourceFile();
  void* resource = find(file, id, kVntPNGResourceType, nullptr);
  if (!resource && name && *name)
    resource = find(file, IdOfName(name), kVntPNGResourceType, nullptr);
  if (!resource) return {};
  const int32_t size = size_of(file, resource);
  const auto* const bytes = static_cast<const uint8_t*>(load(file, resource));
  if (!bytes || size <= 0) return {};
  // The span does not own the bytes, and nothing here frees them.
  return {bytes, static_cast<size_t>(size)};
}

}  // namespace

void UnixIcon::SetRecoloredIcon(KIVRecolorStyle style, void* icon) {
  // Any other style is ignored without an error.
  if (HasSlot(style)) recolored_[style - kKIVRecolor_Active] = icon;
}

void* UnixIcon::GetRecoloredIcon(KIVRecolorStyle style) const {
  return HasSlot(style) ? recolored_[style - kKIVRecolor_Active] : GetData();
}

KIVPNGDataHandler& UnixIcon::PNGHandlerInstance() {
  static UnixPNGReaderDataHandler handler;
  return handler;
}
