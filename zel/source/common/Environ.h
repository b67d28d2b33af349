#pragma once

#include "util/Version.h"

namespace ZEL {

// Facts about the toolkit itself.
class Environ {
 public:
  // Always the same record. Clients can change it through the Version suite.
  static Util::Version& GetVersion();
};

}  // namespace ZEL
