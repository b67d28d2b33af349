#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The row filters of the PNG format. A row is its filter byte followed by its data; `previous` is
// the unfiltered row above in the same form, all zeros for a first row. `pixel_bytes` is the
// distance to the same byte of the pixel on the left.
namespace PNGFilters {

enum Filter : uint8_t {
  kFilter_None,
  kFilter_Sub,
  kFilter_Up,
  kFilter_Average,
  kFilter_Paeth,
  kFilter_Mixed,  // Not a filter of the format: describes an image whose rows differ.
};

// Reverses the filter that the row names. An unknown filter leaves the row as it is.
void UnfilterData(std::span<uint8_t> row, std::span<const uint8_t> previous, size_t pixel_bytes);

// Filters a row for writing, with the filter that leaves the smallest differences.
Filter FilterData(std::span<uint8_t> row, std::span<const uint8_t> previous, size_t pixel_bytes);

}  // namespace PNGFilters
