#pragma once

// The shell of every dialog-manager procedure. The body resolves its references, makes its call and
// may throw; the shell turns a failure into what the procedure's kind of result allows.
//
//   void KIVDrawerSuiteImp::DrawRect(KIVDrawerRef drawer, const KIVRect* rect) {
//     Swallow([&] { ReferenceFromAPIRef<KIVDrawer>(drawer).DrawRect(Required(rect)); });
//   }
//
// An object that the body resolved keeps its storage until the procedure returns, even if a client
// destroys it meanwhile.

#include <cstddef>
#include <type_traits>

#include "framework/Shell.h"
#include "framework/Verifiable.h"
#include "zel/source/common/Lifetime.h"

namespace KIVSpace {

using Trellis::Required;

// One running suite procedure. Procedures nest, through the client procedures that they call.
class SuiteCall {
 public:
  SuiteCall() noexcept;
  SuiteCall(const SuiteCall&) = delete;
  SuiteCall& operator=(const SuiteCall&) = delete;
  ~SuiteCall();

  // Keeps the object's storage until the innermost procedure returns.
  static void Keep(const ZEL::Destroyable* object);

 private:
  const size_t kept_before_;
};

// For a procedure without a result.
template <class Body>
void Swallow(Body&& body) noexcept {
  const SuiteCall call;
  Trellis::CatchAndDrop(body);
}

// For a procedure with a value, which is `failure` when the body throws.
template <class Body, class Result = std::invoke_result_t<Body>>
Result ValueOr(std::type_identity_t<Result> failure, Body&& body) noexcept {
  const SuiteCall call;
  return Trellis::CatchAsValue(body, failure);
}

// For a procedure with an error code. The body may return a code of its own, or nothing for 0.
template <class Body>
WRErr ErrorCode(Body&& body) noexcept {
  const SuiteCall call;
  return Trellis::CatchAsCode(body);
}

// The object of an optional reference. Throws 'Parm' unless it is null or a live T. Only for use
// inside one of the shells above.
template <class T>
T* PointerFromAPIRef(const void* reference) {
  T* object = Trellis::PointerFromAPIRef<T>(reference);
  if constexpr (std::is_base_of_v<ZEL::Destroyable, T>) SuiteCall::Keep(object);
  return object;
}

// The same for a required reference: null throws 'Parm' too.
template <class T>
T& ReferenceFromAPIRef(const void* reference) {
  return Required(PointerFromAPIRef<T>(reference));
}

// A pointer argument that is passed on as a pointer but must not be null. Throws 'Parm' for null.
template <class T>
T* NonNull(T* pointer) {
  return &Required(pointer);
}

// A required output record, zeroed so that a failing operation leaves no old contents in it.
template <class T>
T& Cleared(T* record) {
  return Required(record) = {};
}

// Writes an optional output.
template <class T>
void StoreIfWanted(T* output, std::type_identity_t<T> value) {
  if (output) *output = value;
}

}  // namespace KIVSpace
