/*
 * Turns failed checks and exception reports into lines on the shared debug stream. The asserts
 * build their text and go through Fail, which reports through OutputMessage and then throws;
 * AboutToThrow takes the same reporting path but leaves the throwing to its caller. One
 * process-wide flag, sReportingEnabled, silences the lines without changing what is thrown.
 */
#include "shared/debugconsole/source/DebugConsole.h"

#include <stdexcept>

#include "shared/debugconsole/source/DebugStream.h"
#include "shared/vetra/source/common/StringUtil.h"

namespace DebugConsole {
namespace {

bool sReportingEnabled = true;

// Constructing a std::string from a null pointer is undefined, so null becomes empty text here.
std::string Text(const char* text) { return text ? text : ""; }

std::string WithLocation(const std::string& message, const char* file, long line) {
  return message + Vetra::StringUtil::LocationToString(Text(file), line);
}

}  // namespace

void AssertRoutines::Assert(const char* package, bool condition, const char* expression,
                            const char* file, long line) {
  if (!condition) Fail(package, ("Assertion failed: " + Text(expression)).c_str(), file, line);
}

void AssertRoutines::AssertNotNull(const char* package, const void* pointer, const char* name,
                                   const char* file, long line) {
  if (!pointer) Fail(package, (Text(name) + " is null").c_str(), file, line);
}

void AssertRoutines::AssertNull(const char* package, const void* pointer, const char* name,
                                const char* file, long line) {
  if (pointer) Fail(package, (Text(name) + " is not null").c_str(), file, line);
}

void AssertRoutines::Fail(const char* package, const char* message, const char* file, long line) {
  ReportingRoutines::OutputMessage(package, Text(message), file, line);
  throw std::runtime_error(WithLocation(Text(message), file, line));
}

void ExceptionRoutines::AboutToThrow(const char* package, const std::exception& exception,
                                     const char* file, int line) noexcept {
  // The function is noexcept, so a std::bad_alloc that escaped while the report is built would end
  // the program through std::terminate.
  try {
    ReportingRoutines::OutputMessage(package, "Exception thrown: " + Text(exception.what()), file,
                                     line);
  } catch (const std::bad_alloc&) {
    // The caller's own exception matters more than its report.
  }
}

void ReportingRoutines::Enable() { sReportingEnabled = true; }
void ReportingRoutines::Disable() { sReportingEnabled = false; }
bool ReportingRoutines::IsEnabled() { return sReportingEnabled; }

void ReportingRoutines::OutputMessage(const char* package, const std::string& message,
                                      const char* file, long line) {
  if (!sReportingEnabled) return;
  std::ostream& stream = Stream::Instance();
  if (package && *package) stream << '(' << package << ") ";
  stream << WithLocation(message, file, line) << std::endl;
}

std::ostream& Stream::Instance() { return DebugStream::Instance(); }

}  // namespace DebugConsole
