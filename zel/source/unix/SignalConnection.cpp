#include "zel/source/unix/SignalConnection.h"

namespace ZEL {
namespace {

// Destroying an instance drops its handlers.
bool HasHandler(const ObjectRef<GObject>& instance, gulong id) {
  return instance && g_signal_handler_is_connected(instance.get(), id);
}

ObjectRef<GObject> AnotherReference(gpointer instance) {
  return ObjectRef<GObject>(instance ? G_OBJECT(g_object_ref(instance)) : nullptr);
}

}  // namespace

SignalConnection& SignalConnection::operator=(SignalConnection&& other) noexcept {
  Disconnect();
  instance_ = std::move(other.instance_);
  id_ = other.id_;
  return *this;
}

void SignalConnection::ConnectSwapped(gpointer instance, const char* signal, GCallback call,
                                      gpointer data, GClosureNotify release, Order order) {
  const int flags = G_CONNECT_SWAPPED | (order == Order::kAfterDefault ? G_CONNECT_AFTER : 0);
  instance_ = AnotherReference(instance);
  id_ = g_signal_connect_data(instance, signal, call, data, release, GConnectFlags(flags));
}

void SignalConnection::Disconnect() {
  if (IsConnected()) g_signal_handler_disconnect(instance_.get(), id_);
  instance_.reset();
}

bool SignalConnection::IsConnected() const { return HasHandler(instance_, id_); }

SignalBlock::SignalBlock(const SignalConnection& connection)
    : instance_(AnotherReference(connection.instance_.get())), id_(connection.id_) {
  if (HasHandler(instance_, id_)) g_signal_handler_block(instance_.get(), id_);
}

SignalBlock::~SignalBlock() {
  if (HasHandler(instance_, id_)) g_signal_handler_unblock(instance_.get(), id_);
}

}  // namespace ZEL
