/*
 * Compares values for test bodies and turns a mismatch into a thrown AssertionFailure. Each check
 * that does not hold ends in Fail, so the message and the caller's location travel in one
 * exception. The integer checks convert to text and reuse the string comparison, while the
 * floating-point one compares numerically.
 */
#include "shared/vetra/source/common/Assert.h"

#include <cmath>

#include "shared/vetra/source/common/StringUtil.h"

namespace Vetra::Assert {
namespace {

using StringUtil::NumToString;

std::string Mismatch(const std::string& expected, const std::string& actual) {
  return "expected <" + expected + "> but was <" + actual + ">";
}

}  // namespace

void Assert(bool condition, const std::string& message, const std::string& file, long line) {
  if (!condition) Fail(message, file, line);
}

void AssertEquals(const std::string& expected, const std::string& actual, const std::string& file,
                  long line) {
  if (expected != actual) Fail(Mismatch(expected, actual), file, line);
}

void AssertEquals(long expected, long actual, const std::string& file, long line) {
  // Distinct integers have distinct decimal texts, so comparing the texts is as exact as comparing
  // the numbers.
  AssertEquals(NumToString(expected), NumToString(actual), file, line);
}

void AssertEquals(double expected, double actual, double tolerance, const std::string& file,
                  long line) {
  // A difference equal to the tolerance passes: with 0.25, 1.0 against 1.25 passes and 1.0 against
  // 1.5 fails as "expected <1.000000> but was <1.500000>". Two infinities of one sign differ by
  // NaN, which is not greater than the tolerance, so they pass; the isnan test catches a single
  // NaN.
  if (std::isnan(expected) != std::isnan(actual) || std::abs(expected - actual) > tolerance) {
    Fail(Mismatch(NumToString(expected), NumToString(actual)), file, line);
  }
}

void AssertEqualsUnsigned(unsigned long expected, unsigned long actual, const std::string& file,
                          long line) {
  AssertEquals(NumToString(expected), NumToString(actual), file, line);
}

void AssertNotNull(const void* pointer, const std::string& name, const std::string& file,
                   long line) {
  if (!pointer) Fail(name + " expected to be non-null", file, line);
}

void AssertNull(const void* pointer, const std::string& name, const std::string& file, long line) {
  if (pointer) Fail(name + " expected to be null", file, line);
}

void AssertSame(const void* first, const void* second, const std::string& firstName,
                const std::string& secondName, const std::string& file, long line) {
  if (first == second) return;
  Fail("expected " + firstName + " and " + secondName + " to be the same", file, line);
}

void Fail(const std::string& message, const std::string& file, long line) {
  throw AssertionFailure(message, file, line);
}

}  // namespace Vetra::Assert
