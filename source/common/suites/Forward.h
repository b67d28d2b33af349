#pragma once

// Most procedures only hand their arguments to one operation of the object that their first
// argument names. Forward<&Interface::Operation> is such a procedure. It takes its signature from
// the slot that it is put in, and converts each argument to what the operation declares:
//
//   slot has           operation takes    rule
//   a reference        T&                 must name a live T
//   a reference        T*                 must be null or name a live T
//   a pointer          T&                 must not be null
//   const char*        const char*        must not be null
//   a client procedure its stored type    may be null
//   KIVBoolean         bool               any value but 0 is true
//
// A procedure with any other rule is written out.

#include <type_traits>

#include "framework/SuiteProvider.h"
#include "source/common/dialogs/KIVTracker.h"
#include "source/common/drawing/KIVDrawer.h"
#include "source/common/drawing/KIVIcon.h"
#include "source/common/interfaces/DialogRefTarget.h"
#include "source/common/interfaces/EntryRefTarget.h"
#include "source/common/interfaces/HierarchyListRefTarget.h"
#include "source/common/interfaces/ItemRefTarget.h"
#include "source/common/interfaces/ListEntryRefTarget.h"
#include "source/common/interfaces/ListRefTarget.h"
#include "source/common/interfaces/NotifierRefTarget.h"
#include "source/common/interfaces/RadioGroupRefTarget.h"
#include "source/common/suites/SuiteShell.h"

namespace KIVSpace {

// Which class each kind of reference is the address of. Only declared.
DialogRefTarget* TargetOfKind(KIVDialogRef);
ItemRefTarget* TargetOfKind(KIVItemRef);
ListRefTarget* TargetOfKind(KIVListRef);
EntryRefTarget* TargetOfKind(KIVEntryRef);
HierarchyListRefTarget* TargetOfKind(KIVHierarchyListRef);
ListEntryRefTarget* TargetOfKind(KIVListEntryRef);
NotifierRefTarget* TargetOfKind(KIVNotifierRef);
RadioGroupRefTarget* TargetOfKind(KIVRadioGroupRef);
KIVDrawer* TargetOfKind(KIVDrawerRef);
KIVIcon* TargetOfKind(KIVIconRef);
KIVTracker* TargetOfKind(KIVTrackerRef);

template <class Ref>
concept APIRef = requires(Ref ref) {
  TargetOfKind(ref);
};

template <APIRef Ref>
using TargetOf = std::remove_pointer_t<decltype(TargetOfKind(Ref{}))>;

// ReferenceFromAPIRef and PointerFromAPIRef, with the class that goes with the reference's type.
template <APIRef Ref>
TargetOf<Ref>& Resolve(Ref ref) {
  return ReferenceFromAPIRef<TargetOf<Ref>>(ref);
}

template <APIRef Ref>
TargetOf<Ref>* ResolveOptional(Ref ref) {
  return PointerFromAPIRef<TargetOf<Ref>>(ref);
}

template <class T>
concept ClientProc = std::is_function_v<std::remove_pointer_t<T>>;

// An operation's result as the slot returns it.
template <class Result, class Given>
Result ToResult(Given given) {
  if constexpr (APIRef<Result>) {
    TargetOf<Result>* target = given;
    return reinterpret_cast<Result>(target);
  } else if constexpr (ClientProc<Result>) {
    return reinterpret_cast<Result>(given);
  } else {
    return Result{given};
  }
}

// A slot's argument as the operation takes it.
template <class Parameter, class Given>
Parameter ToParameter(Given given) {
  if constexpr (APIRef<Given> && std::is_reference_v<Parameter>) {
    return Resolve(given);
  } else if constexpr (APIRef<Given>) {
    return ResolveOptional(given);
  } else if constexpr (std::is_reference_v<Parameter>) {
    return Required(given);
  } else if constexpr (std::is_same_v<Given, const char*>) {
    return NonNull(given);
  } else if constexpr (ClientProc<Given>) {
    return reinterpret_cast<Parameter>(given);
  } else {
    static_assert(std::is_floating_point_v<Given> == std::is_floating_point_v<Parameter>);
    return given;
  }
}

// Calls the operation on the object of a reference, converting the arguments.
template <class Returned, class Class, class... Parameters, class Ref, class... Arguments>
Returned Invoke(Returned (Class::*operation)(Parameters...), Ref ref, Arguments... arguments) {
  auto& target = Resolve(ref);
  return (target.*operation)(ToParameter<Parameters>(arguments)...);
}

template <class Returned, class Class, class Ref>
Returned Invoke(Returned (Class::*getter)() const, Ref ref) {
  return (Resolve(ref).*getter)();
}

// For a slot without a result or with a value. `kFailure` is for an integer that is not 0 then.
template <auto kOperation, int32_t kFailure = 0, class Result, class... Arguments>
Result Forward(Arguments... arguments) {
  if constexpr (std::is_void_v<Result>) {
    Swallow([&] { Invoke(kOperation, arguments...); });
  } else {
    Result failure{};
    if constexpr (kFailure != 0) failure = kFailure;
    return ValueOr(failure, [&] { return ToResult<Result>(Invoke(kOperation, arguments...)); });
  }
}

// For a slot with an error code.
template <auto kOperation, class... Arguments>
WRErr ForwardWithCode(Arguments... arguments) {
  return ErrorCode([&] { return Invoke(kOperation, arguments...); });
}

// For a slot with an error code that gives the operation's result through its last argument.
template <auto kOperation, class Ref, class Result>
WRErr ForwardToOutput(Ref ref, Result* output) {
  return ErrorCode([&] {
    Result& result = Required(output);
    result = ToResult<Result>(Invoke(kOperation, ref));
  });
}

// For a rectangle getter that zeroes the rectangle once it has a live object.
template <auto kOperation, class Ref>
void ForwardClearing(Ref ref, KIVRect* rect) {
  Swallow([&] {
    auto& target = Resolve(ref);
    (target.*kOperation)(Cleared(rect));
  });
}

}  // namespace KIVSpace

// Entries of a table (see TRELLIS_SLOT). `Target` names the interface that has the operations.
#define KIV_FORWARD(name) KIV_FORWARD_TO(name, name)
#define KIV_FORWARD_TO(name, operation) TRELLIS_SLOT_AS(name, Forward<&Target::operation>)
#define KIV_FORWARD_OR(name, failure) TRELLIS_SLOT_AS(name, Forward<&Target::name, failure>)
#define KIV_FORWARD_CODE(name) TRELLIS_SLOT_AS(name, ForwardWithCode<&Target::name>)
#define KIV_FORWARD_RECT(name) TRELLIS_SLOT_AS(name, ForwardClearing<&Target::name>)
// Both Set<name> and Get<name>.
#define KIV_PROPERTY(name) KIV_FORWARD(Set##name) KIV_FORWARD(Get##name)
// Both <name> and <name>W, from one procedure that is a template over the character type.
#define KIV_TWINS(name) KIV_TWINS_AS(name, Imp::name)
#define KIV_TWINS_AS(name, ...) \
  TRELLIS_SLOT_AS(name, __VA_ARGS__) TRELLIS_SLOT_AS(name##W, __VA_ARGS__)
