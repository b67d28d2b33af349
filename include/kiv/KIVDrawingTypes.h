/* The codes and records of drawers and images. */
#ifndef KIV_DRAWING_TYPES_H
#define KIV_DRAWING_TYPES_H

#include "kiv/KIVDialogTypes.h"

/* Stored and reported; this platform paints the colour in every mode. */
typedef int32_t KIVDrawMode;
enum { kKIVDrawMode_Normal = 0, kKIVDrawMode_Invert = 1 };

/* How the greys of a picture are tinted. No effect on this platform. */
typedef int32_t KIVRecolorStyle;
enum {
  kKIVRecolor_None = 0,
  kKIVRecolor_Active = 1,
  kKIVRecolor_Disabled = 2,
  kKIVRecolor_Inactive = 3
};

typedef struct _t_KIVFixedMatrix {
  KIVFixed a, b, c, d;
  KIVFixed tx, ty;
} KIVFixedMatrix;

/* An option of image creation. */
enum { kKIVImageOption_HasAlpha = 0x1 };

/* An image as the host's graphics manager takes it. */
typedef struct _t_KIVVEKImageRecord {
  int16_t left, top, right, bottom;
  void* baseAddress;
  int32_t byteWidth;
  int16_t colorSpace;
  int16_t bitsPerPixel;
  void* decodeArray;
  int32_t reserved[2];
} KIVVEKImageRecord;

#endif
