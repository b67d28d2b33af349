/* The suites of the host's graphics manager, as far as KIV calls them. All are optional. KIV never
 * calls the slots named `unused`, and on this platform it makes no port: only DrawImage of the
 * Draw suite is reached, with a null port, when that suite is the only one offered. */
#ifndef KIV_VANTOR_GRAPHICS_SUITES_H
#define KIV_VANTOR_GRAPHICS_SUITES_H

#include "kiv/KIVDrawingTypes.h"

typedef struct VEKMatrix {
  float a, b, c, d;
  float tx, ty;
} VEKMatrix;

#define kVEKSuite "Vantor Graphics Manager Suite"
#define kVEKSuiteVersion 2000
typedef struct VEKSuite {
  void* unused0[10];
  /* These four describe a path. */
  void (*NewPath)(KIVVEKPort* port);
  void (*ClosePath)(KIVVEKPort* port);
  void (*MoveTo)(KIVVEKPort* port, float x, float y);
  void (*LineTo)(KIVVEKPort* port, float x, float y);
  void* unused14[1];
  /* Limits drawing to the path. */
  void (*Clip)(KIVVEKPort* port);
  void* unused16[3];
  /* Keep and put back the port's clip and transform. */
  void (*SaveState)(KIVVEKPort* port);
  void (*RestoreState)(KIVVEKPort* port);
  /* Joins the matrix to the port's transform. */
  void (*Concat)(KIVVEKPort* port, const VEKMatrix* matrix);
  /* Draws the image through the matrix. */
  void (*DrawImage)(KIVVEKPort* port, const KIVVEKImageRecord* image, const VEKMatrix* matrix,
                    int32_t flags);
} VEKSuite;

/* Stands in for the suite above when it is offered together with the Draw suite. */
#define kVEKPortSuite "Vantor Graphics Manager Port Suite"
#define kVEKPortSuiteVersion 1001
typedef struct VEKPortSuite VEKPortSuite;

#define kVEKDrawSuite "Vantor Graphics Manager Draw Suite"
#define kVEKDrawSuiteVersion 1001
typedef struct VEKDrawSuite {
  void* unused0[14];
  /* Joins the matrix to the port's transform. `flags` is always 0. */
  void (*Concat)(KIVVEKPort* port, const KIVFixedMatrix* matrix, int32_t flags);
  void* unused15[24];
  /* Draws the image through the matrix. */
  void (*DrawImage)(KIVVEKPort* port, const KIVVEKImageRecord* image, const KIVFixedMatrix* matrix,
                    int32_t flags);
} VEKDrawSuite;

#endif
