/* The suites that a host may provide for KIV. All are optional. */
#ifndef KIV_HOST_INIT_SUITE_H
#define KIV_HOST_INIT_SUITE_H

#include "kiv/KIVHostTypes.h"

/* Start-up data and string lists. Any slot may be null. Version 2 ends after GetIndexString,
 * version 1 before it. */
#define kKIVHostInitSuite "KIV Host Init Suite"
#define kKIVHostInitSuiteVersion 3
typedef struct KIVHostInitSuite {
  /* Fills in the procedures that enter and leave a plug-in's context. */
  void (*GetAppContextProcs)(KIVHostAppContextProcs* procs);
  /* Writes the application's name, terminated, into `size` bytes. */
  void (*GetAppName)(char* buffer, int32_t size);
  /* Fills in the procedures that reach a plug-in's resource file. */
  void (*GetResourceAccessProcs)(KIVResourceAccessProcs* procs);
  /* Writes the kKIVHostOption_ bits over a word that is preset to 0. */
  void (*GetOptions)(uint32_t* options);
  /* Writes the palette-layout-bounds procedure. */
  void (*GetModifyPaletteLayoutBoundsProc)(KIVModifyPaletteLayoutBoundsProc* proc);
  /* Writes at most `maximum` bytes and a terminator; true when the list has that string. */
  KIVBoolean (*GetIndexString)(int16_t list, int16_t index, char* buffer, int32_t maximum);
  /* The same in UTF-16 units. It is asked first. The fields take their unit words, suffixes and
   * edit commands only from this one; the Basic suite's conversions take either. */
  KIVBoolean (*GetIndexStringW)(int16_t list, int16_t index, uint16_t* buffer, int32_t maximum);
} KIVHostInitSuite;

/* Conversion between the host's 8-bit encoding and UTF-16. Without it, whatever needs a
 * conversion fails with kWRErr_SuiteNotFound. */
#define kKIVHostInitUnicodeSuite "KIV Host Init Unicode Suite"
#define kKIVHostInitUnicodeSuiteVersion 1
typedef struct KIVHostInitUnicodeSuite {
  /* `*length` is the capacity on entry and the length, without terminator, on return. A null
   * destination asks for the length alone. */
  WRErr (*MultibyteToUnicode)(const char* source, uint32_t sourceLength, uint16_t* destination,
                              uint32_t* length, uint32_t script);
  /* The other way, by the same rules. */
  WRErr (*UnicodeToMultibyte)(const uint16_t* source, uint32_t sourceLength, char* destination,
                              uint32_t* length, uint32_t script);
  /* The script that suits a text best. May be null. */
  WRErr (*GetPreferredScript)(const uint16_t* text, uint32_t defaultScript, uint32_t* script);
  /* A PangoFontDescription*, which stays the host's. */
  WRErr (*GetFontForScript)(uint32_t script, KIVFont font, void** description);
} KIVHostInitUnicodeSuite;

/* Held from "KIV Started" on; none of its slots is read on this platform, so any table serves,
 * however short, even one of null slots. */
#define kKIVHostWindowSuite "KIV Host Window Suite"
#define kKIVHostWindowSuiteVersion 1
typedef struct KIVHostWindowSuite KIVHostWindowSuite;

#endif
