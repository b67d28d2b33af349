#pragma once

// What every toolkit procedure shares: the null tests, the catch-all, texts and status codes.

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "framework/Shell.h"
#include "framework/SuiteProvider.h"
#include "kiv/ZELTypes.h"
#include "util/UniChar.h"
#include "wrzel/source/APIRefUtil.h"
#include "zel/source/common/Pane.h"

namespace WRZEL {

using APIRefUtil::APIRefToPointer;
using APIRefUtil::ClassOf;
using APIRefUtil::PointerToAPIRef;

// A pointer argument of any type that must not be null.
struct Needed {
  template <class T>
  Needed(T* pointer) : present(pointer != nullptr) {}

  bool present;
};
using NeededList = std::initializer_list<Needed>;

// Runs a procedure's body, which returns a code or nothing. A null among `needed` gives
// kZELErr_BadArgument and an exception kZELErr_Failed.
template <class Body>
ZELErr Call(NeededList needed, Body&& body) noexcept {
  if (!std::ranges::all_of(needed, &Needed::present)) return kZELErr_BadArgument;
  const auto run = [&]() -> ZELErr {
    if constexpr (std::is_void_v<decltype(body())>) {
      body();
      return kZELErr_None;
    } else {
      return body();
    }
  };
  return Trellis::CatchAsValue(run, kZELErr_Failed);
}

// The same for a body that works on one object, whose storage is kept until the body returns.
template <class Ref, class Body>
ZELErr Call(Ref ref, NeededList needed, Body&& body) noexcept {
  if (!ref) return kZELErr_BadArgument;
  return Call(needed, [&] {
    auto& target = *APIRefToPointer(ref);
    if constexpr (std::is_base_of_v<ZEL::Destroyable, ClassOf<Ref>>) {
      const ZEL::InUse keep(target);
      return body(target);
    } else {
      return body(target);
    }
  });
}

// A procedure that passes plain values to one member function.
template <class Ref, class Setter, class... Values>
ZELErr Set(Ref ref, Setter setter, Values... values) noexcept {
  return Call(ref, {}, [&](auto& target) { std::invoke(setter, target, values...); });
}

// A procedure that gives the result of one member function...
template <class Ref, class Getter, class Out>
requires(std::is_invocable_v<Getter, ClassOf<Ref>&>) ZELErr Get(Ref ref, Getter getter, Out* out)
noexcept {
  return Call(ref, {out}, [&](auto& target) { *out = std::invoke(getter, target); });
}

// ...or what it writes to its reference argument.
template <class Ref, class Class, class Value, class Out>
ZELErr Get(Ref ref, void (Class::*getter)(Value&) const, Out* out) noexcept {
  return Call(ref, {out}, [&](auto& target) {
    Value value{};
    (target.*getter)(value);
    *out = value;
  });
}

// A procedure that makes a control from its parent, its bounds and further plain values.
template <class Ref, class... Values>
ZELErr CreateControl(ZELPaneRef parent, const WRZELRect* bounds, Ref* control,
                     const Values&... values) noexcept {
  return Call(parent, {bounds, control}, [&](ZEL::Pane& pane) {
    *control = PointerToAPIRef(new ClassOf<Ref>(&pane, *bounds, values...));
  });
}

// Null counts as empty.
inline std::wstring ToText(const uint16_t* text) { return Util::UniCharConverter(text); }

inline uint32_t BufferLengthOf(const std::wstring& text) { return text.size() + 1; }

inline ZELErr CopyText(const std::wstring& text, uint32_t length, uint16_t* buffer) {
  const bool fitted = Util::ConvertToUniChar(text.c_str(), length, buffer);
  return fitted ? kZELErr_None : kZELErr_BufferTooSmall;
}

// How one kind of change reports the toolkit's two refusals.
struct StatusCodes {
  ZELErr not_validated;
  ZELErr refused;
};
constexpr StatusCodes kEnableCodes{kZELErr_EnableNotValidated, kZELErr_EnableRefused};
constexpr StatusCodes kFocusCodes{kZELErr_FocusNotValidated, kZELErr_FocusRefused};
constexpr StatusCodes kVisibilityCodes{kZELErr_VisibilityNotValidated, kZELErr_VisibilityRefused};

constexpr ZELErr CodeOf(ZEL::Status status, const StatusCodes& codes) {
  switch (status) {
    case ZEL::kStatus_Done: return kZELErr_None;
    case ZEL::kStatus_ValidationFailed: return codes.not_validated;
    case ZEL::kStatus_Refused: return codes.refused;
  }
  return kZELErr_Failed;
}

template <class Record>
ZELErr FillIDConstants(Record* record, uint32_t version, uint32_t size,
                       const std::type_identity_t<Record>& constants) noexcept {
  if (version != kZELIDConstantsVersion || size != sizeof(Record)) return kZELErr_BadArgument;
  return Call({record}, [&] { *record = constants; });
}

// Bases for a suite's procedures: the casts between a class and its base...
template <class Ref, class BaseRef>
struct CastProcs {
  static ZELErr UpCast(Ref ref, BaseRef* base) {
    return Call(ref, {base}, [&](ClassOf<BaseRef>& target) { *base = PointerToAPIRef(&target); });
  }

  static ZELErr DownCast(BaseRef base, Ref* ref) {
    return Call(base, {ref}, [&](ClassOf<BaseRef>& target) -> ZELErr {
      *ref = PointerToAPIRef(dynamic_cast<ClassOf<Ref>*>(&target));
      return *ref ? kZELErr_None : kZELErr_BadCast;
    });
  }
};

// ...those and a control's Destroy...
template <class Ref, class BaseRef = ZELItemRef>
struct ControlProcs : CastProcs<Ref, BaseRef> {
  static ZELErr Destroy(Ref ref) {
    return Call(ref, {}, [](ZEL::Item& target) { target.Destroy(); });
  }
};

// ...and those and Create, for a control that is made from a text.
template <class Ref>
struct LabelledControlProcs : ControlProcs<Ref> {
  static ZELErr Create(ZELPaneRef parent, const WRZELRect* bounds, const uint16_t* label,
                       Ref* control) {
    return Call({label}, [&] { return CreateControl(parent, bounds, control, ToText(label)); });
  }
};

}  // namespace WRZEL
