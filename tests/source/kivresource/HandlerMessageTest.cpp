#include "source/common/runtime/KIV.h"
#include "source/kivresource/KIVCustomResourceList.h"
#include "tests/support/HostedTest.h"

namespace {

using HandlerMessageTest = HostedTest;

// Fails with the resource's ID as its error.
WRErr Handler(const char* caller, const char*, void* data) {
  auto& message = *static_cast<KIVCustomResourceMessage*>(data);
  EXPECT_STREQ(caller, kKIVCaller_Resource);
  EXPECT_STREQ(message.type, "T");
  *static_cast<WRPlugin**>(message.target) = message.header.self;
  message.error = message.id;
  message.errorData = 3;
  return message.id;
}

TEST_F(HandlerMessageTest, AHandlersFailureBecomesTheLastErrorByEitherRoad) {
  client_->entry = Handler;
  KIVCustomResourceList registry;
  for (const bool direct : {false, true}) {
    KIVCustomResource* record = nullptr;
    registry.RegisterResourceType(client_, direct ? Handler : nullptr, "T", {"F", direct, 0, "", 0},
                                  &record);
    WRPlugin* receiver = nullptr;
    const auto read = [&](int32_t id) {
      return registry.CallCustomResource(record, client_, "T", id, nullptr, &receiver, nullptr,
                                         kKIVSelector_ReadResource);
    };
    EXPECT_EQ(read(0), kWRErr_None);
    EXPECT_EQ(receiver, direct ? kiv_ : client_);
    EXPECT_EQ(read(77), kKIVResourceErr_HandlerFailed);
    EXPECT_EQ(gKIV->last_error.code, 77);
    EXPECT_EQ(gKIV->last_error.data, 3);
    EXPECT_THROW(read(kWRErr_NoMemory), std::bad_alloc);
    EXPECT_EQ(read(0), kWRErr_None);
    EXPECT_EQ(gKIV->last_error.code, 0) << "a read that succeeds leaves its own last error";
  }
}

}  // namespace
