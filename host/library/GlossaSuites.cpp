// Keyed strings. A dictionary is UTF-8 text with one "$$$/path=text" on each line; other lines are
// comments. A key is looked up in its plug-in's dictionary, then in the main one.

#include <glib.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "host/library/Host.h"
#include "host/library/Latin1.h"

struct VTGlossaString {
  std::u16string text;
};

namespace KIVHost {
namespace {

struct KeyedText {
  std::string path;
  std::string text;
};

// Cuts at the first '=', so later ones belong to the text: "$$$/a=b=c" gives "$$$/a" and "b=c".
// Without '=' the whole line is the path and the text is empty.
KeyedText Split(const std::string& line) {
  const size_t equals = line.find('=');
  return {line.substr(0, equals), equals == std::string::npos ? "" : line.substr(equals + 1)};
}

void AddDictionary(WRPlugin* plugin, const char* data) {
  std::istringstream lines(data);
  for (std::string line; std::getline(lines, line);) {
    // getline removes only the line feed, so the '\r' of a CRLF file would end up in the text.
    if (line.ends_with('\r')) line.pop_back();
    if (!line.starts_with("$$$")) continue;
    const KeyedText entry = Split(line);
    // GLib allocates the result, hence g_free. It is null for invalid UTF-8, and then the line is
    // skipped.
    const std::unique_ptr<gunichar2, decltype(&g_free)> text(
        g_utf8_to_utf16(entry.text.c_str(), -1, nullptr, nullptr, nullptr), g_free);
    if (text) plugin->dictionary[entry.path] = reinterpret_cast<const char16_t*>(text.get());
  }
}

// Only the path takes part in the lookup. When neither dictionary has it, the key's own text
// serves: "$$$/a=Open" gives "Open", each byte read as Latin-1.
std::u16string TextOf(const KeyedText& key, WRPlugin* plugin) {
  for (const WRPlugin* owner : {plugin, Host::Current().main_dictionary}) {
    if (owner && owner->dictionary.contains(key.path)) return owner->dictionary.at(key.path);
  }
  std::u16string text(key.text.size(), 0);
  std::ranges::transform(key.text, text.begin(), Recode<char16_t, char>);
  return text;
}

// The caller owns the new string and must give it to Release, which also takes back the count.
WRErr NewString(WRPlugin* plugin, const char* key, VTGlossaString** string) {
  if (!std::string_view(key).starts_with("$$$")) return kWRErr_BadParameter;
  *string = new VTGlossaString{TextOf(Split(key), plugin)};
  ++Host::Current().keyed_strings;
  return kWRErr_None;
}

void Release(VTGlossaString* string) {
  delete string;
  --Host::Current().keyed_strings;
}

// Counts characters and the terminator, 5 for "Open". It serves both encodings because Recode
// turns one unit into exactly one.
uint32_t GetBufferSize(VTGlossaString* string) {
  return static_cast<uint32_t>(string->text.size()) + 1;
}

template <class Char>
WRErr GetText(VTGlossaString* string, Char* buffer, uint32_t size, KIVBoolean /*whole*/) {
  // `size` includes the terminator. For 0 the subtraction would wrap to 4294967295. Longer text is
  // cut without an error.
  if (size > 0) CopyRecoded(string->text, buffer, size - 1);
  return kWRErr_None;
}

WRPlugin* GetMainDictionary() { return Host::Current().main_dictionary; }

}  // namespace

void Host::ProvideGlossaSuites() {
  dictionary_suite.AddDictionary = AddDictionary;
  dictionary_suite.NewString = NewString;
  suites.Add(kVTGlossaDictionarySuite, kVTGlossaDictionarySuiteVersion, &dictionary_suite);

  glossa_suite.Release = Release;
  glossa_suite.GetUnicodeBufferSize = GetBufferSize;
  // The slot's type picks the template's `Char`, here and for the multibyte slot below.
  glossa_suite.GetUnicodeText = GetText;
  glossa_suite.GetMultibyteBufferSize = GetBufferSize;
  glossa_suite.GetMultibyteText = GetText;
  suites.Add(kVTGlossaSuite, kVTGlossaSuiteVersion, &glossa_suite);

  glossa_init_suite.GetMainDictionary = GetMainDictionary;
  suites.Add(kGlossaHostInitSuite, kGlossaHostInitSuiteVersion, &glossa_init_suite);
}

}  // namespace KIVHost
