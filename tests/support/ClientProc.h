#pragma once

#include <optional>
#include <type_traits>
#include <utility>

// Lets a lambda with captures serve as a client's C procedure:
//
//   items_->SetNotifyProc(item, ClientProc([&](KIVItemRef, KIVNotifierRef) { ++calls; }));
//
// The procedure answers 0 if the lambda has no result. Each lambda in the source has one copy of
// its captures: running that line again replaces them for the procedures made earlier too.
template <class Lambda>
class ClientProc {
 public:
  explicit ClientProc(Lambda lambda) { sLambda.emplace(std::move(lambda)); }

  template <class Result, class... Arguments>
  using Pointer = Result (*)(Arguments...);

  template <class Result, class... Arguments>
  operator Pointer<Result, Arguments...>() const {
    return [](Arguments... arguments) -> Result {
      if constexpr (std::is_void_v<std::invoke_result_t<Lambda&, Arguments...>>) {
        (*sLambda)(arguments...);
        return Result();
      } else {
        return (*sLambda)(arguments...);
      }
    };
  }

 private:
  static inline std::optional<Lambda> sLambda;
};
