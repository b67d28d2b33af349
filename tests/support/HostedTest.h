#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "host/library/Host.h"

// A UTF-16 literal as the suites take it, and back.
inline const uint16_t* W(const char16_t* text) { return reinterpret_cast<const uint16_t*>(text); }
inline std::u16string FromW(const uint16_t* text) {
  return reinterpret_cast<const char16_t*>(text);
}

// The stand-in host with KIV loaded but not started, for tests that first change the host. At the
// end KIV is shut down, and must have given back every suite and block.
class UnstartedTest : public ::testing::Test {
 protected:
  UnstartedTest();
  void TearDown() override;

  // Sends "Startup"; throws when it fails.
  void Start();
  // Sends "Shutdown" now rather than at the end. The tables are freed then, so a fixture that
  // calls them in its tear-down asks IsStopped first.
  void Stop();
  bool IsStopped() const { return stopped_; }

  // A published table.
  template <class Table>
  const Table* Suite(const char* name, int32_t version) {
    const Table* table = host_.Peek<Table>(name, version);
    if (!table) throw std::runtime_error(std::string(name) + " is not published");
    return table;
  }

  KIVHost::Host host_;
  WRPlugin* const kiv_;
  WRPlugin* const client_;  // a plug-in for the test to act as; it has no entry until given one

 private:
  bool stopped_ = false;
};

// The same with KIV started by the constructor, so that a derived fixture can initialise its
// members with Suite().
class HostedTest : public UnstartedTest {
 protected:
  HostedTest() { Start(); }
};
