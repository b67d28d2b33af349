#pragma once

#include <exception>
#include <iosfwd>
#include <string>

// Diagnostics for the plug-in's own code, written to standard error. `package` names the reporting
// component; it may be null or empty.
namespace DebugConsole {

// A check that fails is reported, and then thrown as std::runtime_error with the same text. It is
// thrown also while reporting is disabled.
namespace AssertRoutines {
void Assert(const char* package, bool condition, const char* expression, const char* file,
            long line);
void AssertNotNull(const char* package, const void* pointer, const char* name, const char* file,
                   long line);
void AssertNull(const char* package, const void* pointer, const char* name, const char* file,
                long line);
[[noreturn]] void Fail(const char* package, const char* message, const char* file, long line);
}  // namespace AssertRoutines

namespace ExceptionRoutines {
// Reports an exception that the caller is about to throw.
void AboutToThrow(const char* package, const std::exception& exception, const char* file,
                  int line) noexcept;
}  // namespace ExceptionRoutines

// Reporting starts enabled.
namespace ReportingRoutines {
void Enable();
void Disable();
bool IsEnabled();
// Writes the line "(package) message (file line 12)".
void OutputMessage(const char* package, const std::string& message, const char* file, long line);
}  // namespace ReportingRoutines

namespace Stream {
// The debug stream.
std::ostream& Instance();
}  // namespace Stream

}  // namespace DebugConsole
