/*
 * Validates the signature and header before making an image of the size they give, then has that
 * image load the pixels.
 */
#include "source/common/drawing/SPNGReader.h"

#include "framework/Shell.h"
#include "source/common/drawing/GraphicsManager.h"
#include "source/common/drawing/PNGStream.h"

OwnedRef<KIVImage> SPNGReader::Read(std::span<const uint8_t> data) noexcept {
  // Read() is noexcept, so an exception that got past this call would end the process.
  return Trellis::CatchAsValue([&] { return ReadImage(data); });
}

OwnedRef<KIVImage> SPNGReader::ReadImage(std::span<const uint8_t> data) {
  const PNGLayout layout = PNGStream(data).ReadLayoutInternal();
  OwnedRef<KIVImage> image =
      GraphicsManager::IsOffered()
          ? KIVImage::CreateImage(layout.width, layout.height, KIVImage::kFlag_RGB,
                                  KIVImage::kDepth_Image,
                                  layout.HasAlpha() ? kKIVImageOption_HasAlpha : 0)
          : KIVImage::CreateOffscreen(layout.width, layout.height);
  if (!image) ThrowString(str_Quarry_KIVError);
  // Gets the whole data again, signature included.
  image->InitWithPNG(data);
  return image;
}
