/*
 * Checks how the resource list sends a message to a handler and what it makes of the errors that
 * come back. A handler is reached either directly, through a procedure given at registration, or
 * through the plug-in's entry point by way of the host. The shared handler fails with the ID it is
 * asked for, so a test picks the outcome by choosing the ID, and it reports through the target
 * pointer whom the message was addressed to. The second test wraps the host's interface suite to
 * inject failures before and after delivery.
 */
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
  // The code is given both in the message and as the return value, and ID 0 therefore means
  // success.
  message.error = message.id;
  message.errorData = 3;
  return message.id;
}

TEST_F(HandlerMessageTest, AHandlersFailureBecomesTheLastErrorByEitherRoad) {
  client_->entry = Handler;
  KIVCustomResourceList registry;
  for (const bool direct : {false, true}) {
    KIVCustomResource* record = nullptr;
    // The version is 0 in the first round and 1 in the second, which keeps the two registrations
    // apart in one list.
    registry.RegisterResourceType(client_, direct ? Handler : nullptr, "T", {"F", direct, 0, "", 0},
                                  &record);
    WRPlugin* receiver = nullptr;
    const auto read = [&](int32_t id) {
      return registry.CallCustomResource(record, client_, "T", id, nullptr, &receiver, nullptr,
                                         kKIVSelector_ReadResource);
    };
    EXPECT_EQ(read(0), kWRErr_None);
    // A direct call carries the library itself as its receiver, while one through the host carries
    // the client.
    EXPECT_EQ(receiver, direct ? kiv_ : client_);
    // The caller gets a general failure code, and the handler's own code and data are kept in the
    // last error.
    EXPECT_EQ(read(77), kKIVResourceErr_HandlerFailed);
    EXPECT_EQ(gKIV->last_error.code, 77);
    EXPECT_EQ(gKIV->last_error.data, 3);
    // Lack of memory is the exception: it is thrown, not returned.
    EXPECT_THROW(read(kWRErr_NoMemory), std::bad_alloc);
    EXPECT_EQ(read(0), kWRErr_None);
    EXPECT_EQ(gKIV->last_error.code, 0) << "a read that succeeds leaves its own last error";
  }
}

// The host's own interface, and the errors that the test makes its set-up and its send return.
WRInterfaceSuite sHostsOwn;
// These are globals because the replacements are plain C function pointers, and lambdas that
// become such pointers cannot capture.
WRErr sSetUpError = kWRErr_None;
WRErr sSendError = kWRErr_None;
int sHandlersGlobals;  // what the handler makes on a message and keeps for the next

TEST_F(HandlerMessageTest, TheHostsErrorsAnswerAReadAndTheHandlerKeepsItsGlobals) {
  sHostsOwn = host_.interface_suite;
  host_.interface_suite.SetupMessageData = [](WRPlugin* plugin, WRMessageHeader* header) {
    return sSetUpError ? sSetUpError : sHostsOwn.SetupMessageData(plugin, header);
  };
  host_.interface_suite.SendMessage = [](WRPlugin* plugin, const char* caller, const char* selector,
                                         void* message, WRErr* result) {
    // The message is delivered before the injected error is returned, so the handler has run even
    // when the send reports a failure.
    const WRErr sent = sHostsOwn.SendMessage(plugin, caller, selector, message, result);
    return sSendError ? sSendError : sent;
  };
  client_->entry = [](const char* caller, const char* selector, void* data) {
    static_cast<KIVCustomResourceMessage*>(data)->header.globals = &sHandlersGlobals;
    return Handler(caller, selector, data);
  };
  KIVCustomResourceList registry;
  KIVCustomResource* record = nullptr;
  registry.RegisterResourceType(client_, nullptr, "T", {"F", 0, 0, "", 0}, &record);

  constexpr WRErr kSetUpFailed = 41, kSendFailed = 42;
  // The third case fixes the precedence: with send error 42 and handler error 77, the handler's
  // failure wins. A failed set-up is returned as it is, and the handler is not called.
  const struct {
    WRErr setUp, send;
    int32_t id;  // the handler's error
    WRErr expected;
    bool delivered;
  } cases[] = {
      {kWRErr_None, kWRErr_None, 0, kWRErr_None, true},
      {kWRErr_None, kSendFailed, 0, kSendFailed, true},
      {kWRErr_None, kSendFailed, 77, kKIVResourceErr_HandlerFailed, true},
      {kSetUpFailed, kWRErr_None, 0, kSetUpFailed, false},
  };
  for (const auto& each : cases) {
    sSetUpError = each.setUp;
    sSendError = each.send;
    // Cleared in each round, or globals left from an earlier delivery would hide a failure to take
    // them back.
    client_->globals = nullptr;
    WRPlugin* receiver = nullptr;
    EXPECT_EQ(registry.CallCustomResource(record, client_, "T", each.id, nullptr, &receiver,
                                          nullptr, kKIVSelector_ReadResource),
              each.expected)
        << "set-up " << each.setUp << ", send " << each.send << ", handler " << each.id;
    EXPECT_EQ(receiver, each.delivered ? client_ : nullptr) << "set-up " << each.setUp;
    EXPECT_EQ(client_->globals, each.delivered ? &sHandlersGlobals : nullptr)
        << "the host took back the handler's globals, set-up " << each.setUp;
  }
  // The last case leaves the set-up error at 41, so later messages would fail if the wrapper
  // stayed in place.
  host_.interface_suite = sHostsOwn;
}

}  // namespace
