#pragma once

#include <cstdint>
#include <string>

#include "util/DateTime.h"

namespace Util {

// A version such as "1.10x30", with what is known of its build.
class Version {
 public:
  enum VersionFormat : int32_t {
    kFormat_Compact = 1,
    kFormat_Long = 2,  // also names the branch
  };

  Version() = default;
  Version(uint32_t major, uint32_t minorHigh, uint32_t minorLow, const std::wstring& separator,
          uint32_t revision);
  // `major` and `minor` are decimal texts of binary-coded decimal bytes: minor "16" means 1, 0.
  Version(const wchar_t* major, const wchar_t* minor, const wchar_t* separator,
          const wchar_t* revision, const wchar_t* classifier, const wchar_t* copyright,
          const wchar_t* changelist, const wchar_t* branch, const wchar_t* dateTime);

  uint32_t GetMajor() const { return major_; }
  uint32_t GetMinorHigh() const { return minor_high_; }
  uint32_t GetMinorLow() const { return minor_low_; }
  const std::wstring& GetSeparator() const { return separator_; }
  uint32_t GetRevision() const { return revision_; }
  const std::wstring& GetClassifier() const { return classifier_; }
  const std::wstring& GetCopyright() const { return copyright_; }
  uint32_t GetChangelist() const { return changelist_; }
  uint32_t GetBranchNumber() const { return branch_; }
  const DateTime& GetDateTimeStamp() const { return stamp_; }

  void SetMajor(uint32_t major) { major_ = major; }
  void SetMinorHigh(uint32_t minorHigh) { minor_high_ = minorHigh; }
  void SetMinorLow(uint32_t minorLow) { minor_low_ = minorLow; }
  void SetSeparator(const std::wstring& separator) { separator_ = separator; }
  void SetRevision(uint32_t revision) { revision_ = revision; }
  void SetClassifier(const std::wstring& classifier) { classifier_ = classifier; }
  void SetCopyright(const std::wstring& copyright) { copyright_ = copyright; }
  void SetChangelist(uint32_t changelist) { changelist_ = changelist; }
  void SetBranchNumber(uint32_t branch) { branch_ = branch; }
  void SetDateTimeStamp(const DateTime& stamp) { stamp_ = stamp; }

  // The packed number. A revision above 15 overlaps the low minor digit, as callers expect.
  uint32_t GetFullReleaseVersion() const;
  // Empty for an unknown format. Returns `out`.
  std::wstring& GetAsString(VersionFormat format, std::wstring& out) const;

  bool operator==(const Version&) const = default;

 private:
  std::wstring BuildText(bool withBranch) const;

  uint32_t major_ = 0;
  uint32_t minor_high_ = 0;
  uint32_t minor_low_ = 0;
  std::wstring separator_;
  uint32_t revision_ = 0;
  std::wstring classifier_;
  std::wstring copyright_;
  uint32_t changelist_ = 0;
  uint32_t branch_ = 0;
  DateTime stamp_;
};

}  // namespace Util
