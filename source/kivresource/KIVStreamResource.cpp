/*
 * Reads a whole resource into memory through the published suite. The stream is opened, measured
 * by moving to its end, rewound and read into a host block one byte longer than the data.
 */
#include "source/kivresource/KIVStreamResource.h"

#include <algorithm>
#include <memory>

using Trellis::ThrowIfError;

namespace {

constinit Trellis::Suite<VTDataFilterSuite> sDataFilter(kVTDataFilterSuite,
                                                        kVTDataFilterSuiteVersion);

// The host takes the position by address; it gets that of the local copy, so the caller's value
// cannot change.
void Seek(VTDataStream* stream, int32_t position) {
  ThrowIfError(sDataFilter->Seek(stream, &position));
}

void Read(VTDataStream* stream, char* buffer, int32_t count) {
  ThrowIfError(sDataFilter->Read(stream, buffer, &count));
}

// The host's streams promise their length only after exactly these steps.
int32_t MeasureStream(VTDataStream* stream) {
  Seek(stream, kVTStreamPosition_End);
  Seek(stream, kVTStreamPosition_End);
  char byte = 0;
  Read(stream, &byte, 1);
  int32_t length = 0;
  ThrowIfError(sDataFilter->Tell(stream, &length));
  // A negative length would turn into a huge size in the unsigned conversion that follows.
  if (length < 0) throw Trellis::WRErrException(kWRErr_BadParameter);
  return length;
}

}  // namespace

Trellis::HostBlock<char> RetrieveResourceData(const KIVResourceFormat& format, WRPlugin* plugin,
                                              int32_t id, const char* name) {
  auto& suite = KIVResourceFormat::GetCustomResourceSuite();
  VTDataStream* stream = nullptr;
  ThrowIfError(suite->OpenResourceStream(format.GetRef(), plugin, id, name, &stream));
  // From here on the stream is closed on every way out, also when measuring, allocating or reading
  // throws.
  const std::unique_ptr<VTDataStream, WRErr (*)(VTDataStream*)> closer(stream,
                                                                       suite->CloseResourceStream);

  const int32_t length = MeasureStream(stream);
  // Converting before adding keeps the sum in range: 2147483647 becomes 2147483648, which an
  // int32_t cannot hold.
  const uint32_t size = static_cast<uint32_t>(length) + 1;
  auto data = Trellis::AllocateHostBlock<char>(size);
  std::fill_n(data.get(), size, '\0');
  Seek(stream, kVTStreamPosition_Start);
  Read(stream, data.get(), length);
  return data;
}
