#pragma once

#include <iosfwd>
#include <string>

namespace Util {

// A date-time stamp held as text; empty means none.
class DateTime {
 public:
  DateTime() = default;
  explicit DateTime(const std::wstring& text) : text_(text) {}

  void GetDateTimeString(std::wstring& out) const { out = text_; }
  void SetDateTimeString(const std::wstring& text) { text_ = text; }

  bool operator==(const DateTime&) const = default;
  friend std::wostream& operator<<(std::wostream& stream, const DateTime& stamp);

  static const DateTime sEmptyDateTime;

 private:
  std::wstring text_;
};

}  // namespace Util
