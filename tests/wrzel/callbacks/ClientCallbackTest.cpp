// What the toolkit gets from a client's procedure that throws. A client in C++ can throw; the
// toolkit must see the library's own exception, never the client's.

#include <gmock/gmock.h>

#include "kiv/ZELTextControlSuite.h"
#include "tests/support/ToolkitTest.h"
#include "wrzel/source/APIRefUtil.h"
#include "wrzel/source/ListViewCallbacks.h"
#include "zel/source/common/NumericTextHandler.h"
#include "zel/source/common/TextControl.h"

namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;
using WRZEL::APIRefUtil::APIRefToPointer;

// The type is the one the test expects from the library, so the message alone tells the two
// exceptions apart.
[[noreturn]] void Throw() { throw std::runtime_error("the client's own"); }

class ClientCallbackTest : public ToolkitTest {
 protected:
  const ZELTextControlSuite* const texts_ = NEWEST(ZELTextControlSuite);
};

TEST_F(ClientCallbackTest, WhatAProcedureThrowsReachesTheToolkitAsTheLibrarysOwnException) {
  ZEL::Item& button = *APIRefToPointer(AsItem(NewButton(pane_, u"OK")));
  EXPECT_OK(items_->SetEventHandler(
      AsItem(&button), ZEL::kEvent_Commit, [](ZELEventInfoRef) { Throw(); }, nullptr, nullptr));
  const WRZELRect bounds = NextRow();
  ZEL::Text& field = *APIRefToPointer(
      Read(texts_->Create, pane_, &bounds, W(u""), false, false, false, false, false, false, -1));
  EXPECT_OK(texts_->SetGlobalNumberErrorHandler([](ZELItemRef, int32_t) { Throw(); }));
  // Read after the client's procedure is set, so that the calls below go to the handler then in
  // force.
  ZEL::INumericErrorHandler& number_errors = *ZEL::NumericTextHandler::GetErrorHandler();

  // No list is made: the test's own address stands for one, and the procedures below ignore their
  // arguments.
  const auto list = reinterpret_cast<ZELMultiColumnListViewRef>(this);
  WRZEL::CallbackSortHandler sort([](ZELMultiColumnListViewRef, uint32_t, uint32_t, uint32_t) {
    Throw();
    // Not reached, but without it the lambda would return void and not convert to the procedure's
    // type.
    return 0;
  });
  WRZEL::CallbackCustomDrawHandler draw(list, [](ZELMultiColumnListViewRef, uint32_t, uint32_t,
                                                 void*, const WRZELRect*, void*) { Throw(); });

  // The handlers are called directly, with no toolkit code in between, so what they throw arrives
  // at the matcher. The lambdas hold references to the locals above and run in the loop below.
  const std::pair<const char*, std::function<void()>> calls[] = {
      {"event",
       [&] {
         ZEL::EventInfo event(ZEL::kEvent_Commit, &button);
         button.DispatchEvent(event);
       }},
      {"out of range", [&] { number_errors.OutOfRangeError(field); }},
      {"invalid number", [&] { number_errors.InvalidNumberError(field); }},
      {"sort", [&] { sort.Execute(list, 1, 1, 2); }},
      {"draw", [&] { draw.Execute(nullptr, nullptr, 1, 1, {}); }}};
  for (const auto& [name, call] : calls) {
    // The matcher makes the call itself, so the function is passed on and not called here.
    EXPECT_THAT(call,
                ThrowsMessage<std::runtime_error>(StrEq("callback threw some kind of exception")))
        << name;
  }
}

}  // namespace
