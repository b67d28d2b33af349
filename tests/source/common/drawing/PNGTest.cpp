// The PNG header check, and the library's own decoder against GdkPixbuf.

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gmock/gmock.h>

#include <functional>
#include <random>

#include "source/common/drawing/SPNGReader.h"
#include "tests/support/HostedTest.h"
#include "tests/support/MemoryImage.h"
#include "tests/support/PNGFile.h"

namespace {

using testing::HasSubstr;
using Change = std::function<void(PNGFile&)>;

// The signature takes 8 bytes and the IHDR chunk 25: length, type, 13 bytes of data and checksum.
constexpr size_t kHeaderEnd = 33;
// Skips the length and type of the next chunk, so this is the start of the compressed data only in
// files with no chunk between IHDR and IDAT.
constexpr size_t kImageDataStart = kHeaderEnd + 8;

// The pixels as they lie in memory.
Bytes DecodeOurselves(const Bytes& data) {
  // The layout is read first because the image must have its final size before the decoder writes
  // into it.
  const PNGLayout layout = PNGStream(data).ReadLayoutInternal();
  MemoryImage image(layout.width, layout.height);
  image.InitWithPNG(data);
  Bytes bytes;
  for (const ARGBPixel& p : image.pixels())
    bytes.insert(bytes.end(), {p.alpha, p.red, p.green, p.blue});
  return bytes;
}

// An empty string means that decoding succeeded. Exceptions other than std::runtime_error pass
// through and fail the calling test.
std::string RefusalOf(const Bytes& data) {
  try {
    DecodeOurselves(data);
    return "";
  } catch (const std::runtime_error& error) {
    return error.what();
  }
}

// In the own decoder's layout, which leaves the alpha of an RGB image at 0.
Bytes DecodeWithGdkPixbuf(const Bytes& data) {
  const OwnedRef<KIVImage> image = SPNGReader::Read(data);
  const GdkPixbuf* pixbuf = GDK_PIXBUF(image->GetPixelBuffer());
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  Bytes bytes;
  for (int y = 0; y < image->GetHeight(); ++y) {
    // Rows may be padded, so each one is found by the row stride and not by width times channels.
    const guchar* p = gdk_pixbuf_read_pixels(pixbuf) + y * gdk_pixbuf_get_rowstride(pixbuf);
    for (int x = 0; x < image->GetWidth(); ++x, p += channels) {
      bytes.insert(bytes.end(), {channels == 4 ? p[3] : uint8_t{0}, p[0], p[1], p[2]});
    }
  }
  return bytes;
}

class PNGTest : public HostedTest {
 protected:
  // Any bytes are valid filtered data. The rows take the five filters in turn.
  Bytes Noise(PNGFile file) {
    using Pass = std::array<uint32_t, 4>;  // first column and row, then their steps
    const std::vector<Pass> adam7 = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                     {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    // Color type 6 has four samples and type 2 has three: RGBA at depth 16 gives 4 * 16 / 8 = 8
    // bytes. Depths below 8 would not work with this.
    const uint32_t pixel_bytes = (file.color_type == 6 ? 4 : 3) * file.bit_depth / 8;
    for (const auto& [x0, y0, dx, dy] : file.interlace ? adam7 : std::vector<Pass>{{0, 0, 1, 1}}) {
      // A pass that has no columns in the image must not add rows, not even their filter bytes. In
      // an image one pixel wide, for example, the second pass starts at column 4 and is left out.
      for (uint32_t y = y0; y < file.height && x0 < file.width; y += dy) {
        file.rows.push_back(next_filter_++ % 5);
        for (uint32_t x = x0; x < file.width; x += dx) {
          for (uint32_t i = 0; i < pixel_bytes; ++i) file.rows.push_back(random_());
        }
      }
    }
    return file.Write();
  }

  static Bytes Changed(const Change& change) {
    PNGFile file = PNGFile::Solid(1, 1);
    change(file);
    return file.Write();
  }

  // The fixed seed makes the noise and the mutations the same in each run, so a failure can be
  // repeated.
  std::mt19937 random_{2026};
  // Runs on from file to file, so that small images of one or two rows also get to the later
  // filters.
  int next_filter_ = 0;
};

TEST_F(PNGTest, BothDecodersGiveTheSamePixels) {
  // The pixel is written as red, green, blue, alpha, and the decoded bytes put the alpha first.
  EXPECT_EQ(DecodeOurselves(PNGFile::Row({0x11223344}).Write()), (Bytes{0x44, 0x11, 0x22, 0x33}));
  // The smallest images leave most interlace passes empty, while 19 by 13 goes past the 8 by 8
  // pattern in both directions. The extra chunk, teXt, is not the registered tEXt, and both
  // decoders have to skip it.
  for (const auto& [width, height] : {std::pair(1u, 1u), {3, 2}, {1, 11}, {19, 13}}) {
    for (const uint8_t depth : {8, 16}) {
      for (const uint8_t color_type : {2, 6}) {
        for (const uint8_t interlace : {0, 1}) {
          const Bytes data = Noise({width,
                                    height,
                                    depth,
                                    color_type,
                                    interlace,
                                    {{"teXt", {1, 2}}},
                                    {},
                                    /*idat_size=*/7});
          EXPECT_EQ(DecodeOurselves(data), DecodeWithGdkPixbuf(data))
              << width << "x" << height << " " << +depth << " " << +color_type << " " << +interlace;
        }
      }
    }
  }
}

TEST_F(PNGTest, GammaChangesTheColorsButNotTheAlpha) {
  // gAMA holds the gamma times 100000. A gamma of 1 brightens 0x40 to 255 * (64 / 255)^(1 / 2.2),
  // about 136. 45999 is so close to 1 / 2.2 that the color is left at 64, and 0 is ignored rather
  // than divided by. The channels at 0 and 0xFF stay put on any such curve.
  const std::pair<uint32_t, uint8_t> cases[] = {{100000, 136}, {45999, 64}, {0, 64}};
  for (const auto& [gamma, level] : cases) {
    PNGFile file = PNGFile::Row({0x4000FF40});
    file.chunks = {{"gAMA", BigEndian(gamma)}};
    EXPECT_EQ(DecodeOurselves(file.Write()), (Bytes{0x40, level, 0, 0xFF})) << gamma;
  }
}

TEST_F(PNGTest, ABadHeaderGivesNoImage) {
  const std::pair<Change, const char*> cases[] = {
      {[](PNGFile& f) { f.width = 16385; }, "BadPNGFile"},
      {[](PNGFile& f) { f.height = 0x80000000; }, "BadPNGFile"},
      {[](PNGFile& f) { f.bit_depth = 3; }, "BadPNGBitDepth"},
      {[](PNGFile& f) { f.interlace = 2; }, "BadPNGInterlace"},
      {[](PNGFile& f) { f.color_type = 7; }, "BadPNGFile"},
      {[](PNGFile& f) { f.color_type = 3, f.bit_depth = 16; }, "BadPNGFile"},
  };
  for (const auto& [change, refusal] : cases) {
    // These headers are refused twice: the reader returns no image, and the library's decoder
    // throws with the name of the reason.
    EXPECT_FALSE(SPNGReader::Read(Changed(change)));
    EXPECT_THAT(RefusalOf(Changed(change)), HasSubstr(refusal));
  }
  // 16384 is the largest width accepted; the first case above is one more.
  Bytes data = PNGFile::Solid(16384, 1).Write();
  EXPECT_EQ(SPNGReader::Read(data)->GetWidth(), 16384);
  // Byte 12 is the first letter of the IHDR type, after the signature and the chunk length.
  data[12] = 'i';
  EXPECT_THAT(RefusalOf(data), HasSubstr("BadPNGFile"));
  // The chunk type is still wrong here, so getting the signature's error shows that the signature
  // is checked first.
  data[1] = 'p';
  EXPECT_THAT(RefusalOf(data), HasSubstr("BadPNGSignature"));
}

TEST_F(PNGTest, TheOwnDecoderRefusesWhatTheHeaderCheckPasses) {
  // A height of 2 fails because the file still has data for only one row, which the header alone
  // cannot show.
  const std::pair<Change, const char*> cases[] = {
      {[](PNGFile& f) { f.color_type = 0, f.bit_depth = 1; }, "BitmapUnimplemented"},
      {[](PNGFile& f) { f.color_type = 0, f.bit_depth = 4; }, "GrayScaleUnimplemented"},
      {[](PNGFile& f) { f.color_type = 3; }, "PaletteColor"},
      {[](PNGFile& f) { f.color_type = 4; }, "GrayscaleAlphaUnimplemented"},
      {[](PNGFile& f) { f.color_type = 1; }, "BadPNGFile"},
      {[](PNGFile& f) { f.color_type = 10; }, "BadPNGFile"},
      {[](PNGFile& f) { f.bit_depth = 4; }, "BadPNGFile"},
      {[](PNGFile& f) { f.width = 0; }, "BadPNGFile"},
      {[](PNGFile& f) { f.height = 2; }, "BadPNGFile"},
      {[](PNGFile& f) {
         // Palette entries are three bytes each, so four bytes cannot be a palette. The next cases
         // go one over the 256 entries of a palette and of its transparency, and one under the
         // four bytes of a gamma.
         f.chunks = {{"PLTE", Bytes(4)}};
       },
       "BadPNGFile"},
      {[](PNGFile& f) {
         f.chunks = {{"PLTE", Bytes(257 * 3)}};
       },
       "BadPNGFile"},
      {[](PNGFile& f) {
         f.chunks = {{"tRNS", Bytes(257)}};
       },
       "BadPNGFile"},
      {[](PNGFile& f) {
         f.chunks = {{"gAMA", Bytes(3)}};
       },
       "BadPNGFile"},
  };
  for (const auto& [change, refusal] : cases) {
    EXPECT_TRUE(SPNGReader::Read(Changed(change)));
    EXPECT_THAT(RefusalOf(Changed(change)), HasSubstr(refusal));
  }
  Bytes wants_dictionary = PNGFile::Solid(1, 1).Write();
  // This is the second byte of the zlib header. 0xBB sets the preset dictionary bit and, after the
  // usual 0x78, keeps the header divisible by 31 (0x78BB is 31 * 997), so it is otherwise well
  // formed.
  wants_dictionary[kImageDataStart + 1] = 0xBB;
  EXPECT_THAT(RefusalOf(wants_dictionary), HasSubstr("BadPNGFile"));

  const uint8_t sample = 0;
  // A plain KIVImage takes no tiles and throws; the decoding tests use MemoryImage for that
  // reason.
  EXPECT_THROW(
      KIVImageSetTile(*KIVImage::CreateImage(1, 1), {0, 0, 1, 1}, &sample, kChannel_Red, 1, 1),
      Trellis::WRErrException);
}

TEST_F(PNGTest, TheFirstPaletteIsReadWithItsTransparency) {
  const Bytes data = PNGFile{
      .color_type = 3,
      .chunks = {{"PLTE", {1, 2, 3, 4, 5, 6}}, {"PLTE", {7, 8, 9}}, {"tRNS", {9}}},
      .rows = {PNGFilters::kFilter_Up,
               0}}.Write();
  PNGStream stream(data);
  const PNGLayout layout = stream.ReadLayoutInternal();
  PNGDecoder decoder(stream, layout);
  MemoryImage image(1, 1);
  // The decoder is driven directly because palette images end in an exception, and what it had
  // read up to then can still be inspected.
  EXPECT_THROW(decoder.ReadImageInternal(image), std::runtime_error);
  // The second PLTE chunk is ignored. tRNS has one value, so only the first entry gets alpha 9 and
  // the other stays opaque.
  EXPECT_THAT(decoder.palette(), testing::ElementsAre(testing::FieldsAre(9, 1, 2, 3),
                                                      testing::FieldsAre(255, 4, 5, 6)));
  EXPECT_EQ(decoder.filter_in_use(), PNGFilters::kFilter_Up);
}

TEST_F(PNGTest, CutAndMutatedFilesAreSurvived) {
  for (const uint8_t interlace : {0, 1}) {
    const Bytes good = Noise({.width = 5,
                              .height = 6,
                              .interlace = interlace,
                              .chunks = {{"gAMA", BigEndian(70000)}, {"PLTE", Bytes(6)}},
                              .idat_size = 50});
    for (size_t size = 0; size < good.size(); ++size) {
      const Bytes prefix(good.begin(), good.begin() + size);
      const OwnedRef<KIVImage> image = SPNGReader::Read(prefix);
      // A file cut anywhere after its header still gives an image with the full width, since only
      // the header is checked at this point.
      EXPECT_EQ(image ? image->GetWidth() : 0, size < kHeaderEnd ? 0 : 5);
      // Whether the data is refused does not matter here or for the mutants below, only that
      // decoding ends normally or with a std::runtime_error.
      RefusalOf(prefix);
    }
    for (int round = 0; round < 1500; ++round) {
      Bytes mutant = good;
      // Flips one to three random bits, depending on the round.
      for (int n = 1 + round % 3; n > 0; --n)
        mutant[random_() % mutant.size()] ^= 1 << random_() % 8;
      SPNGReader::Read(mutant);
      RefusalOf(mutant);
    }
  }
}

TEST(PNGFiltersTest, WritingPicksTheSmallestDifferencesAndCanBeUndone) {
  // Byte 0 of each row is the place of the filter type. The filter with the smallest sum of
  // differences wins, counted as signed bytes: in the first case 1, 255, 1 sums to 3 unfiltered,
  // as 255 is -1. In the second, Sub leaves 50, 0, 0, against 150 unfiltered.
  const struct {
    Bytes previous, row;
    PNGFilters::Filter filter;
  } cases[] = {
      {{0, 90, 9, 90}, {0, 1, 255, 1}, PNGFilters::kFilter_None},
      {{0, 0, 90, 0}, {0, 50, 50, 50}, PNGFilters::kFilter_Sub},
      {{0, 10, 90, 20}, {0, 11, 89, 20}, PNGFilters::kFilter_Up},
      {{0, 80, 20, 90}, {0, 40, 30, 60}, PNGFilters::kFilter_Average},
      {{0, 10, 10, 10, 200}, {0, 60, 60, 60, 200}, PNGFilters::kFilter_Paeth},
  };
  for (const auto& each : cases) {
    Bytes row = each.row;
    EXPECT_EQ(PNGFilters::FilterData(row, each.previous, 1), each.filter);
    PNGFilters::UnfilterData(row, each.previous, 1);
    // The filter type is not part of the samples, so it is cleared before comparing with the
    // original row.
    row[0] = 0;
    EXPECT_EQ(row, each.row);
  }
}

}  // namespace
