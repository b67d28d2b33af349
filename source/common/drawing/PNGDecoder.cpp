/*
 * Decodes a PNG stream into an image's ARGB pixels. ReadImageInternal first walks the chunks
 * before the image data, collecting palette, transparency and gamma, then alternates ContinueRead,
 * which fills `format_buffer_`, with DrainImageBuffer, which writes that buffer out. Each row is
 * inflated, unfiltered against the row above and spread to a byte per sample. An interlaced image
 * is gathered whole before it is drained, others one row at a time. The stream, the inflater and
 * the row buffers carry state from step to step, so rows must be read in file order.
 */
#include "source/common/drawing/PNGDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "framework/WRErrException.h"
#include "source/common/drawing/KIVImage.h"

namespace {

constexpr char kBitmapRefusal[] =
    "$$$/Err/Quarry/PNGFormat/BitmapUnimplemented=PNG bitmaps are not yet supported.";
constexpr char kGrayRefusal[] =
    "$$$/Err/Quarry/PNGFormat/GrayScaleUnimplemented=PNG grayscale images are not yet supported.";
constexpr char kIndexedRefusal[] =
    "$$$/Err/Quarry/PNGFormat/PaletteColor=PNG indexed color images are not yet supported.";
constexpr char kGrayAlphaRefusal[] =
    "$$$/Err/Quarry/PNGFormat/GrayscaleAlphaUnimplemented="
    "PNG grayscale with alpha are not yet supported.";

constexpr size_t kBitsPerByte = 8;
constexpr size_t kColorChannels = 3;
constexpr size_t kMaxPaletteEntries = 256;
constexpr uint8_t kFullIntensity = 255;
constexpr size_t kRowsPerInputPiece = 4;

// A file states its gamma in 100000ths. One close to the display's needs no correction.
constexpr double kGammaScale = 100000;
constexpr double kDisplayGamma = 2.2;
constexpr int64_t kNeutralGamma = 45000;
// Values from 44001 to 45999 count as neutral, among them 45455, the inverse of 2.2.
constexpr int64_t kNeutralGammaTolerance = 999;

bool IsDecodable(const PNGLayout& layout) {
  if (layout.width == 0) return false;
  // Gray and indexed types pass here so that RefuseUnsupportedColorType can name the exact reason
  // later.
  switch (layout.color_type) {
    case PNGLayout::kColorType_RGB:
    case PNGLayout::kColorType_RGBA: return layout.bit_depth >= kBitsPerByte;
    case PNGLayout::kColorType_Gray:
    case PNGLayout::kColorType_Indexed:
    case PNGLayout::kColorType_GrayAlpha: return true;
    default: return false;
  }
}

size_t BytesForBits(size_t bits) { return (bits + kBitsPerByte - 1) / kBitsPerByte; }

}  // namespace

void KIVImageSetTile(KIVImage& image, const NRect& rect, const uint8_t* data,
                     SChannelSelector channel, size_t row_bytes, size_t pixel_stride) {
  // Indexed by SChannelSelector, so the order must follow that enum and not the pixel's layout.
  static constexpr uint8_t ARGBPixel::*kChannelBytes[] = {&ARGBPixel::red, &ARGBPixel::green,
                                                          &ARGBPixel::blue, &ARGBPixel::alpha};
  const PixelAccess pixels(image);
  const int32_t top = std::max(rect.top, 0);
  const int32_t left = std::max(rect.left, 0);
  const int32_t bottom = std::min(rect.bottom, image.GetHeight());
  const int32_t right = std::min(rect.right, image.GetWidth());
  for (int32_t y = top; y < bottom; ++y) {
    const std::span<ARGBPixel> row = pixels.Row(y);
    for (int32_t x = left; x < right; ++x) {
      // Offsets count from the clipped corner, so a rectangle that starts at column -2 takes its
      // first byte for column 0.
      row[x].*kChannelBytes[channel] = data[(y - top) * row_bytes + (x - left) * pixel_stride];
    }
  }
}

PNGDecoder::PNGDecoder(PNGStream stream, const PNGLayout& layout)
    : stream_(stream), layout_(layout) {
  if (inflateInit(&inflater_) != Z_OK) throw std::bad_alloc();
}

PNGDecoder::~PNGDecoder() { inflateEnd(&inflater_); }

void PNGDecoder::ReadImageInternal(KIVImage& image) {
  if (!IsDecodable(layout_)) ThrowString(str_Quarry_BadPNGFile);
  InterveningChunkDispatch();
  PrepForRead();
  while (ContinueRead()) DrainImageBuffer(image);
}

