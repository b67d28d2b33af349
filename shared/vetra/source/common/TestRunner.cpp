/*
 * Walks the suite tree, runs the cases that are not disabled and collects counts and records.
 * Visit first gives the context the qualified name, because IsSet and the test's own attribute
 * lookups answer for that name. A stop request takes effect between tests: the visits then return
 * false, which unwinds the walk.
 */
#include "shared/vetra/source/common/TestRunner.h"

namespace Vetra {
namespace {

std::optional<AssertionFailure> FailureOf(TestCase& testCase, TestContext& context) {
  // AssertionFailure must be caught before its base std::exception, or its file and line would be
  // lost.
  try {
    testCase.Run(context);
    return std::nullopt;
  } catch (const AssertionFailure& failure) {
    return failure;
  } catch (const std::exception& exception) {
    return AssertionFailure(exception.what(), Unknown::kFileName, Unknown::kLineNumber);
  } catch (...) {
    return AssertionFailure("unknown exception", Unknown::kFileName, Unknown::kLineNumber);
  }
}

}  // namespace

bool TestRunner::VisitEnter(TestSuite& suite) {
  // Extends the path even when stopping, since the suite's Accept calls VisitLeave regardless and
  // that shortens it again.
  TestQualifier::VisitEnter(suite);
  return !context_.ShouldStop();
}

bool TestRunner::VisitLeave(TestSuite& suite) {
  TestQualifier::VisitLeave(suite);
  return !context_.ShouldStop();
}

bool TestRunner::Visit(TestCase& testCase) {
  const std::string name = CurrentPath() + testCase.Name();
  context_.SetQualifiedTestName(name);
  if (!IsSet("disable")) Perform(testCase, name);
  return !context_.ShouldStop();
}

bool TestRunner::IsSet(const std::string& attribute) const {
  return context_.GetAttribute(attribute) == attribute;
}

void TestRunner::Perform(TestCase& testCase, const std::string& name) {
  results_.LogRun();
  // An untimed test gets a record only if it fails, and a timed one that fails reuses this record,
  // so a run adds at most one.
  TestRecord* timed = IsSet("logtime") ? results_.CreateRecord(name) : nullptr;
  if (timed) timed->Start();

  if (const auto failure = FailureOf(testCase, context_)) {
    results_.LogFailure();
    (timed ? timed : results_.CreateRecord(name))->LogFailure(*failure);
  } else if (timed) {
    timed->Stop();
    results_.TimeLogged();
  }
}

}  // namespace Vetra
