#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/WRErrException.h"

namespace Trellis {

// Base of every object whose address is handed to clients as a reference. The live ones are kept
// in a process-wide set, so that a reference can be tested without touching its storage.
class Verifiable {
 public:
  Verifiable();
  Verifiable(const Verifiable&);
  Verifiable& operator=(const Verifiable&) { return *this; }
  virtual ~Verifiable();

  // The address of a deleted object is not given to a new one soon, so stale references stay stale.
  static void* operator new(size_t size);
  static void operator delete(void* block, size_t size) noexcept;

  virtual bool IsValidSelf() const;
  bool IsValid() const { return IsValidPtr(this); }

  // Safe for any address: null, freed, or not an object at all.
  static bool IsValidPtr(const Verifiable* object);

 protected:
  // Makes references to this object miss from now on, although its storage stays for a while.
  void RevokeReferences();
};

// The live T at an address, or null when there is none.
template <class T>
T* FindLive(const void* address) {
  if (reinterpret_cast<uintptr_t>(address) % alignof(T) != 0) return nullptr;
  // The conversion to the base only adds an offset; it reads nothing.
  T* candidate = static_cast<T*>(const_cast<void*>(address));
  Verifiable* base = candidate;
  return Verifiable::IsValidPtr(base) && dynamic_cast<T*>(base) == candidate ? candidate : nullptr;
}

// The object of an optional reference. Throws 'Parm' unless it is null or a live T.
template <class T>
T* PointerFromAPIRef(const void* reference) {
  return reference ? &Required(FindLive<T>(reference)) : nullptr;
}

// The object of a required reference. Throws 'Parm' unless it is a live T.
template <class T>
T& ReferenceFromAPIRef(const void* reference) {
  return Required(PointerFromAPIRef<T>(reference));
}

}  // namespace Trellis
