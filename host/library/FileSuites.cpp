// The list of plug-in files, and streams over files, memory and resources.

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/library/Host.h"

// The place is kept as an index into the host's list, so files added during a walk are still
// reached.
struct WRFileIterator {
  size_t next = 0;
};

// Every kind of stream holds a copy of its bytes.
struct t_VTDataStream {
  std::string bytes;
  // Never goes past `bytes.size()`: Read advances by what it copied and Seek clamps. Read relies
  // on this, as `std::string::copy` throws for a start beyond the end.
  size_t position = 0;
};

namespace KIVHost {
namespace {

namespace fs = std::filesystem;

constexpr WRErr kNoSuchData = KIV_FOURCC('!', 'D', 'a', 't');

std::vector<std::string>& Files() { return Host::Current().files; }

WRErr NewIterator(void*, WRFileIterator** iterator) {
  *iterator = new WRFileIterator;
  return kWRErr_None;
}

// A file's reference is the address of its path.
WRErr Next(WRFileIterator* iterator, WRFile** file) {
  // The end of the list is a null file with kWRErr_None, so a caller must test the file and not
  // the code. `next` stays put there, and further calls give null again.
  const bool more = iterator->next < Files().size();
  *file = more ? reinterpret_cast<WRFile*>(&Files()[iterator->next++]) : nullptr;
  return kWRErr_None;
}

WRErr DisposeIterator(WRFileIterator* iterator) {
  delete iterator;
  return kWRErr_None;
}

WRErr GetFilePath(WRFile* file, char* path) {
  return CopyPath(*reinterpret_cast<std::string*>(file), path);
}

// Files are only ever added.
int32_t GetChangeCount(void*) { return static_cast<int32_t>(Files().size()); }

// The three New...Filter procedures end here. The copy lets the caller drop its bytes at once, and
// the count raised here is lowered by Close.
WRErr NewStream(std::string_view bytes, VTDataStream** stream) {
  *stream = new VTDataStream{std::string(bytes)};
  ++Host::Current().open_streams;
  return kWRErr_None;
}

// Loads the whole file now, so later changes to it don't show in the stream. Any mode but "read"
// is refused before the disk is touched.
WRErr NewFileFilter(const char* path, const char* mode, int32_t, int32_t, VTDataStream** filter) {
  if (std::strcmp(mode, "read") != 0) return kWRErr_Unimplemented;
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);  // fails for all but regular files
  // Tell reports positions as int32_t, so a file of more than INT32_MAX bytes could not be
  // addressed.
  if (error || size > INT32_MAX) return kNoSuchData;
  std::string bytes(size, '\0');
  // A read that comes up short also fails the stream, so a file that shrank since it was measured
  // gives an error and not a tail of zeros.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), size)) return kNoSuchData;
  return NewStream(bytes, filter);
}

// A size of 0 makes an empty stream, but a null pointer is refused even then.
WRErr NewMemoryFilter(const void* data, int32_t size, VTDataStream** filter) {
  if (!data || size < 0) return kWRErr_BadParameter;
  return NewStream({static_cast<const char*>(data), static_cast<size_t>(size)}, filter);
}

WRErr NewResourceFilter(WRPlugin* plugin, int32_t kind, int32_t id, const char* /*name*/,
                        VTDataStream** filter) {
  std::string type;
  // Shifting takes the highest byte first whatever the machine's byte order: 0x41424344 becomes
  // "ABCD".
  for (int shift : {24, 16, 8, 0}) type += static_cast<char>(kind >> shift);
  const std::string_view bytes = plugin ? FindResource(plugin->module, type.c_str(), id) : "";
  // FindResource gives an empty view for a missing resource and for one without bytes, so both are
  // reported as no data.
  return bytes.empty() ? kNoSuchData : NewStream(bytes, filter);
}

// There is nothing to set up, since the bytes were loaded when the filter was made.
WRErr Prepare(VTDataStream*, VTDataStream* filter) {
  return filter ? kWRErr_None : kWRErr_BadParameter;
}

WRErr Close(VTDataStream* stream, VTDataStream**) {
  delete stream;
  --Host::Current().open_streams;
  return kWRErr_None;
}

// `count` is the number wanted going in and the number copied coming out. In a stream of 10 bytes
// at position 8, asking for 4 gives 2 and the next call gives 0, both without an error.
WRErr Read(VTDataStream* stream, char* buffer, int32_t* count) {
  // A negative count would turn into a huge size_t in the copy below.
  if (*count < 0) return kWRErr_BadParameter;
  *count = static_cast<int32_t>(stream->bytes.copy(buffer, *count, stream->position));
  stream->position += *count;
  return kWRErr_None;
}

WRErr Seek(VTDataStream* stream, int32_t* position) {
  if (*position < kVTStreamPosition_End) return kWRErr_BadParameter;
  const size_t end = stream->bytes.size();
  // A position past the end becomes the end: 25 in a stream of 10 bytes gives 10. The caller's
  // value is not updated; Tell gives the real one.
  stream->position = *position == kVTStreamPosition_End ? end : std::min<size_t>(*position, end);
  return kWRErr_None;
}

WRErr Tell(VTDataStream* stream, int32_t* position) {
  *position = static_cast<int32_t>(stream->position);
  return kWRErr_None;
}

}  // namespace

void Host::AddFilesOf(const std::string& folder) {
  std::error_code error;
  // With an error code, a folder that can't be opened gives an empty loop and not an exception.
  // Subfolders are not entered.
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string path = entry.path();
    // The check keeps a second plug-in from the same folder from listing its files twice.
    if (entry.is_regular_file(error) && std::ranges::count(files, path) == 0) files.push_back(path);
  }
}

void Host::ProvideFileSuites() {
  files_suite.NewIterator = NewIterator;
  files_suite.Next = Next;
  files_suite.DisposeIterator = DisposeIterator;
  files_suite.GetFilePath = GetFilePath;
  files_suite.GetChangeCount = GetChangeCount;
  suites.Add(kWRFilesSuite, kWRFilesSuiteVersion, &files_suite);
  // Both versions share one table, so changing a slot changes it for clients of either.
  suites.Add(kWRFilesSuite, kWRFilesSuiteVersionWithChangeCount, &files_suite);

  data_filter_suite.Prepare = Prepare;
  data_filter_suite.Close = Close;
  data_filter_suite.Read = Read;
  data_filter_suite.Seek = Seek;
  data_filter_suite.Tell = Tell;
  data_filter_suite.NewFileFilter = NewFileFilter;
  data_filter_suite.NewMemoryFilter = NewMemoryFilter;
  data_filter_suite.NewResourceFilter = NewResourceFilter;
  suites.Add(kVTDataFilterSuite, kVTDataFilterSuiteVersion, &data_filter_suite);
}

}  // namespace KIVHost
