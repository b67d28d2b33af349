#pragma once

#include <memory>
#include <string>
#include <vector>

// Tests form a tree of named suites and cases, which a visitor walks.
namespace Vetra {

class TestCase;
class TestContext;
class TestSuite;

// Each result says whether the walk goes on.
class TestVisitor {
 public:
  virtual ~TestVisitor() = default;

  // False skips the suite's tests; VisitLeave is called all the same.
  virtual bool VisitEnter(TestSuite&) { return true; }
  // False skips the rest of the enclosing suite.
  virtual bool Visit(TestCase& testCase) = 0;
  // False skips the rest of the enclosing suite.
  virtual bool VisitLeave(TestSuite&) { return true; }
};

class Test {
 public:
  explicit Test(const std::string& name) : name_(name) {}
  virtual ~Test() = default;

  std::string Name() const { return name_; }
  virtual bool Accept(TestVisitor& visitor) = 0;

 private:
  std::string name_;
};

// Authors derive from this and write Run, which fails by throwing.
class TestCase : public Test {
 public:
  using Test::Test;

  bool Accept(TestVisitor& visitor) override { return visitor.Visit(*this); }
  virtual void Run(TestContext& context) = 0;
};

class TestSuite : public Test {
 public:
  using Test::Test;

  // The suite owns the test from now on.
  void Add(Test* test) { tests_.push_back(std::unique_ptr<Test>(test)); }
  bool Accept(TestVisitor& visitor) override;

 private:
  std::vector<std::unique_ptr<Test>> tests_;
};

// A visitor that knows where it is: "A.B." inside suite B inside suite A.
class TestQualifier : public TestVisitor {
 public:
  bool VisitEnter(TestSuite& suite) override;
  bool VisitLeave(TestSuite& suite) override;
  std::string CurrentPath() const { return path_; }

 private:
  std::string path_;
};

}  // namespace Vetra
