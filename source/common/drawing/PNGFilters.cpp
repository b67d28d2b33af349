/*
 * Applies and undoes the PNG row filters. Both directions share Predict, which works from
 * unfiltered neighbours, so the order in which a row is walked matters: undoing goes from the
 * left, applying from the right. Bytes wrap modulo 256, so what FilterData subtracts UnfilterData
 * adds back exactly.
 */
#include "source/common/drawing/PNGFilters.h"

#include <algorithm>
#include <cstdlib>

namespace PNGFilters {
namespace {

int PaethPredictor(int left, int up, int up_left) {
  const int estimate = left + up - up_left;
  const int to_left = std::abs(estimate - left);
  const int to_up = std::abs(estimate - up);
  const int to_up_left = std::abs(estimate - up_left);
  // Ties go to left, then up. For left 10, up 20 and up_left 12 the estimate is 18, at distances
  // 8, 2 and 6, so up wins.
  if (to_left <= to_up && to_left <= to_up_left) return left;
  return to_up <= to_up_left ? up : up_left;
}

// What `filter` expects at `index`, from unfiltered neighbours. Index 0 is the filter byte.
int Predict(uint8_t filter, std::span<const uint8_t> row, std::span<const uint8_t> previous,
            size_t index, size_t pixel_bytes) {
  // Indices 1 to `pixel_bytes` are the first pixel, whose left neighbours count as 0.
  const bool has_left = index > pixel_bytes;
  const int left = has_left ? row[index - pixel_bytes] : 0;
  const int up = previous[index];
  switch (filter) {
    case kFilter_Sub: return left;
    case kFilter_Up: return up;
    case kFilter_Average: return (left + up) / 2;
    case kFilter_Paeth:
      return PaethPredictor(left, up, has_left ? previous[index - pixel_bytes] : 0);
    default: return 0;
  }
}

int SumOfDifferences(Filter filter, std::span<const uint8_t> row, std::span<const uint8_t> previous,
                     size_t pixel_bytes) {
  int sum = 0;
  for (size_t i = 1; i < row.size(); ++i) {
    // Taken as a signed byte, so a difference of 255 counts as 1.
    sum += std::abs(static_cast<int8_t>(row[i] - Predict(filter, row, previous, i, pixel_bytes)));
  }
  return sum;
}

}  // namespace

void UnfilterData(std::span<uint8_t> row, std::span<const uint8_t> previous, size_t pixel_bytes) {
  for (size_t i = 1; i < row.size(); ++i) row[i] += Predict(row[0], row, previous, i, pixel_bytes);
}

Filter FilterData(std::span<uint8_t> row, std::span<const uint8_t> previous, size_t pixel_bytes) {
  // On equal sums the filter listed first wins.
  const Filter best = std::ranges::min(
      {kFilter_None, kFilter_Sub, kFilter_Up, kFilter_Average, kFilter_Paeth}, {},
      [&](Filter filter) { return SumOfDifferences(filter, row, previous, pixel_bytes); });
  // From the right, so that every prediction still sees unfiltered bytes on its left.
  for (size_t i = row.size() - 1; i > 0; --i)
    row[i] -= Predict(best, row, previous, i, pixel_bytes);
  row[0] = best;
  return best;
}

}  // namespace PNGFilters
