/*
 * Supplies the drawing factories with versions that need no window: drawers that record, images
 * held in memory, and icons whose PNG bytes come from one shared map keyed by resource id.
 */
#include "tests/support/windowless/WindowlessDrawing.h"

#include "source/common/drawing/DrawingPlatform.h"
#include "source/common/drawing/KIVPNGDataHandler.h"
#include "tests/support/MemoryImage.h"

namespace {

class WindowlessIcon : public KIVIcon, KIVPNGDataHandler {
  KIVPNGDataHandler& PNGHandlerInstance() override { return *this; }
  bool InitFromBitmapResource(WRPlugin*, int32_t, const char*) override { return false; }
  bool InitFromIconResource(WRPlugin*, int32_t, const char*) override { return false; }

  std::span<const uint8_t> GetDataFromPNGResource(WRPlugin*, int32_t id, const char*) override {
    // An id without a picture gets an empty entry here, and so an empty span. The span points into
    // the map's own bytes and holds until that entry is changed or erased; adding other ids leaves
    // it valid.
    return WindowlessPictures()[id];
  }
  Bytes ReadDataFromFile(const char*) override { return {}; }
};

}  // namespace

std::map<int32_t, Bytes>& WindowlessPictures() {
  static std::map<int32_t, Bytes> pictures;
  return pictures;
}

namespace DrawingPlatform {

OwnedRef<KIVDrawer> NewDrawer(GtkWidget* widget, const NRect& bounds, KIVFont font, bool flag) {
  return OwnedRef<KIVDrawer>(new RecordingDrawer(bounds, font, widget, flag));
}

OwnedRef<KIVImage> NewImage() { return OwnedRef<KIVImage>(new MemoryImage); }

OwnedRef<KIVIcon> NewIcon() { return OwnedRef<KIVIcon>(new WindowlessIcon); }

NRGBColor WindowBackground() { return {0xDD00, 0xDD00, 0xDD00}; }

}  // namespace DrawingPlatform
