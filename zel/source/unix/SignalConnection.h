#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "framework/Shell.h"
#include "zel/source/unix/GLibHolders.h"

namespace ZEL {

// Runs the body of a function that GTK calls. An exception is dropped, and the result is then
// false, 0 or null.
template <class Body>
auto GuardCallback(Body&& body) noexcept {
  if constexpr (std::is_void_v<decltype(body())>) {
    Trellis::CatchAndDrop(body);
  } else {
    return Trellis::CatchAsValue(body);
  }
}

// A handler connected to a signal for as long as this object lives. It keeps the instance's
// storage, so it is safe whoever destroys the instance first.
//
// The handler takes the signal's own parameters, then the emitting instance, and may leave off any
// at the end: [](GdkEventKey* key) { return true; } for "key-press-event". It runs inside
// GuardCallback and may disconnect itself.
class SignalConnection {
 public:
  enum class Order { kBeforeDefault, kAfterDefault };

  SignalConnection() = default;
  template <class Handler>
  SignalConnection(gpointer instance, const char* signal, Handler handler,
                   Order order = Order::kBeforeDefault) {
    Connect(instance, signal, std::function(std::move(handler)), order);
  }
  SignalConnection(SignalConnection&&) = default;
  SignalConnection& operator=(SignalConnection&& other) noexcept;
  ~SignalConnection() { Disconnect(); }

  void Disconnect();
  bool IsConnected() const;

 private:
  friend class SignalBlock;

  template <class Result, class... Parameters>
  void Connect(gpointer instance, const char* signal, std::function<Result(Parameters...)> handler,
               Order order) {
    using Handler = decltype(handler);
    using CResult = std::conditional_t<std::is_same_v<Result, bool>, gboolean, Result>;
    const auto call = +[](Handler* target, Parameters... parameters) -> CResult {
      return GuardCallback([&] { return (*target)(parameters...); });
    };
    const auto release = +[](gpointer target, GClosure*) { delete static_cast<Handler*>(target); };
    ConnectSwapped(instance, signal, G_CALLBACK(call), new Handler(std::move(handler)), release,
                   order);
  }

  void ConnectSwapped(gpointer instance, const char* signal, GCallback call, gpointer data,
                      GClosureNotify release, Order order);

  ObjectRef<GObject> instance_;
  gulong id_ = 0;
};

// Keeps a handler from running for as long as it lives: for changes made by the program. The
// connection may end meanwhile.
class [[nodiscard]] SignalBlock {
 public:
  explicit SignalBlock(const SignalConnection& connection);
  SignalBlock(const SignalBlock&) = delete;
  SignalBlock& operator=(const SignalBlock&) = delete;
  ~SignalBlock();

 private:
  ObjectRef<GObject> instance_;
  gulong id_;
};

}  // namespace ZEL
