#pragma once

namespace Trellis {

// Base of classes whose objects must not be copied.
class NoCopy {
 public:
  NoCopy(const NoCopy&) = delete;
  NoCopy& operator=(const NoCopy&) = delete;

 protected:
  constexpr NoCopy() = default;
  ~NoCopy() = default;
};

}  // namespace Trellis
