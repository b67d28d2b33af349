#pragma once

#include <cstdint>

#include "kiv/KIVTypes.h"
#include "util/Geometry.h"

class KIVUIString;

// What only the window system can answer. The platform layer defines all of this; a false result
// means that the outputs were left alone.
class KIVPlatformUtils {
 public:
  // The platform's own string lists. A miss leaves `out` as it is.
  static void GetIndexString(WRPlugin* plugin, int16_t listID, int16_t index, KIVUIString& out);

  // A monotonic clock.
  static uint64_t Milliseconds();

  // The screen that holds the point, and the rectangle around all screens.
  static bool GetScreenDimensions(NPoint point, NRect& screen);
  static bool GetVirtualScreen(NRect& screen);
  static bool GetWorkspaceBounds(NRect& bounds);
  // The area in which palettes are laid out.
  static bool GetPaletteLayoutBounds(NRect& bounds);

  static void Beep();
  static void SetPlatformCursor(WRPlugin* plugin, int32_t id);

  static char GetFocusKeyCode();
  static char GetContextHelpKeyCode();
  static char GetLanguageChangeKeyCode();
};

enum CharByteType : int32_t { kSingleByte = 0, kLeadByte = 1, kTrailByte = 2 };

// The role of one byte of a text in the given script.
CharByteType GetCharByteType(const char* text, int32_t offset, KIVScript script);

// Writes the default language code, if there is one, into kKIVLanguageCodeBufferSize bytes.
void GetDefaultISOLangCode(WRPlugin* plugin, char* buffer);

// Fills in the font's metrics where the platform knows them.
void GetKIVFontInfo(KIVFont font, bool forceRoman, KIVFontInfo& info);

// The standard file dialogs. False when nothing was chosen.
bool StandardGetAFile(const KIVUIString& prompt, const KIVPlatformFileTypesSpecification* types,
                      const WRPlatformFileSpecification* start, const char* name,
                      WRPlatformFileSpecification* out);
bool StandardPutAFile(const KIVUIString& prompt, const KIVPlatformFileTypesSpecification* types,
                      const WRPlatformFileSpecification* start, const char* name,
                      WRPlatformFileSpecification* out);
bool StandardGetADirectory(const KIVUIString& prompt, const WRPlatformFileSpecification* start,
                           WRPlatformFileSpecification* out);
