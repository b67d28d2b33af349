/*
 * Builds PNG files in memory from the fields of PNGFile. Write emits the signature, the header,
 * the extra chunks, the compressed rows and the end chunk, in that order. Field values go out as
 * given, while lengths and checksums are computed here.
 */
#include "tests/support/PNGFile.h"

#include <zlib.h>

#include <algorithm>

namespace {

void Append(Bytes& bytes, const Bytes& more) {
  for (const uint8_t byte : more) bytes.push_back(byte);
}

void AppendChunk(Bytes& file, const PNGFile::Chunk& chunk) {
  Bytes body(chunk.type.begin(), chunk.type.end());
  Append(body, chunk.data);
  // The length counts the data alone, but the checksum covers the type too.
  Append(file, BigEndian(chunk.data.size()));
  Append(file, body);
  Append(file, BigEndian(crc32(0, body.data(), body.size())));
}

Bytes Compressed(const Bytes& bytes) {
  uLongf size = compressBound(bytes.size());
  Bytes compressed(size);
  compress(compressed.data(), &size, bytes.data(), bytes.size());
  compressed.resize(size);
  return compressed;
}

}  // namespace

Bytes BigEndian(uint32_t number) {
  Bytes bytes;
  for (const int shift : {24, 16, 8, 0}) bytes.push_back(number >> shift & 0xFF);
  return bytes;
}

PNGFile PNGFile::Row(const std::vector<uint32_t>& pixels) {
  // The leading 0 is the row's filter byte, meaning unfiltered.
  PNGFile file{.width = static_cast<uint32_t>(pixels.size()), .rows = {0}};
  for (const uint32_t pixel : pixels) Append(file.rows, BigEndian(pixel));
  return file;
}

PNGFile PNGFile::Solid(uint32_t width, uint32_t height, uint32_t pixel) {
  PNGFile file{.width = width, .height = height};
  const Bytes row = Row(std::vector<uint32_t>(width, pixel)).rows;
  for (uint32_t y = 0; y < height; ++y) Append(file.rows, row);
  return file;
}

Bytes PNGFile::Write() const {
  Bytes header = BigEndian(width);
  Append(header, BigEndian(height));
  Append(header, {bit_depth, color_type, 0, 0, interlace});

  Bytes file = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
  AppendChunk(file, {"IHDR", header});
  for (const Chunk& chunk : chunks) AppendChunk(file, chunk);
  const Bytes data = Compressed(rows);
  // One zlib stream is cut across chunks: with the default idat_size, 100000 bytes become chunks
  // of 65535 and 34465.
  for (size_t start = 0; start < data.size(); start += idat_size) {
    const size_t end = std::min(start + idat_size, data.size());
    AppendChunk(file, {"IDAT", Bytes(data.begin() + start, data.begin() + end)});
  }
  AppendChunk(file, {"IEND", {}});
  return file;
}
