#pragma once

// A client may destroy anything from inside any callback, so code further up the stack may still be
// using an object when it is destroyed. Destruction is therefore split in two: what can be seen
// happens at once, and the storage goes when the last user has returned.
//
//   void Button::Click() {
//     const InUse keep(this);
//     CallClient();
//     if (IsDestroyed()) return;
//     ...
//   }

#include <memory>
#include <utility>

namespace ZEL {

// Base of every object that can be destroyed while it is in use. Such an object is made with `new`
// (or MakeOwned) and ended with Destroy(), never with `delete`.
class Destroyable {
 public:
  Destroyable(const Destroyable&) = delete;
  Destroyable& operator=(const Destroyable&) = delete;

  // Runs Teardown(), then frees the object unless it is in use. Later calls do nothing.
  void Destroy() noexcept;

  // True from the moment Destroy() is called.
  bool IsBeingDestroyed() const { return state_ != State::kAlive; }
  // True once Teardown() has finished: only the storage is left.
  bool IsDestroyed() const { return state_ == State::kDestroyed; }

 protected:
  Destroyable() = default;
  virtual ~Destroyable();

  // The visible part of destruction. The object is still whole, so this may call virtual functions
  // and clients. It must leave the object harmless to call. An exception from it is dropped.
  virtual void Teardown() {}

 private:
  friend class InUse;
  template <class T>
  friend class Weak;

  enum class State { kAlive, kTearingDown, kDestroyed };

  // A flag shared with the weak pointers, which turns false when the object is destroyed.
  std::shared_ptr<const bool> LifeSign() const;

  State state_ = State::kAlive;
  mutable int uses_ = 0;
  mutable std::shared_ptr<bool> life_sign_;
};

// Keeps an object's storage for as long as the guard lives. Null is allowed and keeps nothing.
class [[nodiscard]] InUse {
 public:
  explicit InUse(const Destroyable* object) noexcept;
  explicit InUse(const Destroyable& object) noexcept : InUse(&object) {}
  InUse(const InUse& other) noexcept : InUse(other.object_) {}
  InUse& operator=(InUse other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~InUse();

 private:
  const Destroyable* object_;
};

// A pointer that keeps its object's storage, though the object can still be destroyed.
template <class T>
class Held {
 public:
  Held(T* object = nullptr) : object_(object), use_(object) {}

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  T* object_;
  InUse use_;
};

struct Destroyer {
  void operator()(Destroyable* object) const noexcept { object->Destroy(); }
};

// Sole ownership: destroys its object when it lets go. Nobody else may call Destroy() on it.
template <class T>
using Owned = std::unique_ptr<T, Destroyer>;

template <class T, class... Arguments>
Owned<T> MakeOwned(Arguments&&... arguments) {
  return Owned<T>(new T(std::forward<Arguments>(arguments)...));
}

// A pointer that reads null once its object is destroyed. It still sees the object during
// Teardown(), that is, from the handlers of its destroy event.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* object) : object_(object), alive_(object ? object->LifeSign() : nullptr) {}

  T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace ZEL
