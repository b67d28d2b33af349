#include "source/common/items/TimeCode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "source/common/runtime/KIV.h"
#include "util/Saturate.h"

namespace TimeCode {
namespace {

constexpr std::string_view kSeparators = ":;.,";
constexpr std::string_view kAllowedCharacters = "0123456789:;.,";
constexpr size_t kFieldCount = 4;
constexpr size_t kPackedFieldDigits = 2;
constexpr float kSixty = 60;

// Drop-frame counting skips two frame numbers at the start of nine minutes in ten.
constexpr int64_t kDropFrameNominalRate = 30;
constexpr int64_t kSkippedPerMinute = 2;
constexpr int64_t kMinutesPerCycle = 10;
constexpr int64_t kNumbersPerMinute = 60 * kDropFrameNominalRate;
constexpr int64_t kFramesPerShortMinute = kNumbersPerMinute - kSkippedPerMinute;
constexpr int64_t kFramesPerCycle = kMinutesPerCycle * kFramesPerShortMinute + kSkippedPerMinute;

float SkippedBeforeMinute(int64_t minute) {
  return kSkippedPerMinute * (minute - minute / kMinutesPerCycle);
}

float DropFrameNumber(float frames) {
  const int64_t count = Util::Saturate<int32_t>(frames);
  const int64_t minute_in_cycle =
      (count % kFramesPerCycle - kSkippedPerMinute) / kFramesPerShortMinute;
  return frames + SkippedBeforeMinute(count / kFramesPerCycle * kMinutesPerCycle + minute_in_cycle);
}

float DropFrameCount(float number) {
  return number - SkippedBeforeMinute(Util::Saturate<int32_t>(number) / kNumbersPerMinute);
}

float CountingRate(float frames_per_second) {
  return frames_per_second == KIV::kDropFrameRate ? kDropFrameNominalRate
                                                  : std::trunc(frames_per_second);
}

// The fields of a text, frames first.
std::vector<std::string> SplitFields(std::string_view text) {
  std::vector<std::string> fields;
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
  fields.emplace_back(text);
  return fields;
}

}  // namespace

std::string Format(float frames, float frames_per_second) {
  const bool drop_frame = frames_per_second == KIV::kDropFrameRate;
  const float rate = CountingRate(frames_per_second);
  float rest = drop_frame ? DropFrameNumber(std::fabs(frames)) : std::fabs(frames);

  const int32_t hours = Util::Saturate<int32_t>(rest / kSixty / kSixty / rate);
  rest -= kSixty * kSixty * hours * rate;
  const int32_t minutes = Util::Saturate<int32_t>(rest / kSixty / rate);
  rest -= kSixty * minutes * rate;
  const int32_t seconds = Util::Saturate<int32_t>(rest / rate);
  rest -= seconds * rate;

  std::array<char, sizeof("+") + kFieldCount * sizeof("-2147483648")> text;
  std::snprintf(text.data(), text.size(),
                drop_frame ? "%c%02d;%02d;%02d;%02d" : "%c%02d:%02d:%02d:%02d",
                frames < 0 ? '-' : '+', hours, minutes, seconds, Util::Saturate<int32_t>(rest));
  return text.data();
}

std::optional<float> Parse(std::string_view text, float frames_per_second) {
  if (text.starts_with('+')) text.remove_prefix(1);
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  if (text.find_first_not_of(kAllowedCharacters) != text.npos) return std::nullopt;

  const std::vector<std::string> fields = SplitFields(text);
  if (fields.empty() || fields.size() > kFieldCount) return std::nullopt;
  const float rate = CountingRate(frames_per_second);
  const float weights[kFieldCount] = {1, rate, kSixty * rate, kSixty * kSixty * rate};
  float frames = 0;
  for (size_t i = 0; i < fields.size(); ++i) {
    frames += Util::Saturate<int32_t>(std::strtol(fields[i].c_str(), nullptr, 10)) * weights[i];
  }
  if (frames_per_second == KIV::kDropFrameRate) frames = DropFrameCount(frames);
  return negative ? -frames : frames;
}

float FramesInFieldAt(std::string_view rest, float frames_per_second) {
  const float second = CountingRate(frames_per_second);
  const float frames_in_field[kFieldCount] = {1, second, second * kSixty, second * kSixty * kSixty};
  const auto is_separator = [](char c) { return kSeparators.find(c) != kSeparators.npos; };
  const auto field = static_cast<size_t>(std::ranges::count_if(rest, is_separator));
  return field < kFieldCount ? frames_in_field[field] : 1;
}

}  // namespace TimeCode
