#include "zel/source/common/Environ.h"

namespace ZEL {

Util::Version& Environ::GetVersion() {
  // The minor text is the byte 0x10 in decimal, which makes this 1.10x30.
  static Util::Version version(L"1", L"16", L"x", L"30", L"", L"Copyright KIV", L"", L"", L"");
  return version;
}

}  // namespace ZEL