// Leaves the stream at the data of the first IDAT chunk.
void PNGDecoder::InterveningChunkDispatch() {
  for (stream_.ReadChunkHeader(); !stream_.ChunkIs("IDAT"); stream_.ReadChunkHeader()) {
    // Each branch must consume the chunk's data exactly, because the CRC is read from where it
    // ends.
    if (stream_.ChunkIs("PLTE")) {
      DecodePLTE();
    } else if (stream_.ChunkIs("tRNS")) {
      DecodetRNS();
    } else if (stream_.ChunkIs("gAMA")) {
      DecodegAMA();
    } else {
      stream_.SkipChunkData();
    }
    stream_.ReadChunkCRC();
  }
}

void PNGDecoder::DecodePLTE() {
  const size_t length = stream_.chunk_length();
  if (length > kMaxPaletteEntries * kColorChannels || length % kColorChannels != 0) {
    ThrowString(str_Quarry_BadPNGFile);
  }
  // Read even when a palette exists, to move the stream on to the CRC; the earlier palette stays.
  const auto colors = stream_.Read(length);
  if (!palette_.empty()) return;
  for (size_t i = 0; i < length; i += kColorChannels) {
    palette_.push_back({kFullIntensity, colors[i], colors[i + 1], colors[i + 2]});
  }
}

void PNGDecoder::DecodetRNS() {
  if (stream_.chunk_length() > kMaxPaletteEntries) ThrowString(str_Quarry_BadPNGFile);
  const auto alphas = stream_.Read(stream_.chunk_length());
  if (!layout_.HasPalette()) return;
  // Entries beyond the chunk's length stay opaque, and alphas beyond the palette are ignored.
  for (size_t i = 0; i < std::min(alphas.size(), palette_.size()); ++i) {
    palette_[i].alpha = alphas[i];
  }
}

void PNGDecoder::DecodegAMA() {
  if (stream_.chunk_length() != sizeof(uint32_t)) ThrowString(str_Quarry_BadPNGFile);
  const int64_t gamma = stream_.ReadNumber();
  gamma_table_.reset();
  if (gamma == 0 || std::abs(gamma - kNeutralGamma) <= kNeutralGammaTolerance) return;

  // A gamma of 100000 gives 1 / 2.2, about 0.4545, which lifts level 64 to 136.
  const double exponent = 1 / (gamma / kGammaScale * kDisplayGamma);
  auto& table = gamma_table_.emplace();
  for (size_t level = 0; level < table.size(); ++level) {
    const double intensity = std::pow(static_cast<double>(level) / kFullIntensity, exponent);
    table[level] = static_cast<uint8_t>(kFullIntensity * intensity + 0.5);
  }
}

void PNGDecoder::PrepForRead() {
  chunk_bytes_left_ = stream_.chunk_length();
  // Interlaced passes scatter pixels over the whole image, so every row needs a place at once.
  format_buffer_.resize(RowSamples() * (layout_.interlaced ? layout_.height : 1));
  // The bottom edge counts the finished rows, and ContinueRead takes its next row from it.
  drain_rect_ = {0, 0, layout_.width, 0};
}

// Fills the format buffer with the next row, or with all of an interlaced image. False at the end.
bool PNGDecoder::ContinueRead() {
  static constexpr Pass kEveryPixel = {0, 0, 1, 1};
  const int32_t next_row = drain_rect_.bottom;
  if (next_row == layout_.height) return false;
  if (layout_.interlaced) {
    DoInterlaceRead();
    drain_rect_.bottom = layout_.height;
    return true;
  }
  if (next_row == 0) StartPass(kEveryPixel);
  ReadRow();
  RemapDecompressedData(kEveryPixel, format_buffer_.data());
  drain_rect_.top = next_row;
  drain_rect_.bottom = next_row + 1;
  return true;
}

void PNGDecoder::DoInterlaceRead() {
  static constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {0, 4, 8, 8}, {4, 0, 8, 4}, {0, 2, 4, 4},
                                    {2, 0, 4, 2}, {0, 1, 2, 2}, {1, 0, 2, 1}};
  for (const Pass& pass : kAdam7) {
    // Such a pass has no bytes in the data, not even filter bytes, so reading a row for it would
    // lose the place.
    if (PassColumns(pass) == 0) continue;
    StartPass(pass);
    for (int32_t y = pass.first_row; y < layout_.height; y += pass.row_step) {
      ReadRow();
      RemapDecompressedData(pass, &format_buffer_[y * RowSamples()]);
    }
  }
}

// With a width of 10, the pass that starts at column 4 with step 8 holds (10 - 4 - 1) / 8 + 1 = 1
// column.
size_t PNGDecoder::PassColumns(const Pass& pass) const {
  if (layout_.width <= pass.first_column) return 0;
  return (layout_.width - pass.first_column - 1) / pass.column_step + 1;
}

size_t PNGDecoder::PassLineSize(const Pass& pass) const {
  return BytesForBits(PassColumns(pass) * layout_.Channels() * layout_.bit_depth);
}

