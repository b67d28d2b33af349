/* The host's keyed, localised strings, as far as KIV calls them. A key is "$$$/path=default"; the
 * host alone reads keys and dictionaries. Without the first two suites, keys stay as written. */
#ifndef KIV_VT_GLOSSA_SUITES_H
#define KIV_VT_GLOSSA_SUITES_H

#include "kiv/KIVTypes.h"

typedef struct VTGlossaString VTGlossaString;

/* KIV looks for a plug-in's dictionary once: as data registered under this format name and
 * version with ID 0; then as a file among the host's plug-in files, named, with no separator,
 * after the plug-in file's stem (its name without the extension), the language code and this
 * extension: "Layers" + "de_DE" + ".gls" gives Layersde_DE.gls, matched whatever its case, and
 * Layers.gls while the language code is empty; then as the plug-in's resource of this kind with
 * ID 0. The format is localised, and that resource counts as found on this platform, so the file
 * name without the language code is never tried. */
#define kVTGlossaDictionaryType "VTGlossa Dictionary"
#define kVTGlossaDictionaryFormat "VTGlossa Dictionary Resource"
#define kVTGlossaDictionaryExtension ".gls"
enum {
  kVTGlossaDictionaryFormatVersion = 1,
  kVTGlossaDictionaryKind = KIV_FOURCC('G', 'L', 'S', 'Y')
};

#define kVTGlossaDictionarySuite "VT Glossa Dictionary Suite"
#define kVTGlossaDictionarySuiteVersion 1
typedef struct VTGlossaDictionarySuite {
  /* Takes in a plug-in's dictionary. The data is terminated, and is freed after the call. */
  void (*AddDictionary)(WRPlugin* plugin, const char* data);
  void* unused1;
  /* A new reference to the text of a key. */
  WRErr (*NewString)(WRPlugin* plugin, const char* key, VTGlossaString** string);
} VTGlossaDictionarySuite;

#define kVTGlossaSuite "VT Glossa Suite"
#define kVTGlossaSuiteVersion 1
typedef struct VTGlossaSuite {
  void* unused0[13];
  /* Releases a reference. */
  void (*Release)(VTGlossaString* string);
  void* unused14[3];
  /* The UTF-16 units that the text needs, with its terminator. */
  uint32_t (*GetUnicodeBufferSize)(VTGlossaString* string);
  /* Copies the text into `size` units. `whole` is true when KIV has made room for all of it. */
  WRErr (*GetUnicodeText)(VTGlossaString* string, uint16_t* buffer, uint32_t size,
                          KIVBoolean whole);
  /* The bytes that the text needs, with its terminator. */
  uint32_t (*GetMultibyteBufferSize)(VTGlossaString* string);
  /* Copies the text into `size` bytes, like GetUnicodeText. */
  WRErr (*GetMultibyteText)(VTGlossaString* string, char* buffer, uint32_t size, KIVBoolean whole);
} VTGlossaSuite;

#define kGlossaHostInitSuite "Glossa Host Init Suite"
#define kGlossaHostInitSuiteVersion 1
typedef struct GlossaHostInitSuite {
  /* The plug-in whose dictionary is the host's main one, or null. */
  WRPlugin* (*GetMainDictionary)(void);
} GlossaHostInitSuite;

#endif
