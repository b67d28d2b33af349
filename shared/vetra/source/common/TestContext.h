#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace Vetra {

// What a running test can see: a trace stream, a stop switch, and attributes that are chosen by
// the longest prefix of its qualified name.
class TestContext {
 public:
  explicit TestContext(std::ostream* traceStream) : trace_stream_(traceStream) {}

  // Also reaches the longer prefixes that begin with this one. An empty prefix selects no test.
  void SetAttribute(const std::string& prefix, const std::string& name, const std::string& value);
  // For the current test; empty when it has none.
  std::string GetAttribute(const std::string& name) const;
  void SetQualifiedTestName(const std::string& name) { qualified_test_name_ = name; }

  // Ends the run after the current test.
  void Stop() { stop_ = true; }
  bool ShouldStop() const { return stop_; }
  std::ostream* TraceStream() const { return trace_stream_; }

 private:
  struct Entry {
    std::string prefix;
    std::map<std::string, std::string> attributes;
  };

  const Entry* GetLongestMatch(const std::string& name) const;
  void CreateDefaultAttributes(const std::string& prefix);

  std::ostream* trace_stream_;
  bool stop_ = false;
  std::vector<Entry> prefixes_;
  std::string qualified_test_name_;
};

}  // namespace Vetra
