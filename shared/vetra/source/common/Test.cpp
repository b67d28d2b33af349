/*
 * Walks a suite's tests in the order they were added and keeps a dotted path in step with the
 * walk.
 */
#include "shared/vetra/source/common/Test.h"

namespace Vetra {

bool TestSuite::Accept(TestVisitor& visitor) {
  if (visitor.VisitEnter(*this)) {
    for (const auto& test : tests_) {
      if (!test->Accept(visitor)) break;
    }
  }
  return visitor.VisitLeave(*this);
}

bool TestQualifier::VisitEnter(TestSuite& suite) {
  path_ += suite.Name() + '.';
  return true;
}

bool TestQualifier::VisitLeave(TestSuite& suite) {
  // Drops the name and its dot: leaving "B" turns "A.B." into "A.".
  path_.resize(path_.size() - (suite.Name().size() + 1));
  return true;
}

}  // namespace Vetra
