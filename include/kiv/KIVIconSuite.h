/* Icons: the pictures that items, entries and drawers show. Every icon made here is the caller's to
 * destroy. With a bad reference a procedure does nothing and gives 0 or null, unless it says
 * otherwise. */
#ifndef KIV_ICON_SUITE_H
#define KIV_ICON_SUITE_H

#include "kiv/KIVDialogTypes.h"

#define kKIVIconSuite "KIV Icon Suite"
#define kKIVIconSuiteVersion 2

/* The format under which a plug-in registers PNG data with the Custom Resource suite. */
#define kKIVPNGIconFormat "KIV PNG Icons"
#define kKIVPNGIconFormatVersion 1

/* The `procs` of a message to a handler of icon resources, whose `target` is the icon. */
typedef struct KIVIconResourceProcs {
  /* Hands the icon its image, which it then owns. */
  void (*setImageProc)(KIVIconRef icon, KIVImageRef image);
  /* The item for which the icon is being made, or null. */
  KIVItemRef (*getItemProc)(KIVIconRef icon);
} KIVIconResourceProcs;

typedef struct KIVIconSuite2 {
  /* Loads picture `id` + `index` of the plug-in, or with a negative sum of KIV itself. It comes
   * from a handler of icon resources, else registered PNG data, else a "PNGI" resource with that id
   * or name; a loose ".png" file hides the resource but cannot be read on this platform. A missing
   * picture, or PNG data without a readable header, still gives an icon: 0 by 0, without data. A
   * whole header followed by cut or damaged data gives an icon of the header's size; cut data shows
   * the rows before the cut and something undefined below them, damaged data may show nothing.
   * `name` may be null. */
  KIVIconRef (*GetFromResource)(WRPlugin* plugin, const char* name, int32_t id, int32_t index);
  /* Records the four values. The data stays the caller's and must not be null. */
  KIVIconRef (*Create)(KIVIconType type, int32_t width, int32_t height, void* data);
  /* Also destroys an image that the icon owns. */
  void (*Destroy)(KIVIconRef icon);
  /* kKIVIconType_Unknown for a bad reference. */
  KIVIconType (*GetType)(KIVIconRef icon);
  /* In pixels. */
  int32_t (*GetWidth)(KIVIconRef icon);
  int32_t (*GetHeight)(KIVIconRef icon);
  /* For kKIVIconType_Image a KIVImageRef, which stays its owner's. */
  void* (*GetData)(KIVIconRef icon);
  /* Whether a handler of icon resources supplied it; false for PNG data. */
  KIVBoolean (*IsFromResource)(KIVIconRef icon);
  /* An icon of the image's size, which owns the image from now on. */
  KIVIconRef (*CreateFromImage)(KIVImageRef image);
} KIVIconSuite2;

typedef KIVIconSuite2 KIVIconSuite;

#endif
