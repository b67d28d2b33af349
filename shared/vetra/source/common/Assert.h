#pragma once

#include <exception>
#include <string>

namespace Vetra {

// The location of a failure that has none.
namespace Unknown {
inline constexpr const char* kFileName = "<unknown>";
inline constexpr long kLineNumber = -1;
}  // namespace Unknown

// What a failed check throws.
class AssertionFailure : public std::exception {
 public:
  AssertionFailure(const std::string& message, const std::string& fileName, long lineNumber)
      : message_(message), file_name_(fileName), line_number_(lineNumber) {}

  const char* what() const noexcept override { return message_.c_str(); }
  std::string FileName() const { return file_name_; }
  long LineNumber() const { return line_number_; }

 private:
  std::string message_;
  std::string file_name_;
  long line_number_;
};

// The checks of a test body. Each throws an AssertionFailure with that location when it fails.
namespace Assert {
void Assert(bool condition, const std::string& message, const std::string& file, long line);
void AssertEquals(const std::string& expected, const std::string& actual, const std::string& file,
                  long line);
void AssertEquals(long expected, long actual, const std::string& file, long line);
// NaN equals only NaN, and an infinity only itself.
void AssertEquals(double expected, double actual, double tolerance, const std::string& file,
                  long line);
void AssertEqualsUnsigned(unsigned long expected, unsigned long actual, const std::string& file,
                          long line);
void AssertNotNull(const void* pointer, const std::string& name, const std::string& file,
                   long line);
void AssertNull(const void* pointer, const std::string& name, const std::string& file, long line);
void AssertSame(const void* first, const void* second, const std::string& firstName,
                const std::string& secondName, const std::string& file, long line);
[[noreturn]] void Fail(const std::string& message, const std::string& file, long line);
}  // namespace Assert

}  // namespace Vetra