// Clears the row above, since filters take a pass's first row to have zeros over it. Passes differ
// in width, so both buffers are resized.
void PNGDecoder::StartPass(const Pass& pass) {
  row_.assign(1 + PassLineSize(pass), 0);
  previous_row_ = row_;
}

void PNGDecoder::ReadRow() {
  // The last unfiltered row becomes the row above, and the older buffer is overwritten.
  row_.swap(previous_row_);
  InflateRow();
  const uint8_t filter = row_[0];
  // The first row agrees with itself. Once Mixed, the value stays so whatever filters follow.
  const bool all_alike = filter_in_use_.value_or(filter) == filter;
  filter_in_use_ = all_alike ? filter : uint8_t{PNGFilters::kFilter_Mixed};
  const size_t pixel_bytes = BytesForBits(layout_.bit_depth * layout_.Channels());
  PNGFilters::UnfilterData(row_, previous_row_, pixel_bytes);
}

void PNGDecoder::InflateRow() {
  inflater_.next_out = row_.data();
  inflater_.avail_out = row_.size();
  while (true) {
    const int result = inflate(&inflater_, Z_PARTIAL_FLUSH);
    const bool wants_input = result == Z_OK || result == Z_BUF_ERROR;
    // A full row is accepted even when the stream ends with it. Otherwise the inflater must have
    // used up its input and want more: an early end or an error means damage.
    if (inflater_.avail_out == 0 && (wants_input || result == Z_STREAM_END)) return;
    if (!wants_input || inflater_.avail_in != 0) ThrowString(str_Quarry_BadPNGFile);
    UpdateBuffer();
  }
}

// Hands the inflater the next piece of compressed data, which may lie in the next chunk.
void PNGDecoder::UpdateBuffer() {
  // A loop, since an IDAT chunk may be empty.
  while (chunk_bytes_left_ == 0) {
    stream_.ReadChunkCRC();
    stream_.ReadChunkHeader();
    if (!stream_.ChunkIs("IDAT")) ThrowString(str_Quarry_BadPNGFile);
    chunk_bytes_left_ = stream_.chunk_length();
  }
  const auto piece = stream_.Read(std::min(kRowsPerInputPiece * row_.size(), chunk_bytes_left_));
  chunk_bytes_left_ -= piece.size();
  inflater_.next_in = const_cast<uint8_t*>(piece.data());
  inflater_.avail_in = piece.size();
}

// Spreads the row's samples over the columns that the pass holds, a byte for each.
void PNGDecoder::RemapDecompressedData(const Pass& pass, uint8_t* format_row) const {
  const size_t channels = layout_.Channels();
  size_t sample = 0;
  for (int32_t x = pass.first_column; x < layout_.width; x += pass.column_step) {
    for (size_t channel = 0; channel < channels; ++channel) {
      format_row[x * channels + channel] = Sample(sample++);
    }
  }
}

// Samples below 8 bits are not rescaled; one of 16 bits keeps its high byte, which comes first.
uint8_t PNGDecoder::Sample(size_t index) const {
  const size_t depth = layout_.bit_depth;
  // At depth 2, sample 5 starts at bit 10: byte 1 after the filter byte, shifted right by 8 - 2 -
  // 2 = 4 and masked with 3.
  const size_t first_bit = index * depth;
  const uint8_t byte = row_[1 + first_bit / kBitsPerByte];
  if (depth >= kBitsPerByte) return byte;
  return (byte >> (kBitsPerByte - depth - first_bit % kBitsPerByte)) & ((1 << depth) - 1);
}

void PNGDecoder::DrainImageBuffer(KIVImage& image) {
  // Checked after the buffer is filled but before its pixels are written.
  RefuseUnsupportedColorType();
  if (gamma_table_) CorrectGamma();
  const size_t channels = layout_.Channels();
  for (size_t channel = 0; channel < channels; ++channel) {
    KIVImageSetTile(image, drain_rect_, &format_buffer_[channel],
                    static_cast<SChannelSelector>(channel), RowSamples(), channels);
  }
}

void PNGDecoder::RefuseUnsupportedColorType() const {
  switch (layout_.color_type) {
    case PNGLayout::kColorType_Gray:
      ThrowString(layout_.bit_depth == 1 ? kBitmapRefusal : kGrayRefusal);
    case PNGLayout::kColorType_Indexed: ThrowString(kIndexedRefusal);
    case PNGLayout::kColorType_GrayAlpha: ThrowString(kGrayAlphaRefusal);
  }
}

void PNGDecoder::CorrectGamma() {
  const size_t channels = layout_.Channels();
  for (size_t i = 0; i < format_buffer_.size(); ++i) {
    // With three channels the remainder stays below kChannel_Alpha, so every sample is corrected;
    // with four, alpha is left as it is.
    if (i % channels != kChannel_Alpha) format_buffer_[i] = (*gamma_table_)[format_buffer_[i]];
  }
}
