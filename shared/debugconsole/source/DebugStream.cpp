/*
 * Buffers stream output in memory and hands it to the printf-style Trace on each flush.
 */
#include "shared/debugconsole/source/DebugStream.h"

#include <cstdarg>
#include <cstdio>
#include <sstream>

namespace {

class DebugStreamBuf : public std::stringbuf {
 public:
  static DebugStreamBuf& Instance() {
    static DebugStreamBuf buffer;
    return buffer;
  }

 protected:
  int sync() override {
    // The text is an argument and not the format, so a percent sign in it is printed literally.
    Trace("%s", str().c_str());
    // Without this the next flush would repeat the text.
    str({});
    return 0;
  }
};

}  // namespace

bool gTraceOn = true;

DebugStream::DebugStream() : std::ostream(&DebugStreamBuf::Instance()) {}

DebugStream& DebugStream::Instance() {
  static DebugStream stream;
  return stream;
}

void Trace(const char* format, ...) {
  if (!gTraceOn) return;
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(stderr, format, arguments);
  va_end(arguments);
}
