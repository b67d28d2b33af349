/*
 * Publishes version 2 of the version suite, which lets clients build version records and read or
 * change their parts. The create procedures build a Version and hand it to Keep, which stores a
 * copy and returns its reference; the other procedures work on that stored record. Numbers pass
 * through Set and Get, while texts are converted on the way in and copied into the client's buffer
 * by CopyPart on the way out.
 */
#include <deque>

#include "kiv/ZELVersionSuite.h"
#include "util/Version.h"
#include "wrzel/source/SuiteShell.h"

namespace WRZEL {
namespace {

using Util::Version;

// The suite has no Destroy, so its records last as long as the library.
ZELVersionRef Keep(const Version& version) {
  // A deque does not move its elements when one is added at the end, so references given out
  // earlier stay valid. A vector would break them whenever it grew.
  static std::deque<Version> records;
  return PointerToAPIRef(&records.emplace_back(version));
}

// Copies one text of a version to the client. Part may be a member getter or a free function that
// takes a Version, since std::invoke calls both alike. A text that does not fit gives
// kZELErr_BufferTooSmall; the length has to cover the terminator too, so 5 characters need 6.
template <class Part>
ZELErr CopyPart(ZELVersionRef version, Part part, uint32_t length, uint16_t* buffer) {
  return Call(version, {buffer}, [&](const Version& target) {
    return CopyText(std::invoke(part, target), length, buffer);
  });
}

// Gives the stamp as a return value, the shape that CopyPart expects.
std::wstring StampOf(const Version& version) {
  std::wstring text;
  version.GetDateTimeStamp().GetDateTimeString(text);
  return text;
}

// The format is a template argument so that each instance takes only the version and can be passed
// to CopyPart as it is.
template <Version::VersionFormat kFormat>
std::wstring Formatted(const Version& version) {
  std::wstring text;
  // The result becomes a separate string before the local text is destroyed.
  return version.GetAsString(kFormat, text);
}

// Versions are not toolkit items, so this takes no control base and has neither casts nor Destroy.
struct VersionProcs {
  static ZELErr Create(ZELVersionRef* version) {
    return Call({version}, [&] { *version = Keep(Version()); });
  }

  static ZELErr CreateFromNumbers(uint32_t major, uint32_t minor_high, uint32_t minor_low,
                                  const uint16_t* separator, uint32_t revision,
                                  ZELVersionRef* version) {
    // The separator must not be null, even though ToText could convert one.
    return Call({separator, version}, [&] {
      *version = Keep(Version(major, minor_high, minor_low, ToText(separator), revision));
    });
  }

  static ZELErr CreateFromStrings(const uint16_t* major, const uint16_t* minor,
                                  const uint16_t* separator, const uint16_t* revision,
                                  const uint16_t* classifier, const uint16_t* copyright,
                                  const uint16_t* changelist, const uint16_t* branch,
                                  const uint16_t* stamp, ZELVersionRef* version) {
    // The stamp is the one pointer missing from the list: a null stamp is accepted and becomes an
    // empty text, while a null anywhere else gives kZELErr_BadArgument. The converted strings are
    // temporaries that live until the whole statement ends, so their c_str() pointers stay valid
    // while the Version is built and stored.
    return Call(
        {major, minor, separator, revision, classifier, copyright, changelist, branch, version},
        [&] {
          *version = Keep(Version(
              ToText(major).c_str(), ToText(minor).c_str(), ToText(separator).c_str(),
              ToText(revision).c_str(), ToText(classifier).c_str(), ToText(copyright).c_str(),
              ToText(changelist).c_str(), ToText(branch).c_str(), ToText(stamp).c_str()));
        });
  }

  static ZELErr SetMajor(ZELVersionRef version, uint32_t major) {
    return Set(version, &Version::SetMajor, major);
  }

  static ZELErr GetMajor(ZELVersionRef version, uint32_t* major) {
    return Get(version, &Version::GetMajor, major);
  }

  static ZELErr SetMinorHigh(ZELVersionRef version, uint32_t digit) {
    // The digit is forwarded unchecked by this layer, whatever its size.
    return Set(version, &Version::SetMinorHigh, digit);
  }

  static ZELErr GetMinorHigh(ZELVersionRef version, uint32_t* digit) {
    return Get(version, &Version::GetMinorHigh, digit);
  }

  static ZELErr SetMinorLow(ZELVersionRef version, uint32_t digit) {
    return Set(version, &Version::SetMinorLow, digit);
  }

  static ZELErr GetMinorLow(ZELVersionRef version, uint32_t* digit) {
    return Get(version, &Version::GetMinorLow, digit);
  }

  static ZELErr SetSeparator(ZELVersionRef version, const uint16_t* separator) {
    // Converting inside the body lets Call turn an exception from the conversion into a status
    // code too; Set only passes plain values.
    return Call(version, {separator},
                [&](Version& target) { target.SetSeparator(ToText(separator)); });
  }

  static ZELErr GetSeparator(ZELVersionRef version, uint32_t length, uint16_t* buffer) {
    return CopyPart(version, &Version::GetSeparator, length, buffer);
  }

