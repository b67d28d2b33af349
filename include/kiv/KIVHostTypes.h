/* What a host tells KIV about itself, at start-up or later through the Host suite. */
#ifndef KIV_HOST_TYPES_H
#define KIV_HOST_TYPES_H

#include "kiv/WRSuites.h"

/* Brackets the calls that classic objects make into a client plug-in. Either may be null. */
typedef struct KIVHostAppContextProcs {
  void (*enter)(WRPlugin* plugin, void** token);
  void (*leave)(void* token);
} KIVHostAppContextProcs;

/* Replaces the Access suite as the way to a plug-in's resource file. Any may be null. */
typedef struct KIVResourceAccessProcs {
  void (*open)(WRPlugin* plugin, WRAccessInfo* info);
  void (*second)(void); /* only stored and handed back */
  void (*third)(void);  /* only stored and handed back */
} KIVResourceAccessProcs;

/* Stored and handed back; no effect on this platform. */
typedef void (*KIVModifyPaletteLayoutBoundsProc)(KIVRect* bounds);

/* Prepares a new port of the graphics manager; no port is ever made on this platform. */
typedef void (*KIVVEKCalibrationProc)(KIVVEKPort* port);

/* What new classic text items start with. */
typedef struct KIVDefaultTextInfo {
  int32_t maxTextLength;
  int32_t justify;
  KIVUnits units;
  int32_t precision;
  KIVBoolean allowUnits;
  KIVBoolean allowMath;
} KIVDefaultTextInfo;

/* Bits of the host's option word. */
enum {
  kKIVHostOption_KeepLoaded = 0x1,
  kKIVHostOption_ClampTypedNumbers = 0x4,
  kKIVHostOption_RomanFontForScript3 = 0x10,
  kKIVHostOption_RomanFontForScripts2And25 = 0x20,
  kKIVHostOption_DoubleByteKeys = 0x100,
  kKIVHostOption_NoLanguageDialog = 0x400,
  kKIVHostOption_RomanFont = 0x800,
  kKIVHostOption_Font1ForDialogs = 0x2000,
  kKIVHostOption_RowPopups = 0x80000,
  kKIVHostOption_HighDoubleByteThreshold = 0x200000, /* UTF-16 units up to 511 are single-byte */
  kKIVHostOptions_Default = 0x3
};

/* The string lists that KIV itself asks the host for. Indexes count from 1. */
enum {
  /* 2 and 5: range messages with two "%s"; 3: illegal number; 9: the select-all key */
  kKIVStringList_Messages = -4100,
  /* 1 inch, 2 point, 3 cm, 4 mm, 5 pica separator, 6 percent, 7 Q, 8 pixel; appended as they are */
  kKIVStringList_UnitSuffixes = -4200,
  /* 1: the degree mark, U+00B0 when the host has none */
  kKIVStringList_DegreeMark = -4250,
  /* 1 to 99: a units code, a blank and a word that a user may type, such as "2 in" */
  kKIVStringList_UnitWords = -4300,
  /* 1 to 3: the texts of the about box */
  kKIVStringList_About = -4400,
  /* 1 cut, 2 copy, 3 paste, 4 clear; read, but shown nowhere on this platform */
  kKIVStringList_EditCommands = -4600
};

#endif
