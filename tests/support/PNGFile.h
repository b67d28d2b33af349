#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// The parts of a PNG file, right or wrong.
struct PNGFile {
  struct Chunk {
    std::string type;
    Bytes data;
  };

  // An RGBA image of one row; each pixel is 0xRRGGBBAA.
  static PNGFile Row(const std::vector<uint32_t>& pixels);
  // An RGBA image of one colour.
  static PNGFile Solid(uint32_t width, uint32_t height, uint32_t pixel = 0xFF0000FF);

  Bytes Write() const;

  uint32_t width = 1;
  uint32_t height = 1;
  uint8_t bit_depth = 8;
  uint8_t color_type = 6;
  uint8_t interlace = 0;
  std::vector<Chunk> chunks{};    // between the header and the image data
  Bytes rows{};                   // each with its filter byte, before compression
  size_t idat_size = UINT16_MAX;  // the most that one chunk holds
};

// A number as PNG stores it.
Bytes BigEndian(uint32_t number);
