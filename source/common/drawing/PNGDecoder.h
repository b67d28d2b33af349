#pragma once

#include <zlib.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "source/common/drawing/PNGFilters.h"
#include "source/common/drawing/PNGStream.h"
#include "util/Geometry.h"

class KIVImage;

enum SChannelSelector { kChannel_Red, kChannel_Green, kChannel_Blue, kChannel_Alpha };

// Writes one channel of a rectangle of pixels into an image whose pixels are the bytes alpha, red,
// green, blue. `data` starts at the first pixel that lies inside the image. Throws 'Parm' unless
// the image has 32 bits a pixel and can be addressed.
void KIVImageSetTile(KIVImage& image, const NRect& rect, const uint8_t* data,
                     SChannelSelector channel, size_t row_bytes, size_t pixel_stride);

// The library's own streaming decoder of RGB and RGBA pixels, for platforms whose images can be
// addressed. An object decodes one image.
class PNGDecoder {
 public:
  struct PaletteEntry {
    uint8_t alpha, red, green, blue;
  };

  // `stream` stands just behind the header chunk that gave `layout`.
  PNGDecoder(PNGStream stream, const PNGLayout& layout);
  PNGDecoder(const PNGDecoder&) = delete;
  PNGDecoder& operator=(const PNGDecoder&) = delete;
  ~PNGDecoder();

  // Throws a keyed text for damaged data and for the colour types that are not supported.
  void ReadImageInternal(KIVImage& image);

  const std::vector<PaletteEntry>& palette() const { return palette_; }
  // The filter of the rows read so far, kFilter_Mixed once they differ.
  uint8_t filter_in_use() const { return filter_in_use_.value_or(PNGFilters::kFilter_None); }

 private:
  // The pixels that one pass over the image holds.
  struct Pass {
    int32_t first_row, first_column, row_step, column_step;
  };

  void InterveningChunkDispatch();
  void DecodePLTE();
  void DecodetRNS();
  void DecodegAMA();

  void PrepForRead();
  bool ContinueRead();
  void DoInterlaceRead();
  size_t PassColumns(const Pass& pass) const;
  size_t PassLineSize(const Pass& pass) const;
  void StartPass(const Pass& pass);
  void ReadRow();
  void InflateRow();
  void UpdateBuffer();
  void RemapDecompressedData(const Pass& pass, uint8_t* format_row) const;
  uint8_t Sample(size_t index) const;

  void DrainImageBuffer(KIVImage& image);
  void RefuseUnsupportedColorType() const;
  void CorrectGamma();

  size_t RowSamples() const { return layout_.width * layout_.Channels(); }

  PNGStream stream_;
  const PNGLayout layout_;
  std::vector<PaletteEntry> palette_;
  std::optional<std::array<uint8_t, 256>> gamma_table_;
  std::optional<uint8_t> filter_in_use_;

  z_stream inflater_{};
  size_t chunk_bytes_left_ = 0;
  std::vector<uint8_t> row_;  // A filter byte and the packed samples.
  std::vector<uint8_t> previous_row_;
  std::vector<uint8_t> format_buffer_;  // A byte for each sample of `drain_rect_`.
  NRect drain_rect_{};
};