  static ZELErr SetRevision(ZELVersionRef version, uint32_t revision) {
    return Set(version, &Version::SetRevision, revision);
  }

  static ZELErr GetRevision(ZELVersionRef version, uint32_t* revision) {
    return Get(version, &Version::GetRevision, revision);
  }

  static ZELErr SetClassifier(ZELVersionRef version, const uint16_t* classifier) {
    return Call(version, {classifier},
                [&](Version& target) { target.SetClassifier(ToText(classifier)); });
  }

  static ZELErr GetClassifier(ZELVersionRef version, uint32_t length, uint16_t* buffer) {
    return CopyPart(version, &Version::GetClassifier, length, buffer);
  }

  static ZELErr SetCopyright(ZELVersionRef version, const uint16_t* copyright) {
    return Call(version, {copyright},
                [&](Version& target) { target.SetCopyright(ToText(copyright)); });
  }

  static ZELErr GetCopyright(ZELVersionRef version, uint32_t length, uint16_t* buffer) {
    return CopyPart(version, &Version::GetCopyright, length, buffer);
  }

  static ZELErr SetChangelist(ZELVersionRef version, uint32_t changelist) {
    // A number here, whereas CreateFromStrings takes the changelist as text; the branch differs in
    // the same way.
    return Set(version, &Version::SetChangelist, changelist);
  }

  static ZELErr GetChangelist(ZELVersionRef version, uint32_t* changelist) {
    return Get(version, &Version::GetChangelist, changelist);
  }

  static ZELErr SetBranchNumber(ZELVersionRef version, uint32_t branch) {
    return Set(version, &Version::SetBranchNumber, branch);
  }

  static ZELErr GetBranchNumber(ZELVersionRef version, uint32_t* branch) {
    return Get(version, &Version::GetBranchNumber, branch);
  }

  static ZELErr SetDateTimeStampString(ZELVersionRef version, const uint16_t* stamp) {
    // The text is turned into a Util::DateTime first; if that throws, the record keeps its old
    // stamp and the client gets kZELErr_Failed.
    return Call(version, {stamp},
                [&](Version& target) { target.SetDateTimeStamp(Util::DateTime(ToText(stamp))); });
  }

  static ZELErr GetDateTimeStampString(ZELVersionRef version, uint32_t length, uint16_t* buffer) {
    // Goes through StampOf because the stamp is an object in the version, not a text that a getter
    // could return directly.
    return CopyPart(version, StampOf, length, buffer);
  }

  static ZELErr GetFullReleaseVersion(ZELVersionRef version, uint32_t* packed) {
    return Get(version, &Version::GetFullReleaseVersion, packed);
  }

  static ZELErr GetCompactVersionString(ZELVersionRef version, uint32_t length, uint16_t* buffer) {
    // This and the long form differ only in the format chosen at compile time; the text is built
    // anew on each call, so it reflects earlier changes to the record.
    return CopyPart(version, Formatted<Version::kFormat_Compact>, length, buffer);
  }

  static ZELErr GetLongVersionString(ZELVersionRef version, uint32_t length, uint16_t* buffer) {
    return CopyPart(version, Formatted<Version::kFormat_Long>, length, buffer);
  }
};

// clang-format off
template <class Table>
consteval Table Procs() {
  TRELLIS_BEGIN_TABLE(Table, VersionProcs)
  TRELLIS_SLOT(Create) TRELLIS_SLOT(CreateFromNumbers) TRELLIS_SLOT(CreateFromStrings)
  TRELLIS_SLOT(SetMajor) TRELLIS_SLOT(SetMinorHigh) TRELLIS_SLOT(SetMinorLow)
  TRELLIS_SLOT(SetSeparator) TRELLIS_SLOT(SetRevision) TRELLIS_SLOT(SetClassifier)
  TRELLIS_SLOT(SetCopyright) TRELLIS_SLOT(SetChangelist) TRELLIS_SLOT(SetBranchNumber)
  TRELLIS_SLOT(SetDateTimeStampString) TRELLIS_SLOT(GetMajor) TRELLIS_SLOT(GetMinorHigh)
  TRELLIS_SLOT(GetMinorLow) TRELLIS_SLOT(GetSeparator) TRELLIS_SLOT(GetRevision)
  TRELLIS_SLOT(GetClassifier) TRELLIS_SLOT(GetCopyright) TRELLIS_SLOT(GetChangelist)
  TRELLIS_SLOT(GetBranchNumber) TRELLIS_SLOT(GetDateTimeStampString)
  TRELLIS_SLOT(GetFullReleaseVersion) TRELLIS_SLOT(GetCompactVersionString)
  TRELLIS_SLOT(GetLongVersionString)
  TRELLIS_END_TABLE
}  // clang-format on

// The table is computed at compile time; the provider itself is constructed with the library's
// other static objects.
Trellis::SuiteProvider sVersion2(kZELVersionSuite, 2, Procs<ZELVersionSuite2>());

}  // namespace
}  // namespace WRZEL
