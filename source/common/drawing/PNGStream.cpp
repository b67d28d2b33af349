/*
 * Walks PNG data from front to back through one shrinking span. Each read goes through Read(),
 * which takes bytes off the front of rest_ and throws if too few are left, so the other readers
 * need no bounds checks of their own. ReadLayoutInternal() needs a fresh stream, because it
 * expects the signature at the cursor.
 */
#include "source/common/drawing/PNGStream.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace {

constexpr std::array<uint8_t, 8> kSignature = {137, 80, 78, 71, 13, 10, 26, 10};
constexpr size_t kChunkTypeBytes = 4;
constexpr uint32_t kMaxSide = 16384;
constexpr uint8_t kMaxBitDepth = 16;
constexpr uint8_t kMaxPaletteBitDepth = 8;
constexpr uint8_t kInterlace_Adam7 = 1;

}  // namespace

void ThrowString(const char* text) { throw std::runtime_error(text); }

PNGLayout PNGStream::ReadLayoutInternal() {
  ReadSignature();
  return ReadIHDR();
}

void PNGStream::ReadChunkHeader() {
  chunk_length_ = ReadNumber();
  if (chunk_length_ > std::numeric_limits<int32_t>::max()) ThrowString(str_Quarry_BadPNGFile);
  // A view into the caller's data, not a copy, so that data must outlive the stream.
  chunk_type_ = Read(kChunkTypeBytes);
}

bool PNGStream::ChunkIs(const char (&type)[5]) const {
  // The string_view stops before the terminating null. Comparing the five-element array itself
  // would never match four bytes.
  return std::ranges::equal(chunk_type_, std::string_view(type));
}

std::span<const uint8_t> PNGStream::Read(size_t count) {
  // Checked before the cursor moves, so a refused read consumes nothing.
  if (count > rest_.size()) throw std::runtime_error("Read: reading past end of data");
  const auto bytes = rest_.first(count);
  rest_ = rest_.subspan(count);
  return bytes;
}

uint32_t PNGStream::ReadNumber() {
  uint32_t number = 0;
  // Most significant byte first: 0, 0, 1, 44 gives 1 * 256 + 44 = 300.
  for (const uint8_t byte : Read(sizeof number)) number = number << 8 | byte;
  return number;
}

void PNGStream::ReadSignature() {
  if (!std::ranges::equal(Read(kSignature.size()), kSignature)) {
    ThrowString(str_Quarry_BadPNGSignature);
  }
}

PNGLayout PNGStream::ReadIHDR() {
  ReadChunkHeader();
  if (!ChunkIs("IHDR")) ThrowString(str_Quarry_BadPNGFile);
  const PNGLayout layout = DecodeIHDR();
  ReadChunkCRC();
  return layout;
}

PNGLayout PNGStream::DecodeIHDR() {
  PNGLayout layout;
  layout.width = ReadSide();
  layout.height = ReadSide();
  layout.bit_depth = ReadByte();
  // Zero has no bit set, so just 1, 2, 4, 8 and 16 pass.
  if (!std::has_single_bit(layout.bit_depth) || layout.bit_depth > kMaxBitDepth) {
    ThrowString(str_Quarry_BadPNGBitDepth);
  }
  layout.color_type = ReadByte();
  layout.compression_method = ReadByte();
  layout.filter_method = ReadByte();
  const uint8_t interlace_method = ReadByte();
  if (interlace_method > kInterlace_Adam7) ThrowString(str_Quarry_BadPNGUnknownInterlace);
  layout.interlaced = interlace_method == kInterlace_Adam7;
  // Refuses color types 5 and 7, which set both the palette and the alpha bit, and type 3 at 16
  // bits.
  if (layout.HasPalette() && (layout.HasAlpha() || layout.bit_depth > kMaxPaletteBitDepth)) {
    ThrowString(str_Quarry_BadPNGFile);
  }
  return layout;
}

int32_t PNGStream::ReadSide() {
  const uint32_t side = ReadNumber();
  if (side > kMaxSide) ThrowString(str_Quarry_BadPNGFile);
  return static_cast<int32_t>(side);
}
