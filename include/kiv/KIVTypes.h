/* The types and error codes that every KIV header shares. */
#ifndef KIV_TYPES_H
#define KIV_TYPES_H

#include <stddef.h>
#include <stdint.h>

/* Marks a function or object that a plug-in exports under its C name. */
#ifdef __cplusplus
#define KIV_EXPORT extern "C" __attribute__((visibility("default")))
#else
#define KIV_EXPORT extern __attribute__((visibility("default")))
#endif

/* Four characters packed into a number, the first one highest. */
#define KIV_FOURCC(a, b, c, d) (((a) << 24) | ((b) << 16) | ((c) << 8) | (d))

/* Declares a slot with the name and signature that it has in another table. */
#define KIV_SLOT_OF(table, name) __typeof__(((table*)0)->name) name

/* 0 is false, anything else true. */
typedef int32_t KIVBoolean;

/* A fixed-point number with 16 fraction bits. */
typedef int32_t KIVFixed;

/* 0 for success, else one of the codes below, a suite's own, or a host's code passed on. */
typedef int32_t WRErr;
enum {
  kWRErr_None = 0,
  kWRErr_BadParameter = KIV_FOURCC('P', 'a', 'r', 'm'),  /* a bad argument or reference */
  kWRErr_BadArgument = KIV_FOURCC('P', 'A', 'R', 'M'),   /* the same, from some older procedures */
  kWRErr_Unimplemented = KIV_FOURCC('!', 'I', 'M', 'P'), /* also: any unexpected failure */
  kWRErr_SuiteNotFound = KIV_FOURCC('S', '!', 'F', 'd'),
  kWRErr_NotUnique = KIV_FOURCC('!', 'U', 'n', 'q'), /* a name is taken or reserved */
  kWRErr_NotFound = KIV_FOURCC('!', 'F', 'n', 'd'),  /* no such registration or member */
  kWRErr_NoMemory = KIV_FOURCC('!', 'M', 'E', 'M'),  /* a list or a handler ran out of memory */
  kWRErr_OutOfMemory = -148                          /* the library ran out of memory */
};

/* The right and bottom edges lie outside: width = right - left. */
typedef struct _t_KIVRect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
} KIVRect;

typedef struct _t_KIVPoint {
  int32_t h;
  int32_t v;
} KIVPoint;

/* The host's reference to a plug-in. */
typedef struct WRPlugin WRPlugin;

/* The host's record of a file, and its filter of file types. KIV never looks inside. */
typedef struct WRPlatformFileSpecification WRPlatformFileSpecification;
typedef struct KIVPlatformFileTypesSpecification KIVPlatformFileTypesSpecification;

/* A GtkWidget, for headers that do not need GTK's. */
struct _GtkWidget;

/* A port of the host's graphics manager. */
typedef struct _t_KIVVEKPort KIVVEKPort;

/* Dialog-manager references. Every procedure checks them: a null or destroyed one, or one of
 * another kind, gets the procedure's failure value. */
typedef struct _Opaque_KIVDialog* KIVDialogRef;
typedef struct _Opaque_KIVItem* KIVItemRef;
typedef struct _Opaque_KIVList* KIVListRef;
typedef struct _Opaque_KIVEntry* KIVEntryRef;
typedef struct _Opaque_KIVHierarchyList* KIVHierarchyListRef;
typedef struct _Opaque_KIVListEntry* KIVListEntryRef;
typedef struct _Opaque_KIVNotifier* KIVNotifierRef;
typedef struct _Opaque_KIVRadioGroup* KIVRadioGroupRef;
typedef struct _Opaque_KIVDrawer* KIVDrawerRef;
typedef struct _Opaque_KIVImage* KIVImageRef;
typedef struct _Opaque_KIVIcon* KIVIconRef;
typedef struct _Opaque_KIVTracker* KIVTrackerRef;

/* The units in which a value is shown and typed. Lengths (points, inches, millimetres,
 * centimetres, picas, Q and pixels) are always held in points, and a length field reads any of
 * them typed; a field in other units refuses them. */
typedef int32_t KIVUnits;
enum {
  kKIVUnits_Unknown = -1, /* what an item without units reports */
  kKIVUnits_None = 0,
  kKIVUnits_Point = 1,
  kKIVUnits_Inch = 2,
  kKIVUnits_Millimeter = 3,
  kKIVUnits_Centimeter = 4,
  kKIVUnits_Pica = 5,
  kKIVUnits_Percent = 6,
  kKIVUnits_Degree = 7,
  kKIVUnits_Q = 8,
  kKIVUnits_Base16 = 9,
  kKIVUnits_Pixel = 10,
  /* A time code: the value counts frames and shows as +hh:mm:ss:ff. A text field counts 30
   * frames a second whatever the Basic suite's SetAppFPS says; that suite's conversions count
   * GetAppFPS(). Typed text is digits and `: ; . ,` only, packed from the right ("100" is one
   * second), so "90 min" is refused. */
  kKIVUnits_Time = 11,
  kKIVUnits_Count = 12,
  /* Ten codes that the application maps to the ones above, with the Basic suite. */
  kKIVUnits_FirstApp = 101,
  kKIVUnits_LastApp = 110
};

/* One of the dialog manager's font codes. */
typedef int32_t KIVFont;

/* Defined in KIVDrawingTypes.h. */
/* A font's metrics, in pixels. */
typedef struct KIVFontInfo {
  int32_t height;   /* of a line */
  int32_t ascent;   /* from a line's top to where its text is drawn; 1 on this platform */
  int32_t descent;  /* 1 on this platform */
  int32_t leading;  /* 2 on this platform */
  int32_t maxWidth; /* of a wide character */
} KIVFontInfo;

/* The writing system of an 8-bit text. This platform has only the Roman one. */
typedef int16_t KIVScript;
enum {
  kKIVScript_Roman = 0,
  kKIVScript_Japanese = 1,
  kKIVScript_TraditionalChinese = 2,
  kKIVScript_Korean = 3,
  kKIVScript_SimplifiedChinese = 25
};

#endif
