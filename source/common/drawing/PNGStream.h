#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Why PNG data was refused, as keyed texts.
inline constexpr char str_Quarry_BadPNGFile[] =
    "$$$/Err/Quarry/PNGReader/BadPNGFile=the PNG file could not be parsed";
inline constexpr char str_Quarry_KIVError[] =
    "$$$/Err/Quarry/PNGReader/KIVError=KIV returned an error";
inline constexpr char str_Quarry_BadPNGSignature[] =
    "$$$/Err/Quarry/PNGReader/BadPNGSignature=the internal file signature is incorrect";
inline constexpr char str_Quarry_BadPNGBitDepth[] =
    "$$$/Err/Quarry/PNGReader/BadPNGBitDepth=the image has an invalid bit depth";
inline constexpr char str_Quarry_BadPNGUnknownInterlace[] =
    "$$$/Err/Quarry/PNGReader/BadPNGInterlace=the image has an unknown interlace type";

// Throws a std::runtime_error with the text.
[[noreturn]] void ThrowString(const char* text);

// What the header chunk says of an image.
struct PNGLayout {
  enum ColorType : uint8_t {
    kColorType_Gray = 0,
    kColorType_RGB = 2,
    kColorType_Indexed = 3,
    kColorType_GrayAlpha = 4,
    kColorType_RGBA = 6,
  };

  bool HasPalette() const { return (color_type & 1) != 0; }
  bool HasColor() const { return (color_type & 2) != 0; }
  bool HasAlpha() const { return (color_type & 4) != 0; }
  size_t Channels() const { return (HasColor() && !HasPalette() ? 3 : 1) + (HasAlpha() ? 1 : 0); }

  int32_t width = 0;
  int32_t height = 0;
  uint8_t bit_depth = 0;
  uint8_t color_type = 0;
  uint8_t compression_method = 0;
  uint8_t filter_method = 0;
  bool interlaced = false;
};

// A cursor over the chunks of a block of PNG data. The data is untrusted: a read or a skip that
// would pass the end throws.
class PNGStream {
 public:
  explicit PNGStream(std::span<const uint8_t> data) : rest_(data) {}

  // Reads and checks the signature and the header chunk, which start the data.
  PNGLayout ReadLayoutInternal();

  void ReadChunkHeader();
  bool ChunkIs(const char (&type)[5]) const;
  size_t chunk_length() const { return chunk_length_; }
  void SkipChunkData() { Read(chunk_length_); }
  // The checksum is not verified.
  void ReadChunkCRC() { ReadNumber(); }

  std::span<const uint8_t> Read(size_t count);
  uint32_t ReadNumber();

 private:
  void ReadSignature();
  PNGLayout ReadIHDR();
  PNGLayout DecodeIHDR();
  int32_t ReadSide();
  uint8_t ReadByte() { return Read(1)[0]; }

  std::span<const uint8_t> rest_;
  std::span<const uint8_t> chunk_type_;
  size_t chunk_length_ = 0;
};
