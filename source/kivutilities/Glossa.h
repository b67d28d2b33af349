#pragma once

#include <string>

#include "framework/NoCopy.h"
#include "kiv/VTGlossaSuites.h"
#include "source/common/runtime/KIVUIString.h"

// The host's localised text for one key, "$$$/path=default". The host's errors are thrown.
class Glossa : Trellis::NoCopy {
 public:
  Glossa(const char* key, WRPlugin* plugin);
  ~Glossa();

  static bool IsALiteral(const std::string& text);
  // Asked once in a process.
  static bool SuitesAreAvailable();

  // The text of a key, from the plug-in's dictionary or the main one; the key itself when the host
  // has no keyed strings.
  static KIVUIString LookUp(const KIVUIString& key, WRPlugin* plugin);
  // The same, but UTF-16 wherever the host's keyed-string suite gives it, with or without the
  // host's Unicode suite, so that no 8-bit encoding stands between the host and the screen.
  static KIVUIString LookUpForDisplay(const KIVUIString& key, WRPlugin* plugin);
  // The same as multibyte text. `size` is the capacity on entry and the size needed on return;
  // `buffer` may be null. False, with nothing written, when the host has no keyed strings.
  static bool LookUp(const KIVUIString& key, WRPlugin* plugin, char* buffer, uint32_t& size);

  // UTF-16 when the host has its Unicode suite, else multibyte.
  void GetText(KIVUIString& out) const;
  uint32_t GetMultibyteBufferSize() const;
  uint32_t GetUnicodeBufferSize() const;
  void GetMultibyteText(char* buffer, uint32_t size, bool whole) const;
  void GetUnicodeText(uint16_t* buffer, uint32_t size, bool whole) const;

 private:
  // Whether the host's keyed-string suite gives texts as UTF-16.
  static bool HasUnicodeText();
  static KIVUIString LookUp(const KIVUIString& key, WRPlugin* plugin, bool unicode);
  void GetText(KIVUIString& out, bool unicode) const;

  static WRPlugin* MainDictionaryRef();
  static void ReadMainDictionaryAndThisDictionary(WRPlugin* plugin);
  // Tried once for each plug-in; a failure is silent.
  static void ReadGlossaDictionary(WRPlugin* plugin);

  VTGlossaString* string_ = nullptr;
};
