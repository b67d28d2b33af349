#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace ZEL {

// A platform call has failed.
class UnixError : public std::runtime_error {
 public:
  explicit UnixError(int32_t code)
      : std::runtime_error("A Unix API call returned an error value"),
        code_(code),
        detail_("A Unix API call returned error value " + std::to_string(code)) {}

  int32_t ErrorCode() const { return code_; }
  const char* what() const noexcept override { return detail_.what(); }

  // Passes a result on, unless it is 0 or null.
  template <class T>
  static T Check(T result) {
    if (!result) throw UnixError(0);
    return result;
  }

 private:
  int32_t code_;
  std::runtime_error detail_;  // A text that is copied without throwing.
};

}  // namespace ZEL
