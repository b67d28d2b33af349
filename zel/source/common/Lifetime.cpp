#include "zel/source/common/Lifetime.h"

#include "framework/Shell.h"

namespace ZEL {

Destroyable::~Destroyable() {
  // A constructor that throws ends the object without Destroy().
  if (life_sign_) *life_sign_ = false;
}

void Destroyable::Destroy() noexcept {
  if (IsBeingDestroyed()) return;
  const InUse keep(this);
  state_ = State::kTearingDown;
  Trellis::CatchAndDrop([this] { Teardown(); });
  state_ = State::kDestroyed;
  if (life_sign_) *life_sign_ = false;
}

std::shared_ptr<const bool> Destroyable::LifeSign() const {
  if (!life_sign_) life_sign_ = std::make_shared<bool>(!IsDestroyed());
  return life_sign_;
}

InUse::InUse(const Destroyable* object) noexcept : object_(object) {
  if (object_) ++object_->uses_;
}

InUse::~InUse() {
  if (!object_ || --object_->uses_ > 0 || !object_->IsDestroyed()) return;
  // A guard made inside the destructor must not free the object a second time.
  object_->uses_ = 1;
  delete object_;
}

}  // namespace ZEL
