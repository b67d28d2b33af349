#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The last lines of a trace. Keeping them costs a string each, so a run keeps them always and
// prints them when it goes wrong, though it was not asked to trace.
class TraceRing {
 public:
  explicit TraceRing(size_t size) : lines_(size) {}

  void Add(std::string line) { lines_[added_++ % lines_.size()] = std::move(line); }

  // The oldest first.
  void Print(std::FILE* out) const {
    const size_t kept = std::min(added_, lines_.size());
    std::fprintf(out, "---- the last %zu of %zu lines of the trace\n", kept, added_);
    for (size_t line = added_ - kept; line < added_; ++line) {
      std::fprintf(out, "%s\n", lines_[line % lines_.size()].c_str());
    }
    std::fprintf(out, "---- end of the trace\n");
    std::fflush(out);
  }

 private:
  std::vector<std::string> lines_;
  size_t added_ = 0;
};
