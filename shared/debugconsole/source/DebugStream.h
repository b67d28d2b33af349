#pragma once

#include <ostream>

// Collects text until it is flushed, and then hands it to Trace as it is.
class DebugStream : public std::ostream {
 public:
  static DebugStream& Instance();

 private:
  DebugStream();
};

// Whether Trace writes anything.
extern bool gTraceOn;

// printf to standard error, at any length.
void Trace(const char* format, ...) __attribute__((format(printf, 1, 2)));
