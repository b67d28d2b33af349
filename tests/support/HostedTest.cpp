/*
 * Takes the plug-in through loading, Startup and Shutdown, then checks that the host's counts of
 * lent resources are back at zero.
 */
#include "tests/support/HostedTest.h"

#include "tests/support/entry/Library.h"

UnstartedTest::UnstartedTest()
    : kiv_(&AddLibrary(host_)), client_(&host_.AddPlugin("/plug-ins/client.so")) {}

void UnstartedTest::Start() {
  stopped_ = false;
  if (const WRErr error = host_.Startup(*kiv_)) {
    throw std::runtime_error("\"Startup\" failed with " + std::to_string(error));
  }
}

void UnstartedTest::Stop() {
  // Set whatever Shutdown returns, so that TearDown does not send it a second time.
  stopped_ = true;
  EXPECT_EQ(host_.Shutdown(*kiv_), kWRErr_None);
}

void UnstartedTest::TearDown() {
  if (!stopped_) Stop();
  EXPECT_EQ(host_.suites.CountAcquisitions(), 0) << "host suites were not released";
  EXPECT_EQ(host_.blocks.size(), 0u) << "host blocks were not freed";
  EXPECT_EQ(host_.open_streams, 0);
  EXPECT_EQ(host_.keyed_strings, 0);
  EXPECT_EQ(kiv_->kept_loaded, 0);
}
