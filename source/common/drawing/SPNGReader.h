#pragma once

#include <cstdint>
#include <span>

#include "source/common/drawing/KIVImage.h"

// Turns a block of PNG data into an image.
class SPNGReader {
 public:
  // Null when the signature or the header is refused, or on any other failure. A good header over
  // damaged pixels gives an image of the header's size.
  static OwnedRef<KIVImage> Read(std::span<const uint8_t> data) noexcept;

 private:
  static OwnedRef<KIVImage> ReadImage(std::span<const uint8_t> data);
};
