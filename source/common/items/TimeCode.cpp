/*
 * Converts between a count of frames and time code text. Format splits off the hours, renumbers
 * the rest if the rate is the drop-frame one, and writes the fields; Parse weighs the fields,
 * starting from the frames, and undoes the renumbering on the total. Both get their whole-number
 * rate from CountingRate, so that text written at a rate is read back at the same one.
 */
#include "source/common/items/TimeCode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "source/common/runtime/KIV.h"
#include "util/Saturate.h"
#include "util/WholePart.h"

namespace TimeCode {
namespace {

constexpr std::string_view kSeparators = ":;.,";
constexpr std::string_view kAllowedCharacters = "0123456789:;.,";
constexpr size_t kFieldCount = 4;
// Digits typed without separators are taken in pairs from the right.
constexpr size_t kPackedFieldDigits = 2;
constexpr float kSixty = 60;
constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr size_t kLeastFieldDigits = 2;

// Drop-frame counting skips two frame numbers at the start of nine minutes in ten.
constexpr int64_t kDropFrameNominalRate = 30;
constexpr int64_t kSkippedPerMinute = 2;
constexpr int64_t kMinutesPerCycle = 10;
constexpr int64_t kNumbersPerMinute = 60 * kDropFrameNominalRate;
constexpr int64_t kFramesPerShortMinute = kNumbersPerMinute - kSkippedPerMinute;
// Nine minutes of ten skip two numbers and the tenth skips none, hence the two added back: 10 *
// 1798 + 2 = 17982 frames.
constexpr int64_t kFramesPerCycle = kMinutesPerCycle * kFramesPerShortMinute + kSkippedPerMinute;
constexpr int64_t kCyclesPerHour = 6;
constexpr int64_t kFramesPerDropFrameHour = kCyclesPerHour * kFramesPerCycle;

double SkippedBeforeMinute(double minute) {
  // Each tenth minute is exempt: 2 numbers are skipped before minute 1, and 2 * (10 - 1) = 18
  // before minute 10.
  return kSkippedPerMinute * (minute - std::floor(minute / kMinutesPerCycle));
}

// The frame number of the `count`th frame of an hour: an hour is six whole cycles.
int64_t DropFrameNumber(int64_t count) {
  // The first minute of a cycle is two frames longer than the others, which the subtraction allows
  // for. Frame 1799 keeps its number, while frame 1800 falls in minute 1 and becomes 1802, shown
  // as one minute and two frames. For counts 0 and 1 the negative quotient truncates to 0.
  const int64_t minute_in_cycle =
      (count % kFramesPerCycle - kSkippedPerMinute) / kFramesPerShortMinute;
  const int64_t minute = count / kFramesPerCycle * kMinutesPerCycle + minute_in_cycle;
  return count + static_cast<int64_t>(SkippedBeforeMinute(static_cast<double>(minute)));
}

// The inverse of DropFrameNumber: number 1802 lies in minute 1 and gives back 1800.
double DropFrameCount(double number) {
  return number - SkippedBeforeMinute(std::floor(number / kNumbersPerMinute));
}

float CountingRate(float frames_per_second) {
  // Only a rate exactly equal to the constant counts as drop-frame; any other loses its fraction.
  return frames_per_second == KIV::kDropFrameRate ? kDropFrameNominalRate
                                                  : std::trunc(frames_per_second);
}

// The fields of a text, frames first.
std::vector<std::string> SplitFields(std::string_view text) {
  std::vector<std::string> fields;
  // "12345" is split into "45", "23" and "1". An empty text gives no fields at all, which Parse
  // refuses.
  if (text.find_first_of(kSeparators) == text.npos) {
    while (!text.empty()) {
      const size_t start = text.size() - std::min(text.size(), kPackedFieldDigits);
      fields.emplace_back(text.substr(start));
      text = text.substr(0, start);
    }
    return fields;
  }
  for (size_t separator; (separator = text.find_last_of(kSeparators)) != text.npos;) {
    fields.emplace_back(text.substr(separator + 1));
    text = text.substr(0, separator);
  }
  // What is left of the first separator may be empty, as in ":05", and then reads as 0.
  fields.emplace_back(text);
  return fields;
}

}  // namespace

std::string Format(float frames, float frames_per_second) {
  const bool drop_frame = frames_per_second == KIV::kDropFrameRate;
  // A rate below one would otherwise make the divisions below divide by zero.
  const int64_t rate = std::max(1, Util::Saturate<int32_t>(CountingRate(frames_per_second)));
  const int64_t frames_per_hour = drop_frame ? kFramesPerDropFrameHour : kSecondsPerHour * rate;

  // The hours in full, however many digits they take; the rest is less than an hour.
  auto [hours, rest] = Util::DivideWholePart(frames, frames_per_hour, kLeastFieldDigits);
  // Has to follow the split, because the renumbering works on a count within one hour.
  if (drop_frame) rest = DropFrameNumber(rest);
  const int64_t frames_per_minute = kSecondsPerMinute * rate;

  std::array<char, kFieldCount * sizeof(":-9223372036854775808")> fields;
  std::snprintf(
      fields.data(), fields.size(), drop_frame ? ";%02lld;%02lld;%02lld" : ":%02lld:%02lld:%02lld",
      static_cast<long long>(rest / frames_per_minute),
      static_cast<long long>(rest % frames_per_minute / rate), static_cast<long long>(rest % rate));
  return (frames < 0 ? "-" : "+") + hours + fields.data();
}

std::optional<float> Parse(std::string_view text, float frames_per_second) {
  if (text.starts_with('+')) text.remove_prefix(1);
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  // The sign has been removed by now, so a minus further on is refused.
  if (text.find_first_not_of(kAllowedCharacters) != text.npos) return std::nullopt;

  const std::vector<std::string> fields = SplitFields(text);
  // More than eight digits without separators make a fifth field and are refused.
  if (fields.empty() || fields.size() > kFieldCount) return std::nullopt;
  const float rate = CountingRate(frames_per_second);
  // At 25 frames per second "1:02" is 2 * 1 + 1 * 25 = 27 frames.
  const double weights[kFieldCount] = {1, rate, kSixty * rate, kSixty * kSixty * rate};
  double frames = 0;
  for (size_t i = 0; i < fields.size(); ++i) {
    // Digits alone, read without a limit: the hours of a large count take many.
    frames += std::strtod(fields[i].c_str(), nullptr) * weights[i];
  }
  // Done before the sign is applied, so a negative time code mirrors the positive one.
  if (frames_per_second == KIV::kDropFrameRate) frames = DropFrameCount(frames);
  return static_cast<float>(negative ? -frames : frames);
}

// Tells how many frames one step of a field is worth. The separators in `rest` count the fields to
// the right: at 25 frames per second "12:00" has one, which means seconds and gives 25. Beyond the
// hours the answer is 1.
float FramesInFieldAt(std::string_view rest, float frames_per_second) {
  const float second = CountingRate(frames_per_second);
  const float frames_in_field[kFieldCount] = {1, second, second * kSixty, second * kSixty * kSixty};
  const auto is_separator = [](char c) { return kSeparators.find(c) != kSeparators.npos; };
  const auto field = static_cast<size_t>(std::ranges::count_if(rest, is_separator));
  return field < kFieldCount ? frames_in_field[field] : 1;
}

}  // namespace TimeCode
