/*
 * Stores attributes per name prefix and answers for the current test from the longest prefix that
 * matches. Because only that one entry is consulted, inheritance is done by copying when an entry
 * is created and by writing later changes into the longer prefixes too.
 */
#include "shared/vetra/source/common/TestContext.h"

namespace Vetra {

void TestContext::SetAttribute(const std::string& prefix, const std::string& name,
                               const std::string& value) {
  CreateDefaultAttributes(prefix);
  for (Entry& entry : prefixes_) {
    // With entries "A." and "A.B.", setting on "A." changes both, setting on "A.B." only the
    // second.
    if (entry.prefix.starts_with(prefix)) entry.attributes[name] = value;
  }
}

std::string TestContext::GetAttribute(const std::string& name) const {
  const Entry* entry = GetLongestMatch(qualified_test_name_);
  return entry && entry->attributes.contains(name) ? entry->attributes.at(name) : std::string();
}

const TestContext::Entry* TestContext::GetLongestMatch(const std::string& name) const {
  const Entry* longest = nullptr;
  for (const Entry& entry : prefixes_) {
    const size_t length = longest ? longest->prefix.size() : 0;
    if (name.starts_with(entry.prefix) && entry.prefix.size() > length) longest = &entry;
  }
  return longest;
}

// A new prefix starts with what the nearest enclosing one has now.
void TestContext::CreateDefaultAttributes(const std::string& prefix) {
  const Entry* enclosing = GetLongestMatch(prefix);
  if (enclosing && enclosing->prefix == prefix) return;
  // Copied before the push_back, which may reallocate the vector and leave the pointer dangling.
  Entry entry = enclosing ? *enclosing : Entry();
  entry.prefix = prefix;
  prefixes_.push_back(std::move(entry));
}

}  // namespace Vetra
