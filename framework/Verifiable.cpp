#include "framework/Verifiable.h"

#include <unordered_set>

#include "framework/AddressQuarantine.h"

namespace Trellis {
namespace {

// Never destroyed: static objects may still leave it while the process exits.
std::unordered_set<uintptr_t>& LiveObjects() {
  static auto* const objects = new std::unordered_set<uintptr_t>;
  return *objects;
}

// Inverted, so that a leak checker does not take the set for the objects' owner.
uintptr_t KeyOf(const Verifiable* object) { return ~reinterpret_cast<uintptr_t>(object); }

}  // namespace

Verifiable::Verifiable() { LiveObjects().insert(KeyOf(this)); }

Verifiable::Verifiable(const Verifiable&) : Verifiable() {}

Verifiable::~Verifiable() { RevokeReferences(); }

void* Verifiable::operator new(size_t size) { return ::operator new(size); }

void Verifiable::operator delete(void* block, size_t size) noexcept {
  DeleteAfterQuarantine(block, size);
}

bool Verifiable::IsValidSelf() const { return LiveObjects().contains(KeyOf(this)); }

bool Verifiable::IsValidPtr(const Verifiable* object) {
  return LiveObjects().contains(KeyOf(object)) && object->IsValidSelf();
}

void Verifiable::RevokeReferences() { LiveObjects().erase(KeyOf(this)); }

}  // namespace Trellis
