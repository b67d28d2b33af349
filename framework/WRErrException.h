#pragma once

#include <stdexcept>

#include "kiv/KIVTypes.h"

namespace Trellis {

// Carries an error code from deep inside the library to the procedure that returns it.
class WRErrException : public std::runtime_error {
 public:
  explicit WRErrException(WRErr code) : std::runtime_error("WRErrException"), code_(code) {}

  WRErr Code() const { return code_; }

 private:
  WRErr code_;
};

// Throws any code but success.
inline void ThrowIfError(WRErr code) {
  if (code != kWRErr_None) throw WRErrException(code);
}

// What a pointer that must not be null points at. Throws 'Parm' for null.
template <class T>
T& Required(T* pointer) {
  if (!pointer) throw WRErrException(kWRErr_BadParameter);
  return *pointer;
}

// The code that a caller gets for the exception being handled. Only for use in a catch block.
WRErr CodeOfCurrentException() noexcept;

}  // namespace Trellis
