#include "source/common/runtime/KIVPooledString.h"

#include <cstring>
#include <utility>

#include "framework/Initializer.h"
#include "framework/SuiteAccessor.h"
#include "kiv/WRSuites.h"

namespace {

constinit Trellis::Suite<WRStringsSuite> wrStrings(kWRStringsSuite, kWRStringsSuiteVersion);

// Holds the string pool from before the suites are published until after they are withdrawn.
class KIVPooledStringSuiteAccessor : public Trellis::Initializer {
 public:
  static constexpr int16_t kPriority = 90;

  KIVPooledStringSuiteAccessor() : Initializer(kPriority) {}
  void Startup() override {
    if (!held_) wrStrings.Acquire();
    held_ = true;
  }

  void Shutdown() override {
    if (std::exchange(held_, false)) wrStrings.Release();
  }

 private:
  bool held_ = false;  // one "Shutdown" undoes any number of "Startup" calls
};

KIVPooledStringSuiteAccessor grabWRStrings;

}  // namespace

bool KIVPooledString::operator==(const char* text) const {
  return text == text_ || std::strcmp(text_, text ? text : "") == 0;
}

void KIVPooledString::AssignFrom(const char* text) {
  const char* pooled = nullptr;
  Trellis::ThrowIfError(wrStrings->Intern(nullptr, text ? text : "", &pooled));
  text_ = &Trellis::Required(pooled);
}
