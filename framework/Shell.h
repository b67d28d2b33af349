#pragma once

#include <type_traits>

#include "framework/WRErrException.h"

// The three ways in which a C-callable procedure keeps exceptions from its caller.
namespace Trellis {

// For procedures that return a code. The body may return a code of its own, or nothing for 0.
template <class Body>
WRErr CatchAsCode(Body&& body) noexcept {
  try {
    if constexpr (std::is_void_v<decltype(body())>) {
      body();
      return kWRErr_None;
    } else {
      return body();
    }
  } catch (...) {
    return CodeOfCurrentException();
  }
}

// For procedures that return a value.
template <class Body, class Result = std::invoke_result_t<Body>>
Result CatchAsValue(Body&& body, std::type_identity_t<Result> failure = {}) noexcept {
  try {
    return body();
  } catch (...) {
    return failure;
  }
}

// For procedures without a result, and for destructors.
template <class Body>
void CatchAndDrop(Body&& body) noexcept {
  try {
    body();
  } catch (...) {
    // There is nobody to report to.
  }
}

}  // namespace Trellis
