#pragma once

#include "framework/HostBlock.h"
#include "source/kivresource/KIVResourceFormat.h"

// Opens a resource of a registered format as a stream, reads all of it into a block with a zero
// byte after it, and closes the stream. Throws the host's or the suite's code.
Trellis::HostBlock<char> RetrieveResourceData(const KIVResourceFormat& format, WRPlugin* plugin,
                                              int32_t id, const char* name);

// One resource, read into memory. Its format stays registered while it lives.
template <class Format>
class KIVStreamResource : public Format {
 public:
  KIVStreamResource(WRPlugin* plugin, int32_t id, const char* name)
      : data_(RetrieveResourceData(*this, plugin, id, name)) {}

  const char* GetResourceData() const { return data_.get(); }

 private:
  Trellis::HostBlock<char> data_;
};
