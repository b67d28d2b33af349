#pragma once

#include <concepts>
#include <utility>

#include "framework/Verifiable.h"
#include "zel/source/common/Lifetime.h"

// Base of drawers, images and icons, whose own address is the `Ref` that clients hold.
template <class Ref>
class DrawingObject : public Trellis::Verifiable, public ZEL::Destroyable {
 public:
  Ref GetAPIRef() { return reinterpret_cast<Ref>(this); }

 protected:
  void Teardown() override { RevokeReferences(); }
};

// Owns a drawing object. A client that has its reference can destroy it first, by mistake: get()
// then reads null, while * and -> still reach an object that is harmless to call.
template <class T>
class OwnedRef {
 public:
  OwnedRef() = default;
  OwnedRef(std::nullptr_t) {}
  explicit OwnedRef(T* object) : object_(object) {}
  template <std::derived_from<T> Derived>
  OwnedRef(OwnedRef<Derived>&& other) noexcept : object_(other.release()) {}
  OwnedRef(OwnedRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  OwnedRef& operator=(OwnedRef other) noexcept {
    std::swap(object_, other.object_);
    if (other.object_.get() == object_.get()) other.object_ = nullptr;
    return *this;
  }
  ~OwnedRef() {
    if (object_) object_->Destroy();
  }

  T* get() const { return object_ && !object_->IsBeingDestroyed() ? object_.get() : nullptr; }
  T* operator->() const { return object_.get(); }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return get() != nullptr; }

  // Passes the object on, for example to a client.
  T* release() {
    T* const object = get();
    object_ = nullptr;
    return object;
  }

 private:
  ZEL::Held<T> object_;
};
