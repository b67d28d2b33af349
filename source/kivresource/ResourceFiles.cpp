/*
 * Finds a resource's file by comparing possible names with the files that the host lists. Names
 * are built from the plug-in's own file name and the given name, then looked up in a map from
 * lower-case file name to full path. Each lookup first checks whether the map must be read again,
 * and the result points into that map.
 */
#include "source/kivresource/ResourceFiles.h"

#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "framework/SuiteAccessor.h"
#include "kiv/KIVCustomResourceSuite.h"
#include "kiv/KIVExports.h"
#include "source/common/runtime/ByteStrings.h"
#include "source/common/runtime/HostSuites.h"

namespace {

// The limits apply to the extension as passed, dot included: "txt", ".txt" and "json" are
// accepted, but ".json" has five characters and is refused.
constexpr size_t kMinExtensionLength = 3;
constexpr size_t kMaxExtensionLength = 4;
constexpr size_t kMaxFileNameLength = 255;
// One byte of the location's array is kept for the terminating zero.
constexpr size_t kMaxPathLength = sizeof(KIVResourceLocationInfo::file) - 1;

constinit Trellis::Suite<WRFilesSuite> sWRFiles(kWRFilesSuite, kWRFilesSuiteVersion);
constinit Trellis::Suite<WRFilesSuite> sWRFilesWithChangeCount(kWRFilesSuite,
                                                               kWRFilesSuiteVersionWithChangeCount);

std::map<std::string, std::string> sWRFileList;  // paths by lower-case file name
// Empty until the first load, so even a count of 0 differs from it and the list is read.
std::optional<int32_t> sWRFileCachedChangeCount;

// What follows the last `c`; the whole text when there is none.
const char* After(const char* text, char c) {
  while (const char* found = FindChar(text, c, GetSystemScript())) text = found + 1;
  return text;
}

// "a/b/Blur.txt" gives "Blur.txt", from which locateExtension gives "txt". A name without a dot
// comes back whole, which BaseNameOf relies on.
const char* locateFileName(const char* path) { return After(path, '/'); }
const char* locateExtension(const char* name) { return After(name, '.'); }

std::string Lowered(std::string name) {
  MakeLower(name.data());
  return name;
}

// A path that a host procedure writes; empty when it fails.
template <class Subject>
std::string AskPath(WRErr (*proc)(Subject*, char*), Subject* subject) {
  char path[kWRPathBufferSize] = {};
  if (!proc || proc(subject, path) != kWRErr_None) return {};
  // The bounded length keeps the scan inside the buffer even if the host fills it without a
  // terminating zero.
  return {path, strnlen(path, sizeof path)};
}

// Reads the host's list again when it has changed.
void LoadWRFileList() {
  static const bool hasChangeCount = sWRFilesWithChangeCount.Exists();
  // A host without change counts yields 0 each time, so its list is read only once.
  const int32_t count = hasChangeCount ? sWRFilesWithChangeCount->GetChangeCount(nullptr) : 0;
  if (count == sWRFileCachedChangeCount) return;
  sWRFileCachedChangeCount = count;
  sWRFileList.clear();

  WRFileIterator* iterator = nullptr;
  sWRFiles->NewIterator(nullptr, &iterator);
  // Disposes of the iterator however the loop ends; a null iterator is left alone and gives an
  // empty list.
  const std::unique_ptr<WRFileIterator, WRErr (*)(WRFileIterator*)> disposer(
      iterator, sWRFiles->DisposeIterator);
  while (iterator) {
    WRFile* file = nullptr;
    sWRFiles->Next(iterator, &file);
    if (!file) break;
    const std::string path = AskPath(sWRFiles->GetFilePath, file);
    // Paths too long for a location are left out. Two files whose names differ only in case or
    // folder share a key, and the one listed last wins.
    if (path.size() <= kMaxPathLength) sWRFileList[Lowered(locateFileName(path.c_str()))] = path;
  }
}

const std::string* findFileInWRFileList(const std::string& fileName) {
  LoadWRFileList();
  if (fileName.size() > kMaxFileNameLength) return nullptr;
  const auto found = sWRFileList.find(Lowered(fileName));
  return found == sWRFileList.end() ? nullptr : &found->second;
}

// The name of the plug-in's own file without its extension, if the host tells it.
std::optional<std::string> BaseNameOf(WRPlugin* plugin) {
  const std::string path = plugin && sWRPlugins ? AskPath(sWRPlugins->GetPluginPath, plugin) : "";
  if (path.empty()) return std::nullopt;
  const char* name = locateFileName(path.c_str());
  const char* extension = locateExtension(name);
  // Stepping back one character drops the dot as well: "Blur.v2.plugin" gives "Blur.v2". When both
  // pointers are equal there is no extension to cut.
  return extension == name ? std::string(name) : std::string(name, extension - 1);
}

// For a plug-in file Blur.plugin, ID 16 and name "menu", the stems are Blur16, menu and menu16.
// With ID 0 they are Blur, menu and menu0.
std::vector<std::string> Stems(WRPlugin* plugin, int32_t id, const char* name) {
  std::vector<std::string> stems;
  const std::string number = std::to_string(id);
  if (const auto base = BaseNameOf(plugin)) stems.push_back(id != 0 ? *base + number : *base);
  if (name) stems.insert(stems.end(), {name, name + number});
  return stems;
}

}  // namespace

const std::string* FindResourceFile(WRPlugin* plugin, const char* extension, int32_t id,
                                    const char* name, const char* language) {
  const size_t length = extension ? std::strlen(extension) : 0;
  // A null extension has length 0 and leaves here, before it is dereferenced below.
  if (length < kMinExtensionLength || length > kMaxExtensionLength) return nullptr;
  const std::string suffix = *extension == '.' ? extension : std::string(".") + extension;

  for (const std::string& stem : Stems(plugin, id, name)) {
    // `language` is appended untested, so it must not be null, though it may be empty. With "_fr"
    // and "txt", the stem "menu" becomes "menu_fr.txt", while "menu.txt" becomes "menu.txt_fr" and
    // gets no suffix.
    std::string candidate = stem + language;
    if (!FindChar(candidate.c_str(), '.', GetSystemScript())) candidate += suffix;
    // Returning at once matters, because another lookup could reload the map and invalidate the
    // pointer.
    if (const std::string* path = findFileInWRFileList(candidate)) return path;
  }
  return nullptr;
}
