// This platform has only the Roman script, whose characters are single bytes.

#include "kiv/KIVExports.h"
#include "source/common/runtime/KIVPlatformUtils.h"

KIVScript GetSystemScript() { return kKIVScript_Roman; }
KIVScript GetResourceScript() { return kKIVScript_Roman; }
KIVScript GetCurrentKeyScript() { return kKIVScript_Roman; }
KIVBoolean IsScriptAvailable(KIVScript) { return false; }
CharByteType GetCharByteType(const char*, int32_t, KIVScript) { return kSingleByte; }
