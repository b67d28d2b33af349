// What the host provides for KIV in particular: start-up data, string lists, text conversion.

#include <pango/pango.h>

#include <algorithm>
#include <cstdio>

#include "host/library/Host.h"
#include "host/library/Latin1.h"

namespace KIVHost {
namespace {

void GetAppName(char* buffer, int32_t size) {
  // Cuts a long name to `size` - 1 bytes and terminates it.
  std::snprintf(buffer, size, "%s", Host::Current().app_name.c_str());
}

void GetOptions(uint32_t* options) { *options = Host::Current().options; }

// `maximum` leaves out the terminator, so the buffer needs room for `maximum` + 1 characters. For
// a missing string the buffer stays untouched.
template <class Char>
KIVBoolean GetIndexString(int16_t list, int16_t index, Char* buffer, int32_t maximum) {
  const StringLists& strings = Host::Current().strings;
  const auto found = strings.find({list, index});
  if (found == strings.end()) return false;
  CopyRecoded(found->second, buffer, maximum);
  return true;
}

// One unit becomes one unit both ways, so the length needed is the source's; a null destination
// asks for it. Otherwise `length` is the room going in and the number written coming out: 5 units
// into room for 3 gives 3. No terminator is added.
template <class From, class To>
WRErr Convert(const From* source, uint32_t sourceLength, To* destination, uint32_t* length,
              uint32_t /*script*/) {
  *length = destination ? std::min(*length, sourceLength) : sourceLength;
  if (destination) std::transform(source, source + *length, destination, Recode<To, From>);
  return kWRErr_None;
}

WRErr GetFontForScript(uint32_t /*script*/, KIVFont, void** description) {
  // Made at the first call and then shared by later ones, so a caller must not free or change it.
  static PangoFontDescription* const font = pango_font_description_from_string("sans 10");
  *description = font;
  return kWRErr_None;
}

// Indexes count from 1 in the order given, so a text inserted in the middle shifts the index of
// those after it.
void AddList(StringLists& strings, int16_t list, std::initializer_list<const char16_t*> texts) {
  int16_t index = 0;
  for (const char16_t* text : texts) strings[{list, ++index}] = text;
}

}  // namespace

StringLists EnglishStrings() {
  // These are keyed one by one because their indexes have gaps; GetIndexString answers false for
  // the others.
  StringLists strings = {
      {{kKIVStringList_Messages, 2}, u"The value must be between %s and %s."},
      {{kKIVStringList_Messages, 3}, u"That is not a number."},
      {{kKIVStringList_Messages, 5}, u"The value must be between %s and %s. The nearest is used."},
      {{kKIVStringList_Messages, 9}, u"A"},
  };
  // The position is the index: " in" is 1 and " px" is 8. A leading space is part of the suffix,
  // and "p" and "%" have none.
  AddList(strings, kKIVStringList_UnitSuffixes,
          {u" in", u" pt", u" cm", u" mm", u"p", u"%", u" Q", u" px"});
  AddList(strings, kKIVStringList_DegreeMark, {u"\u00B0"});
  // Spellings of one unit share the number in front, as the four with 2 do for inches.
  AddList(strings, kKIVStringList_UnitWords,
          {u"1 pt", u"1 point", u"1 points", u"2 in", u"2 inch", u"2 inches", u"2 \"", u"3 mm",
           u"4 cm", u"5 p", u"5 pica", u"5 picas", u"6 %", u"7 deg", u"8 q", u"10 px"});
  AddList(strings, kKIVStringList_About, {u"KIV ", u"A dialog manager", u"OK"});
  AddList(strings, kKIVStringList_EditCommands, {u"Cut", u"Copy", u"Paste", u"Clear"});
  return strings;
}

void Host::ProvideInitSuites() {
  init_suite.GetAppName = GetAppName;
  init_suite.GetOptions = GetOptions;
  // One template fills both slots, the 8-bit and the UTF-16 one, by the type of each.
  init_suite.GetIndexString = GetIndexString;
  init_suite.GetIndexStringW = GetIndexString;
  suites.Add(kKIVHostInitSuite, kKIVHostInitSuiteVersion, &init_suite);

  unicode_suite.MultibyteToUnicode = Convert;
  unicode_suite.UnicodeToMultibyte = Convert;
  unicode_suite.GetFontForScript = GetFontForScript;
  suites.Add(kKIVHostInitUnicodeSuite, kKIVHostInitUnicodeSuiteVersion, &unicode_suite);
}

}  // namespace KIVHost
