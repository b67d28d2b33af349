/* The pictures, which KIV finds as data that the plug-in has registered. */
#include "Gallery.h"
#include "kiv/KIVIconSuite.h"

/* Builds six PNG pictures into the program and registers each with the resource suite under its
   own number. The arrays feed one table of number, size and address, and both functions walk that
   table, so registering and unregistering cover the same pictures. gResources must be set before
   either is called. */
static const unsigned char kExport[] = {
#include "export.png.inc"
};
static const unsigned char kPortrait[] = {
#include "portrait.png.inc"
};
static const unsigned char kPortraitOn[] = {
#include "portrait-on.png.inc"
};
static const unsigned char kLandscape[] = {
#include "landscape.png.inc"
};
static const unsigned char kLandscapeOn[] = {
#include "landscape-on.png.inc"
};
static const unsigned char kSwap[] = {
#include "swap.png.inc"
};

/* The sizes are taken from the arrays themselves; sizeof on the png pointer would give the size of
   a pointer. */
static const struct {
  int32_t id;
  int32_t size;
  const void* png;
} kPictures[] = {
    {kPicture_Export, sizeof kExport, kExport},
    {kPicture_Portrait, sizeof kPortrait, kPortrait},
    {kPicture_PortraitOn, sizeof kPortraitOn, kPortraitOn},
    {kPicture_Landscape, sizeof kLandscape, kLandscape},
    {kPicture_LandscapeOn, sizeof kLandscapeOn, kLandscapeOn},
    {kPicture_Swap, sizeof kSwap, kSwap},
};

enum { kPictureCount = sizeof kPictures / sizeof kPictures[0] };

void RegisterPictures(WRPlugin* plugin) {
  for (int i = 0; i < kPictureCount; ++i) {
    /* The suite gets the address of a static array, which stays valid after this function returns. */
    gResources->RegisterResourceData(kKIVPNGIconFormat, kKIVPNGIconFormatVersion, plugin,
                                     kPictures[i].id, kPictures[i].png, kPictures[i].size);
  }
}

void UnregisterPictures(WRPlugin* plugin) {
  for (int i = 0; i < kPictureCount; ++i) {
    gResources->UnregisterResourceData(kKIVPNGIconFormat, kKIVPNGIconFormatVersion, plugin,
                                       kPictures[i].id);
  }
}
