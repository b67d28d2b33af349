#pragma once

#include "shared/vetra/source/common/Test.h"
#include "shared/vetra/source/common/TestContext.h"
#include "shared/vetra/source/common/TestResults.h"

namespace Vetra {

// Runs each case and records its failure. A case is skipped when its attribute "disable" is
// "disable", and timed when "logtime" is "logtime".
class TestRunner : public TestQualifier {
 public:
  explicit TestRunner(TestContext* context) : context_(*context) {}

  bool VisitEnter(TestSuite& suite) override;
  bool Visit(TestCase& testCase) override;
  bool VisitLeave(TestSuite& suite) override;

  const TestResults& Results() const { return results_; }

 private:
  bool IsSet(const std::string& attribute) const;
  void Perform(TestCase& testCase, const std::string& name);

  TestContext& context_;
  TestResults results_;
};

}  // namespace Vetra
