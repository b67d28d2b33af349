// The answers that come straight from the test's settings.

#include "tests/support/windowless/WindowlessPlatform.h"

#include "kiv/KIVExports.h"
#include "source/common/dialogs/ClassicGeometry.h"
#include "source/common/dialogs/KIVCommonDialogs.h"
#include "source/common/dialogs/KIVTracker.h"
#include "source/common/runtime/KIV.h"
#include "source/common/runtime/KIVPlatformUtils.h"
#include "tests/support/RecordingDrawer.h"

namespace {

// Without a setting, `out` keeps what the caller had in it, and the result is false.
bool Give(const std::optional<NRect>& setting, NRect& out) {
  if (setting) out = *setting;
  return setting.has_value();
}

// The unsigned parameter matters: where char is signed, the byte 0x83 arrives as -125 and is
// turned back into 131 before the ranges are tested.
bool IsLeadByte(uint8_t byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The 0 returned is also the answer that QuestionAlert and YesNoAlert give to each question.
int32_t RecordAlert(const KIVUIString& text) {
  Windowless().alerts.push_back(RecordingDrawer::Readable(text));
  return 0;
}

}  // namespace

WindowlessPlatform& Windowless() {
  // One object serves the whole process, so a setting or a recorded entry stays until it is
  // changed or cleared.
  static WindowlessPlatform platform;
  return platform;
}

uint64_t KIVPlatformUtils::Milliseconds() { return Windowless().milliseconds; }
bool KIV::IsApplicationActive() { return Windowless().application_active; }

bool KIVPlatformUtils::GetScreenDimensions(NPoint point, NRect& screen) {
  // With no screen set, GetVirtualScreen makes the answer false even if the empty rectangle used
  // here contains the point.
  return ContainsWithEdges(Windowless().screen.value_or(NRect{}), point) &&
         GetVirtualScreen(screen);
}
bool KIVPlatformUtils::GetVirtualScreen(NRect& screen) { return Give(Windowless().screen, screen); }
bool KIVPlatformUtils::GetWorkspaceBounds(NRect& bounds) { return GetVirtualScreen(bounds); }
bool KIVPlatformUtils::GetPaletteLayoutBounds(NRect& bounds) {
  return Give(Windowless().palette_layout_bounds, bounds);
}
void KIVPlatformUtils::Beep() { ++Windowless().beeps; }
void KIVPlatformUtils::SetPlatformCursor(WRPlugin*, int32_t) {}

KIVScript GetSystemScript() { return Windowless().script; }
KIVScript GetResourceScript() { return Windowless().script; }
KIVScript GetCurrentKeyScript() { return Windowless().script; }
KIVBoolean IsScriptAvailable(KIVScript script) { return script == Windowless().script; }

CharByteType GetCharByteType(const char* text, int32_t offset, KIVScript script) {
  if (script == kKIVScript_Roman) return kSingleByte;
  // The walk starts at the beginning of the text because a trail byte may have a value in the lead
  // byte ranges. For 0x83 0x83 0x61, offset 1 makes `start` jump from 0 to 2, past it, so that
  // byte is a trail byte; offset 2 is met exactly, and 0x61 is a single byte.
  int32_t start = 0;
  while (start < offset) start += IsLeadByte(text[start]) ? 2 : 1;
  if (start > offset) return kTrailByte;
  return IsLeadByte(text[offset]) ? kLeadByte : kSingleByte;
}

uint32_t KIVTracker::NormalizeTime(uint32_t event_time) { return event_time; }
KIVModifiers KIVTracker::GetCurrentModifiers() { return Windowless().modifiers; }
void KIVTracker::GetGlobalPoint(NPoint& point) { point = Windowless().pointer; }
void KIVTracker::ReleaseMouseCapture() {}

void KIVCommonDialogs::ErrorAlert(const KIVUIString& text) { RecordAlert(text); }
void KIVCommonDialogs::MessageAlert(const KIVUIString& text) { RecordAlert(text); }
int32_t KIVCommonDialogs::QuestionAlert(const KIVUIString& text) { return RecordAlert(text); }
int32_t KIVCommonDialogs::YesNoAlert(const KIVUIString& text) { return RecordAlert(text); }
bool KIVCommonDialogs::ChooseColor(NPoint, const KIVRGBColor&, KIVRGBColor&) { return false; }
